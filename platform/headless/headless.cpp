// The headless backend: virtual clock, queued mouse and keyboard input, a screen tests can read.
#include "platform/headless/headless.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <set>
#include <string>

#include "platform/backend.h"
#include "platform/headless/headless_queue.h"
#include "platform/os/os.h"
#include "platform/services/messages.h"
#include "platform/services/png.h"
#include "platform/services/record.h"

namespace {

// A queued click's press is seen by this many driver reads: waitClick's position read and its
// button read.
constexpr int PressReads = 2;

// Everything the headless backend keeps, in one record: headlessReset begins afresh.
struct HeadlessState {
    std::deque<HeadlessEvent> queue;
    size_t textTaken = 0;  // keys already taken from a text event at the front
    int eventsQueued = 0;
    int eventsUsed = 0;
    int frontOrdinal = 0;    // ordinal of the event at the front of the queue
    int lastLine = 0;        // script line of the event taken last
    uint32_t stepsMark = 0;  // the game's steps when the event before was taken

    bool scriptMode = false;
    std::string scriptName;
    uint32_t timeOfDay = 0;
    uint32_t virtualMs = 0;

    int mouseColumn = 0, mouseRow = 0, mouseHeld = 0;
    int pressReadsLeft = 0;     // > 0 while a queued click's press is being reported
    bool unseenChange = false;  // the mouse changed since the game last read it
    std::deque<int> keyBuffer;
    bool skipAsked = false;

    bool cursorOn = false;
    int cursorShows = 0;

    const uint8_t* screen = nullptr;
    bool displayIsOpen = false;
    uint8_t palette[768] = {};
    int paletteSets = 0;
    int frames = 0;
    int screenChanges = 0;
    std::set<std::string> shotsWritten;  // a shot replaces only a shot of this run

    void (*starveHook)() = nullptr;
    bool (*paceHook)(const int* waitMs) = nullptr;
    void (*exitHook)(int) = nullptr;
};

HeadlessState hl;

// The end line ends the run: always in a script run; in a window replay where the recorded
// session was closed or told to stop, which the replay then does too (a used-up script hands
// the game to the viewer).
bool endsTheRun(const HeadlessEvent& e) { return !hl.paceHook || e.path == "closed" || e.path == "signal"; }

// The next event is due (always, without a pace hook).
bool due() {
    if (!hl.paceHook) return true;
    // Where the recorded session ended, the viewer takes over, unless it ends the run.
    if (hl.queue.empty() || (hl.queue.front().kind == EventEnd && !endsTheRun(hl.queue.front()))) return hl.paceHook(nullptr);
    // A key with its looks counted is paced by them: each look is the entry's 5 ms pause. The
    // end of a session closed while the game waited comes after the wait of an unrecorded input.
    int wait = hl.queue.front().kind == EventEnd ? -1 : hl.queue.front().idleGiven ? 0 : hl.queue.front().waitMs;
    return hl.paceHook(&wait);
}
const char* wantName(int want) {
    if (want == WantKey) return "a key";
    if (want == WantClick) return "a click";
    return "input";
}

const char* eventName(const HeadlessEvent& e) {
    switch (e.kind) {
    case EventClick: return "a click";
    case EventMouseDown: return "a mouse button going down";
    case EventMouseUp: return "the mouse buttons going up";
    case EventText: return "text";
    default: return "a key";
    }
}

bool isMouse(const HeadlessEvent& e) {
    return e.kind == EventClick || e.kind == EventMouseDown || e.kind == EventMouseUp;
}

// The trace names the script line of the event taken last.
void noteLine() { recordScriptLine(hl.scriptMode ? hl.lastLine : 0); }

void taken() {
    if (hl.eventsUsed < hl.frontOrdinal + 1) hl.eventsUsed = hl.frontOrdinal + 1;
    hl.lastLine = hl.queue.front().line;
    noteLine();
    hl.stepsMark = platformSteps();
}

// The recorded session ended here: so does the run, through the game's farewell, with the
// files and the screen the session left. (The end line is no event of the counts.)
[[noreturn]] void endHere() {
    const HeadlessEvent e = hl.queue.front();
    hl.queue.pop_front();
    ++hl.frontOrdinal;
    const char* told = e.path == "closed" ? "the window was closed"
                       : e.path == "signal" ? "the game was told to stop"
                       : e.path == "quit"   ? "the game ended"
                                            : "its input was used up";
    tell(hl.scriptName + ":" + std::to_string(e.line) + ": the recorded session ended here (" + told + ")");
    recordSessionEnds(e.path.c_str());
    platformEndRequested(0);
}

bool endNext() { return !hl.queue.empty() && hl.queue.front().kind == EventEnd && endsTheRun(hl.queue.front()); }

// One of the game's steps: the end comes when the recorded session's steps are made.
void stepTaken() {
    if (!endNext()) return;
    const HeadlessEvent& e = hl.queue.front();
    if (e.steps >= 0 && platformSteps() - hl.stepsMark >= static_cast<uint32_t>(e.steps)) endHere();
}

void popFront() {
    taken();
    hl.queue.pop_front();
    hl.textTaken = 0;
    ++hl.frontOrdinal;
}

// Shots at the front are taken as soon as the game waits: the screen as it stands now.
void takeShots() {
    while (!hl.queue.empty() && hl.queue.front().kind == EventShot) {
        const HeadlessEvent& e = hl.queue.front();
        // A replay in the window shows the screens; a recording from elsewhere writes no file.
        if (!platformInputIsScript() && !headlessWritePng(e.path.c_str())) {
            if (e.line > 0) tell(hl.scriptName + ":" + std::to_string(e.line) + ": cannot write the shot " + e.path);
            else tell("cannot write the shot " + e.path);
        }
        popFront();
    }
}

[[noreturn]] void mismatch(int want, const HeadlessEvent& e) {
    if (e.line > 0)
        tell(hl.scriptName + ":" + std::to_string(e.line) + ": the game waits for " + wantName(want) +
             ", but the script gives " + eventName(e));
    else
        tell("event " + std::to_string(hl.frontOrdinal + 1) + ": the game waits for " + wantName(want) +
             ", but the queue gives " + eventName(e));
    platformExit(2);
}

[[noreturn]] void starve(int want) {
    if (hl.scriptMode) {
        recordSessionEnds("over");
        platformEndRequested(0);
    }
    if (hl.starveHook) {
        hl.starveHook();
        platformExit(3);
    }
    if (platformEndHandlerSet()) platformEndRequested(0);
    tell(std::string("the game waits for ") + wantName(want) + ", and no input is queued");
    platformExit(3);
}

// Moves the next key (or all codes of an extended key) into the keyboard buffer.
void takeKey() {
    HeadlessEvent& e = hl.queue.front();
    if (e.kind == EventText) {
        if (hl.textTaken < e.codes.size()) hl.keyBuffer.push_back(e.codes[hl.textTaken++]);
        taken();
        if (hl.textTaken >= e.codes.size()) popFront();
        return;
    }
    for (int c : e.codes) hl.keyBuffer.push_back(c);
    popFront();
}

// The front event for a wait, after the shots; ends the run when there is none.
HeadlessEvent& frontFor(int want) {
    takeShots();
    if (hl.queue.empty()) starve(want);
    if (hl.queue.front().kind == EventEnd) endHere();  // the session ended while the game waited
    return hl.queue.front();
}

bool hlStart(const PlatformOptions& options) {
    if (!options.script) return true;
    std::string error;
    if (!headlessLoadScriptFile(options.script, &error) || !headlessWriteScriptFiles(&error)) {
        tell(error);
        std::exit(2);
    }
    return true;
}

void hlStop(int status) {
    if (hl.scriptMode) {
        tell("script: " + std::to_string(hl.eventsUsed) + " of " + std::to_string(hl.eventsQueued) + " events used");
    }
    if (hl.exitHook) {
        void (*hook)(int) = hl.exitHook;
        hook(status);
    }
}

uint32_t hlClockMs() { return hl.virtualMs; }
void hlClockSleep(uint32_t ms) {
    hl.virtualMs += ms;
    stepTaken();
}
uint32_t hlClockTimeOfDay() { return hl.timeOfDay; }

void hlDisplayOpen(const uint8_t* s) {
    hl.screen = s;
    hl.displayIsOpen = true;
}
void hlDisplayClose() { hl.displayIsOpen = false; }
void hlDisplaySetPalette(const uint8_t* p) {
    std::memcpy(hl.palette, p, sizeof hl.palette);
    ++hl.paletteSets;
}
void hlDisplayScreenChanged() {
    ++hl.screenChanges;
    stepTaken();
}
void hlDisplayFrame() {
    ++hl.frames;
    stepTaken();
}
void hlDisplayShowStep() {
    ++hl.frames;
    stepTaken();
}
void hlDisplayWaitRetrace() { stepTaken(); }

void hlCursorShown(bool on) {
    if (on && !hl.cursorOn) ++hl.cursorShows;
    hl.cursorOn = on;
}

void hlMouseRead(int* column, int* row, int* buttons) {
    *column = hl.mouseColumn;
    *row = hl.mouseRow;
    *buttons = hl.mouseHeld;
    hl.unseenChange = false;
    if (hl.pressReadsLeft > 0 && --hl.pressReadsLeft == 0) {
        hl.mouseHeld = 0;
        hl.unseenChange = true;
    }
}

bool hlKeyWaiting();

void hlInputWait(int want, uint32_t) {
    takeShots();
    // The game has not yet seen what changed (a click's press let go after its reads): that
    // change is what it waits for.
    if (hl.unseenChange) {
        hl.unseenChange = false;
        return;
    }
    if (hl.pressReadsLeft > 0) {  // a press nobody read to the end: let it go first
        hl.pressReadsLeft = 0;
        hl.mouseHeld = 0;
        return;
    }
    if ((want & WantKey) && !hl.keyBuffer.empty()) return;
    takeShots();
    if (!due()) {
        // Not yet: the window stays alive meanwhile (a wait of the replay's, no step of the game's).
        if (platformInputIsScript()) platformKeepAlive(10);
        return;
    }
    HeadlessEvent& e = frontFor(want);
    if (isMouse(e)) {
        if (!(want & WantClick)) mismatch(want, e);
        if (e.kind == EventClick && hl.mouseHeld != 0) {  // held buttons come up before the click
            hl.mouseHeld = 0;
            hl.unseenChange = true;
            return;
        }
        hl.mouseColumn = e.column;
        hl.mouseRow = e.row;
        hl.mouseHeld = e.kind == EventMouseUp ? 0 : e.buttons;
        if (e.kind == EventClick) hl.pressReadsLeft = PressReads;
        hl.unseenChange = true;
        popFront();
        return;
    }
    if (!(want & WantKey)) mismatch(want, e);
    takeKey();
}

bool hlKeyWaiting() {
    if (!hl.keyBuffer.empty()) return true;
    takeShots();
    // The session ended while the entry looked for keys: it looks on until the steps are made.
    if (endNext()) {
        const HeadlessEvent& e = hl.queue.front();
        if (e.steps >= 0 && platformSteps() - hl.stepsMark < static_cast<uint32_t>(e.steps)) return false;
        endHere();
    }
    // A recorded key comes after as many looks without one as the entry made in the recorded run.
    if (!hl.queue.empty() && hl.queue.front().kind == EventKeys && hl.queue.front().idle > 0) {
        --hl.queue.front().idle;
        return false;
    }
    if (!due()) return false;
    HeadlessEvent& e = frontFor(WantKey);
    if (isMouse(e)) mismatch(WantKey, e);
    takeKey();
    return !hl.keyBuffer.empty() || hlKeyWaiting();
}

int hlKeyRead() {
    if (hl.keyBuffer.empty()) hlKeyWaiting();
    if (hl.keyBuffer.empty()) return 0;  // a paced replay held the key back
    const int c = hl.keyBuffer.front();
    hl.keyBuffer.pop_front();
    return c;
}

// Keys moved into the buffer but not read; the queued events stay for later waits.
void hlKeyFlush() { hl.keyBuffer.clear(); }

bool hlSkipRequested() {
    const bool asked = hl.skipAsked;
    hl.skipAsked = false;
    return asked;
}

void hlConsoleWaitKey() {
    takeShots();
    if (endNext()) endHere();
    if (!hl.keyBuffer.empty()) {
        hl.keyBuffer.pop_front();
        return;
    }
    if (hl.queue.empty() || isMouse(hl.queue.front())) return;
    takeKey();
    hl.keyBuffer.clear();
}

}  // namespace

const PlatformBackend HeadlessBackend = {
    hlStart, hlStop, hlClockMs, hlClockSleep, hlClockTimeOfDay, hlDisplayOpen, hlDisplayClose, hlDisplaySetPalette,
    hlDisplayScreenChanged, hlDisplayFrame, hlDisplayShowStep, hlDisplayWaitRetrace, hlCursorShown, hlMouseRead,
    hlInputWait, hlKeyWaiting, hlKeyRead, hlKeyFlush, hlSkipRequested, hlConsoleWaitKey,
};

void headlessStepTaken() { stepTaken(); }

void headlessPush(const HeadlessEvent& event) {
    hl.queue.push_back(event);
    if (event.kind != EventEnd) ++hl.eventsQueued;
}

const HeadlessEvent* headlessQueuedEvent(size_t i) { return i < hl.queue.size() ? &hl.queue[i] : nullptr; }

void headlessClearQueue() {
    hl.queue.clear();
    hl.textTaken = 0;
    hl.eventsQueued = 0;
    hl.eventsUsed = 0;
    hl.frontOrdinal = 0;
    hl.lastLine = 0;
    noteLine();
    hl.stepsMark = platformSteps();
}

void headlessSetScript(bool on, uint32_t seed, const std::string& name) {
    hl.scriptMode = on;
    hl.timeOfDay = seed;
    hl.scriptName = name;
    noteLine();
}

void headlessReset() {
    hl = HeadlessState{};
    headlessScriptReset();
    noteLine();
}

namespace {
int clampInt(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

void queueMouse(int kind, int x, int y, int buttons) {
    HeadlessEvent e;
    e.kind = kind;
    e.column = clampInt(x, 0, ScreenW - 1) * 2;
    e.row = clampInt(y, 0, ScreenH - 1);
    e.buttons = buttons & 7;
    headlessPush(e);
}
}  // namespace

void headlessQueueClick(int x, int y, int buttons) { queueMouse(EventClick, x, y, buttons); }
void headlessQueueMouseDown(int x, int y, int buttons) { queueMouse(EventMouseDown, x, y, buttons); }

void headlessQueueMouseUp() {
    HeadlessEvent e;
    e.kind = EventMouseUp;
    e.column = hl.mouseColumn;
    e.row = hl.mouseRow;
    // An up keeps the mouse where the last mouse event left it.
    for (auto it = hl.queue.rbegin(); it != hl.queue.rend(); ++it)
        if (isMouse(*it)) {
            e.column = it->column;
            e.row = it->row;
            break;
        }
    headlessPush(e);
}

void headlessQueueKey(int code) {
    HeadlessEvent e;
    e.kind = EventKeys;
    e.codes.push_back(code & 0xFF);
    headlessPush(e);
}

void headlessQueueExtendedKey(int scan) {
    HeadlessEvent e;
    e.kind = EventKeys;
    e.codes.push_back(0);
    e.codes.push_back(scan & 0xFF);
    headlessPush(e);
}

void headlessQueueText(const char* text) {
    HeadlessEvent e;
    e.kind = EventText;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) e.codes.push_back(*p);
    if (e.codes.empty()) return;
    headlessPush(e);
}

void headlessQueueShot(const char* path) {
    HeadlessEvent e;
    e.kind = EventShot;
    e.path = path;
    headlessPush(e);
}

int headlessPending() {
    // The end line is no event of the counts.
    return static_cast<int>(hl.queue.size()) - (!hl.queue.empty() && hl.queue.back().kind == EventEnd ? 1 : 0);
}
int headlessEventsUsed() { return hl.eventsUsed; }
int headlessEventsTotal() { return hl.eventsQueued; }
int headlessMouseColumn() { return hl.mouseColumn; }
int headlessMouseRow() { return hl.mouseRow; }
int headlessMouseButtons() { return hl.mouseHeld; }
bool headlessCursorVisible() { return hl.cursorOn; }
int headlessCursorShows() { return hl.cursorShows; }
bool headlessDisplayOpen() { return hl.displayIsOpen; }
const uint8_t* headlessScreen() { return hl.screen; }
const uint8_t* headlessPalette() { return hl.palette; }
int headlessPaletteSets() { return hl.paletteSets; }
int headlessFrames() { return hl.frames; }
int headlessScreenChanges() { return hl.screenChanges; }

bool headlessWritePng(const char* path) {
    static const uint8_t black[ScreenW * ScreenH] = {0};
    // A shot replaces only a shot of this run: whatever else stands at the path is left alone.
    if (osPathTaken(path) && !hl.shotsWritten.count(path)) {
        tell(std::string(path) + " is there already and is no shot of this run; it is left as it is");
        return false;
    }
    if (!pngWriteIndexed(path, hl.screen ? hl.screen : black, ScreenW, ScreenH, hl.palette)) return false;
    hl.shotsWritten.insert(path);
    return true;
}

uint32_t headlessClock() { return hl.virtualMs; }
void headlessSetTimeOfDay(uint32_t ms) { hl.timeOfDay = ms; }
void headlessOnStarve(void (*hook)()) { hl.starveHook = hook; }
void headlessOnPace(bool (*hook)(const int* waitMs)) { hl.paceHook = hook; }

bool headlessNextClick(int* column, int* row) {
    if (hl.queue.empty() || hl.queue.front().kind != EventClick) return false;
    *column = hl.queue.front().column;
    *row = hl.queue.front().row;
    return true;
}
void headlessOnExit(void (*hook)(int)) { hl.exitHook = hook; }
void headlessAskSkip() { hl.skipAsked = true; }
bool headlessScriptMode() { return hl.scriptMode; }
int headlessEventLine() { return hl.lastLine; }
