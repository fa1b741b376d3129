// Input scripts: the events of a headless run or a recording, read from their text, and the one queue they are taken from.
//
// The text format, one event per line:
//   seed N           first line: clockTimeOfDay() returns N
//   click X Y [B]    screen pixel; B is left (default), right, middle, both or a button mask 1..7
//   key NAME [IDLE]  Enter, Escape, Backspace, Delete, Space, Tab, Shift+Tab, Up, Down, Left,
//                    Right, or one character; IDLE (0..200): the text entry first finds no key
//                    this many times (a recording's marker blink). Where the game waits for a
//                    click, the arrows, Tab, Shift+Tab, Enter, Space and Backspace walk the
//                    screen and click as the keyboard does (platform/live/navigate.h)
//   text WORD        the word's characters as keys, in order
//   shot FILE.png    the screen as it stands when the game next waits for input
//                    (a path inside the run's folder: not absolute, no "..")
//   file NAME BASE64 right after the seed: a save (*.PGA) or POKER.BRV with these contents
//                    ("-" for none), written into the folder before the game starts; NAME has
//                    %XX for each byte that is no printable ASCII and for '%', '#' and '\'
//   uncarried NAME WHY  right after the seed: the recorded game listed or read this file, and
//                    the recording could not carry it (unreadable, too-many, too-large); said
//                    on stderr before the replay starts
//   language de|en   right after the seed: the language the recorded run was played in
//   end WHY [STEPS]  the last line: the recorded session ended here (closed: the window was
//                    closed; signal: the game was told to stop; quit: the game ended itself;
//                    over: a script's input was used up), STEPS of the game's steps (pauses,
//                    frames, screen changes) after the event before, else at its next wait
// A token starting with '#' begins a comment to the end of the line; blank lines are ignored.
// A recording's "# +N ms" after an event is the time the player took before it.
//
// The queue holds the events of the script loaded last, or those a test queued one by one; the
// live core takes them as the game waits (platform/live/script_input.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// EventEnd: where the recorded session ended (the window closed, a signal); the run ends there too.
enum ScriptEventKind : int { EventClick = 0, EventMouseDown, EventMouseUp, EventKeys, EventText, EventShot, EventEnd };

struct ScriptEvent {
    int kind = EventClick;
    int column = 0, row = 0, buttons = 0;  // mouse events, in the driver's units
    std::vector<int> codes;                // keys: all at once; text: one per key taken
    std::string path;                      // shot; an end: why (closed, signal, quit, over)
    int line = 0;                          // script line, 0 when queued by a test
    int waitMs = -1;                       // a recording's "# +N ms": the time before it, -1 none
    int idle = 0;                          // a key: the text entry's looks without a key before it
    bool idleGiven = false;                // ... as the script says (the looks then are its pace)
    int steps = -1;                        // an end: the game's steps after the event before (-1: at its next wait)
};

// Nothing queued, no script loaded, no seed (platformReset).
void scriptReset();

// ---------------------------------------------------------------------------------------------
// The queue

void scriptPush(const ScriptEvent& event);
// Empties the queue and its counts; the loaded script's name, seed and files stay.
void scriptClearQueue();
// The i-th event still queued (0 the next), nullptr past the last: what a script was read as.
ScriptEvent* scriptQueued(size_t i);
// The event at the front is taken whole (a click, a key, a shot), or one more key of the text at
// the front (its last one takes the text): the counts and the line of the event taken last
// follow, and steps is the game's steps then (an end line counts from it).
void scriptTakeFront(uint32_t steps);
// The next key of the text at the front (it stays at the front until its last key is taken).
int scriptTextKey(uint32_t steps);
// The end line at the front is passed (it is no event of the counts).
void scriptDropEnd();
// The game's steps when the event before was taken; set anew when a script starts.
uint32_t scriptStepsMark();
void scriptMarkSteps(uint32_t steps);

int scriptPending();      // queued events not yet taken (a text counts until its last key)
int scriptEventsUsed();   // events taken so far
int scriptEventsTotal();  // events queued in all
int scriptFrontOrdinal(); // the ordinal (from 0) of the event at the front
// The script line of the event taken last (0 before the first, or for queued events).
int scriptEventLine();

// ---------------------------------------------------------------------------------------------
// Scripts

// Loads the script in place of the queue: its events, seed, name, language and files. The run's
// language becomes the script's when it has a language line. False with "NAME:LINE: why" in
// *error (nothing changed then).
bool scriptLoad(const char* text, const char* name, std::string* error);
// A script file is read whole; a folder, an unreadable file or one larger than the limit is refused.
constexpr size_t ScriptMaxBytes = 16u << 20;
bool scriptLoadFile(const char* path, std::string* error);
// A script is loaded (not only events queued by a test); its name, for messages.
bool scriptLoaded();
const std::string& scriptName();
// The seed of the script loaded last (0 without one), which clockTimeOfDay gives its run; tests
// set it themselves.
uint32_t scriptSeed();
void scriptSetSeed(uint32_t seed);
// The queue of the script goes, and with it its name and seed (a replay hands the game over).
void scriptUnload();
// Writes the files of the script loaded last into the save folder (a script run's start). A file
// already there with other contents is never overwritten: false with "NAME:LINE: why" in *error.
bool scriptWriteFiles(std::string* error);
int scriptFileCount();
// The language line of the script loaded last (LanguageGerman, LanguageEnglish), -1 without one.
int scriptLanguage();
// The i-th file the script loaded last carries (0..count-1): its name and contents.
bool scriptFileAt(int i, std::string* name, std::vector<uint8_t>* bytes);

// A file line's NAME: the name with %XX for the bytes a line cannot hold as they are, and back;
// the decoding is false for a name no recording carries (see scriptCarriesName).
std::string scriptNameEncode(const std::string& name);
bool scriptNameDecode(const std::string& text, std::string* name);
// The names a recording carries: a save (*.PGA, letters without case) or POKER.BRV, as the
// folder search finds them (at most 20 bytes, no '/'), never "." or "..".
constexpr size_t ScriptMaxNameBytes = 20;
bool scriptCarriesName(const std::string& name);
