// The 15-bit random generator every draw of the game goes through, with a hook to feed chosen values.
#include "platform/platform.h"
#include "platform/services/random_feed.h"
#include "platform/services/record.h"

namespace {
uint32_t state = 1;
int fed[4096];
int fedCount = 0;
int fedNext = 0;
int overrun = 0;
}  // namespace

void randomSeed(uint32_t seed) {
    state = seed;
    recordSeed(seed);  // the seed a recording of the run needs
}

int randomNext() {
    if (fedNext < fedCount) return fed[fedNext++];
    if (fedCount > 0) ++overrun;
    // A linear congruential generator with the classic 15-bit output of the DOS C libraries.
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fff);
}

int randomBelow(int n) {
    int32_t r = randomNext();
    return static_cast<int>(r * static_cast<int32_t>(n) / 32768);
}

void randomFeed(const int* values, int count) {
    if (count > static_cast<int>(sizeof fed / sizeof fed[0])) count = sizeof fed / sizeof fed[0];
    for (int i = 0; i < count; ++i) fed[i] = values[i] & 0x7fff;
    fedCount = count;
    fedNext = 0;
    overrun = 0;
}

int randomFedLeft() { return fedCount - fedNext; }
int randomFedOverrun() { return overrun; }
