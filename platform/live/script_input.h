// A script's events as the live core's input, for a headless run and a window's replay: each wait of the game takes the next event that fits it.
//
// The events come from the script's queue (platform/services/script.h) into the core's own
// queues, and the core's rule (live.h) makes them clicks and keys: a click is a press and a
// let-go, taken by two waits; a click while buttons are held lets them go first; a key or a text
// goes into the keyboard buffer one key of a text at a time. Nothing comes while the game does
// not wait. A wait that does not fit the next event (a key where the game waits for a click, or
// the reverse) stops the run with its script line and status 2; a shot is taken when the game
// next waits; the end line ends the run through the game's farewell, at the recorded number of
// steps after the event before or at the next wait.
#pragma once
#include "platform/live/live.h"
#include "platform/services/script.h"

// How one input source takes the script (a headless run, a window's replay).
struct ScriptFeed {
    // Paced (a replay): asked before the next event is taken (next nullptr: none is left, or an
    // end line that hands the game to the player); false: not yet (the hook may meanwhile have
    // handed the game over). nullptr: every event as soon as a wait wants it.
    bool (*due)(const ScriptEvent* next);
    // A shot at the front, when the game waits: written (headless). nullptr: passed over.
    void (*shot)(const ScriptEvent& event);
    // The game waits for want and nothing is left (unpaced only): ends the run, never returns.
    void (*usedUp)(int want);
};

// A wait of the game wants input: the script's next fitting events into the core's queues.
void scriptFeedWait(const ScriptFeed& feed, int want);
// One of the game's steps was made: an end line at the front with its steps made ends the run.
void scriptFeedStep(const ScriptFeed& feed);
// The text screen waits for a key (a start-up message): a key event next is taken, its keys
// thrown away; a key already in the buffer is read. Nothing when a mouse event or nothing is next.
void scriptFeedConsoleKey(const ScriptFeed& feed);
// The recorded session's end line ends a paced run too when its window was closed or its game
// was told to stop (an end of the game's own, or of a used-up script, hands it to the player).
bool scriptEndEndsTheRun(const ScriptFeed& feed, const ScriptEvent& end);
