// The 15-bit random generator every draw of the game goes through, with a hook to feed chosen values.
#include "platform/platform.h"
#include "platform/services/random_feed.h"
#include "platform/services/record.h"

namespace {
// The generator and the values fed to it, in one record: randomReset begins afresh.
struct RandomState {
    uint32_t state = 1;
    int fed[4096] = {};
    int fedCount = 0;
    int fedNext = 0;
    int overrun = 0;
};

RandomState rnd;
}  // namespace

void randomReset() { rnd = RandomState{}; }

void randomSeed(uint32_t seed) {
    rnd.state = seed;
    recordSeed(seed);  // the seed a recording of the run needs
}

int randomNext() {
    if (rnd.fedNext < rnd.fedCount) return rnd.fed[rnd.fedNext++];
    if (rnd.fedCount > 0) ++rnd.overrun;
    // A linear congruential generator with the classic 15-bit output of the DOS C libraries.
    rnd.state = rnd.state * 214013u + 2531011u;
    return static_cast<int>((rnd.state >> 16) & 0x7fff);
}

int randomBelow(int n) {
    int32_t r = randomNext();
    return static_cast<int>(r * static_cast<int32_t>(n) / 32768);
}

void randomFeed(const int* values, int count) {
    if (count > static_cast<int>(sizeof rnd.fed / sizeof rnd.fed[0])) count = sizeof rnd.fed / sizeof rnd.fed[0];
    for (int i = 0; i < count; ++i) rnd.fed[i] = values[i] & 0x7fff;
    rnd.fedCount = count;
    rnd.fedNext = 0;
    rnd.overrun = 0;
}

int randomFedLeft() { return rnd.fedCount - rnd.fedNext; }
int randomFedOverrun() { return rnd.overrun; }
