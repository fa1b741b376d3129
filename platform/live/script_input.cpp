// A script's events as the live core's input: the next event that fits each wait, into the core's queues.
#include "platform/live/script_input.h"

#include <string>

#include "platform/live/live.h"
#include "platform/live/navigate.h"
#include "platform/platform.h"
#include "platform/services/ending.h"
#include "platform/services/messages.h"
#include "platform/services/record.h"

namespace {

const char* wantName(int want) {
    if (want & (WantKey | WantKeyLook)) return want & WantClick ? "input" : "a key";
    if (want == WantClick) return "a click";
    return "input";
}

const char* eventName(const ScriptEvent& e) {
    switch (e.kind) {
    case EventClick: return "a click";
    case EventMouseDown: return "a mouse button going down";
    case EventMouseUp: return "the mouse buttons going up";
    case EventText: return "text";
    default: return "a key";
    }
}

bool isMouse(const ScriptEvent& e) { return e.kind == EventClick || e.kind == EventMouseDown || e.kind == EventMouseUp; }

const ScriptEvent* nextEvent() { return scriptQueued(0); }

// The trace names the script line of the event taken last.
void noteLine() { recordScriptLine(scriptLoaded() ? scriptEventLine() : 0); }

void takeFront() {
    scriptTakeFront(liveSteps());
    noteLine();
}

// The recorded session ended here: so does the run, through the game's farewell, with the
// files and the screen the session left. (The end line is no event of the counts.)
[[noreturn]] void endHere() {
    const ScriptEvent e = *nextEvent();
    scriptDropEnd();
    const char* told = e.path == "closed" ? "the window was closed"
                       : e.path == "signal" ? "the game was told to stop"
                       : e.path == "quit"   ? "the game ended"
                                            : "its input was used up";
    tell(scriptName() + ":" + std::to_string(e.line) + ": the recorded session ended here (" + told + ")");
    recordSessionEnds(e.path.c_str());
    platformEndRequested(0);
}

[[noreturn]] void mismatch(int want, const ScriptEvent& e) {
    if (e.line > 0)
        tell(scriptName() + ":" + std::to_string(e.line) + ": the game waits for " + wantName(want) +
             ", but the script gives " + eventName(e));
    else
        tell("event " + std::to_string(scriptFrontOrdinal() + 1) + ": the game waits for " + wantName(want) +
             ", but the queue gives " + eventName(e));
    platformExit(2);
}

// Shots at the front are taken as soon as the game waits: the screen as it stands now.
void takeShots(const ScriptFeed& feed) {
    while (nextEvent() && nextEvent()->kind == EventShot) {
        if (feed.shot) feed.shot(*nextEvent());
        takeFront();
    }
}

// The end line at the front that ends this run.
bool endNext(const ScriptFeed& feed) {
    const ScriptEvent* e = nextEvent();
    return e && e->kind == EventEnd && scriptEndEndsTheRun(feed, *e);
}

// The session's steps after the event before are made.
bool stepsMade(const ScriptEvent& end) {
    return end.steps >= 0 && liveSteps() - scriptStepsMark() >= static_cast<uint32_t>(end.steps);
}

// The next event is due (always, unpaced).
bool nextDue(const ScriptFeed& feed) {
    if (!feed.due) return true;
    const ScriptEvent* e = nextEvent();
    // Where the recorded session ended, the viewer takes over, unless it ends the run.
    if (!e || (e->kind == EventEnd && !scriptEndEndsTheRun(feed, *e))) return feed.due(nullptr);
    return feed.due(e);
}

// Moves the next key (or all codes of an extended key) into the keyboard buffer.
void takeKey() {
    const ScriptEvent& e = *nextEvent();
    if (e.kind == EventText) {
        liveFeedKey(scriptTextKey(liveSteps()));
        noteLine();
        return;
    }
    for (int c : e.codes) liveFeedKey(c);
    takeFront();
}

// A click, a button going down or the buttons going up, into the mouse queue.
void takeMouse(const ScriptEvent& e) {
    const int held = liveButtonsHeld();
    // Buttons still held come up before a click: that is this wait's change, the click the next's.
    if (e.kind == EventClick && held != 0) {
        liveFeedMouse(LiveRelease, liveMouseColumn(), liveMouseRow(), held);
        return;
    }
    if (e.kind == EventMouseUp) {
        liveFeedMouse(LiveRelease, e.column, e.row, held);
    } else {
        liveFeedMouse(LivePress, e.column, e.row, e.buttons);
        if (e.kind == EventClick) liveFeedMouse(LiveRelease, e.column, e.row, e.buttons);
    }
    takeFront();
}

}  // namespace

bool scriptEndEndsTheRun(const ScriptFeed& feed, const ScriptEvent& end) {
    return !feed.due || end.path == "closed" || end.path == "signal";
}

void scriptFeedWait(const ScriptFeed& feed, int want) {
    takeShots(feed);
    if (want & WantKeyLook) {
        // The session ended while the entry looked for keys: it looks on until the steps are made.
        if (endNext(feed)) {
            if (nextEvent()->steps >= 0 && !stepsMade(*nextEvent())) return;
            endHere();
        }
        // A recorded key comes after as many looks without one as the entry made in the recorded run.
        ScriptEvent* e = scriptQueued(0);
        if (e && e->kind == EventKeys && e->idle > 0) {
            --e->idle;
            return;
        }
    }
    if (!nextDue(feed)) return;
    takeShots(feed);
    const ScriptEvent* e = nextEvent();
    if (!e) {
        if (feed.usedUp) feed.usedUp(want);
        return;  // a paced run handed the game over
    }
    if (e->kind == EventEnd) endHere();  // the session ended while the game waited
    if (isMouse(*e)) {
        if (!(want & WantClick)) mismatch(want, *e);
        takeMouse(*e);
        return;
    }
    // Where the game waits for a click, the keys that walk the screen and click (the arrows, Tab,
    // Shift+Tab, Enter, Space, Backspace) go to the keyboard buffer, whence the live core takes
    // them as the pointer's moves and clicks; any other key does not fit.
    const bool walks = e->kind == EventKeys && !e->codes.empty() &&
                       navKeyWalks(e->codes[0], e->codes.size() > 1 ? e->codes[1] : 0);
    if (!(want & (WantKey | WantKeyLook)) && !((want & WantClick) && walks)) mismatch(want, *e);
    takeKey();
}

void scriptFeedStep(const ScriptFeed& feed) {
    if (endNext(feed) && stepsMade(*nextEvent())) endHere();
}

void scriptFeedConsoleKey(const ScriptFeed& feed) {
    takeShots(feed);
    if (endNext(feed)) endHere();
    if (liveKeysWaiting() > 0) {
        liveKeyRead();
        return;
    }
    const ScriptEvent* e = nextEvent();
    if (!e || isMouse(*e)) return;
    if (e->kind == EventText) {
        scriptTextKey(liveSteps());
        noteLine();
        return;
    }
    takeFront();
}
