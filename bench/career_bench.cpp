// Speed of the new-career set-up, of its 855 simulated hands alone, and of the career file.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "career/careerfile.h"
#include "career/ranking.h"
#include "game/record.h"
#include "platform/services/paths.h"
#include "media/pages.h"
#include "platform/platform.h"
#include "platform/window/sdl.h"
#include "rules/simulate.h"

namespace {

// The set-up writes POKER.BRV into the current folder: keep it in a folder of its own.
struct ScratchFolder {
    std::string home, folder;
    ScratchFolder() {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd)) home = cwd;
        char tmpl[] = "/tmp/careerbench_XXXXXX";
        if (mkdtemp(tmpl)) folder = tmpl;
        if (!folder.empty() && chdir(folder.c_str()) != 0) folder.clear();
    }
    ~ScratchFolder() {
        std::remove("POKER.BRV");
        if (!home.empty() && chdir(home.c_str()) != 0) return;
        if (!folder.empty()) rmdir(folder.c_str());
    }
};

void startUp() {
    resetGameRecord();
    copyText(playerName, PlayerNameLen, "BENCH");
    copyText(game.startName, NameLen, "BENCH");
    for (int i = 0; i < 5; ++i) game.ellieCards[i] = static_cast<uint8_t>(randomBelow(44) + 1);
}

void BM_SetUpNewCareer(benchmark::State& state) {
    ScratchFolder scratch;
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        startUp();
        randomSeed(seed++);
        state.ResumeTiming();
        setUpNewCareer();
        benchmark::DoNotOptimize(game.ranking.money[13]);
    }
}
BENCHMARK(BM_SetUpNewCareer)->Unit(benchmark::kMillisecond);

// The same with the artwork found, as in the game: every settlement loads its picture.
void BM_SetUpNewCareerWithArtwork(benchmark::State& state) {
    setDataFolder(POKER_DATA_DIR);
    BM_SetUpNewCareer(state);
    setDataFolder("");
}
BENCHMARK(BM_SetUpNewCareerWithArtwork)->Unit(benchmark::kMillisecond);

// The ten groups' 855 hands without the fortunes, ranking, wipes and file.
void BM_SimulatedHands(benchmark::State& state) {
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        startUp();
        randomSeed(seed++);
        for (int c = 1; c < CharacterCount; ++c) game.characterMoney[c] = 4000 + 6000 * c;
        state.ResumeTiming();
        playSimulatedGroups();
        benchmark::DoNotOptimize(game.characterMoney[12]);
    }
    state.SetItemsProcessed(state.iterations() * 855);
}
BENCHMARK(BM_SimulatedHands)->Unit(benchmark::kMillisecond);

// The 855 hands with their settlement screens in the real window (needs a display, e.g. Xvfb):
// fast mode must keep them from being paced like animation frames.
void BM_SimulatedHandsInWindow(benchmark::State& state) {
    if (!getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    static bool windowOpen = false;
    if (!windowOpen) {
        PlatformOptions options;
        sdlBackendInstall(&options);
        options.dataDir = POKER_DATA_DIR;
        if (!platformStart(options)) {
            state.SkipWithError("no window");
            return;
        }
        setVideoMode(0x13);
        windowOpen = true;
    }
    setDataFolder(POKER_DATA_DIR);
    BM_SimulatedHands(state);
    setDataFolder("");
}
BENCHMARK(BM_SimulatedHandsInWindow)->Unit(benchmark::kMillisecond);

void BM_SaveAndLoadCareer(benchmark::State& state) {
    ScratchFolder scratch;
    startUp();
    rebuildRanking();
    for (auto _ : state) {
        saveCareer("BENCH.PGA");
        loadCareer("BENCH.PGA");
        benchmark::DoNotOptimize(game.characterMoney[0]);
    }
    std::remove("BENCH.PGA");
}
BENCHMARK(BM_SaveAndLoadCareer)->Unit(benchmark::kMicrosecond);

}  // namespace
