// Speed of one scripted hand at the table from the deal to the showdown, and the peak memory of a whole scripted run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "game/frame.h"
#include "game/hand.h"
#include "game/record.h"
#include "media/cardstore.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/services/paths.h"
#include "platform/platform.h"
#include "platform/services/random_feed.h"

namespace {

// The scripted run's end comes back to the benchmark.
struct Ended {};
[[noreturn]] void starved() {
    std::fprintf(stderr, "hand_bench: the hand waited for a click that was not scripted\n");
    std::abort();
}
[[noreturn]] void ended(int) { throw Ended{}; }

// The table as start-up leaves it: artwork, cards, the first bar seated.
void setUpTable() {
    benchSeatFirstBar(starved);
    game.seatMoney[0] = 800;
    seatTable();
}

// A pair of kings for the player, straights for the others; the player passes as the opener,
// both opponents join and call through both rounds with pauses, then the showdown.
std::vector<int> handDraws() {
    const int first[15] = {44, 45, 2, 15, 28, 4, 9, 14, 19, 20, 25, 31, 32, 37, 42};
    bool used[52] = {};
    std::vector<int> order(first, first + 15);
    for (int c : first) used[c] = true;
    for (int c = 0; c < 52; ++c)
        if (!used[c]) order.push_back(c);
    std::vector<int> r;
    for (int c : order) r.push_back(drawValueFor(c, 52));
    r.insert(r.end(), 12, 0);
    return r;
}

void BM_ScriptedHandFromDealToShowdown(benchmark::State& state) {
    setUpTable();
    displayFastMode(true);
    const std::vector<int> draws = handDraws();
    for (auto _ : state) {
        game.seatMoney[0] = 800;
        game.seatMoney[1] = 1200;
        game.seatMoney[2] = 900;
        game.pot = 0;
        game.opener = 0;
        resetHandFields();
        randomFeed(draws.data(), static_cast<int>(draws.size()));
        headlessQueueClick(200, 100);  // pass
        headlessQueueClick(160, 60);   // the showdown
        playHand();
        benchmark::DoNotOptimize(game.pot);
    }
    displayFastMode(false);
}
BENCHMARK(BM_ScriptedHandFromDealToShowdown)->Unit(benchmark::kMillisecond);

// A whole run of the program: name, the existing career, a hand, the ranking, quitting.
void BM_WholeScriptedRunPeakMemory(benchmark::State& state) {
    char tmpl[] = "/tmp/handbench_XXXXXX";
    char home[4096];
    if (!mkdtemp(tmpl) || !getcwd(home, sizeof home) || chdir(tmpl) != 0) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const char* script =
        "seed 5\n"
        "click 160 100\n"
        "text BENCH\nkey Enter\n"
        "click 160 183\n"
        "click 60 185\nclick 200 100\n"
        "click 160 60\nclick 160 60\nclick 160 60\nclick 160 60\nclick 160 60\nclick 160 60\n"
        "click 160 60\nclick 160 60\nclick 160 60\nclick 160 60\nclick 160 60\nclick 160 60\n"
        "click 250 185\nclick 150 160\nclick 160 100\n"
        "click 250 185\nclick 250 160\n";
    for (auto _ : state) {
        platformReset();
        setDataFolder(POKER_DATA_DIR);
        std::string error;
        if (!scriptLoad(script, "bench", &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        platformOnEnd(exitGame);
        headlessOnExit(ended);
        try {
            runGame();
        } catch (const Ended&) {
        }
    }
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_kb"] = static_cast<double>(usage.ru_maxrss);
    if (chdir(home) != 0) return;
    rmdir(tmpl);
}
BENCHMARK(BM_WholeScriptedRunPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
