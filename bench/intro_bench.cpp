// Speed of the start-up sequences: the whole intro and the whole title, headless, with the artwork.
#include <benchmark/benchmark.h>

#include <cstring>

#include "media/intro.h"
#include "media/pages.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/paths.h"
#include "platform/platform.h"

namespace {

void BM_IntroSequence(benchmark::State& state) {
    for (auto _ : state) {
        // Set-up is repeated in every pass with the timer running, so the reported time covers the
        // reset and the mode change as well as the intro.
        platformReset();
        setDataFolder(POKER_DATA_DIR);
        setVideoMode(0x13);
        playIntro();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_IntroSequence)->Unit(benchmark::kMillisecond);

void BM_TitleSequence(benchmark::State& state) {
    for (auto _ : state) {
        platformReset();
        setDataFolder(POKER_DATA_DIR);
        setVideoMode(0x13);
        // The title waits for a click after its rise, and playTitle() holds this thread until it
        // returns, so the click has to be queued beforehand, one per pass.
        headlessQueueClick(160, 100);
        playTitle();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TitleSequence)->Unit(benchmark::kMillisecond);

}  // namespace
