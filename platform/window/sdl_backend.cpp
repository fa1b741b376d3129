// The window backend: the 320x200 screen scaled in a window, mouse and keyboard from SDL, real time.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>

#include "platform/backend.h"
#include "platform/services/console.h"
#include "platform/live/live_input.h"
#include "platform/os/os.h"
#include "platform/services/png.h"
#include "platform/services/replay.h"
#include "platform/window/sdl.h"
#include "platform/window/sdl_player.h"

namespace {

// The VGA display's 70 Hz, in microseconds per frame; fast mode shows about 30 frames a second.
constexpr uint64_t FrameUs = 1000000 / 70;
constexpr uint64_t FastFrameUs = 1000000 / 30;
// A frame that starts this long after the last one ended starts afresh instead of making up.
constexpr uint64_t CatchUpUs = 50000;
// While the game only polls the keyboard (the blinking marker of a text entry), the screen is
// shown this often once no key has come for a while: the wait for a key costs next to nothing.
constexpr uint64_t KeyIdleFrameUs = 1000000 / 8;
constexpr uint64_t KeyIdleAfterUs = 250000;
// Without any wait the window is still kept alive this often.
constexpr uint64_t PumpUs = 30000;

PlatformOptions options;
bool videoUp = false;
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
// Where SDL's renderer would draw in software, the window's own surface is drawn instead: it can
// take just the rectangle that changed. fullNext: the next showing redraws all of it.
bool surfaceMode = false;
bool fullNext = true;
SDL_Texture* texture = nullptr;
SDL_Cursor* cursor = nullptr;
int cursorScaleX = 0, cursorScaleY = 0;
bool cursorOn = false;

const uint8_t* screen = nullptr;
uint8_t shown[ScreenW * ScreenH];  // the screen as last shown, to catch writes nobody announced
uint8_t palette[768];
uint32_t colours[256];
bool dirty = false;
bool showNow = false;  // a fade step: shown by the next wait whatever the frame rate

SDL_Rect viewport = {0, 0, ScreenW, ScreenH};  // in drawable pixels
int windowW = ScreenW, windowH = ScreenH;       // in window coordinates
int drawableW = ScreenW, drawableH = ScreenH;

uint64_t lastPresentUs = 0;
uint64_t presentCostUs = 0;  // how long showing a screen takes, smoothed
uint64_t lastPumpUs = 0;
uint64_t lastWaitUs = 0;  // when the game last waited (a pause, a frame, input)
uint64_t frameDeadlineUs = 0;
uint64_t epochUs = 0;

// Mouse: the driver's view, and the events not yet applied to it.
MouseView mouse = {0, 0, 0, 0};
std::deque<SDL_Event> mouseEvents;
bool inputChanged = false;

// Keyboard: the BIOS buffer of PC codes.
KeyBuffer keys;

bool quitRequested = false;

// Tests of the window (sdlTestHooks).
void (*testIdle)() = nullptr;
bool testTimeOfDaySet = false;
uint32_t testTimeOfDay = 0;
bool skipWanted = false;  // a click or Escape since the game last asked
KeyPolling<uint64_t> keyPolling;

uint64_t nowUs() {
    static const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t c = SDL_GetPerformanceCounter();
    return c / frequency * 1000000 + c % frequency * 1000000 / frequency;
}

void pushKey(int code) {
    keyBufferPush(&keys, code);
    inputChanged = true;
}

void mapMouse(int x, int y);
bool needRedraw = false;  // the window's size or mode changed: the picture is drawn anew at once
bool coveringDisplay = false;           // fullscreen without a window manager (toggleFullscreen)
SDL_Rect windowedPlace = {0, 0, 0, 0};  // ... and where the window was before

// Where the picture lies in the window: the largest integer multiple that fits, else fitted.
void layout() {
    if (!window || (!renderer && !surfaceMode)) return;
    if (!coveringDisplay) sdlSettingsNoteWindow(window);
    SDL_GetWindowSize(window, &windowW, &windowH);
    if (!renderer || SDL_GetRendererOutputSize(renderer, &drawableW, &drawableH) != 0) {
        drawableW = windowW;
        drawableH = windowH;
    }
    const int shownH = options.aspect ? ScreenH * 6 / 5 : ScreenH;  // 4:3 makes 200 rows 240 tall
    int n = drawableW / ScreenW < drawableH / shownH ? drawableW / ScreenW : drawableH / shownH;
    if (n >= 1) {
        viewport.w = ScreenW * n;
        viewport.h = shownH * n;
    } else if (drawableW * shownH < drawableH * ScreenW) {
        viewport.w = drawableW;
        viewport.h = drawableW * shownH / ScreenW;
    } else {
        viewport.h = drawableH;
        viewport.w = drawableH * ScreenW / shownH;
    }
    if (viewport.w < 1) viewport.w = 1;
    if (viewport.h < 1) viewport.h = 1;
    viewport.x = (drawableW - viewport.w) / 2;
    viewport.y = (drawableH - viewport.h) / 2;

    // The arrow is drawn in screen pixels like the driver's, so it grows with the picture.
    const int pointsW = drawableW > 0 ? viewport.w * windowW / drawableW : viewport.w;
    const int pointsH = drawableH > 0 ? viewport.h * windowH / drawableH : viewport.h;
    int sx = pointsW / ScreenW, sy = (pointsH + ScreenH / 2) / ScreenH;
    if (sx < 1) sx = 1;
    if (sy < 1) sy = 1;
    if (!cursor || sx != cursorScaleX || sy != cursorScaleY) {
        SDL_Cursor* fresh = sdlCreateArrowCursor(sx, sy);
        if (fresh) {
            SDL_SetCursor(fresh);
            if (cursor) SDL_FreeCursor(cursor);
            cursor = fresh;
            cursorScaleX = sx;
            cursorScaleY = sy;
        }
    }
    SDL_ShowCursor(cursorOn ? SDL_ENABLE : SDL_DISABLE);
    dirty = true;
    needRedraw = true;
    fullNext = true;
    // The arrow stays where it is while the picture moves under it: its column and row change.
    if (mouseEvents.empty() && (SDL_GetWindowFlags(window) & SDL_WINDOW_MOUSE_FOCUS)) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        mapMouse(x, y);
    }
}

// A window position (in window coordinates) as the driver's column 0..639 and row 0..199.
void mapMouse(int x, int y) {
    const long px = windowW > 0 ? static_cast<long>(x) * drawableW / windowW : x;
    const long py = windowH > 0 ? static_cast<long>(y) * drawableH / windowH : y;
    // The pixel's centre, as the nearest scaling picks the screen pixel drawn there: with 4:3 the
    // rows are 3 or 4 window pixels tall, and the arrow's tip is on the row it shows.
    long c = (2 * (px - viewport.x) + 1) * ScreenW / viewport.w;
    long r = (2 * (py - viewport.y) + 1) * ScreenH / (2 * viewport.h);
    if (px < viewport.x) c = 0;
    if (py < viewport.y) r = 0;
    mouse.column = static_cast<int>(c < 0 ? 0 : c > 2 * ScreenW - 1 ? 2 * ScreenW - 1 : c);
    mouse.row = static_cast<int>(r < 0 ? 0 : r > ScreenH - 1 ? ScreenH - 1 : r);
}

int buttonBit(uint8_t button) {
    if (button == SDL_BUTTON_LEFT) return 1;
    if (button == SDL_BUTTON_RIGHT) return 2;
    if (button == SDL_BUTTON_MIDDLE) return 4;
    return 0;
}

// Applies queued mouse events to the driver's state, stopping after a press so that the game
// sees every click even when press and release arrive together.
void applyMouse() {
    while (mouse.pressReadsLeft == 0 && !mouseEvents.empty()) {
        const SDL_Event e = mouseEvents.front();
        mouseEvents.pop_front();
        if (e.type == SDL_MOUSEMOTION) {
            mapMouse(e.motion.x, e.motion.y);
        } else {
            const int bit = buttonBit(e.button.button);
            mapMouse(e.button.x, e.button.y);
            if (bit == 0) continue;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                mouse.held |= bit;
                mouse.pressReadsLeft = 2;
            } else {
                mouse.held &= ~bit;
            }
        }
        inputChanged = true;
    }
}

// The renderer lost its textures (a device reset, the window moved to another GPU): a fresh one.
void resetTexture() {
    if (!renderer) return;
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenW, ScreenH);
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    layout();
}

// Shows page 0. A screen that cannot be shown (the window closed for the farewell, a lost
// texture) counts as shown all the same, so that the waits do not spin trying again.
bool present() {
    dirty = false;
    showNow = false;
    needRedraw = false;
    lastPresentUs = nowUs();
    if (!screen || !window) return false;
    bool ok = false;
    if (surfaceMode) {
        ok = sdlPresentSurface(window, screen, fullNext ? nullptr : shown, colours, &viewport);
        fullNext = !ok;
    } else if (renderer && texture) {
        ok = sdlPresentPage(renderer, texture, screen, colours, &viewport);
    }
    presentCostUs = (3 * presentCostUs + (nowUs() - lastPresentUs)) / 4;
    if (!ok) return false;
    std::memcpy(shown, screen, sizeof shown);
    return true;
}

void screenshot() {
    if (!screen) return;
    const std::string name = pngFreeName("poker");
    if (name.empty() || !pngWriteIndexed(name.c_str(), screen, ScreenW, ScreenH, palette))
        std::fprintf(stderr, "poker: the screenshot could not be written\n");
    else
        std::fprintf(stderr, "poker: screenshot %s\n", name.c_str());
}

// F1: the help card over the screen; then the screen as it was.
void showHelp() {
    sdlHelpRun({window, renderer, texture, screen, colours, &viewport, layout});
    layout();
}

// Without a window manager SDL's fullscreen asks nobody, and SDL takes the window for as large
// as the display while it keeps its size: instead the window itself covers the display, without
// its frame, and later goes back to where it was.
void coverDisplay(bool on) {
    if (on) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return;
        SDL_GetWindowPosition(window, &windowedPlace.x, &windowedPlace.y);
        SDL_GetWindowSize(window, &windowedPlace.w, &windowedPlace.h);
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
        SDL_RaiseWindow(window);
    } else {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowedPlace.w, windowedPlace.h);
        SDL_SetWindowPosition(window, windowedPlace.x, windowedPlace.y);
    }
    coveringDisplay = on;
}

void toggleFullscreen() {
    if (!window) return;
    const bool sdlFull = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!sdlFull && !sdlWindowManagerRuns(window)) coverDisplay(!coveringDisplay);
    else SDL_SetWindowFullscreen(window, sdlFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    layout();
}

// The PC scan codes of the extended keys the keyboard delivers as 0 and the scan code.
int extendedScan(SDL_Keycode k) {
    switch (k) {
    case SDLK_DELETE: return 0x53;
    case SDLK_INSERT: return 0x52;
    case SDLK_HOME: return 0x47;
    case SDLK_END: return 0x4F;
    case SDLK_PAGEUP: return 0x49;
    case SDLK_PAGEDOWN: return 0x51;
    case SDLK_UP: return 0x48;
    case SDLK_DOWN: return 0x50;
    case SDLK_LEFT: return 0x4B;
    case SDLK_RIGHT: return 0x4D;
    default: break;
    }
    if (k >= SDLK_F1 && k <= SDLK_F10) return 0x3B + static_cast<int>(k - SDLK_F1);
    return 0;
}

// The keypad without Num Lock is the cursor block (its Del is the Delete of the BIOS); with
// Num Lock its digits and dot arrive as text input right after the key itself. Which of the two
// it was is known only then: the key waits for the next event.
int keypadPending = 0;

void keypadSettle() {
    if (keypadPending == 0) return;
    pushKey(0);
    pushKey(keypadPending);
    keypadPending = 0;
}

int keypadScan(SDL_Keycode k) {
    switch (k) {
    case SDLK_KP_PERIOD: return 0x53;
    case SDLK_KP_0: return 0x52;
    case SDLK_KP_1: return 0x4F;
    case SDLK_KP_2: return 0x50;
    case SDLK_KP_3: return 0x51;
    case SDLK_KP_4: return 0x4B;
    case SDLK_KP_6: return 0x4D;
    case SDLK_KP_7: return 0x47;
    case SDLK_KP_8: return 0x48;
    case SDLK_KP_9: return 0x49;
    default: return 0;
    }
}

void keyDown(const SDL_KeyboardEvent& e) {
    const SDL_Keycode k = e.keysym.sym;
    const bool alt = (e.keysym.mod & KMOD_ALT) != 0;
    // Watching a replay: Space gives the next input at once, Escape leaves the game to the player.
    if (replayRunning() && (k == SDLK_SPACE || k == SDLK_ESCAPE)) {
        if (k == SDLK_SPACE) replayPlayOn();
        else replayStop();
        return;
    }
    if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && alt) {
        if (!e.repeat) toggleFullscreen();
        return;
    }
    if (k == SDLK_F11) {
        if (!e.repeat) toggleFullscreen();
        return;
    }
    if (k == SDLK_F1) {
        if (!e.repeat) showHelp();
        return;
    }
    if (k == SDLK_F12) {
        if (!e.repeat) screenshot();
        return;
    }
    if (k == SDLK_ESCAPE) skipWanted = true;
    switch (k) {
    case SDLK_BACKSPACE: pushKey(8); return;
    case SDLK_TAB: pushKey(9); return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: pushKey(13); return;
    case SDLK_ESCAPE: pushKey(27); return;
    default: break;
    }
    if (const int pad = keypadScan(k)) {
        keypadPending = pad;  // a digit or dot of the same press follows as text input, if any
        return;
    }
    if (const int scan = extendedScan(k)) {
        pushKey(0);
        pushKey(scan);
    }
    // Characters arrive as text input.
}

void handle(const SDL_Event& e) {
    if (e.type == SDL_TEXTINPUT) keypadPending = 0;  // the keypad key typed its character
    else keypadSettle();
    switch (e.type) {
    case SDL_QUIT: quitRequested = true; break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested = true;
        else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
                 e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
            layout();  // a display of another pixel density changes the drawable size, not the window's
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                 e.window.event == SDL_WINDOWEVENT_SHOWN)
            dirty = fullNext = true;
        break;
    case SDL_RENDER_DEVICE_RESET: resetTexture(); break;
    case SDL_RENDER_TARGETS_RESET: dirty = fullNext = true; break;
    case SDL_KEYDOWN: keyDown(e.key); break;
    case SDL_TEXTINPUT:
        for (const char* p = e.text.text; *p;) {
            const int c = utf8ToCp437(&p);
            if (c > 0) pushKey(c);
        }
        break;
    case SDL_MOUSEMOTION:
        // Consecutive moves only matter by where they end.
        if (!mouseEvents.empty() && mouseEvents.back().type == SDL_MOUSEMOTION) mouseEvents.back() = e;
        else mouseEvents.push_back(e);
        break;
    case SDL_MOUSEBUTTONDOWN:
        skipWanted = true;
        mouseEvents.push_back(e);
        break;
    case SDL_MOUSEBUTTONUP: mouseEvents.push_back(e); break;
    default: break;
    }
}

// Takes the window's events, waiting up to waitMs for the first one (0: only what is there).
// The player closing the window ends the game here, through its farewell.
void pump(int waitMs) {
    if (!videoUp) return;
    SDL_Event e;
    int got = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) : SDL_PollEvent(&e);
    while (got) {
        handle(e);
        got = SDL_PollEvent(&e);
    }
    keypadSettle();
    lastPumpUs = nowUs();
    applyMouse();
    if (quitRequested) {
        quitRequested = false;
        platformEndRequested(0);
    }
    // A new size or mode shows the picture at once, not only with the game's next screen.
    if (needRedraw) present();
}

// Sleeps the few microseconds left of a wait: the event wait is good to a millisecond only.
void sleepUs(uint64_t us) {
    struct timespec ts;
    ts.tv_sec = static_cast<time_t>(us / 1000000);
    ts.tv_nsec = static_cast<long>(us % 1000000) * 1000;
    nanosleep(&ts, nullptr);
}

// Before the game sleeps or waits, page 0 is compared with what the window shows.
void noticeChanges() {
    if (!dirty && screen && window && std::memcmp(screen, shown, sizeof shown) != 0) dirty = true;
}

// How long a changed screen may wait before it is shown.
uint64_t presentInterval(uint64_t now) {
    if (displayIsFast()) return FastFrameUs;
    // Only while the polling goes on: the screens after the entry are shown at the full rate.
    if (keyPollingIdle(keyPolling, now, KeyIdleAfterUs)) return KeyIdleFrameUs;
    return FrameUs;
}

// Waits until the time deadlineUs, keeping the window alive and showing the screen when it
// changed, at most once a display frame (a fade step at once). Showing takes its time from the
// wait: it happens only where it fits before the deadline, so that a step of a transition lasts
// just its delay, unless the window would lag two frames behind.
void waitUntil(uint64_t deadlineUs) {
    noticeChanges();
    for (;;) {
        uint64_t now = nowUs();
        const uint64_t interval = presentInterval(now);
        if (dirty) {
            const uint64_t since = now - lastPresentUs;
            const bool due = showNow || since >= interval;
            if ((due && now + presentCostUs <= deadlineUs) || since >= 2 * interval) {
                present();
                now = nowUs();
            }
        }
        if (now >= deadlineUs) {
            pump(0);
            lastWaitUs = nowUs();
            return;
        }
        uint64_t wake = deadlineUs;
        if (dirty) {
            // The next frame, or, when a due one did not fit, the latest it may come.
            uint64_t showAt = lastPresentUs + interval;
            if (showAt <= now || showNow) showAt = lastPresentUs + 2 * interval;
            if (showAt < wake) wake = showAt;
        }
        const uint64_t us = wake > now ? wake - now : 0;
        if (us >= 2000) pump(static_cast<int>(us / 1000) - 1);
        else sleepUs(us);
    }
}

// A frame's deadline continuing the previous one, so that an animation keeps its 70 Hz.
uint64_t nextDeadline(uint64_t* chain, uint64_t stepUs) { return chainDeadline(chain, nowUs(), stepUs, CatchUpUs); }

bool sdlStart(const PlatformOptions& o) {
    options = o;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "poker: no display: %s\n", SDL_GetError());
        return false;
    }
    videoUp = true;
    sdlSettingsStart(&options);
    epochUs = nowUs();
    return true;
}

void closeWindow() {
    sdlSettingsSave(window);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (cursor) SDL_FreeCursor(cursor);
    texture = nullptr;
    renderer = nullptr;
    surfaceMode = false;
    coveringDisplay = false;
    window = nullptr;
    cursor = nullptr;
    cursorScaleX = cursorScaleY = 0;
}

// An OpenGL renderer drawn by the processor (Mesa's llvmpipe, softpipe, swrast) is software all the same.
bool softwareGl() {
    if (!SDL_GL_GetCurrentContext()) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned GlRenderer = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(GlRenderer)) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "swrast") ||
                    std::strstr(name, "Software Rasterizer"));
}

// A renderer that draws in software shows every frame whole; the window's own surface takes
// the place of it where its pixels are 32-bit RGB.
void preferSurface() {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return;
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) || (std::strncmp(info.name, "opengl", 6) == 0 && softwareGl());
    if (!software) return;
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    texture = nullptr;
    renderer = nullptr;
    const SDL_Surface* s = SDL_GetWindowSurface(window);
    if (s && s->format->BytesPerPixel == 4 && s->format->Rmask == 0xFF0000u && s->format->Gmask == 0xFF00u &&
        s->format->Bmask == 0xFFu) {
        surfaceMode = true;
        return;
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer)
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenW, ScreenH);
}

void sdlStop(int) {
    closeWindow();
    if (videoUp) SDL_Quit();
    videoUp = false;
}

uint32_t sdlClockMs() { return static_cast<uint32_t>((nowUs() - epochUs) / 1000); }

// A pause lasts at least its milliseconds, counted from its call.
void sdlClockSleep(uint32_t ms) {
    if (testIdle && replayRunning()) testIdle();  // a replay's wait for its next input
    waitUntil(nowUs() + static_cast<uint64_t>(ms) * 1000);
}

uint32_t sdlClockTimeOfDay() {
    if (testTimeOfDaySet) return testTimeOfDay;
    return localTimeOfDayMs();
}

void sdlDisplayOpen(const uint8_t* s) {
    screen = s;
    dirty = true;
    if (window || !videoUp) return;
    const int shownH = options.aspect ? ScreenH * 6 / 5 : ScreenH;
    // The largest scale whose window fits the desktop, with room for its frame and title.
    int fit = 0;
    SDL_Rect usable = {0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const int w = usable.w - 16, h = usable.h - 48;
        fit = w / ScreenW < h / shownH ? w / ScreenW : h / shownH;
        if (fit < 1) fit = 1;
    }
    int n = options.scale;
    if (n <= 0) {
        n = fit > 0 ? fit : 1;
    } else if (fit > 0 && n > fit) {
        std::fprintf(stderr, "poker: a window of scale %d is larger than the desktop (%dx%d); scale %d instead\n", n,
                     usable.w, usable.h, fit);
        n = fit;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The window's own surface is the display's, not one that SDL shows through a renderer again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window = SDL_CreateWindow("Bar Poker", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenW * n, shownH * n, flags);
    if (!window) {
        std::fprintf(stderr, "poker: the window cannot be opened: %s\n", SDL_GetError());
        platformExit(1);
    }
    SDL_SetWindowMinimumSize(window, ScreenW, shownH);
    sdlSettingsWindowOpened(window, options);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer)
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenW, ScreenH);
    preferSurface();
    if (!surfaceMode && (!renderer || !texture)) {
        std::fprintf(stderr, "poker: the window cannot be drawn: %s\n", SDL_GetError());
        platformExit(1);
    }
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    fullNext = true;
    SDL_StartTextInput();
    layout();
    present();
}

void sdlDisplayClose() {
    closeWindow();
    screen = nullptr;
    mouseEvents.clear();
}

void sdlDisplaySetPalette(const uint8_t* p) {
    std::memcpy(palette, p, sizeof palette);
    sdlPaletteColours(palette, colours);
    dirty = fullNext = true;
}

void sdlDisplayScreenChanged() {
    dirty = true;
    // The next wait shows it; a game busy for a frame without waiting has it shown here.
    const uint64_t now = nowUs();
    const uint64_t interval = presentInterval(now);
    if (now - lastWaitUs >= interval && now - lastPresentUs >= interval) present();
    if (now - lastPumpUs >= PumpUs) pump(0);
}

void sdlDisplayFrame() {
    dirty = true;
    if (displayIsFast()) {
        sdlDisplayScreenChanged();
        return;
    }
    present();
    waitUntil(nextDeadline(&frameDeadlineUs, FrameUs));
}

void sdlDisplayShowStep() {
    dirty = true;
    showNow = true;
}

void sdlDisplayWaitRetrace() {
    if (displayIsFast()) return;
    const uint64_t sinceEpoch = nowUs() - epochUs;
    // The next retrace of a display running at 70 Hz since the start.
    const uint64_t next = (sinceEpoch * 70 / 1000000 + 1) * 1000000 / 70;
    waitUntil(epochUs + next);
}

void sdlCursorShown(bool on) {
    cursorOn = on;
    if (videoUp) SDL_ShowCursor(on && window ? SDL_ENABLE : SDL_DISABLE);
}

void sdlMouseRead(int* column, int* row, int* buttons) {
    // A game that polls without waiting still sees the mouse move.
    if (mouse.pressReadsLeft == 0 && nowUs() - lastPumpUs >= PumpUs) pump(0);
    mouseViewRead(&mouse, column, row, buttons);
}

void sdlInputWait(int want, uint32_t timeoutMs) {
    if (!window) platformEndRequested(0);  // without the window no click or key can come
    keyPolling.idleSince = 0;
    if (inputWaitBegins(want, &mouse, &inputChanged, keys, applyMouse)) return;
    const uint64_t deadline = timeoutMs ? nowUs() + static_cast<uint64_t>(timeoutMs) * 1000 : 0;
    noticeChanges();
    for (;;) {
        if (dirty) present();
        int waitMs = 1000;
        if (deadline) {
            const uint64_t now = nowUs();
            if (now >= deadline) break;
            waitMs = static_cast<int>((deadline - now + 999) / 1000);
        }
        if (testIdle) testIdle();
        pump(waitMs);
        if (inputArrived(want, inputChanged, keys)) break;
    }
    lastWaitUs = nowUs();
}

bool sdlKeyWaiting() {
    if (keys.count == 0) pump(0);
    keyPolled(&keyPolling, nowUs(), keys.count > 0);
    if (keys.count > 0) return true;
    if (testIdle) testIdle();
    return false;
}

int sdlKeyRead() {
    while (keys.count == 0) sdlInputWait(WantKey, 0);
    return keyBufferPop(&keys);
}

void sdlKeyFlush() {
    pump(0);
    keyBufferClear(&keys);
    keypadPending = 0;
}

bool sdlSkipRequested() {
    if (nowUs() - lastPumpUs >= PumpUs) pump(0);
    const bool wanted = skipWanted;
    skipWanted = false;
    return wanted;
}

void sdlConsoleWaitKey() {
    if (window) {
        sdlKeyRead();
        return;
    }
    osConsoleWaitKey();
}

const PlatformBackend SdlBackend = {
    sdlStart, sdlStop, sdlClockMs, sdlClockSleep, sdlClockTimeOfDay, sdlDisplayOpen, sdlDisplayClose,
    sdlDisplaySetPalette, sdlDisplayScreenChanged, sdlDisplayFrame, sdlDisplayShowStep, sdlDisplayWaitRetrace,
    sdlCursorShown, sdlMouseRead, sdlInputWait, sdlKeyWaiting, sdlKeyRead, sdlKeyFlush, sdlSkipRequested,
    sdlConsoleWaitKey,
};

}  // namespace

void sdlBackendInstall() { platformRegisterWindow(&SdlBackend); }

void sdlForgetInput() {
    mouseEvents.clear();
    mouse.pressReadsLeft = 0;
    mouse.held = 0;
    keyBufferClear(&keys);
    keypadPending = 0;
    skipWanted = false;
}

void sdlPointAt(int column, int row) {
    // Only while the pointer is over the window: a viewer elsewhere keeps it.
    if (!window || !(SDL_GetWindowFlags(window) & SDL_WINDOW_MOUSE_FOCUS) || drawableW <= 0 || drawableH <= 0) return;
    const long px = viewport.x + (2L * (column / 2) + 1) * viewport.w / (2 * ScreenW);
    const long py = viewport.y + (2L * row + 1) * viewport.h / (2 * ScreenH);
    SDL_WarpMouseInWindow(window, static_cast<int>(px * windowW / drawableW), static_cast<int>(py * windowH / drawableH));
}

void sdlTestHooks(void (*idle)(), bool fixTimeOfDay, uint32_t timeOfDay) {
    testIdle = idle;
    testTimeOfDaySet = fixTimeOfDay;
    testTimeOfDay = timeOfDay;
}
