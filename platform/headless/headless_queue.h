// The headless backend's input queue, shared by the backend and the script reader.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// EventEnd: where the recorded session ended (the window closed, a signal); the run ends there too.
enum HeadlessEventKind : int { EventClick = 0, EventMouseDown, EventMouseUp, EventKeys, EventText, EventShot, EventEnd };

struct HeadlessEvent {
    int kind = EventClick;
    int column = 0, row = 0, buttons = 0;  // mouse events, in the driver's units
    std::vector<int> codes;                // keys: all at once; text: one per key taken
    std::string path;                      // shot; an end: why (closed, signal)
    int line = 0;                          // script line, 0 when queued by a test
    int waitMs = -1;                       // a recording's "# +N ms": the time before it, -1 none
    int idle = 0;                          // a key: the text entry's looks without a key before it
    bool idleGiven = false;                // ... as the script says (the looks then are its pace)
    int steps = -1;                        // an end: the game's steps after the event before (-1: at its next wait)
};

void headlessPush(const HeadlessEvent& event);
void headlessClearQueue();
// The i-th event still queued (0 the next), nullptr past the last: what a script was read as.
const HeadlessEvent* headlessQueuedEvent(size_t i);
// Script mode: the seed, the script's name for messages.
void headlessSetScript(bool on, uint32_t seed, const std::string& name);
