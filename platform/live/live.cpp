// The live core under every backend: pacing, showing the screen, the input waits, the mouse queue, the keyboard buffer.
#include "platform/live/live.h"

#include <cstring>
#include <deque>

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
// and the wait for a key costs next to nothing.
constexpr uint64_t KeyIdleFrameUs = 1000000 / 8;
constexpr uint64_t KeyIdleAfterUs = 250000;
// A queued press is seen by this many reads of the driver: waitClick's position and button reads.
constexpr int PressReads = 2;
// The BIOS keyboard buffer's size.
constexpr int KeyBufferSize = 64;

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
    uint8_t palette[768] = {};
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

    bool skipWanted = false;  // a click or Escape since the game last asked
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
}

// The device's events into the core's queues, waiting at most us (-1: no limit).
void take(int64_t us) {
    live.device->waitEvents(us);
    live.lastTakeUs = now();
}

bool takeDue(uint64_t t) { return t - live.lastTakeUs >= live.device->pollUs; }

void pushKey(int code) {
    if (live.keyCount >= KeyBufferSize) return;  // a full buffer drops the key, as the BIOS does
    live.keys[(live.keyHead + live.keyCount) % KeyBufferSize] = code & 0xFF;
    ++live.keyCount;
    live.inputChanged = true;
}

int popKey() {
    const int c = live.keys[live.keyHead];
    live.keyHead = (live.keyHead + 1) % KeyBufferSize;
    --live.keyCount;
    return c;
}

// ---------------------------------------------------------------------------------------------
// Showing the screen

// Shows page 0. A screen that cannot be shown (the window closed for the farewell, a lost
// texture) counts as shown all the same, so that the waits do not spin trying again.
void present(bool frame) {
    live.dirty = false;
    live.showNow = false;
    live.lastPresentUs = now();
    if (!live.screen || !live.up || !live.device->present) return;
    const bool ok = live.device->present(live.screen, live.shownValid ? live.shown : nullptr, frame);
    live.presentCostUs = (3 * live.presentCostUs + (now() - live.lastPresentUs)) / 4;
    live.shownValid = ok;  // after a failed showing the next one is all new
    if (ok) std::memcpy(live.shown, live.screen, sizeof live.shown);
}

// Before the game sleeps or waits, page 0 is compared with what the screen shows.
void noticeChanges() {
    if (!live.device->present) return;  // nothing is shown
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
    live.device = device;
    live.epochUs = now();
    live.lastTakeUs = live.epochUs;
}

void liveReset() {
    live = LiveState{};
    hooks = LiveHooks{};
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
    // Consecutive moves only matter by where they end.
    if (kind == LiveMove && !live.mouseEvents.empty() && live.mouseEvents.back().kind == LiveMove)
        live.mouseEvents.pop_back();
    live.mouseEvents.push_back(MouseEvent{kind, x, y, bit, false, 0, 0});
}

void livePointerAt(double x, double y) {
    if (!live.script && live.mouseEvents.empty()) live.device->mapPoint(x, y, &live.column, &live.row);
}

void liveQueueKey(int code) {
    // Watching a replay: its own keys (Space gives the next input at once, Escape leaves the game
    // to the player).
    if (live.script) {
        if (live.script->playerKey) live.script->playerKey(code);
        return;
    }
    if (code == 27) live.skipWanted = true;
    pushKey(code);
}

void liveQueueExtendedKey(int scan) {
    if (live.script) return;
    pushKey(0);
    pushKey(scan);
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
// keys in vain, its short pauses are slept a shown frame's worth at a time.
void liveClockSleep(uint32_t ms) {
    ++live.steps;
    const uint64_t t = now();
    const uint64_t us = static_cast<uint64_t>(ms) * 1000;
    if (live.device->realTime && keyPollingIdle(t) && us < KeyIdleFrameUs) {
        live.owedSleepUs += us;
        if (live.owedSleepUs < KeyIdleFrameUs) return afterStep(StepPause);
        const uint64_t owed = live.owedSleepUs;
        live.owedSleepUs = 0;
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
    // A press taken and not read yet is news: dropping it here would lose the click.
    if ((want & WantClick) && live.pressReadsLeft == PressReads) return;
    live.pressReadsLeft = 0;
    live.inputChanged = false;
    takeMouse();
    const auto arrived = [want] { return live.inputChanged || ((want & WantKey) && live.keyCount > 0); };
    if (arrived()) return;
    const uint64_t deadline = timeoutMs ? now() + static_cast<uint64_t>(timeoutMs) * 1000 : 0;
    noticeChanges();
    for (;;) {
        if (live.dirty) present(false);
        int64_t us = -1;
        if (deadline) {
            const uint64_t t = now();
            if (t >= deadline) break;
            us = static_cast<int64_t>(deadline - t);
        }
        idle();
        if (live.script) {
            live.script->feed(want);
            takeMouse();
            if (arrived()) break;
            // Not due yet (a paced replay): the device's events meanwhile, a while at a time.
            if (us < 0 || us > ScriptPollUs) us = ScriptPollUs;
        }
        take(us);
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
    if (live.keyCount == 0) {
        take(0);  // the keyboard is asked, as the BIOS is
        if (live.script) live.script->feed(WantKeyLook);
    }
    if (live.keyCount > 0) {
        live.keyIdleSince = 0;  // what the key changes is shown at once
        awaitingPlayer(false);
        return true;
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
