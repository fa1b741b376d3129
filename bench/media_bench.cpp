// Speed of the whole-page copies against a plain memcpy, the picture decoder and the dissolve.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "media/pages.h"
#include "media/picture.h"

namespace {

void BM_Memcpy64000(benchmark::State& state) {
    std::memset(Pages[2], 5, PageSize);
    for (auto _ : state) {
        std::memcpy(Pages[3], Pages[2], PageSize);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * PageSize);
}
BENCHMARK(BM_Memcpy64000);

void BM_CopyPage(benchmark::State& state) {
    std::memset(Pages[2], 5, PageSize);
    for (auto _ : state) {
        copyPage(2, 3);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * PageSize);
}
BENCHMARK(BM_CopyPage);

void BM_CopyPageFastToScreen(benchmark::State& state) {
    std::memset(Pages[5], 5, PageSize);
    for (auto _ : state) {
        copyPageFast(5, 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * PageSize);
}
BENCHMARK(BM_CopyPageFastToScreen);

// Compressed codes of a picture like the game's: horizontal bands and shading with short runs,
// single pixels where the colour changes often.
std::vector<uint8_t> samplePicture() {
    std::vector<uint8_t> pixels(PageSize);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const int band = (y / 12) * 16;
            pixels[y * 320 + x] = static_cast<uint8_t>(x < 160 ? band + (x / 9) % 6 : (x * 31 + y * 17) % 251);
        }
    }
    std::vector<uint8_t> codes;
    for (int i = 0; i < PageSize;) {
        int run = 1;
        while (i + run < PageSize && run < 63 && pixels[i + run] == pixels[i]) ++run;
        if (run > 1 || pixels[i] >= 0xC0) {
            codes.push_back(static_cast<uint8_t>(0xC0 | run));
            codes.push_back(pixels[i]);
        } else {
            codes.push_back(pixels[i]);
        }
        i += run;
    }
    return codes;
}

void BM_DecodePicture(benchmark::State& state) {
    const std::vector<uint8_t> codes = samplePicture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodePicture(codes.data(), static_cast<long>(codes.size()), Pages[1]));
        benchmark::ClobberMemory();
    }
    state.counters["codeBytes"] = static_cast<double>(codes.size());
    state.SetBytesProcessed(state.iterations() * PageSize);
}
BENCHMARK(BM_DecodePicture);

// The headless display neither paces nor shows the frames: this is the pixel work alone.
void BM_DissolveToScreen(benchmark::State& state) {
    std::memset(Pages[4], 7, PageSize);
    for (auto _ : state) {
        dissolveToScreen(4);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DissolveToScreen);

}  // namespace
