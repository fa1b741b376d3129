// Speed of the side games played through headless: a whole dice duel and a whole card-draw game.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/bench_table.h"
#include "career/carddraw.h"
#include "career/duel.h"
#include "game/frame.h"
#include "game/record.h"
#include "media/cardstore.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/headless/headless.h"
#include "platform/services/paths.h"
#include "platform/platform.h"
#include "platform/services/random_feed.h"

namespace {

// Plays two side games from start to end with all input prepared beforehand. The bar is seated
// once per benchmark; each iteration then restores both purses, feeds the random values and queues
// the clicks before calling the game, which runs through in that one call. A click too few ends
// the program here rather than leaving it waiting.
[[noreturn]] void starved() {
    std::fprintf(stderr, "sides_bench: a side game waited for a click that was not queued\n");
    std::abort();
}

void setUpLobby() {
    benchSeatFirstBar(starved);
    seatTable();
}


// Five rounds against TINA: 1 + 2 answers, then 18 throws of a die per round.
void BM_WholeDiceDuel(benchmark::State& state) {
    setUpLobby();
    displayFastMode(true);
    std::vector<int> r = {drawValueFor(40, 70), drawValueFor(4, 12)};
    for (int i = 0; i < 5 * 18; ++i) r.push_back(drawValueFor(i % 6, 6));
    for (auto _ : state) {
        game.seatMoney[0] = 800;
        game.characterMoney[5] = 8000;
        randomFeed(r.data(), static_cast<int>(r.size()));
        headlessQueueClick(160, 60);
        for (int round = 0; round < 5; ++round) {
            for (int k = 0; k < 3; ++k) headlessQueueClick(180, 110);
            headlessQueueClick(160, 60);
        }
        diceDuel();
        benchmark::DoNotOptimize(game.seatMoney[0]);
    }
    displayFastMode(false);
}
BENCHMARK(BM_WholeDiceDuel)->Unit(benchmark::kMillisecond);

// Five rounds against MARK, both purchases in every round; the shuffles come from the generator.
void BM_WholeCardDrawGame(benchmark::State& state) {
    setUpLobby();
    displayFastMode(true);
    randomSeed(7);
    for (auto _ : state) {
        game.seatMoney[0] = 800;
        game.characterMoney[3] = 2800;
        const int pick = drawValueFor(2, 12);
        randomFeed(&pick, 1);
        headlessQueueClick(200, 95);
        for (int round = 0; round < 5; ++round) {
            for (int draw = 0; draw < 2; ++draw) {
                headlessQueueClick(90, 98);
                headlessQueueClick(100, 50);
            }
            headlessQueueClick(160, 150);
        }
        cardDrawGame();
        benchmark::DoNotOptimize(game.seatMoney[0]);
    }
    displayFastMode(false);
}
BENCHMARK(BM_WholeCardDrawGame)->Unit(benchmark::kMillisecond);

}  // namespace
