// The headless backend: the live core on a virtual clock, its input a script's, a screen tests can read.
#include "platform/headless/headless.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "platform/live/live.h"
#include "platform/live/script_input.h"
#include "platform/os/os.h"
#include "platform/services/ending.h"
#include "platform/services/messages.h"
#include "platform/services/png.h"
#include "platform/services/record.h"
#include "platform/services/script.h"

namespace {

// Everything the headless backend keeps, in one record: headlessReset begins afresh.
struct HeadlessState {
    uint64_t virtualUs = 0;  // the clock: the game's pauses add to it, nothing else does

    bool cursorOn = false;
    int cursorShows = 0;

    const uint8_t* screen = nullptr;  // the buffer given to displayOpen, kept after the close
    int paletteSets = 0;
    int frames = 0;
    int screenChanges = 0;
    std::set<std::string> shotsWritten;  // a shot replaces only a shot of this run

    void (*starveHook)() = nullptr;
    void (*exitHook)(int) = nullptr;
};

HeadlessState hl;

// ---------------------------------------------------------------------------------------------
// The device

uint64_t clockUs() { return hl.virtualUs; }

// Nothing comes but the script's, which the live core takes itself: a wait only lets the time pass.
void letTimePass(int64_t us) {
    if (us > 0) hl.virtualUs += static_cast<uint64_t>(us);
}

void countPalette(const uint8_t*) { ++hl.paletteSets; }

void pointAsGiven(double x, double y, int* column, int* row) {
    *column = static_cast<int>(x);
    *row = static_cast<int>(y);
}

void countStep(int step) {
    if (step == StepFrame || step == StepShowStep) ++hl.frames;
    if (step == StepScreenChanged) ++hl.screenChanges;
}

void hlCursorShown(bool on) {
    if (on && !hl.cursorOn) ++hl.cursorShows;
    hl.cursorOn = on;
}

LiveDevice headlessDevice() {
    LiveDevice d = {clockUs, letTimePass, nullptr, countPalette, pointAsGiven, UINT64_MAX, 0, nullptr, nullptr};
    d.realTime = false;
    d.inputNeedsScreen = false;
    d.stepped = countStep;
    d.cursorShown = hlCursorShown;
    return d;
}

const LiveDevice HeadlessDevice = headlessDevice();

// ---------------------------------------------------------------------------------------------
// The script as the input

const char* wantName(int want) { return want & (WantKey | WantKeyLook) ? "a key" : want == WantClick ? "a click" : "input"; }

// Nothing left while the game waits.
[[noreturn]] void endOfInput(int want) {
    if (scriptLoaded()) {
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

void writeShot(const ScriptEvent& e) {
    if (headlessWritePng(e.path.c_str())) return;
    if (e.line > 0) tell(scriptName() + ":" + std::to_string(e.line) + ": cannot write the shot " + e.path);
    else tell("cannot write the shot " + e.path);
}

const ScriptFeed HeadlessFeed = {nullptr, writeShot, endOfInput};

void feedFromScript(int want) { scriptFeedWait(HeadlessFeed, want); }
void scriptStepped() { scriptFeedStep(HeadlessFeed); }

const LiveScript HeadlessScript = {feedFromScript, scriptStepped, nullptr, scriptSeed};

// A fresh live core on the headless device, its input the script's queue.
void startCore() {
    liveStart(&HeadlessDevice);
    liveTakeScript(&HeadlessScript);
}

// ---------------------------------------------------------------------------------------------
// The backend

bool hlStart(const PlatformOptions& options) {
    startCore();
    if (!options.script) return true;
    std::string error;
    if (!scriptLoadFile(options.script, &error) || !scriptWriteFiles(&error)) {
        tell(error);
        std::exit(2);
    }
    scriptMarkSteps(liveSteps());
    recordScriptLine(0);
    return true;
}

void hlStop(int status) {
    if (scriptLoaded())
        tell("script: " + std::to_string(scriptEventsUsed()) + " of " + std::to_string(scriptEventsTotal()) + " events used");
    if (hl.exitHook) {
        void (*hook)(int) = hl.exitHook;
        hook(status);
    }
}

void hlDisplayOpen(const uint8_t* s) {
    hl.screen = s;
    liveDisplayOpened(s);
}

void hlConsoleWaitKey() { scriptFeedConsoleKey(HeadlessFeed); }

}  // namespace

const PlatformBackend HeadlessBackend = {
    hlStart, hlStop, hlDisplayOpen, liveDisplayClosed, hlConsoleWaitKey, nullptr, nullptr, nullptr, nullptr,
};

void headlessReset() {
    hl = HeadlessState{};
    scriptReset();
    startCore();
    recordScriptLine(0);
}

namespace {
int clampInt(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

void queueMouse(int kind, int x, int y, int buttons) {
    ScriptEvent e;
    e.kind = kind;
    e.column = clampInt(x, 0, ScreenW - 1) * 2;
    e.row = clampInt(y, 0, ScreenH - 1);
    e.buttons = buttons & 7;
    scriptPush(e);
}
}  // namespace

void headlessQueueClick(int x, int y, int buttons) { queueMouse(EventClick, x, y, buttons); }
void headlessQueueMouseDown(int x, int y, int buttons) { queueMouse(EventMouseDown, x, y, buttons); }

void headlessQueueMouseUp() {
    ScriptEvent e;
    e.kind = EventMouseUp;
    e.column = liveMouseColumn();
    e.row = liveMouseRow();
    // An up keeps the mouse where the last mouse event left it.
    for (size_t i = 0; const ScriptEvent* q = scriptQueued(i); ++i)
        if (q->kind == EventClick || q->kind == EventMouseDown || q->kind == EventMouseUp) {
            e.column = q->column;
            e.row = q->row;
        }
    scriptPush(e);
}

void headlessQueueKey(int code) {
    ScriptEvent e;
    e.kind = EventKeys;
    e.codes.push_back(code & 0xFF);
    scriptPush(e);
}

void headlessQueueExtendedKey(int scan) {
    ScriptEvent e;
    e.kind = EventKeys;
    e.codes.push_back(0);
    e.codes.push_back(scan & 0xFF);
    scriptPush(e);
}

void headlessQueueText(const char* text) {
    ScriptEvent e;
    e.kind = EventText;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) e.codes.push_back(*p);
    if (e.codes.empty()) return;
    scriptPush(e);
}

void headlessQueueShot(const char* path) {
    ScriptEvent e;
    e.kind = EventShot;
    e.path = path;
    scriptPush(e);
}

int headlessMouseColumn() { return liveMouseColumn(); }
bool headlessCursorVisible() { return hl.cursorOn; }
int headlessCursorShows() { return hl.cursorShows; }
bool headlessDisplayOpen() { return liveDisplayUp(); }
const uint8_t* headlessScreen() { return hl.screen; }
const uint8_t* headlessPalette() { return livePalette(); }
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
    if (!pngWriteIndexed(path, hl.screen ? hl.screen : black, ScreenW, ScreenH, livePalette())) return false;
    hl.shotsWritten.insert(path);
    return true;
}

uint32_t headlessClock() { return liveClockMs(); }
void headlessSetTimeOfDay(uint32_t ms) { scriptSetSeed(ms); }
void headlessOnStarve(void (*hook)()) { hl.starveHook = hook; }
void headlessOnExit(void (*hook)(int)) { hl.exitHook = hook; }
void headlessAskSkip() { liveAskSkip(); }
