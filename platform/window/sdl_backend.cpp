// The window backend: the 320x200 screen scaled in a window, mouse and keyboard from SDL, on the live core.
#include <SDL.h>
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/live/live.h"
#include "platform/os/os.h"
#include "platform/services/console.h"
#include "platform/services/ending.h"
#include "platform/services/messages.h"
#include "platform/services/paths.h"
#include "platform/services/png.h"
#include "platform/services/record.h"
#include "platform/services/start_failure.h"
#include "platform/window/sdl.h"
#include "platform/window/sdl_player.h"

namespace {

// The window's own: SDL's window, how the picture lies in it, its keypad and its close.
struct WindowState {
    PlatformOptions options;
    bool videoUp = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Where SDL's renderer would draw in software, the window's own surface is drawn instead:
    // it can take just the rectangle that changed.
    bool surfaceMode = false;
    SDL_Texture* texture = nullptr;
    SDL_Cursor* cursor = nullptr;
    int cursorScaleX = 0, cursorScaleY = 0;
    bool cursorOn = false;
    uint32_t colours[256] = {};

    SDL_Rect viewport = {0, 0, ScreenW, ScreenH};  // in drawable pixels
    int windowW = ScreenW, windowH = ScreenH;       // in window coordinates
    int drawableW = ScreenW, drawableH = ScreenH;

    bool needRedraw = false;      // the window's size or mode changed: the picture is drawn anew at once
    bool coveringDisplay = false;  // fullscreen without a window manager (toggleFullscreen)
    SDL_Rect windowedPlace = {0, 0, 0, 0};  // ... and where the window was before
    // The keypad without Num Lock is the cursor block (its Del is the Delete of the BIOS); with
    // Num Lock its digits and dot arrive as text input right after the key itself. Which of the
    // two it was is known only then: the key waits for the next event.
    int keypadPending = 0;
    bool textRepeats = false;  // the key whose character comes next as text input is held and repeats
    bool quitRequested = false;
    // F12's sign over the picture, and when it goes (0: none shown).
    SdlShotSign sign;
    uint64_t signUntilUs = 0;
};

WindowState win;

// A signal asked the game to stop (Ctrl+C, a logout, kill): it ends as when the window is closed.
volatile sig_atomic_t signalled = 0;

void onEndRequest() { signalled = 1; }

void catchEndSignals() { osOnEndRequest(onEndRequest); }

// Where the picture lies in the window: the largest integer multiple that fits, else fitted.
void layout() {
    if (!win.window || (!win.renderer && !win.surfaceMode)) return;
    if (!win.coveringDisplay) sdlSettingsNoteWindow(win.window);
    SDL_GetWindowSize(win.window, &win.windowW, &win.windowH);
    if (!win.renderer || SDL_GetRendererOutputSize(win.renderer, &win.drawableW, &win.drawableH) != 0) {
        win.drawableW = win.windowW;
        win.drawableH = win.windowH;
    }
    const int shownH = win.options.aspect ? ScreenH * 6 / 5 : ScreenH;  // 4:3 makes 200 rows 240 tall
    int n = win.drawableW / ScreenW < win.drawableH / shownH ? win.drawableW / ScreenW : win.drawableH / shownH;
    if (n >= 1) {
        win.viewport.w = ScreenW * n;
        win.viewport.h = shownH * n;
    } else if (win.drawableW * shownH < win.drawableH * ScreenW) {
        win.viewport.w = win.drawableW;
        win.viewport.h = win.drawableW * shownH / ScreenW;
    } else {
        win.viewport.h = win.drawableH;
        win.viewport.w = win.drawableH * ScreenW / shownH;
    }
    if (win.viewport.w < 1) win.viewport.w = 1;
    if (win.viewport.h < 1) win.viewport.h = 1;
    win.viewport.x = (win.drawableW - win.viewport.w) / 2;
    win.viewport.y = (win.drawableH - win.viewport.h) / 2;

    // The arrow is drawn in screen pixels like the driver's, so it grows with the picture.
    const int pointsW = win.drawableW > 0 ? win.viewport.w * win.windowW / win.drawableW : win.viewport.w;
    const int pointsH = win.drawableH > 0 ? win.viewport.h * win.windowH / win.drawableH : win.viewport.h;
    int sx = pointsW / ScreenW, sy = (pointsH + ScreenH / 2) / ScreenH;
    if (sx < 1) sx = 1;
    if (sy < 1) sy = 1;
    if (!win.cursor || sx != win.cursorScaleX || sy != win.cursorScaleY) {
        SDL_Cursor* fresh = sdlCreateArrowCursor(sx, sy);
        if (fresh) {
            SDL_SetCursor(fresh);
            if (win.cursor) SDL_FreeCursor(win.cursor);
            win.cursor = fresh;
            win.cursorScaleX = sx;
            win.cursorScaleY = sy;
        }
    }
    SDL_ShowCursor(win.cursorOn ? SDL_ENABLE : SDL_DISABLE);
    win.needRedraw = true;
    // The arrow stays where it is while the picture moves under it: its column and row change.
    if (SDL_GetWindowFlags(win.window) & SDL_WINDOW_MOUSE_FOCUS) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        livePointerAt(x, y);
    }
}

// A window position (in window coordinates) as the driver's column 0..639 and row 0..199.
void mapPoint(double x, double y, int* column, int* row) {
    const long wx = static_cast<long>(x), wy = static_cast<long>(y);
    const long px = win.windowW > 0 ? wx * win.drawableW / win.windowW : wx;
    const long py = win.windowH > 0 ? wy * win.drawableH / win.windowH : wy;
    // The pixel's centre, as the nearest scaling picks the screen pixel drawn there: with 4:3 the
    // rows are 3 or 4 window pixels tall, and the arrow's tip is on the row it shows.
    long c = (2 * (px - win.viewport.x) + 1) * ScreenW / win.viewport.w;
    long r = (2 * (py - win.viewport.y) + 1) * ScreenH / (2 * win.viewport.h);
    if (px < win.viewport.x) c = 0;
    if (py < win.viewport.y) r = 0;
    *column = static_cast<int>(c < 0 ? 0 : c > 2 * ScreenW - 1 ? 2 * ScreenW - 1 : c);
    *row = static_cast<int>(r < 0 ? 0 : r > ScreenH - 1 ? ScreenH - 1 : r);
}

int buttonBit(uint8_t button) {
    if (button == SDL_BUTTON_LEFT) return 1;
    if (button == SDL_BUTTON_RIGHT) return 2;
    if (button == SDL_BUTTON_MIDDLE) return 4;
    return 0;
}

// The renderer lost its textures (a device reset, the window moved to another GPU): a fresh one.
void resetTexture() {
    if (!win.renderer) return;
    if (win.texture) SDL_DestroyTexture(win.texture);
    win.texture = SDL_CreateTexture(win.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenW, ScreenH);
    if (win.texture) SDL_SetTextureScaleMode(win.texture, SDL_ScaleModeNearest);
    layout();
}

uint64_t nowUs();

bool present(const uint8_t* screen, const uint8_t* before, bool) {
    win.needRedraw = false;
    if (!win.window) return false;
    if (win.signUntilUs) {
        // The screen with F12's sign over it, whole: the screen itself stays as the game left it.
        static uint32_t signed_[ScreenW * ScreenH];
        sdlShotSignCompose(screen, win.colours, win.sign, signed_);
        return sdlPresentArgb(win.window, win.renderer, win.texture, signed_, &win.viewport);
    }
    if (win.surfaceMode) return sdlPresentSurface(win.window, screen, before, win.colours, &win.viewport);
    return win.renderer && win.texture && sdlPresentPage(win.renderer, win.texture, screen, win.colours, &win.viewport);
}

void setPalette(const uint8_t* palette6) { sdlPaletteColours(palette6, win.colours); }

// F12: the screen as a PNG in the player's pictures folder, told on stderr and for a short while
// by a sign over the picture.
void screenshot() {
    if (!liveScreen()) return;
    const std::string folder = sdlShotFolder();
    std::string name;
    int why = 0;
    if (!osMakeFolders(folder.c_str())) {
        why = errno ? errno : EIO;
        tell("the screenshot could not be written: the folder " + folder + " cannot be made: " + std::strerror(why));
    } else {
        name = pngFreeName((folder + osSeparator() + "poker").c_str());
        errno = 0;
        if (name.empty() || !pngWriteIndexed(name.c_str(), liveScreen(), ScreenW, ScreenH, livePalette())) {
            why = name.empty() ? EEXIST : errno ? errno : EIO;
            tell("the screenshot could not be written into " + folder + (why ? std::string(": ") + std::strerror(why) : ""));
            name.clear();
        } else {
            tell("screenshot " + name);
        }
    }
    win.sign = sdlShotSign(name.empty() ? folder : name, !name.empty(), why);
    win.signUntilUs = nowUs() + ShotSignMs * 1000ull;
    liveShowNow();
}

// The sign has been shown long enough: the screen alone again.
void signOver() {
    if (!win.signUntilUs || nowUs() < win.signUntilUs) return;
    win.signUntilUs = 0;
    liveShowNow();
}

// F1 (a controller's Back): the help card over the screen; then the screen as it was.
void showHelp() {
    sdlHelpRun({win.window, win.renderer, win.texture, liveScreen(), win.colours, &win.viewport, layout});
    sdlPadResync();
    layout();
}

// Without a window manager SDL's fullscreen asks nobody, and SDL takes the window for as large
// as the display while it keeps its size: instead the window itself covers the display, without
// its frame, and later goes back to where it was.
void coverDisplay(bool on) {
    if (on) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(win.window), &bounds) != 0) return;
        SDL_GetWindowPosition(win.window, &win.windowedPlace.x, &win.windowedPlace.y);
        SDL_GetWindowSize(win.window, &win.windowedPlace.w, &win.windowedPlace.h);
        SDL_SetWindowBordered(win.window, SDL_FALSE);
        SDL_SetWindowPosition(win.window, bounds.x, bounds.y);
        SDL_SetWindowSize(win.window, bounds.w, bounds.h);
        SDL_RaiseWindow(win.window);
    } else {
        SDL_SetWindowBordered(win.window, SDL_TRUE);
        SDL_SetWindowSize(win.window, win.windowedPlace.w, win.windowedPlace.h);
        SDL_SetWindowPosition(win.window, win.windowedPlace.x, win.windowedPlace.y);
    }
    win.coveringDisplay = on;
}

void toggleFullscreen() {
    if (!win.window) return;
    const bool sdlFull = (SDL_GetWindowFlags(win.window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!sdlFull && !sdlWindowManagerRuns(win.window)) coverDisplay(!win.coveringDisplay);
    else SDL_SetWindowFullscreen(win.window, sdlFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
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

void keypadSettle() {
    if (win.keypadPending == 0) return;
    liveQueueExtendedKey(win.keypadPending);
    win.keypadPending = 0;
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
    win.textRepeats = e.repeat != 0;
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
    if (k == SDLK_F2) {
        // The language of the next start; the help card shows the choice.
        if (!e.repeat) {
            sdlSettingsSwitchLanguage();
            showHelp();
        }
        return;
    }
    if (k == SDLK_F12) {
        if (!e.repeat) screenshot();
        return;
    }
    const bool repeats = e.repeat != 0;
    switch (k) {
    case SDLK_BACKSPACE: liveQueueKey(8, repeats); return;
    case SDLK_TAB:
        // Shift+Tab is the PC's extended key 0x0F.
        if (e.keysym.mod & KMOD_SHIFT) liveQueueExtendedKey(0x0F, repeats);
        else liveQueueKey(9, repeats);
        return;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: liveQueueKey(13, repeats); return;
    case SDLK_ESCAPE: liveQueueKey(27, repeats); return;
    default: break;
    }
    if (const int pad = keypadScan(k)) {
        win.keypadPending = pad;  // a digit or dot of the same press follows as text input, if any
        return;
    }
    if (const int scan = extendedScan(k)) liveQueueExtendedKey(scan, repeats);
    // Characters arrive as text input.
}

void handle(const SDL_Event& e) {
    if (e.type == SDL_TEXTINPUT) win.keypadPending = 0;  // the keypad key typed its character
    else keypadSettle();
    if (const int pad = sdlPadEvent(e)) {
        if (pad == PadEventHelp) showHelp();
        return;
    }
    switch (e.type) {
    case SDL_QUIT: win.quitRequested = true; break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) win.quitRequested = true;
        else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
                 e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
            layout();  // a display of another pixel density changes the drawable size, not the window's
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                 e.window.event == SDL_WINDOWEVENT_SHOWN)
            liveRedrawSoon();
        break;
    case SDL_RENDER_DEVICE_RESET: resetTexture(); break;
    case SDL_RENDER_TARGETS_RESET: liveRedrawSoon(); break;
    case SDL_KEYDOWN: keyDown(e.key); break;
    case SDL_TEXTINPUT:
        for (const char* p = e.text.text; *p;) {
            const int c = utf8ToCp437(&p);
            if (c > 0) liveQueueKey(c, win.textRepeats);
        }
        break;
    case SDL_MOUSEMOTION: liveQueueMouse(LiveMove, e.motion.x, e.motion.y, 0); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        liveQueueMouse(e.type == SDL_MOUSEBUTTONDOWN ? LivePress : LiveRelease, e.button.x, e.button.y,
                       buttonBit(e.button.button));
        break;
    default: break;
    }
}

// While a controller is plugged in, SDL's event wait polls the controllers every millisecond
// (about 2 % of a core at the title): the window sleeps 20 ms at a time instead and looks for
// events in between (a quarter of a per cent), a wait short beside a player's press.
constexpr int PadPollMs = 20;

int waitForEvent(SDL_Event* e, int waitMs) {
    if (!sdlPadsConnected()) return SDL_WaitEventTimeout(e, waitMs);
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        if (SDL_PollEvent(e)) return 1;
        const Uint32 gone = SDL_GetTicks() - start;
        if (gone >= static_cast<Uint32>(waitMs)) return 0;
        const Uint32 left = static_cast<Uint32>(waitMs) - gone;
        SDL_Delay(left < static_cast<Uint32>(PadPollMs) ? left : static_cast<Uint32>(PadPollMs));
    }
}

// Takes the window's events, waiting up to waitMs for the first one (0: only what is there).
// The player closing the window ends the game here, through its farewell.
void pump(int waitMs) {
    if (!win.videoUp) return;
    SDL_Event e;
    int got = waitMs > 0 ? waitForEvent(&e, waitMs) : SDL_PollEvent(&e);
    while (got) {
        handle(e);
        got = SDL_PollEvent(&e);
    }
    keypadSettle();
    if (win.quitRequested || signalled) {
        // The recording says where the session ended, so that its replay ends there too.
        recordSessionEnds(signalled ? "signal" : "closed");
        win.quitRequested = false;
        platformEndRequested(0);
    }
    // A new size or mode shows the picture at once, not only with the game's next screen.
    if (win.needRedraw) liveShowNow();
}

// Sleeps the few microseconds left of a wait: the event wait is good to a millisecond only.
void sleepUs(uint64_t us) {
    struct timespec ts;
    ts.tv_sec = static_cast<time_t>(us / 1000000);
    ts.tv_nsec = static_cast<long>(us % 1000000) * 1000;
    nanosleep(&ts, nullptr);
}

// The event wait is good to a millisecond: the rest of a short wait is slept.
void waitFor(int64_t us) {
    if (us < 0) pump(1000);  // a second at a time: the tests' idle hook runs meanwhile
    else if (us >= 2000) pump(static_cast<int>(us / 1000) - 1);
    else {
        if (us > 0) sleepUs(static_cast<uint64_t>(us));
        pump(0);
    }
}

// A sign over the picture ends a wait when its time is up.
void waitEvents(int64_t us) {
    if (win.signUntilUs) {
        const uint64_t t = nowUs();
        const int64_t left = t < win.signUntilUs ? static_cast<int64_t>(win.signUntilUs - t) : 0;
        if (us < 0 || us > left) us = left;
    }
    waitFor(us);
    signOver();
}

uint64_t nowUs() {
    static const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t c = SDL_GetPerformanceCounter();
    return c / frequency * 1000000 + c % frequency * 1000000 / frequency;
}

// A replay shows where its clicks go.
void warpToClick(int column, int row) {
    // Only while the pointer is over the window: a viewer elsewhere keeps it.
    if (!win.window || !(SDL_GetWindowFlags(win.window) & SDL_WINDOW_MOUSE_FOCUS) || win.drawableW <= 0 || win.drawableH <= 0) return;
    const long px = win.viewport.x + (2L * (column / 2) + 1) * win.viewport.w / (2 * ScreenW);
    const long py = win.viewport.y + (2L * row + 1) * win.viewport.h / (2 * ScreenH);
    SDL_WarpMouseInWindow(win.window, static_cast<int>(px * win.windowW / win.drawableW), static_cast<int>(py * win.windowH / win.drawableH));
}

void forgetKeypad() { win.keypadPending = 0; }

void sdlCursorShown(bool on) {
    win.cursorOn = on;
    if (win.videoUp) SDL_ShowCursor(on && win.window ? SDL_ENABLE : SDL_DISABLE);
}

// Without any wait the window is still kept alive this often.
LiveDevice windowDevice() {
    LiveDevice d = {nowUs, waitEvents, present, setPalette, mapPoint, 30000, 0, forgetKeypad, warpToClick};
    d.cursorShown = sdlCursorShown;
    return d;
}
const LiveDevice WindowDevice = windowDevice();

// Without a display SDL falls back to drivers that show nothing (offscreen, dummy): the game
// would run unseen for ever. Only where SDL_VIDEODRIVER asks for one of them is it wanted.
bool displayMissing() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// The displays the environment names (DISPLAY=:0, WAYLAND_DISPLAY=wayland-0); empty when none.
std::string displaysAsked() {
    std::string asked;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = SDL_getenv(name);
        if (!value || !*value) continue;
        asked += (asked.empty() ? "" : ", ") + std::string(name) + "=" + value;
    }
    return asked;
}

// No window can be shown: said with what failed, then what the video library itself said
// meanwhile (a missing XDG_RUNTIME_DIR of Wayland's is no cause of a missing X display).
void tellNoDisplay(const char* libraryError, const std::string& librarySaid) {
    const std::string asked = displaysAsked();
    std::string line = asked.empty() ? "there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
                                     : "the display " + asked + " cannot be opened";
    if (libraryError && *libraryError) line += std::string(" (") + libraryError + ")";
    tell(line + "; --headless SCRIPT plays without one");
    for (size_t at = 0; at < librarySaid.size();) {
        size_t end = librarySaid.find('\n', at);
        if (end == std::string::npos) end = librarySaid.size();
        if (end > at) tell("the video library said: " + librarySaid.substr(at, end - at));
        at = end + 1;
    }
    startFailed(StartNoDisplay, asked);
}

bool sdlStart(const PlatformOptions& o) {
    win = WindowState{};
    signalled = 0;
    win.options = o;
    // The save folder and the remembered settings first: a failure is told in the game's language.
    sdlSettingsStart(&win.options);
    // What the video library says while it looks for a display comes after the game's own line.
    const int held = osHoldStderr();
    const bool up = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) == 0;
    const std::string error = up ? "" : SDL_GetError();
    const std::string said = osReleaseStderr(held);
    if (!up || displayMissing()) {
        tellNoDisplay(error.c_str(), said);
        if (up) SDL_Quit();
        return false;
    }
    if (!said.empty()) std::fputs(said.c_str(), stderr);
    win.videoUp = true;
    sdlPadStart();
    catchEndSignals();
    // One window game per save folder: a second one would take the first's recording and saves.
    if (lockSaveFolder() == 0) {
        sdlRefuseSecondGame(getSaveFolder(), win.options.scale, win.options.aspect);
        SDL_Quit();
        win.videoUp = false;
        std::exit(1);
    }
    liveStart(&WindowDevice);
    return true;
}

void closeWindow() {
    sdlSettingsSave(win.window);
    if (win.texture) SDL_DestroyTexture(win.texture);
    if (win.renderer) SDL_DestroyRenderer(win.renderer);
    if (win.window) SDL_DestroyWindow(win.window);
    if (win.cursor) SDL_FreeCursor(win.cursor);
    win.texture = nullptr;
    win.renderer = nullptr;
    win.surfaceMode = false;
    win.coveringDisplay = false;
    win.window = nullptr;
    win.cursor = nullptr;
    win.cursorScaleX = win.cursorScaleY = 0;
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
// the place of it where its pixels are 32-bit RGB. So does Direct3D under Wine: its drawing
// thread spins for tens of milliseconds after each frame, a third of a core while the name
// entry's marker blinks.
void preferSurface() {
    SDL_RendererInfo info;
    if (!win.renderer || SDL_GetRendererInfo(win.renderer, &info) != 0) return;
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) || (std::strncmp(info.name, "opengl", 6) == 0 && softwareGl()) ||
                          (std::strncmp(info.name, "direct3d", 8) == 0 && osUnderWine());
    if (!software) return;
    SDL_DestroyTexture(win.texture);
    SDL_DestroyRenderer(win.renderer);
    win.texture = nullptr;
    win.renderer = nullptr;
    const SDL_Surface* s = SDL_GetWindowSurface(win.window);
    if (s && s->format->BytesPerPixel == 4 && s->format->Rmask == 0xFF0000u && s->format->Gmask == 0xFF00u &&
        s->format->Bmask == 0xFFu) {
        win.surfaceMode = true;
        return;
    }
    win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
    if (win.renderer)
        win.texture = SDL_CreateTexture(win.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenW, ScreenH);
}

void sdlStop(int) {
    closeWindow();
    sdlPadStop();
    if (win.videoUp) SDL_Quit();
    win.videoUp = false;
}

void openWindow() {
    const int shownH = win.options.aspect ? ScreenH * 6 / 5 : ScreenH;
    // The largest scale whose window fits the desktop, with room for its frame and title.
    int fit = 0;
    SDL_Rect usable = {0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const int w = usable.w - 16, h = usable.h - 48;
        fit = w / ScreenW < h / shownH ? w / ScreenW : h / shownH;
        if (fit < 1) fit = 1;
    }
    int n = win.options.scale;
    if (n <= 0) {
        n = fit > 0 ? fit : 1;
    } else if (fit > 0 && n > fit) {
        tellf("a window of scale %d is larger than the desktop (%dx%d); scale %d instead", n,
                     usable.w, usable.h, fit);
        n = fit;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (win.options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The window's own surface is the display's, not one that SDL shows through a renderer again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    win.window = SDL_CreateWindow("Bar Poker", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenW * n, shownH * n, flags);
    if (!win.window) {
        const std::string why = SDL_GetError();
        tell("the window cannot be opened: " + why);
        startFailed(StartNoWindow, why);
        platformExit(1);
    }
    SDL_SetWindowMinimumSize(win.window, ScreenW, shownH);
    sdlSetWindowIcon(win.window);
    sdlSettingsWindowOpened(win.window, win.options);
    win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_ACCELERATED);
    if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
    if (win.renderer)
        win.texture = SDL_CreateTexture(win.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenW, ScreenH);
    preferSurface();
    if (!win.surfaceMode && (!win.renderer || !win.texture)) {
        const std::string why = SDL_GetError();
        tell("the window cannot be drawn: " + why);
        startFailed(StartNoWindow, why);
        platformExit(1);
    }
    if (win.texture) SDL_SetTextureScaleMode(win.texture, SDL_ScaleModeNearest);
    SDL_StartTextInput();
    layout();
}

void sdlDisplayOpen(const uint8_t* s) {
    if (!win.window && win.videoUp) openWindow();
    liveDisplayOpened(s);
}

void sdlDisplayClose() {
    closeWindow();
    liveDisplayClosed();
}

void sdlConsoleWaitKey() {
    if (win.window) {
        liveKeyRead();
        return;
    }
    osConsoleWaitKey();
}

const PlatformBackend SdlBackend = {
    sdlStart, sdlStop, sdlDisplayOpen, sdlDisplayClose, sdlConsoleWaitKey, nullptr, nullptr, nullptr, nullptr,
};

// A failed start told in SDL's own message box, which needs no window of the game's. Not where
// SDL_VIDEODRIVER asks for a driver that shows nothing: nobody would close the box.
bool showMessageBox(const char* title, const char* text) {
    if (sdlDriverShowsNothing()) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, win.window) == 0;
}

}  // namespace

bool sdlDriverShowsNothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

void sdlBackendInstall(PlatformOptions* options) {
    options->backend = BackendSdl;
    options->programBackend = &SdlBackend;
    platformOnMessageBox(showMessageBox);
    platformOnRememberedLanguage(sdlRememberedLanguage);
}

void sdlSetWindowIcon(SDL_Window* window) {
    static uint8_t pixels[WindowIconSize * WindowIconSize * 4];
    const long size = static_cast<long>(sizeof pixels);
    if (!window || fileReadAt(WindowIconFile, true, 0, pixels, size) != size) return;  // no icon: the desktop's own
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, WindowIconSize, WindowIconSize, 32,
                                                           WindowIconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

std::string sdlShotFolder() {
    // The player's pictures folder (the system's or the desktop's name for it, else ~/Pictures), in
    // a folder of the game's.
    std::string pictures = osPicturesFolder();
    const char* xdg = std::getenv("XDG_PICTURES_DIR");
    if (pictures.empty() && xdg && xdg[0] == '/') pictures = xdg;
    if (pictures.empty()) pictures = sdlUserDirsPictures();
    const std::string home = osHomeFolder();
    if (pictures.empty()) pictures = (home.empty() ? std::string(".") : home) + "/Pictures";
    return pictures + osSeparator() + ShotFolderName;
}

std::string sdlUserDirsPictures() {
    // user-dirs.dirs of the desktop: XDG_PICTURES_DIR="$HOME/Bilder"
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "";
    const std::string file = (config && config[0] == '/' ? std::string(config) : std::string(home) + "/.config") +
                             "/user-dirs.dirs";
    FILE* f = std::fopen(file.c_str(), "r");
    if (!f) return "";
    std::string found;
    char line[1024];
    while (std::fgets(line, sizeof line, f)) {
        std::string l = line;
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
        static const char Key[] = "XDG_PICTURES_DIR=\"";
        if (l.compare(0, sizeof Key - 1, Key) != 0 || l.size() < sizeof Key || l.back() != '"') continue;
        std::string value = l.substr(sizeof Key - 1, l.size() - sizeof Key);
        if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
        if (!value.empty() && value[0] == '/' && value.find('"') == std::string::npos) found = value;
    }
    std::fclose(f);
    return found;
}

void platformInstallProgramBackend(PlatformOptions* options) { sdlBackendInstall(options); }

void sdlTestHooks(void (*idle)(), bool fixTimeOfDay, uint32_t timeOfDay) { liveTestHooks(idle, fixTimeOfDay, timeOfDay); }
