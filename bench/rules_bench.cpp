// Speed of the hand evaluation and of one betting decision.
#include <benchmark/benchmark.h>

#include "game/record.h"
#include "platform/platform.h"
#include "rules/cards.h"
#include "rules/decide.h"
#include "rules/evaluate.h"

namespace {

// Sorted hands, by card code: no pair with high cards, a pair, a full house, a straight flush.
const uint8_t Hands[4][5] = {
    {1, 14, 34, 43, 48},
    {0, 1, 22, 31, 44},
    {4, 5, 6, 48, 51},
    {2, 6, 10, 14, 18},
};

void BM_EvaluateHand(benchmark::State& state) {
    resetGameRecord();
    // A fixed seed keeps the random sequence the same from one run to the next.
    randomSeed(12345);
    game.currentBar = 3;
    const uint8_t* h = Hands[state.range(0)];
    for (auto _ : state) {
        // Copied again before each call, so every evaluation starts from the same cards whatever
        // the last one left in the record.
        for (int i = 0; i < 5; ++i) game.hand[1][i] = h[i];
        evaluateHand(1);
        benchmark::DoNotOptimize(game.handScore[1]);
    }
}
// Both ends are included, so 0 to 3 covers the four rows of Hands; the range must not go past its
// last row.
BENCHMARK(BM_EvaluateHand)->ArgName("hand")->DenseRange(0, 3);

void BM_DecideFinalRaise(benchmark::State& state) {
    resetGameRecord();
    randomSeed(12345);
    copyText(game.seatName[1], NameLen, "JOHNNY");
    game.currentBar = 5;
    game.stakeUnit = 50;
    game.betLimit = 2800;
    game.seatMoney[1] = 10000;
    game.handScore[1] = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        // Put back before each decision, so all of them face the same bet; the other fields are
        // set once.
        game.currentBet = 1000;
        benchmark::DoNotOptimize(decideFinalRaise(1));
    }
}
BENCHMARK(BM_DecideFinalRaise)->ArgName("score")->Arg(0)->Arg(5081)->Arg(55006);

void BM_DecideOpening(benchmark::State& state) {
    resetGameRecord();
    randomSeed(12345);
    copyText(game.seatName[2], NameLen, "JOSEF");
    game.currentBar = 3;
    game.stakeUnit = 20;
    game.seatMoney[2] = 5000;
    game.handScore[2] = 10313;
    // The seed is not renewed here, so successive decisions continue one random sequence.
    for (auto _ : state) benchmark::DoNotOptimize(decideOpening(2));
}
BENCHMARK(BM_DecideOpening);

}  // namespace
