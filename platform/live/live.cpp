// The live core under every backend: pacing, showing the screen, the input waits, the mouse queue, the keyboard buffer.
#include "platform/live/live.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <numeric>
#include <vector>

#include "platform/live/navigate.h"
#include "platform/os/os.h"
#include "platform/platform.h"
#include "platform/services/ending.h"

namespace {

// The VGA display's 70 Hz, in microseconds per frame; fast mode shows about 30 frames a second.
constexpr uint64_t FrameUs = 1000000 / 70;
constexpr uint64_t FastFrameUs = 1000000 / 30;
// A frame that starts this long after the last one ended starts afresh instead of making up.
constexpr uint64_t CatchUpUs = 50000;
// While the game only polls the keyboard (the blinking marker of a text entry), the screen is
// shown this often once no key has come for a while, and the entry's short pauses are slept
// that long at a time: the marker blinks through the same colours, a key ends the wait at once,
// and the wait for a key costs next to nothing. A device that shows the blink by itself (the
// page) lets the game sleep until a key instead.
constexpr uint64_t KeyIdleFrameUs = 1000000 / 8;
constexpr uint64_t KeyIdleAfterUs = 250000;
// A queued press is seen by this many reads of the driver: waitClick's position and button reads.
constexpr int PressReads = 2;
// The BIOS keyboard buffer's size.
constexpr int KeyBufferSize = 64;
// Beside a key's code in the buffer: the key is held down and repeats (a held Enter clicks once).
constexpr int KeyRepeats = 0x100;

struct MouseEvent {
    int kind;
    double x, y;  // the device's position; a script's event has its column and row already
    int bit;
    bool mapped;
    int column, row;
};

// Everything the core keeps, in one record: liveStart begins afresh.
struct LiveState {
    const LiveDevice* device = nullptr;
    const LiveScript* script = nullptr;  // the input is a script's (headless, a replay)
    uint32_t steps = 0;                  // the game's steps
    bool fast = false;                   // fast mode: nothing paced, not all shown

    // The screen, what was last shown of it, its colours.
    const uint8_t* screen = nullptr;
    bool up = false;
    uint8_t shown[ScreenW * ScreenH] = {};  // to catch writes nobody announced
    bool shownValid = false;                // false: the next showing is all new
    // What the device was last given: the screen with the platform's own drawing over it (the
    // arrow of the keys' pointer, the letter row), and where that drawing is put together.
    uint8_t given[ScreenW * ScreenH] = {};
    uint8_t picture[ScreenW * ScreenH] = {};
    uint8_t palette[768] = {};
    int givenArrowX = -1, givenArrowY = 0;  // where the arrow is in what the device was given (-1: nowhere)
    bool dirty = false;
    bool showNow = false;  // a fade step: shown by the next wait whatever the frame rate

    // The clock and the pacing.
    uint64_t epochUs = 0;
    uint64_t lastPresentUs = 0;
    uint64_t presentCostUs = 0;  // how long showing a screen takes, smoothed
    uint64_t lastTakeUs = 0;     // when the device's events were last taken
    uint64_t lastWaitUs = 0;     // when the game last waited (a pause, a frame, input)
    uint64_t frameDeadlineUs = 0;
    uint64_t owedSleepUs = 0;    // pauses of a text entry's polling not slept yet

    // The mouse: the events not taken yet, and the driver's view.
    std::deque<MouseEvent> mouseEvents;
    int column = 0, row = 0, held = 0;
    int pressReadsLeft = 0;  // > 0: a press taken and not read to the end yet
    bool inputChanged = false;

    // The keyboard: the BIOS buffer of PC codes, oldest first.
    int keys[KeyBufferSize] = {};
    int keyHead = 0, keyCount = 0;
    uint64_t keyIdleSince = 0;  // the text entry has polled in vain since then (0: not polling)
    uint64_t keyPolledAt = 0;   // ... and last polled then

    // The text entry's marker as its look under way drew it.
    struct {
        const char* text = nullptr;
        int x = 0, y = 0, colour = 0, cycle = 0;  // cycle: its colours, 0 .. cycle - 1
        TextPainter paint = nullptr;
        bool drawn = false;
    } marker;
    // The device's own blink of the marker: since startUs a picture each frameUs, each one
    // looksPerFrame of the entry's looks on, as the window shows them. Meanwhile the game
    // sleeps, and then owes the entry the looks the window would have made (looks: those made or
    // owed since the start; a key that came meanwhile waits for them).
    struct {
        bool on = false;
        bool unknown = false;  // it ended, and its rectangle is not shown as given
        int x = 0, y = 0, w = 0, h = 0;
        uint64_t startUs = 0, frameUs = 0, looksPerFrame = 0, looks = 0;
        std::vector<uint8_t> pictures;
    } blink;
    int owedLooks = 0;

    bool skipWanted = false;  // a click or Escape since the game last asked

    // The pointer belongs to the keys or the controller since they last moved it (the core draws
    // the arrow), until the mouse or a touch moves it again (the device's own cursor).
    bool keysPointer = false;
    bool gameCursor = false;  // the game shows its cursor
};

LiveState live;

// Set by tests before the start; they outlive it.
struct LiveHooks {
    void (*idle)() = nullptr;
    bool fixedTimeOfDay = false;
    uint32_t timeOfDayMs = 0;
};
LiveHooks hooks;

uint64_t now() { return live.device->nowUs(); }

// Animations and waits keep the time: a device in real time, out of fast mode.
bool paced() { return live.device->realTime && !live.fast; }

void idle() {
    if (hooks.idle) hooks.idle();
}

// ---------------------------------------------------------------------------------------------
// The mouse queue and the driver's view

// Where a mouse event puts the driver's view.
void place(const MouseEvent& e) {
    if (e.mapped) {
        live.column = e.column;
        live.row = e.row;
    } else {
        live.device->mapPoint(e.x, e.y, &live.column, &live.row);
    }
}

// A wait for input takes the queue into the driver's view up to and including the next change
// of the buttons: every wait sees one change, so no click is lost when several came together.
void takeMouse() {
    while (!live.mouseEvents.empty()) {
        const MouseEvent e = live.mouseEvents.front();
        live.mouseEvents.pop_front();
        place(e);
        live.inputChanged = true;
        if (e.kind == LivePress) {
            live.held |= e.bit;
            live.pressReadsLeft = PressReads;
            return;
        }
        if (e.kind == LiveRelease) {
            live.held &= ~e.bit;
            return;
        }
    }
}

// The presses that asked to skip are used up by it: the view takes the whole queue at once, so
// that they are buttons already held (or let go) when the next click wait begins.
void useUpForSkip() {
    for (const MouseEvent& e : live.mouseEvents) {
        place(e);
        if (e.kind == LivePress) live.held |= e.bit;
        if (e.kind == LiveRelease) live.held &= ~e.bit;
    }
    live.mouseEvents.clear();
    live.pressReadsLeft = 0;
    // So are the keys and the controller's buttons that asked for it (Enter, Space and A are
    // clicks; the rest would be dropped with the title anyway).
    live.keyHead = live.keyCount = 0;
    navPadForget();
}

// The device's events into the core's queues, waiting at most us (-1: no limit).
void take(int64_t us) {
    live.device->waitEvents(us);
    live.lastTakeUs = now();
}

bool takeDue(uint64_t t) { return t - live.lastTakeUs >= live.device->pollUs; }

void pushKey(int code, bool repeats = false) {
    if (live.keyCount >= KeyBufferSize) return;  // a full buffer drops the key, as the BIOS does
    live.keys[(live.keyHead + live.keyCount) % KeyBufferSize] = (code & 0xFF) | (repeats ? KeyRepeats : 0);
    ++live.keyCount;
    live.inputChanged = true;
}

int popKey() {
    const int c = live.keys[live.keyHead] & 0xFF;
    live.keyHead = (live.keyHead + 1) % KeyBufferSize;
    --live.keyCount;
    return c;
}

// ---------------------------------------------------------------------------------------------
// The keyboard and the controller as the pointer (platform/live/navigate.h)

// The device's cursor is shown where the game shows its own, unless the keys have the pointer:
// then the core draws the arrow, at the pointer's place in the picture (a device that shows
// nothing keeps the game's word).
void updateCursor() {
    if (!live.device || !live.device->cursorShown) return;
    live.device->cursorShown(live.gameCursor && !(live.keysPointer && live.device->present));
}

void keysTakePointer(bool keys) {
    if (keys == live.keysPointer) return;
    live.keysPointer = keys;
    updateCursor();
}

// Where the pointer is as the next wait will see it: at the last queued event, else the view's.
void pointerNow(int* x, int* y) {
    int column = live.column, row = live.row;
    if (!live.mouseEvents.empty()) {
        const MouseEvent& e = live.mouseEvents.back();
        if (e.mapped) {
            column = e.column;
            row = e.row;
        } else {
            live.device->mapPoint(e.x, e.y, &column, &row);
        }
    }
    *x = column / 2;
    *y = row;
}

void queueAt(int kind, int x, int y, int bit) { live.mouseEvents.push_back(MouseEvent{kind, 0, 0, bit, true, 2 * x, y}); }

// What a key or the controller asked, done as the mouse would have done it.
void act(const NavAction& a) {
    int x = 0, y = 0;
    pointerNow(&x, &y);
    switch (a.kind) {
    case NavPoint:
        queueAt(LiveMove, a.x, a.y, 0);
        keysTakePointer(true);
        break;
    case NavClick:
        if (a.x != x || a.y != y) {  // Start's click on the menu button goes there first
            queueAt(LiveMove, a.x, a.y, 0);
            keysTakePointer(true);
        }
        for (int bit = 1; bit <= 4; bit <<= 1) {
            if (!(a.buttons & bit)) continue;
            queueAt(LivePress, a.x, a.y, bit);
            queueAt(LiveRelease, a.x, a.y, bit);
        }
        break;
    case NavType: pushKey(a.code); break;
    default: live.dirty = true; break;  // the letter row changed
    }
}

// A wait for a click: the keys of the walk in the keyboard buffer (the others stay for a text
// entry, as they always did), into the mouse queue.
void takeWalkKeys() {
    int kept[KeyBufferSize];
    int n = 0;
    for (int i = 0; i < live.keyCount;) {
        const int k = live.keys[(live.keyHead + i) % KeyBufferSize];
        const int code = k & 0xFF;
        const bool extended = code == 0 && i + 1 < live.keyCount;
        const int scan = extended ? live.keys[(live.keyHead + i + 1) % KeyBufferSize] & 0xFF : 0;
        const int length = extended ? 2 : 1;
        int x = 0, y = 0;
        pointerNow(&x, &y);
        NavAction a;
        if (navKey(code, scan, (k & KeyRepeats) != 0, x, y, &a)) act(a);
        else
            for (int j = 0; j < length; ++j) kept[n++] = live.keys[(live.keyHead + i + j) % KeyBufferSize];
        i += length;
    }
    for (int i = 0; i < n; ++i) live.keys[i] = kept[i];
    live.keyHead = 0;
    live.keyCount = n;
}

// The controller's presses, repeats and glide since the last wait. True when it did anything.
bool takeController() {
    bool any = false;
    for (int guard = 0; guard < 64; ++guard) {
        int x = 0, y = 0;
        pointerNow(&x, &y);
        NavAction a;
        if (!navPadTake(now(), x, y, &a)) break;
        act(a);
        any = true;
    }
    return any;
}

// A key of the keyboard while a controller types: the letter row gives way to it.
void typedOnKeyboard() {
    if (!navLetterRowShown()) return;
    navKeyboardTyped();
    live.dirty = true;
}

// Whether the controller walks the screen or the letter row at this wait: at a wait for a
// click, and where the game waits for typed text.
bool controllerWalks(int want) { return (want & WantClick) || navTextIsWanted(); }

// A wait for a click takes the keys of the walk and the controller; a text entry the
// controller's letters; any other wait for a key (a message's) the controller's A or Start as
// Enter, and the keyboard's keys as they are.
bool takeNavigation(int want) {
    if (want & WantClick) {
        takeWalkKeys();
        return takeController();
    }
    if (controllerWalks(want)) return takeController();
    NavAction a;
    if (!(want & WantKey) || !navPadAcknowledges(&a)) return false;
    act(a);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Showing the screen

// Where the core draws the arrow: at the pointer while the keys or the controller have it and
// the game shows its cursor (x -1: nowhere).
void arrowPlace(int* x, int* y) {
    const bool arrow = live.keysPointer && live.gameCursor;
    *x = arrow ? live.column / 2 : -1;
    *y = arrow ? live.row : 0;
}

// The screen as the device shows it: with the letter row while a controller types, and the
// arrow where the keys or the controller put the pointer.
const uint8_t* composed() {
    const bool letters = navLetterRowShown();
    int x = 0, y = 0;
    arrowPlace(&x, &y);
    live.givenArrowX = x;
    live.givenArrowY = y;
    if (!letters && x < 0) return live.screen;
    std::memcpy(live.picture, live.screen, sizeof live.picture);
    if (letters) navDrawLetterRow(live.picture, live.palette);
    if (x >= 0) navDrawArrow(live.picture, live.palette, x, y);
    return live.picture;
}

// The device's own blink of the marker ends: the next showing puts the marker's rectangle
// there again, as the screen has it.
void stopBlinking() {
    if (!live.blink.on) return;
    live.blink.on = false;
    live.blink.unknown = true;
    live.device->blink(nullptr, 0, 0, 0, 0, 0, 0);
    live.dirty = true;
}

// Shows page 0. A screen that cannot be shown (the window closed for the farewell, a lost
// texture) counts as shown all the same, so that the waits do not spin trying again.
void present(bool frame) {
    stopBlinking();
    live.dirty = false;
    live.showNow = false;
    live.lastPresentUs = now();
    if (!live.screen || !live.up || !live.device->present) return;
    const uint8_t* picture = composed();
    // What the blink left in its rectangle counts as different from anything.
    if (live.blink.unknown) {
        live.blink.unknown = false;
        for (int y = live.blink.y; y < live.blink.y + live.blink.h; ++y)
            for (int x = live.blink.x; x < live.blink.x + live.blink.w; ++x)
                live.given[y * ScreenW + x] = static_cast<uint8_t>(~picture[y * ScreenW + x]);
    }
    const bool ok = live.device->present(picture, live.shownValid ? live.given : nullptr, frame);
    live.presentCostUs = (3 * live.presentCostUs + (now() - live.lastPresentUs)) / 4;
    live.shownValid = ok;  // after a failed showing the next one is all new
    if (!ok) return;
    std::memcpy(live.shown, live.screen, sizeof live.shown);
    std::memcpy(live.given, picture, sizeof live.given);
}

// Before the game sleeps or waits, page 0 and the arrow's place are compared with what the
// screen shows: every move of the keys' pointer is seen, however the view took it.
void noticeChanges() {
    if (!live.device->present) return;  // nothing is shown
    int x = 0, y = 0;
    arrowPlace(&x, &y);
    if (x != live.givenArrowX || y != live.givenArrowY) live.dirty = true;
    if (!live.dirty && live.screen && live.up && std::memcmp(live.screen, live.shown, sizeof live.shown) != 0)
        live.dirty = true;
}

// True while the text entry's polling goes on and has found nothing for longer than a while.
bool keyPollingIdle(uint64_t t) {
    return live.keyIdleSince != 0 && t - live.keyIdleSince > KeyIdleAfterUs && t - live.keyPolledAt < KeyIdleAfterUs / 5;
}

// How long a changed screen may wait before it is shown.
uint64_t presentInterval(uint64_t t) {
    if (live.fast) return FastFrameUs;
    // Only while the polling goes on: the screens after the entry are shown at the full rate.
    if (keyPollingIdle(t)) return KeyIdleFrameUs;
    return FrameUs;
}

// Waits until the time deadline, taking the device's events and showing the screen when it
// changed, at most once a display frame (a fade step at once). Showing takes its time from the
// wait: it happens only where it fits before the deadline, so that a step of a transition lasts
// just its delay, unless the screen would lag two frames behind. untilKey: or until a key waits.
void waitUntil(uint64_t deadline, bool untilKey = false) {
    noticeChanges();
    bool took = false;  // every wait looks at the events once, even one that starts late
    for (;;) {
        if (untilKey && live.keyCount > 0) break;
        uint64_t t = now();
        const uint64_t interval = presentInterval(t);
        if (live.dirty) {
            const uint64_t since = t - live.lastPresentUs;
            const bool due = live.showNow || since >= interval;
            if ((due && t + live.presentCostUs <= deadline) || since >= 2 * interval) {
                present(false);
                t = now();
            }
        }
        if (t + live.device->slackUs >= deadline) {
            if (!took || takeDue(t)) take(0);
            break;
        }
        uint64_t wake = deadline;
        if (live.dirty) {
            // The next frame, or, when a due one did not fit, the latest it may come.
            uint64_t showAt = live.lastPresentUs + interval;
            if (showAt <= t || live.showNow) showAt = live.lastPresentUs + 2 * interval;
            if (showAt < wake) wake = showAt;
        }
        take(static_cast<int64_t>(wake > t ? wake - t : 0));
        took = true;
    }
    live.lastWaitUs = now();
}

// The device shows the text entry's marker blinking from now on, if it can, where the window
// shows the screen and sleeps a shown frame (frameUs) of the entry's looks: the screen as it
// stands, then each frame the marker as the window would show it then, looks further on.
bool startBlinking(uint64_t looks, uint64_t frameUs) {
    const auto& m = live.marker;
    if (!live.device->blink || !m.drawn || !m.paint || m.cycle <= 0 || live.script || !paced() ||
        navLetterRowShown() || !live.screen || !live.up || looks == 0)
        return false;
    noticeChanges();
    if (live.dirty) present(false);
    if (!live.shownValid) return false;
    // The marker's rectangle: where the painter draws it.
    static uint8_t scratch[ScreenW * ScreenH];
    std::memset(scratch, 0, sizeof scratch);
    m.paint(scratch, m.text, m.x, m.y, 1, -1);
    int x0 = ScreenW, y0 = ScreenH, x1 = -1, y1 = -1;
    for (int y = 0; y < ScreenH; ++y)
        for (int x = 0; x < ScreenW; ++x) {
            if (!scratch[y * ScreenW + x]) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    if (x1 < 0) return false;
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // The colour steps by the frame's looks, until it comes round again.
    const int step = static_cast<int>(looks % static_cast<uint64_t>(m.cycle));
    const int count = m.cycle / std::gcd(step, m.cycle);
    std::memcpy(scratch, live.given, sizeof scratch);
    live.blink.pictures.resize(static_cast<size_t>(count) * w * h);
    uint8_t* out = live.blink.pictures.data();
    for (int k = 0; k < count; ++k) {
        m.paint(scratch, m.text, m.x, m.y, (m.colour + k * step) % m.cycle, -1);
        for (int y = y0; y <= y1; ++y, out += w) std::memcpy(out, scratch + y * ScreenW + x0, w);
    }
    live.device->blink(live.blink.pictures.data(), count, x0, y0, w, h, frameUs);
    live.blink.on = true;
    live.blink.x = x0;
    live.blink.y = y0;
    live.blink.w = w;
    live.blink.h = h;
    live.blink.startUs = now();
    live.blink.frameUs = frameUs;
    live.blink.looksPerFrame = looks;
    live.blink.looks = 0;
    return true;
}

// While the device blinks the marker: the game sleeps until an event comes (a key), then owes
// the entry the looks the window would have made meanwhile, a frame's at the start of each.
// A whole round of the marker's colours changes nothing the player sees or the recording keeps
// (it counts the looks the same way round): only the rest is made.
void blinkSleep() {
    take(-1);
    const uint64_t t = now();
    auto& b = live.blink;
    const uint64_t due = b.looksPerFrame * ((t - b.startUs) / b.frameUs);
    if (due > b.looks) {
        live.owedLooks = static_cast<int>((due - b.looks) % static_cast<uint64_t>(live.marker.cycle));
        b.looks = due;
    }
    live.lastWaitUs = t;
}

// Long work without any wait still takes the device's events and shows what changed.
void keepAlive(uint64_t t) {
    if (!takeDue(t)) return;
    noticeChanges();
    if (live.dirty && t - live.lastPresentUs >= presentInterval(t)) present(false);
    take(0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The device's side

void liveStart(const LiveDevice* device) {
    live = LiveState{};
    navStart();
    live.device = device;
    live.epochUs = now();
    live.lastTakeUs = live.epochUs;
}

void liveReset() {
    live = LiveState{};
    hooks = LiveHooks{};
    navStart();
}

void liveTestHooks(void (*idleHook)(), bool fixTimeOfDay, uint32_t timeOfDayMs) {
    hooks.idle = idleHook;
    hooks.fixedTimeOfDay = fixTimeOfDay;
    hooks.timeOfDayMs = timeOfDayMs;
}

void liveTakeScript(const LiveScript* script) { live.script = script; }
bool liveScripted() { return live.script != nullptr; }

void liveQueueMouse(int kind, double x, double y, int bit) {
    if (live.script) return;  // the script gives the input
    if (kind != LiveMove && bit == 0) kind = LiveMove;  // a button the driver does not know
    if (kind == LivePress) live.skipWanted = true;
    keysTakePointer(false);  // the mouse or a finger has the pointer again
    // Consecutive moves only matter by where they end.
    if (kind == LiveMove && !live.mouseEvents.empty() && live.mouseEvents.back().kind == LiveMove)
        live.mouseEvents.pop_back();
    live.mouseEvents.push_back(MouseEvent{kind, x, y, bit, false, 0, 0});
}

void livePointerAt(double x, double y) {
    if (!live.script && live.mouseEvents.empty()) live.device->mapPoint(x, y, &live.column, &live.row);
}

void liveQueueKey(int code, bool repeats) {
    // Watching a replay: its own keys (Space gives the next input at once, Escape leaves the game
    // to the player).
    if (live.script) {
        if (live.script->playerKey) live.script->playerKey(code);
        return;
    }
    // Escape, and Enter, Space and Backspace, which are clicks where the game waits for one.
    if (code == 27 || code == 13 || code == ' ' || code == 8) live.skipWanted = true;
    typedOnKeyboard();
    pushKey(code, repeats);
}

void liveQueueExtendedKey(int scan, bool repeats) {
    if (live.script) return;
    typedOnKeyboard();
    pushKey(0, repeats);
    pushKey(scan);
}

void livePadButton(int button, bool down) {
    if (live.script) return;
    if (down && (button == PadA || button == PadB || button == PadStart)) live.skipWanted = true;
    navPadButton(button, down, now());
}

void livePadStick(double x, double y) {
    if (live.script) return;
    navPadStick(x, y, now());
}

void liveSpotsAre(const SpotWalk& walk) { navSpotsAre(walk); }

void liveTextWanted(bool wanted) {
    live.marker.drawn = false;
    if (wanted == navTextIsWanted()) return;
    const bool shown = navLetterRowShown();
    navTextWanted(wanted);
    if (shown) live.dirty = true;  // the letter row goes with the entry
}

void liveMarkerDrawn(const char* marker, int x, int y, int colour, int lastColour, TextPainter paint) {
    live.marker.text = marker;
    live.marker.x = x;
    live.marker.y = y;
    live.marker.colour = colour;
    live.marker.cycle = lastColour + 1;
    live.marker.paint = paint;
    live.marker.drawn = true;
}

void liveCursorShown(bool on) {
    live.gameCursor = on;
    updateCursor();
}

void liveFeedMouse(int kind, int column, int row, int bits) {
    live.mouseEvents.push_back(MouseEvent{kind, 0, 0, bits, true, column, row});
}

void liveFeedKey(int code) { pushKey(code); }

int liveButtonsHeld() { return live.held; }
int liveMouseColumn() { return live.column; }
int liveMouseRow() { return live.row; }
void liveAskSkip() { live.skipWanted = true; }

void liveForgetInput() {
    live.mouseEvents.clear();
    live.pressReadsLeft = 0;
    live.held = 0;
    live.keyHead = live.keyCount = 0;
    live.skipWanted = false;
    navPadForget();
    if (live.device && live.device->forget) live.device->forget();
}

void livePointAt(int column, int row) {
    if (live.device->pointAt) live.device->pointAt(column, row);
}

uint32_t liveSteps() { return live.steps; }

void liveDisplayOpened(const uint8_t* screen) {
    live.screen = screen;
    live.up = true;
    live.shownValid = false;
    live.dirty = true;
    present(false);
}

void liveDisplayClosed() {
    stopBlinking();
    live.up = false;
    live.screen = nullptr;
    live.mouseEvents.clear();
}

void liveSetPalette(const uint8_t* palette6) {
    std::memcpy(live.palette, palette6, sizeof live.palette);
    live.device->setPalette(palette6);
    live.shownValid = false;  // every pixel may look different now
    live.dirty = true;
}

bool liveDisplayUp() { return live.up; }
const uint8_t* liveScreen() { return live.screen; }
const uint8_t* livePalette() { return live.palette; }

void liveShowNow() {
    live.shownValid = false;
    present(false);
}

void liveRedrawSoon() {
    live.shownValid = false;
    live.dirty = true;
}

int liveKeysWaiting() { return live.keyCount; }

bool liveChangedRect(const uint8_t* screen, const uint8_t* before, int* x0, int* y0, int* x1, int* y1) {
    int top = -1, bottom = -1;
    for (int y = 0; y < ScreenH; ++y) {
        if (std::memcmp(screen + y * ScreenW, before + y * ScreenW, ScreenW) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    if (top < 0) return false;
    int left = ScreenW, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const uint8_t* a = screen + y * ScreenW;
        const uint8_t* b = before + y * ScreenW;
        for (int x = 0; x < left; ++x)
            if (a[x] != b[x]) {
                left = x;
                break;
            }
        for (int x = ScreenW - 1; x > right; --x)
            if (a[x] != b[x]) {
                right = x;
                break;
            }
    }
    *x0 = left;
    *y0 = top;
    *x1 = right;
    *y1 = bottom;
    return true;
}

uint32_t liveLocalTimeOfDayMs() { return osTimeOfDayMs(); }

// ---------------------------------------------------------------------------------------------
// The platform calls

namespace {

// One of the game's steps is made: the device and a script may follow them.
void afterStep(int step) {
    if (live.device->stepped) live.device->stepped(step);
    if (live.script && live.script->stepped) live.script->stepped();
}

void screenChanged() {
    live.dirty = true;
    // The next wait shows it; a game busy for a frame without waiting has it shown here.
    const uint64_t t = now();
    const uint64_t interval = presentInterval(t);
    if (t - live.lastWaitUs >= interval && t - live.lastPresentUs >= interval) present(false);
    if (takeDue(t)) take(0);
}

// A paced replay's wait for its next input looks at the device's events this often meanwhile.
constexpr int64_t ScriptPollUs = 10000;

}  // namespace

uint32_t liveClockMs() { return static_cast<uint32_t>((now() - live.epochUs) / 1000); }

// A pause lasts at least its milliseconds, counted from its call. While a text entry polls for
// keys in vain, its short pauses are slept a shown frame's worth at a time; on a device that
// shows the marker's blink itself, all of them in one sleep until an event comes.
void liveClockSleep(uint32_t ms) {
    ++live.steps;
    const uint64_t t = now();
    const uint64_t us = static_cast<uint64_t>(ms) * 1000;
    if (live.device->realTime && keyPollingIdle(t) && us < KeyIdleFrameUs) {
        // The looks the blink's time gave pass at once.
        if (live.owedLooks > 0) {
            --live.owedLooks;
            return afterStep(StepPause);
        }
        // All of them made: this one is the first of a frame still to come.
        if (live.blink.on) {
            ++live.blink.looks;
            blinkSleep();
            return afterStep(StepPause);
        }
        live.owedSleepUs += us;
        if (live.owedSleepUs < KeyIdleFrameUs) return afterStep(StepPause);
        const uint64_t owed = live.owedSleepUs;
        live.owedSleepUs = 0;
        if (startBlinking(owed / us, owed)) {
            blinkSleep();
            return afterStep(StepPause);
        }
        // The marker as it is now, then one sleep: one wake and one picture a frame.
        noticeChanges();
        if (live.dirty) present(false);
        waitUntil(t + owed, true);
        return afterStep(StepPause);
    }
    live.owedSleepUs = 0;
    waitUntil(t + us);
    afterStep(StepPause);
}

uint32_t liveClockTimeOfDay() {
    if (live.script && live.script->seed) return live.script->seed();  // the script's or recording's seed
    return hooks.fixedTimeOfDay ? hooks.timeOfDayMs : liveLocalTimeOfDayMs();
}

void liveDisplayScreenChanged() {
    ++live.steps;
    screenChanged();
    afterStep(StepScreenChanged);
}

void liveDisplayFrame() {
    ++live.steps;
    live.dirty = true;
    if (!paced()) {
        screenChanged();
        return afterStep(StepFrame);
    }
    present(true);
    // The deadline continues the previous frame's, so that an animation keeps its 70 Hz; a chain
    // that lags more than a while behind (or runs that far ahead) starts afresh from now.
    const uint64_t t = now();
    uint64_t& chain = live.frameDeadlineUs;
    if (chain == 0 || t > chain + CatchUpUs || t + CatchUpUs + FrameUs < chain) chain = t;
    chain += FrameUs;
    waitUntil(chain);
    afterStep(StepFrame);
}

void liveDisplayShowStep() {
    ++live.steps;
    live.dirty = true;
    live.showNow = true;
    afterStep(StepShowStep);
}

void liveDisplayWaitRetrace() {
    ++live.steps;
    if (paced()) {
        const uint64_t sinceEpoch = now() - live.epochUs;
        // The next retrace of a display running at 70 Hz since the start.
        const uint64_t next = (sinceEpoch * 70 / 1000000 + 1) * 1000000 / 70;
        waitUntil(live.epochUs + next);
    }
    afterStep(StepRetrace);
}

void displayFastMode(bool on) { live.fast = on; }
bool displayIsFast() { return live.fast; }

// The view changes only in the waits for input, as the game expects it.
void liveMouseRead(int* column, int* row, int* buttons) {
    keepAlive(now());
    *column = live.column;
    *row = live.row;
    *buttons = live.held;
    if (live.pressReadsLeft > 0) --live.pressReadsLeft;
}

namespace {

void waitForInput(int want, uint32_t timeoutMs) {
    live.keyIdleSince = 0;
    live.owedLooks = 0;
    live.marker.drawn = false;
    // A press taken and not read yet is news: dropping it here would lose the click.
    if ((want & WantClick) && live.pressReadsLeft == PressReads) return;
    live.pressReadsLeft = 0;
    live.inputChanged = false;
    takeNavigation(want);
    takeMouse();
    const auto arrived = [want] { return live.inputChanged || ((want & WantKey) && live.keyCount > 0); };
    if (arrived()) return;
    const uint64_t deadline = timeoutMs ? now() + static_cast<uint64_t>(timeoutMs) * 1000 : 0;
    noticeChanges();
    for (;;) {
        if (live.dirty) present(false);
        int64_t us = -1;
        const uint64_t t = now();
        if (deadline) {
            if (t >= deadline) break;
            us = static_cast<int64_t>(deadline - t);
        }
        // The controller's held direction repeats and its stick glides by itself, where it walks.
        if (const uint64_t pad = controllerWalks(want) ? navPadNextUs() : 0) {
            const int64_t padUs = pad > t ? static_cast<int64_t>(pad - t) : 0;
            if (us < 0 || padUs < us) us = padUs;
        }
        idle();
        if (live.script) {
            live.script->feed(want);
            takeNavigation(want);  // a script's keys walk the screen as the keyboard's do
            takeMouse();
            if (arrived()) break;
            // Not due yet (a paced replay): the device's events meanwhile, a while at a time.
            if (us < 0 || us > ScriptPollUs) us = ScriptPollUs;
        }
        take(us);
        takeNavigation(want);
        takeMouse();
        if (arrived()) break;
    }
    live.lastWaitUs = now();
}

void awaitingPlayer(bool waiting) {
    if (live.device->awaitingPlayer) live.device->awaitingPlayer(waiting);
}

}  // namespace

void liveInputWait(int want, uint32_t timeoutMs) {
    // Without the screen no click or key can come (a script's can).
    if (!live.up && live.device->inputNeedsScreen) platformEndRequested(0);
    if (live.device->keysWanted) live.device->keysWanted((want & WantKey) != 0);
    awaitingPlayer(true);
    waitForInput(want, timeoutMs);
    awaitingPlayer(false);
}

bool liveKeyWaiting() {
    if (live.device->keysWanted) live.device->keysWanted(true);
    const uint64_t t = now();
    // The looks owed to the time slept come first: a key that came meanwhile is seen after them.
    if (live.owedLooks == 0) {
        if (live.keyCount == 0) {
            take(0);  // the keyboard is asked, as the BIOS is
            if (live.script) live.script->feed(WantKeyLook);
        }
        if (takeNavigation(WantKey)) live.keyIdleSince = 0;  // the letter row's moves are shown at once
        if (live.keyCount > 0) {
            live.keyIdleSince = 0;  // what the key changes is shown at once
            awaitingPlayer(false);
            return true;
        }
    }
    live.keyPolledAt = t;
    if (live.keyIdleSince == 0) live.keyIdleSince = t;
    awaitingPlayer(true);  // the pause before the next look waits for the player
    idle();
    return false;
}

int liveKeyRead() {
    while (live.keyCount == 0) liveInputWait(WantKey, 0);
    return popKey();
}

void liveKeyFlush() {
    take(0);
    live.keyHead = live.keyCount = 0;
}

bool liveSkipRequested() {
    keepAlive(now());
    const bool wanted = live.skipWanted;
    live.skipWanted = false;
    if (wanted) useUpForSkip();
    return wanted;
}
