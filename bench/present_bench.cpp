// The window's present path: 8-bit screen -> 32-bit colours through the palette -> texture -> window.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/window/sdl.h"

namespace {

// Measures the steps that bring an 8-bit page to the window, from the palette conversion alone up
// to a whole present through a renderer or through the window's own surface. Two fixtures, each
// built on first use and kept until the process ends, hold the windows and the sample page. The
// surface fixture copies its page and colours from the first one, which therefore has to be built
// before it. Benchmarks that draw check ok and skip themselves when SDL gave no window; the two
// pure conversions need only the arrays.
struct Fixture {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    uint8_t screen[ScreenW * ScreenH];
    uint8_t palette[768];
    uint32_t colours[256];
    SDL_Rect viewport = {0, 0, 960, 720};
    bool ok = false;

    Fixture() {
        // The sum wraps at 256: i = 320 gives 2240 + 1 = 2241, stored as 193.
        for (int i = 0; i < ScreenW * ScreenH; ++i) screen[i] = static_cast<uint8_t>(i * 7 + i / 320);
        // Components stay within 0 to 63, the range of a VGA palette: entry 21 holds 63, 0, 1.
        for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i % 64);
        // Done before SDL_Init, so the arrays are usable even if a later step returns early with
        // ok still false.
        sdlPaletteColours(palette, colours);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("Poker", 0, 0, 960, 720, SDL_WINDOW_HIDDEN);
        if (!window) return;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        // Without an accelerated driver the software renderer takes over, so timings from two
        // machines may not be comparable.
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) return;
        // SDL_LockTexture works only on streaming textures, and ARGB8888 gives the four bytes per
        // pixel that the conversion writes.
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenW, ScreenH);
        ok = texture != nullptr;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void ConvertPage(benchmark::State& state) {
    Fixture& f = fixture();
    std::vector<uint32_t> out(ScreenW * ScreenH);
    for (auto _ : state) {
        // The last argument is the length of a row in bytes, not in pixels.
        sdlConvertPage(f.screen, f.colours, out.data(), ScreenW * 4);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ConvertPage);

void PaletteColours(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        sdlPaletteColours(f.palette, f.colours);
        benchmark::DoNotOptimize(f.colours);
    }
}
BENCHMARK(PaletteColours);

// Palette conversion into the locked streaming texture: what every shown frame costs before drawing.
void ConvertAndUpload(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ok) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    for (auto _ : state) {
        void* pixels = nullptr;
        int pitch = 0;
        SDL_LockTexture(f.texture, nullptr, &pixels, &pitch);
        // SDL chooses the pitch of a locked texture, and it may be wider than ScreenW * 4, so it
        // is passed on as received.
        sdlConvertPage(f.screen, f.colours, pixels, pitch);
        SDL_UnlockTexture(f.texture);
    }
}
BENCHMARK(ConvertAndUpload);

// The whole present: upload, scaled copy into a 960x720 viewport, swap.
void PresentPage(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ok) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(f.renderer, &info);
    // Shows which render driver was timed, accelerated or software.
    state.SetLabel(info.name);
    for (auto _ : state) sdlPresentPage(f.renderer, f.texture, f.screen, f.colours, &f.viewport);
}
BENCHMARK(PresentPage);

// The window's own surface, as a software-drawn window shows it: a whole frame, and a frame in
// which only the text entry's marker (6 x 8 pixels) changed colour.
struct SurfaceFixture {
    SDL_Window* window = nullptr;
    uint8_t screen[ScreenW * ScreenH];
    uint8_t before[ScreenW * ScreenH];
    uint32_t colours[256];
    SDL_Rect viewport = {0, 0, 960, 720};
    bool ok = false;

    SurfaceFixture() {
        Fixture& f = fixture();  // SDL is up
        std::memcpy(screen, f.screen, sizeof screen);
        std::memcpy(colours, f.colours, sizeof colours);
        // Set before the window's surface is first fetched, so that SDL does not put it on screen
        // through an accelerated texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window = SDL_CreateWindow("Poker surface", 0, 0, 960, 720, 0);
        // One present is tried here, so a surface that cannot be shown skips the benchmarks
        // instead of failing inside their loops.
        ok = window && sdlPresentSurface(window, screen, nullptr, colours, &viewport);
    }
};

SurfaceFixture& surfaceFixture() {
    static SurfaceFixture f;
    return f;
}

void PresentSurfaceWhole(benchmark::State& state) {
    SurfaceFixture& f = surfaceFixture();
    if (!f.ok) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    for (auto _ : state) sdlPresentSurface(f.window, f.screen, nullptr, f.colours, &f.viewport);
}
BENCHMARK(PresentSurfaceWhole);

void PresentSurfaceMarker(benchmark::State& state) {
    SurfaceFixture& f = surfaceFixture();
    if (!f.ok) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    int colour = 0;
    for (auto _ : state) {
        // The old frame has to be kept before the marker is drawn, or the two pages would not
        // differ. This copy is timed too.
        std::memcpy(f.before, f.screen, sizeof f.before);
        // Runs 25, 50 up to 200, then 225 % 201 = 24, so the colour differs from the one before in
        // every iteration.
        colour = (colour + 25) % 201;
        for (int y = 156; y < 164; ++y)
            for (int x = 202; x < 207; ++x) f.screen[y * ScreenW + x] = static_cast<uint8_t>(colour);
        sdlPresentSurface(f.window, f.screen, f.before, f.colours, &f.viewport);
    }
}
BENCHMARK(PresentSurfaceMarker);

}  // namespace
