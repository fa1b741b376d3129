// The browser backend: the 320x200 screen on a page's canvas, mouse, touch and keyboard from the page, real time.
//
// Every wait sleeps (Asyncify) until the input event or the timer it needs: a page waiting for a
// click does no work at all. The page's side (canvas, cursor, saves in IndexedDB, the farewell)
// is platform/browser/library.js.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>

#include "platform/live/arrow.h"
#include "platform/backend.h"
#include "platform/services/console.h"
#include "platform/live/live_input.h"
#include "platform/services/png.h"
#include "platform/browser/web.h"

extern "C" {
// platform/browser/library.js
void webSleep(double ms);  // until ms have passed or an input event came (ms < 0: no time limit)
void webWake();            // an input event came: the sleep ends
void webSyncSaves();       // waits until the save folder is in IndexedDB
void webPresent(const uint8_t* rgba, int frame);
void webCanvasRect(double* rect);  // left, top, width, height of the canvas on the page
void webSetArrow(const char* mask, int width, int height);
void webCursorShown(int shown);
void webDownload(const char* path, const char* name, const char* type);
void webShowText(const char* text, int farewell);
}

namespace {

// The VGA display's 70 Hz; fast mode shows about 30 frames a second.
constexpr double FrameMs = 1000.0 / 70;
constexpr double FastFrameMs = 1000.0 / 30;
// A wait that starts this long after the last one ended starts afresh instead of making up.
constexpr double CatchUpMs = 50;
// Long runs without any wait still hand the page back to the browser this often.
constexpr double YieldMs = 50;
// While the game only polls the keyboard (the blinking marker of a text entry), the screen is
// shown this often once no key has come for a while: the wait for a key costs next to nothing.
constexpr double KeyIdleFrameMs = 1000.0 / 8;
constexpr double KeyIdleAfterMs = 250;
// A timer of the browser may end a sleep this much before its time: the wait is over then.
constexpr double TimerSlackMs = 0.5;
// A touch held this long is a right click.
constexpr double LongPressMs = 500;

bool displayUp = false;
const uint8_t* screen = nullptr;
uint8_t shown[ScreenW * ScreenH];  // the screen as last shown, to catch writes nobody announced
uint8_t palette[768];
uint32_t colours[256];             // RGBA in memory order, as the canvas takes it
uint32_t rgba[ScreenW * ScreenH];
bool dirty = false;
bool showNow = false;     // a fade step: shown by the next wait whatever the frame rate
bool skipWanted = false;  // a click or Escape since the game last asked

double lastPresentMs = 0;
double lastYieldMs = 0;
double frameDeadlineMs = 0;
double epochMs = 0;
double owedSleepMs = 0;  // pauses of a text entry's polling not slept yet (webClockSleep)

// Mouse: the driver's view, and the events not yet applied to it (positions on the page).
enum MouseKind : int { MouseMove, MouseDown, MouseUp };
struct MouseEvent {
    int kind;
    double x, y;
    int bit;
};
std::deque<MouseEvent> mouseEvents;
MouseView mouse = {0, 0, 0, 0};
bool inputChanged = false;

// Keyboard: the BIOS buffer of PC codes.
KeyBuffer keys;

// The touch that may become a click.
long touchId = -1;
double touchX = 0, touchY = 0, touchStartMs = 0;

int shotNumber = 0;

KeyPolling<double> keyPolling;

double nowMs() { return emscripten_get_now(); }

void pushKey(int code) {
    keyBufferPush(&keys, code);
    inputChanged = true;
}

// A page position as the driver's column 0..639 and row 0..199, from the pixel's centre as the
// canvas's nearest scaling picks the screen pixel drawn there.
void mapMouse(double x, double y) {
    double rect[4] = {0, 0, ScreenW, ScreenH};
    webCanvasRect(rect);
    if (rect[2] <= 0 || rect[3] <= 0) return;
    const long c = static_cast<long>((x - rect[0] + 0.5) * 2 * ScreenW / rect[2]);
    const long r = static_cast<long>((y - rect[1] + 0.5) * ScreenH / rect[3]);
    mouse.column = static_cast<int>(x < rect[0] ? 0 : c > 2 * ScreenW - 1 ? 2 * ScreenW - 1 : c);
    mouse.row = static_cast<int>(y < rect[1] ? 0 : r > ScreenH - 1 ? ScreenH - 1 : r);
}

// Applies queued mouse events to the driver's state, up to and including the next press or
// release: every wait for input sees one change of the buttons, so that no click is lost even
// when several came together while the game was busy.
void applyMouse() {
    while (!mouseEvents.empty()) {
        const MouseEvent e = mouseEvents.front();
        mouseEvents.pop_front();
        mapMouse(e.x, e.y);
        inputChanged = true;
        if (e.kind == MouseDown) {
            mouse.held |= e.bit;
            mouse.pressReadsLeft = 2;
            return;
        }
        if (e.kind == MouseUp) {
            mouse.held &= ~e.bit;
            return;
        }
    }
}

void queueMouse(int kind, double x, double y, int bit) {
    // Consecutive moves only matter by where they end.
    if (kind == MouseMove && !mouseEvents.empty() && mouseEvents.back().kind == MouseMove) mouseEvents.pop_back();
    mouseEvents.push_back(MouseEvent{kind, x, y, bit});
    webWake();
}

void setColours() {
    for (int i = 0; i < 256; ++i)
        colours[i] = 0xFF000000u | static_cast<uint32_t>(paletteComponent8(palette[3 * i + 2])) << 16 |
                     static_cast<uint32_t>(paletteComponent8(palette[3 * i + 1])) << 8 |
                     paletteComponent8(palette[3 * i]);
}

void present(bool frame) {
    dirty = false;
    showNow = false;
    lastPresentMs = nowMs();
    if (!screen || !displayUp) return;
    for (int i = 0; i < ScreenW * ScreenH; ++i) rgba[i] = colours[screen[i]];
    webPresent(reinterpret_cast<const uint8_t*>(rgba), frame ? 1 : 0);
    std::memcpy(shown, screen, sizeof shown);
}

// Before the game sleeps or waits, page 0 is compared with what the canvas shows.
void noticeChanges() {
    if (!dirty && screen && displayUp && std::memcmp(screen, shown, sizeof shown) != 0) dirty = true;
}

double presentInterval() {
    if (displayIsFast()) return FastFrameMs;
    // Only while the polling goes on: the screens after the entry are shown at the full rate.
    const double now = nowMs();
    if (keyPollingIdle(keyPolling, now, KeyIdleAfterMs)) return KeyIdleFrameMs;
    return FrameMs;
}

void sleepFor(double ms) {
    webSleep(ms);
    lastYieldMs = nowMs();
}

// Waits until the time deadline, showing the screen when it changed, at most once a frame;
// untilKey: or until a key is waiting.
void waitUntil(double deadline, bool untilKey = false) {
    noticeChanges();
    for (;;) {
        if (untilKey && keys.count > 0) return;
        double now = nowMs();
        const double interval = presentInterval();
        if (dirty && (showNow || now - lastPresentMs >= interval)) {
            present(false);
            now = nowMs();
        }
        if (now >= deadline - TimerSlackMs) return;
        double wake = deadline;
        if (dirty && lastPresentMs + interval < wake) wake = lastPresentMs + interval;
        sleepFor(wake > now ? wake - now : 0);
    }
}

// A deadline continuing the previous one, so that many short waits add up to their sum.
double nextDeadline(double* chain, double step) { return chainDeadline(chain, nowMs(), step, CatchUpMs); }

// A long run of work without any wait (the new-career simulation) still lets the page breathe.
void yieldNowAndThen() {
    const double now = nowMs();
    if (now - lastYieldMs < YieldMs) return;
    noticeChanges();
    if (dirty) present(false);
    sleepFor(0);
}

void screenshot() {
    if (!screen) return;
    const char* path = "/tmp/screenshot.png";
    if (!pngWriteIndexed(path, screen, ScreenW, ScreenH, palette)) return;
    char name[32];
    std::snprintf(name, sizeof name, "poker-%04d.png", ++shotNumber);
    webDownload(path, name, "image/png");
    std::remove(path);
}

// The PC scan codes of the extended keys the keyboard delivers as 0 and the scan code.
int extendedScan(const char* key) {
    static const struct {
        const char* key;
        int scan;
    } Keys[] = {
        {"Delete", 0x53}, {"Insert", 0x52},    {"Home", 0x47},      {"End", 0x4F},       {"PageUp", 0x49},
        {"PageDown", 0x51}, {"ArrowUp", 0x48}, {"ArrowDown", 0x50}, {"ArrowLeft", 0x4B}, {"ArrowRight", 0x4D},
    };
    for (const auto& k : Keys)
        if (std::strcmp(key, k.key) == 0) return k.scan;
    if (key[0] == 'F' && key[1] >= '1' && key[1] <= '9') {
        const int n = key[2] == 0 ? key[1] - '0' : key[1] == '1' && key[2] == '0' && key[3] == 0 ? 10 : 0;
        if (n >= 1) return 0x3B + n - 1;
    }
    return 0;
}

// Keys as the window delivers them; true when the page must not act on the key itself.
EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
    const char* k = e->key;
    if (std::strcmp(k, "F12") == 0) {
        if (!e->repeat) screenshot();
        return EM_TRUE;
    }
    if (std::strcmp(k, "F11") == 0) return EM_FALSE;  // the browser's own fullscreen
    // Shortcuts of the browser stay the browser's (Ctrl and Alt together type AltGr characters).
    if ((e->ctrlKey || e->metaKey) && !(e->ctrlKey && e->altKey)) return EM_FALSE;
    int code = 0;
    if (std::strcmp(k, "Backspace") == 0) code = 8;
    else if (std::strcmp(k, "Tab") == 0) code = 9;
    else if (std::strcmp(k, "Enter") == 0) code = 13;
    else if (std::strcmp(k, "Escape") == 0) code = 27;
    if (code) {
        if (code == 27) skipWanted = true;
        pushKey(code);
    } else if (const int scan = extendedScan(k)) {
        pushKey(0);
        pushKey(scan);
    } else {
        // A character: exactly one, in code page 437, or nothing.
        const char* p = k;
        const int c = utf8ToCp437(&p);
        if (c <= 0 || *p != 0) return EM_FALSE;
        pushKey(c);
    }
    webWake();
    return EM_TRUE;
}

int buttonBit(unsigned short button) {
    if (button == 0) return 1;
    if (button == 2) return 2;
    if (button == 1) return 4;
    return 0;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    const double x = static_cast<double>(e->clientX), y = static_cast<double>(e->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        queueMouse(MouseMove, x, y, 0);
        return EM_FALSE;
    }
    const int bit = buttonBit(e->button);
    if (bit == 0) return EM_FALSE;
    // A press counts on the canvas only, a release anywhere on the page.
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) skipWanted = true;
    queueMouse(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? MouseDown : MouseUp, x, y, bit);
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

// A tap is a left click, a long press a right click, both where the finger first touched.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (touchId >= 0) continue;  // a second finger does nothing
            touchId = t.identifier;
            touchX = static_cast<double>(t.clientX);
            touchY = static_cast<double>(t.clientY);
            touchStartMs = nowMs();
            queueMouse(MouseMove, touchX, touchY, 0);
        } else if (t.identifier == touchId) {
            touchId = -1;
            if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) continue;
            const int bit = nowMs() - touchStartMs >= LongPressMs ? 2 : 1;
            skipWanted = true;
            queueMouse(MouseDown, touchX, touchY, bit);
            queueMouse(MouseUp, touchX, touchY, bit);
        }
    }
    return EM_TRUE;  // no mouse events made up from the touch, no scrolling
}

void savesWritten() { webSyncSaves(); }

bool webStart(const PlatformOptions&) {
    epochMs = nowMs();
    lastYieldMs = epochMs;
    std::string arrow;
    for (const char* row : DriverArrow) arrow += row;
    webSetArrow(arrow.c_str(), DriverArrowW, DriverArrowH);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKeyDown);
    emscripten_set_mousedown_callback("#screen", nullptr, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onMouse);
    emscripten_set_touchstart_callback("#screen", nullptr, EM_FALSE, onTouch);
    emscripten_set_touchend_callback("#screen", nullptr, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback("#screen", nullptr, EM_FALSE, onTouch);
    platformOnFileWritten(savesWritten);
    return true;
}

// The text screen's rows, as the page shows them over the canvas.
std::string consoleText() {
    std::string text;
    int last = 0;
    for (int r = 1; r <= 25; ++r)
        if (!consoleRow(r).empty()) last = r;
    for (int r = 1; r <= last; ++r) text += consoleRow(r) + "\n";
    return text;
}

void webStop(int) {
    emscripten_html5_remove_all_event_listeners();
    platformOnFileWritten(nullptr);
    webCursorShown(0);
    webShowText(consoleText().c_str(), 1);
}

uint32_t webClockMs() { return static_cast<uint32_t>(nowMs() - epochMs); }

// A pause lasts at least its milliseconds, counted from its call. While a text entry polls for
// keys in vain, its short pauses are slept a shown frame's worth at a time: the marker blinks
// through the same colours, a key ends the wait at once, and the page wakes 8 times a second
// instead of 200.
void webClockSleep(uint32_t ms) {
    const double now = nowMs();
    if (keyPollingIdle(keyPolling, now, KeyIdleAfterMs) && ms < KeyIdleFrameMs) {
        owedSleepMs += ms;
        if (owedSleepMs < KeyIdleFrameMs) return;
        const double owed = owedSleepMs;
        owedSleepMs = 0;
        waitUntil(now + owed, true);
        return;
    }
    owedSleepMs = 0;
    waitUntil(now + ms);
}

uint32_t webClockTimeOfDay() {
    return localTimeOfDayMs();
}

void webDisplayOpen(const uint8_t* s) {
    screen = s;
    displayUp = true;
    dirty = true;
    present(false);
}

void webDisplayClose() {
    displayUp = false;
    screen = nullptr;
    mouseEvents.clear();
}

void webDisplaySetPalette(const uint8_t* p) {
    std::memcpy(palette, p, sizeof palette);
    setColours();
    dirty = true;
}

void webDisplayScreenChanged() {
    dirty = true;
    const double now = nowMs();
    if (now - lastPresentMs >= presentInterval()) present(false);
    yieldNowAndThen();
}

void webDisplayFrame() {
    dirty = true;
    if (displayIsFast()) {
        webDisplayScreenChanged();
        return;
    }
    present(true);
    waitUntil(nextDeadline(&frameDeadlineMs, FrameMs));
}

void webDisplayShowStep() {
    dirty = true;
    showNow = true;
}

void webDisplayWaitRetrace() {
    if (displayIsFast()) return;
    const double sinceEpoch = nowMs() - epochMs;
    // The next retrace of a display running at 70 Hz since the start.
    const double next = (static_cast<double>(static_cast<long long>(sinceEpoch * 70 / 1000)) + 1) * 1000 / 70;
    waitUntil(epochMs + next);
}

void webCursorShownChanged(bool on) { webCursorShown(on ? 1 : 0); }

// The driver's state changes only in the waits for input, as the game expects it.
void webMouseRead(int* column, int* row, int* buttons) {
    mouseViewRead(&mouse, column, row, buttons);
}

void webInputWait(int want, uint32_t timeoutMs) {
    if (!displayUp) platformEndRequested(0);  // without the screen no click or key can come
    keyPolling.idleSince = 0;
    if (inputWaitBegins(want, &mouse, &inputChanged, keys, applyMouse)) return;
    const double deadline = timeoutMs ? nowMs() + timeoutMs : 0;
    noticeChanges();
    for (;;) {
        if (dirty) present(false);
        double ms = -1;
        if (deadline) {
            const double now = nowMs();
            if (now >= deadline) return;
            ms = deadline - now;
        }
        sleepFor(ms);
        applyMouse();
        if (inputArrived(want, inputChanged, keys)) return;
    }
}

bool webKeyWaiting() {
    keyPolled(&keyPolling, nowMs(), keys.count > 0);
    return keys.count > 0;
}

void webKeyFlush() { keyBufferClear(&keys); }

bool webSkipRequested() {
    yieldNowAndThen();  // a sequence that only asks still takes the page's clicks
    const bool wanted = skipWanted;
    skipWanted = false;
    return wanted;
}

int webKeyRead() {
    while (keys.count == 0) {
        if (displayUp) {
            webInputWait(WantKey, 0);
        } else {
            sleepFor(-1);
        }
    }
    return keyBufferPop(&keys);
}

void webConsoleWaitKey() {
    if (!displayUp) webShowText(consoleText().c_str(), 0);
    webKeyRead();
    if (!displayUp) webShowText("", 0);
}

const PlatformBackend WebBackend = {
    webStart, webStop, webClockMs, webClockSleep, webClockTimeOfDay, webDisplayOpen, webDisplayClose,
    webDisplaySetPalette, webDisplayScreenChanged, webDisplayFrame, webDisplayShowStep, webDisplayWaitRetrace,
    webCursorShownChanged, webMouseRead, webInputWait, webKeyWaiting, webKeyRead, webKeyFlush, webSkipRequested,
    webConsoleWaitKey,
};

}  // namespace

void webBackendInstall() { platformRegisterWindow(&WebBackend); }
