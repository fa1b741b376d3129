// The browser backend: the 320x200 screen on a page's canvas, mouse, touch and keyboard from the page, on the live core.
//
// Every wait sleeps (Asyncify) until the input event or the timer it needs: a page waiting for a
// click does no work at all. The page's side (canvas, cursor, saves in IndexedDB, the farewell)
// is platform/browser/library.js.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/live/arrow.h"
#include "platform/live/live.h"
#include "platform/live/navigate.h"
#include "platform/services/console.h"
#include "platform/services/messages.h"
#include "platform/services/paths.h"
#include "platform/services/png.h"
#include "platform/services/record.h"

extern "C" {
// platform/browser/library.js
void webSleep(double ms);  // until ms have passed or an input event came (ms < 0: no time limit)
void webWake();            // an input event came: the sleep ends
void webFileWritten(const char* name);  // waits until the file is in IndexedDB
void webFileListing();                  // brings in the files IndexedDB holds that this tab lacks
void webCareerMoved(int moved);         // something to lose: the page asks before it is left
void webTextWanted(int wanted);         // the game waits for typed text (or no longer)
void webAwaitingPlayer(int on);         // the game's sleeps wait for the player now (or no longer)
int webFinishing();                     // the page hands the game to another tab when it next waits for the player
void webPresent(const uint8_t* rgba, int frame, int x, int y, int w, int h);  // only that rectangle changed
// The page shows count pictures (RGBA, w x h each) at x, y of the canvas in turn, one each frameMs,
// the first one there already (rgba 0: no more of them).
void webBlink(const uint8_t* rgba, int count, int x, int y, int w, int h, double frameMs);
void webCanvasRect(double* rect);  // left, top, width, height of the canvas on the page
void webSetArrow(const char* mask, int width, int height);
void webCursorShown(int shown);
void webScreenshot(const uint8_t* rgba, const char* name);  // the canvas's PNG, downloaded
void webPadsWatch();  // the page's game controllers, looked at every frame while one is plugged in
long webDataComing(const char* name, int wait);  // the artwork on its way (platformOnDataComing)
void webShowText(const char* text, int farewell);
}

namespace {

// A touch held this long is a right click.
constexpr double LongPressMs = 500;

// The page's own: the picture's colours and pixels, the touch that may become a click.
struct PageState {
    uint32_t colours[256] = {};  // RGBA in memory order, as the canvas takes it
    uint32_t rgba[ScreenW * ScreenH] = {};
    long touchId = -1;
    double touchX = 0, touchY = 0, touchStartMs = 0;
    bool touchTyping = false;  // the touch began while the game waited for typed text
    uint64_t skippedUs = 0;
    int shotNumber = 0;
    double lastSleepMs = 0;
    bool typing = false;  // the game waits for typed text (textWanted)
    // How the recording's header tells to replay it, in the page's words (webReplayWordsBuffer).
    char replayWords[256] = {};
    std::vector<uint32_t> blink;  // the marker's pictures in the canvas's colours
    bool blinking = false;        // the page shows them by itself
    bool awaiting = false;        // the game's sleeps wait for the player (awaitingPlayer)
};

PageState page;

// The page's clock, and the time the game's pauses skipped while it finished for another tab.
uint64_t nowUs() { return static_cast<uint64_t>(emscripten_get_now() * 1000) + page.skippedUs; }

// A page position as the driver's column 0..639 and row 0..199, from the pixel's centre as the
// canvas's nearest scaling picks the screen pixel drawn there.
void mapPoint(double x, double y, int* column, int* row) {
    double rect[4] = {0, 0, ScreenW, ScreenH};
    webCanvasRect(rect);
    if (rect[2] <= 0 || rect[3] <= 0) return;
    const long c = static_cast<long>((x - rect[0] + 0.5) * 2 * ScreenW / rect[2]);
    const long r = static_cast<long>((y - rect[1] + 0.5) * ScreenH / rect[3]);
    *column = static_cast<int>(x < rect[0] ? 0 : c > 2 * ScreenW - 1 ? 2 * ScreenW - 1 : c);
    *row = static_cast<int>(y < rect[1] ? 0 : r > ScreenH - 1 ? ScreenH - 1 : r);
}

// The text entry does not look at the mouse: while the page blinks its marker, the mouse's
// events wait in the queue without waking the game.
void queueMouse(int kind, double x, double y, int bit) {
    liveQueueMouse(kind, x, y, bit);
    if (!page.blinking) webWake();
}

void setPalette(const uint8_t* palette) {
    for (int i = 0; i < 256; ++i)
        page.colours[i] = 0xFF000000u | static_cast<uint32_t>(paletteComponent8(palette[3 * i + 2])) << 16 |
                          static_cast<uint32_t>(paletteComponent8(palette[3 * i + 1])) << 8 |
                          paletteComponent8(palette[3 * i]);
}

// Only the rectangle that changed is converted and put on the canvas: a blinking marker costs
// its few pixels, not the whole picture. A paced frame with nothing new is counted all the same.
bool present(const uint8_t* screen, const uint8_t* before, bool frame) {
    int x0 = 0, y0 = 0, x1 = ScreenW - 1, y1 = ScreenH - 1;
    if (before && !liveChangedRect(screen, before, &x0, &y0, &x1, &y1)) {
        if (frame) webPresent(reinterpret_cast<const uint8_t*>(page.rgba), 1, 0, 0, 0, 0);
        return true;
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) page.rgba[y * ScreenW + x] = page.colours[screen[y * ScreenW + x]];
    webPresent(reinterpret_cast<const uint8_t*>(page.rgba), frame ? 1 : 0, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    return true;
}

// The text entry's blinking marker, shown by the page's own timer while the game sleeps.
void blink(const uint8_t* pictures, int count, int x, int y, int w, int h, uint64_t frameUs) {
    page.blinking = pictures != nullptr;
    if (!pictures) {
        webBlink(nullptr, 0, 0, 0, 0, 0, 0);
        return;
    }
    page.blink.resize(static_cast<size_t>(count) * w * h);
    for (size_t i = 0; i < page.blink.size(); ++i) page.blink[i] = page.colours[pictures[i]];
    webBlink(reinterpret_cast<const uint8_t*>(page.blink.data()), count, x, y, w, h, static_cast<double>(frameUs) / 1000);
}

// Long runs without any wait still hand the page back to the browser this often.
constexpr double BreatheMs = 50;

// The page's events come while the game sleeps: a wait sleeps; only taking those there does so
// only now and then, as the page can take its events in no other way.
void waitEvents(int64_t us) {
    // While the page hands the game to another tab, the game runs on to its next wait for the
    // player without waiting out its pauses and animations: their time passes at once.
    if (us > 0 && webFinishing()) {
        page.skippedUs += static_cast<uint64_t>(us);
        us = 0;
    }
    if (us == 0 && emscripten_get_now() - page.lastSleepMs < BreatheMs) return;
    webSleep(us < 0 ? -1.0 : static_cast<double>(us) / 1000);
    page.lastSleepMs = emscripten_get_now();
}

void textWanted(bool wanted);
// The text entry says so at each of its looks: the page hears only the changes.
void awaitingPlayer(bool waiting) {
    if (waiting == page.awaiting) return;
    page.awaiting = waiting;
    webAwaitingPlayer(waiting ? 1 : 0);
}
void webCursorShownChanged(bool on) { webCursorShown(on ? 1 : 0); }

// A timer of the browser may end a sleep half a millisecond before its time. The page's typing
// field follows the waits for keys; the waits for the player are where the page may hand the
// game to another tab; the canvas's cursor gives way to the core's arrow while the keys or a
// controller have the pointer.
LiveDevice pageDevice() {
    LiveDevice d = {nowUs, waitEvents, present, setPalette, mapPoint, 50000, 500, nullptr, nullptr};
    d.keysWanted = textWanted;
    d.awaitingPlayer = awaitingPlayer;
    d.cursorShown = webCursorShownChanged;
    d.blink = blink;
    return d;
}
const LiveDevice PageDevice = pageDevice();

// F12: the game's screen in the canvas's colours, encoded by the browser (without what the
// platform draws over it: the keys' arrow, the letter row).
void screenshot() {
    const uint8_t* screen = liveScreen();
    if (!screen) return;
    static uint32_t shot[ScreenW * ScreenH];
    for (int i = 0; i < ScreenW * ScreenH; ++i) shot[i] = page.colours[screen[i]];
    char name[32];
    std::snprintf(name, sizeof name, "poker-%04d.png", ++page.shotNumber);
    webScreenshot(reinterpret_cast<const uint8_t*>(shot), name);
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
    const bool repeats = e->repeat != 0;
    if (std::strcmp(k, "Backspace") == 0) code = 8;
    else if (std::strcmp(k, "Tab") == 0) code = 9;
    else if (std::strcmp(k, "Enter") == 0) code = 13;
    else if (std::strcmp(k, "Escape") == 0) code = 27;
    if (code == 9 && e->shiftKey) {
        liveQueueExtendedKey(0x0F, repeats);  // Shift+Tab, the PC's extended key
    } else if (code) {
        liveQueueKey(code, repeats);
    } else if (const int scan = extendedScan(k)) {
        liveQueueExtendedKey(scan, repeats);
    } else {
        // A character: exactly one, in code page 437, or nothing.
        const char* p = k;
        const int c = utf8ToCp437(&p);
        if (c <= 0 || *p != 0) return EM_FALSE;
        liveQueueKey(c, repeats);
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
        queueMouse(LiveMove, x, y, 0);
        return EM_FALSE;
    }
    const int bit = buttonBit(e->button);
    if (bit == 0) return EM_FALSE;
    // A press counts on the canvas only, a release anywhere on the page.
    queueMouse(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? LivePress : LiveRelease, x, y, bit);
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

// A tap is a left click, a long press a right click, both where the finger first touched. While
// the game waits for typed text, a tap brings the on-screen keyboard back and a long press cancels
// the text as Escape does; neither is a click of the next screen.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (page.touchId >= 0) continue;  // a second finger does nothing
            page.touchId = t.identifier;
            page.touchTyping = page.typing;
            page.touchX = static_cast<double>(t.clientX);
            page.touchY = static_cast<double>(t.clientY);
            page.touchStartMs = emscripten_get_now();
            if (!page.touchTyping) queueMouse(LiveMove, page.touchX, page.touchY, 0);
        } else if (t.identifier == page.touchId) {
            page.touchId = -1;
            if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) continue;
            const bool longPress = emscripten_get_now() - page.touchStartMs >= LongPressMs;
            if (page.touchTyping) {
                if (!page.typing) continue;  // the entry ended meanwhile
                if (longPress) {
                    liveQueueKey(27);
                    webWake();
                } else {
                    webTextWanted(1);  // the page focuses its typing field again, within the tap
                }
                continue;
            }
            const int bit = longPress ? 2 : 1;
            queueMouse(LivePress, page.touchX, page.touchY, bit);
            queueMouse(LiveRelease, page.touchX, page.touchY, bit);
        }
    }
    return EM_TRUE;  // no mouse events made up from the touch, no scrolling
}

// The page's lasting storage of the save folder: every file written reaches it by itself, and the
// folder's search first brings in what other tabs or an import put there.
void savesWritten(const char* name) { webFileWritten(name); }
void savesListed() { webFileListing(); }
void careerNews(bool moved) { webCareerMoved(moved ? 1 : 0); }
long artworkComing(const char* name, bool wait) { return webDataComing(name, wait ? 1 : 0); }

// While the game waits for typed text, the page holds a text field focused, so that a phone or
// tablet shows its keyboard; any other wait ends that.
void textWanted(bool wanted) {
    if (wanted == page.typing) return;
    page.typing = wanted;
    webTextWanted(wanted ? 1 : 0);
}

// A career file's bytes, put here by the page's import to be checked as the loader checks them.
uint8_t importImage[2 * 660];

bool webStart(const PlatformOptions&) {
    char words[sizeof page.replayWords];  // the page's, given before the start
    std::memcpy(words, page.replayWords, sizeof words);
    page = PageState{};
    std::memcpy(page.replayWords, words, sizeof words);
    page.lastSleepMs = emscripten_get_now();
    liveStart(&PageDevice);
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
    webPadsWatch();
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
    textWanted(false);
    careerNews(false);  // the player left the game himself: nothing to ask
    webCursorShown(0);
    webShowText(consoleText().c_str(), 1);
}

void webDisplayClose() {
    textWanted(false);
    liveDisplayClosed();
}

void webConsoleWaitKey() {
    if (liveDisplayUp()) {
        liveKeyRead();
        return;
    }
    webShowText(consoleText().c_str(), 0);
    webAwaitingPlayer(1);
    while (liveKeysWaiting() == 0) webSleep(-1);
    webAwaitingPlayer(0);
    liveKeyRead();
    webShowText("", 0);
}

// The page's lasting storage follows the save folder's files and the career's moves.
const PlatformBackend WebBackend = {
    webStart,     webStop,    liveDisplayOpened, webDisplayClose, webConsoleWaitKey,
    savesWritten, savesListed, careerNews,       artworkComing,
};

}  // namespace

// The page's import: where it puts a file's bytes, and whether they read as a career file.
extern "C" EMSCRIPTEN_KEEPALIVE uint8_t* webImportBuffer() { return importImage; }
extern "C" EMSCRIPTEN_KEEPALIVE int webImportIsCareer(int len) {
    const CareerCheck check = platformCareerCheck();
    return check && len >= 0 && len <= static_cast<int>(sizeof importImage) && check(importImage, len) ? 1 : 0;
}

// The page's typing field (the on-screen keyboard of a phone): one character it took, as a code
// point, or Backspace (8) or Enter (13, or a new line), reaching the game as the keyboard's keys.
extern "C" EMSCRIPTEN_KEEPALIVE void webTypedKey(int codePoint) {
    int code = 0;
    if (codePoint == 8 || codePoint == 13) {
        code = codePoint;
    } else if (codePoint == 10) {
        code = 13;
    } else if (codePoint >= 0x20 && codePoint < 0x110000) {
        code = unicodeToCp437(static_cast<uint32_t>(codePoint));
        if (code <= 0) return;  // not a character of the PC's code page
    } else {
        return;
    }
    if (!liveDisplayUp()) return;
    liveQueueKey(code);
    webWake();
}

// The recording's header tells how to replay it: the page writes its own words for that (UTF-8,
// at most 255 bytes and a zero) into this buffer before the game starts, then calls
// webReplayWordsTaken. Until it does, the header names the desktop game's commands, as the page
// itself cannot replay a recording.
extern "C" EMSCRIPTEN_KEEPALIVE char* webReplayWordsBuffer() { return page.replayWords; }
extern "C" EMSCRIPTEN_KEEPALIVE void webReplayWordsTaken() {
    page.replayWords[sizeof page.replayWords - 1] = 0;
    recordSetReplayHow(page.replayWords[0] ? page.replayWords : nullptr);
}
// The desktop game's command, for the page's words.
extern "C" EMSCRIPTEN_KEEPALIVE const char* webDesktopCommand() { return POKER_NAME_LITERAL; }

// The page's game controllers (the Gamepad API, library.js): a button (PadA ... of navigate.h)
// down or up, the left stick's position (-1..1 right and down).
extern "C" EMSCRIPTEN_KEEPALIVE void webPadButton(int button, int down) {
    if (!liveDisplayUp() || button < 0 || button >= PadButtonCount) return;
    livePadButton(button, down != 0);
    webWake();
}
extern "C" EMSCRIPTEN_KEEPALIVE void webPadStick(double x, double y) {
    if (!liveDisplayUp()) return;
    livePadStick(x, y);
    webWake();
}

void platformInstallProgramBackend(PlatformOptions* options) {
    recordSetReplayHow(page.replayWords[0] ? page.replayWords
                                           : "in the desktop game, " POKER_NAME_LITERAL " --replay THIS-FILE (or " POKER_NAME_LITERAL
                                             " --headless THIS-FILE in an empty folder)");
    options->backend = BackendWeb;
    options->dataDir = "/data";  // the page's packed artwork
    options->dataBesideProgram = false;
    // The page's script is poker.js (in node too): its messages name the game as the native program's do.
    options->programName = "poker";
    options->programBackend = &WebBackend;
}
