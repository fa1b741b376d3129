// The random generator's test hook: chosen values for the next draws (tests, benchmarks, fuzz targets).
#pragma once

// The next draws return these r values in order (each 0..32767) before the generator is used
// again. randomFedLeft() tells how many are still queued; randomFedOverrun() how many draws were
// made past the fed values since the last randomFeed.
void randomFeed(const int* values, int count);
int randomFedLeft();
int randomFedOverrun();
// The r value whose draw (randomBelow(n): r * n div 32768) gives exactly v, the smallest such.
constexpr int drawValueFor(int v, int n) { return (v * 32768 + n - 1) / n; }
// The generator as before the first seed, nothing fed (platformReset).
void randomReset();
