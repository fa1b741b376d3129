// Wall time of the transitions, pauses and start-up sequences in the real window (run under a display, e.g. Xvfb).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>

#include "media/input.h"
#include "media/intro.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/services/paths.h"
#include "platform/platform.h"
#include "platform/window/sdl.h"

namespace {

// The window opens once for all of these; without a display they are skipped.
bool windowUp() {
    static int state = 0;
    if (state == 2) return false;
    // Again each time: the headless benchmarks select their own backend.
    PlatformOptions options;
    sdlBackendInstall(&options);
    options.dataDir = POKER_DATA_DIR;
    if (!platformStart(options)) state = 2;
    if (state == 2) return false;
    if (state == 0) {
        state = 1;
        setDataFolder(POKER_DATA_DIR);
        setVideoMode(0x13);
        for (int i = 0; i < 768; ++i) PaletteBuffer[i] = static_cast<uint8_t>(i % 64);
        applyPalette();
    }
    return true;
}

// Runs one piece per iteration and reports its wall time in milliseconds.
template <class F>
void timeInWindow(benchmark::State& state, F piece) {
    if (!windowUp()) {
        state.SkipWithError("no display");
        return;
    }
    for (auto _ : state) {
        const uint32_t t0 = clockMs();
        piece();
        state.SetIterationTime((clockMs() - t0) / 1000.0);
    }
}

void BM_WindowFade63x5ms(benchmark::State& state) {
    timeInWindow(state, [] {
        for (int i = 0; i < 768; ++i) PaletteBuffer[i] = static_cast<uint8_t>(i % 64);
        applyPalette();
        fadeOutPalette(5);
    });
}
BENCHMARK(BM_WindowFade63x5ms)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_WindowDissolve(benchmark::State& state) {
    timeInWindow(state, [] {
        applyPalette();
        for (int i = 0; i < PageSize; ++i) Pages[1][i] = static_cast<uint8_t>(i * 7);
        clearPage(0, 0);
        dissolveToScreen(1);
    });
}
BENCHMARK(BM_WindowDissolve)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_WindowBoxWipeInColour100x5ms(benchmark::State& state) {
    timeInWindow(state, [] { boxWipeInColour(3, 5); });
}
BENCHMARK(BM_WindowBoxWipeInColour100x5ms)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_WindowBoxWipeInPage100x5ms(benchmark::State& state) {
    timeInWindow(state, [] {
        for (int i = 0; i < PageSize; ++i) Pages[5][i] = static_cast<uint8_t>(i / 320);
        boxWipeInPage(5);
    });
}
BENCHMARK(BM_WindowBoxWipeInPage100x5ms)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_WindowBoxWipeOutPage100x5ms(benchmark::State& state) {
    timeInWindow(state, [] {
        for (int i = 0; i < PageSize; ++i) Pages[5][i] = static_cast<uint8_t>(i % 320);
        boxWipeOutPage(5);
    });
}
BENCHMARK(BM_WindowBoxWipeOutPage100x5ms)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A hundred bare pauses of 5 ms: what the steps of the wipes cost besides their rings.
void BM_WindowPauses100x5ms(benchmark::State& state) {
    timeInWindow(state, [] {
        for (int i = 0; i < 100; ++i) pause(5);
    });
}
BENCHMARK(BM_WindowPauses100x5ms)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Ten letters typed onto the screen: 5 ms before each of their 50 columns.
void BM_WindowTypeText10Letters(benchmark::State& state) {
    timeInWindow(state, [] { typeText("ABCDEFGHIJ", 20, 20, 15, -1); });
}
BENCHMARK(BM_WindowTypeText10Letters)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Fifteen cards of a deal: a card onto the screen and 200 ms, as the table does it.
void BM_WindowDealPauses15x200ms(benchmark::State& state) {
    timeInWindow(state, [] {
        for (int i = 0; i < 15; ++i) {
            blitRect(1, 0, 0, 40, 60, 0, 10 + 20 * i, 100);
            pause(200);
        }
    });
}
BENCHMARK(BM_WindowDealPauses15x200ms)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// The intro's pieces one by one: when each slide began and ended.
uint32_t slideStart[4], slideEnd[4];
void noteSlide(int slide, int frame) {
    if (slide < 1 || slide > 3) return;
    if (frame == 1) slideStart[slide] = clockMs();
    slideEnd[slide] = clockMs();
    // The title waits for a click after its rise: one comes.
    if (slide == SlideTitleRise && frame == 199) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        SDL_PushEvent(&e);
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

void BM_WindowIntroAndTitle(benchmark::State& state) {
    if (!windowUp()) {
        state.SkipWithError("no display");
        return;
    }
    introFrameHook = noteSlide;
    uint32_t intro = 0, title = 0;
    for (auto _ : state) {
        const uint32_t t0 = clockMs();
        playIntro();
        const uint32_t t1 = clockMs();
        playTitle();
        const uint32_t t2 = clockMs();
        intro = t1 - t0;
        title = t2 - t1;
        state.SetIterationTime((t2 - t0) / 1000.0);
    }
    introFrameHook = nullptr;
    // The logo band's first frame comes after a dissolve of black; the fade ends the intro.
    state.counters["intro_ms"] = intro;
    state.counters["logo135_ms"] = slideEnd[SlideLogo] - slideStart[SlideLogo];
    state.counters["caption69_ms"] = slideEnd[SlideCaption] - slideStart[SlideCaption];
    state.counters["rise199_ms"] = slideEnd[SlideTitleRise] - slideStart[SlideTitleRise];
    state.counters["title_ms"] = title;
}
BENCHMARK(BM_WindowIntroAndTitle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The name entry waiting for a key, its marker blinking: the processor time the game takes
// meanwhile, in per cent of a core (the display server's own work not counted).
Uint32 pressEnter(Uint32, void*) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&e);
    return 0;
}

double processCpuSeconds() {
    struct timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

void BM_WindowNameEntryWaiting10s(benchmark::State& state) {
    if (!windowUp()) {
        state.SkipWithError("no display");
        return;
    }
    loadFont("C_Z88.FNT");
    double cpu = 0;
    for (auto _ : state) {
        clearPage(0, 0);
        SDL_AddTimer(10000, pressEnter, nullptr);
        const uint32_t t0 = clockMs();
        const double c0 = processCpuSeconds();
        inputText(200, 156, 8);
        const double wall = (clockMs() - t0) / 1000.0;
        cpu = (processCpuSeconds() - c0) / wall * 100;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_percent"] = cpu;
}
BENCHMARK(BM_WindowNameEntryWaiting10s)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
