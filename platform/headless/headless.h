// The headless backend's controls for tests and scripted runs: queued input, virtual clock, screen readout.
//
// Without a window: clockSleep advances a virtual millisecond clock at once, mouse and keyboard
// input comes from a queue, and the screen buffer handed to displayOpen, the palette and the
// cursor state can be read back. The headless backend is active from the start of a test
// binary; headlessReset() gives every test a fresh one.
//
// How the queue meets the game:
// - A click moves the mouse and puts its buttons down. The press is seen by the next two driver
//   reads (waitClick's position read and button read), then the buttons read as released; so
//   one queued click ends exactly one waitClick. A let-go the game has not read yet ends its
//   next inputWait without taking an event (polling with one read per loop works the same).
//   A click queued while buttons are held from a mouse-down releases them first.
// - Mouse-down holds its buttons until a mouse-up is applied: a test can show that a button
//   already held when waitClick starts is not a click.
// - This is the live core's rule (platform/live/live.h): only a wait for input takes the queue,
//   one change of the buttons per wait, a press seen by two reads. What differs, and why: a
//   queued click is its press and its let-go in one event, the let-go coming by itself after the
//   two reads, as a script or a recording holds only the clicks the game took; and no input comes
//   while the game does not wait (there is no time between waits), so nothing is ever there to be
//   used up by a skip: the tests ask for one with headlessAskSkip.
// - keyWaiting() and keyRead() take the next queued key; inputWait(WantClick) the next mouse
//   event. The wrong kind next (a key where the game waits for a click, or the reverse) ends the
//   run with a message on stderr and status 2.
// - Nothing left while the game waits: in a script run, the end handler (the game's farewell);
//   otherwise the starve hook if set, else the end handler if set, else status 3 with a message.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A fresh headless backend: empty queue, clock 0, mouse at (0, 0) with no button, cursor
// hidden, no screen, black palette, no hooks, no script (platformReset starts the whole
// platform afresh with it).
void headlessReset();
// No script loaded: no files, no language, no name.
void headlessScriptReset();

// Queue input (screen pixels x 0..319 become the driver's column 2x; buttons 1 left, 2 right, 4 middle).
void headlessQueueClick(int x, int y, int buttons = 1);
void headlessQueueMouseDown(int x, int y, int buttons = 1);
void headlessQueueMouseUp();
// One key: a PC character code (8 Backspace, 13 Enter, 27 Escape, letters, digits, space).
void headlessQueueKey(int code);
// An extended key: 0, then the scan code (0x53 Delete).
void headlessQueueExtendedKey(int scan);
// Every byte of the text as one key, in order (one event).
void headlessQueueText(const char* text);
// Queue a PNG of the screen, written when the game next waits for input.
void headlessQueueShot(const char* path);

int headlessPending();    // queued events not yet taken (a text counts until its last key)
int headlessEventsUsed(); // events taken so far
int headlessEventsTotal();

// The mouse driver's state as the game would read it, without using up a press.
int headlessMouseColumn();
int headlessMouseRow();
int headlessMouseButtons();
bool headlessCursorVisible();
int headlessCursorShows();   // times the driver's cursor came on (off -> on)

// The display.
bool headlessDisplayOpen();
const uint8_t* headlessScreen();   // the buffer given to displayOpen, nullptr before
const uint8_t* headlessPalette();  // the last palette set: 768 bytes, 6-bit components
int headlessPaletteSets();
int headlessFrames();              // frames shown: displayFrame and displayShowStep calls
int headlessScreenChanges();       // displayScreenChanged calls
// The screen in the palette's colours (v * 255 / 63), 320x200, one pixel per pixel. A file that
// stands at the path and was not written by an earlier shot of this run is never replaced (false).
bool headlessWritePng(const char* path);

// The virtual clock: clockSleep advances it at once, nothing else does.
uint32_t headlessClock();
// What clockTimeOfDay returns (the seed of a script).
void headlessSetTimeOfDay(uint32_t ms);

// A window replay paces the queue: before the next event is taken (next nullptr when none is
// left) the hook says whether it is due (true) or not yet (false: the wait returns without
// input; the hook may meanwhile have handed the input over to the player). The event's
// recorded wait before it is in *waitMs (-1 when the script gives none). nullptr: no pacing.
void headlessOnPace(bool (*hook)(const int* waitMs));
// A window replay: the game made one of its steps in the window (the recorded session may have
// ended after so many steps).
void headlessStepTaken();
// The next queued event is a click: its driver column and row (a replay shows where it goes).
bool headlessNextClick(int* column, int* row);

// The game waits for input and none is queued: this hook runs instead (it must not return,
// e.g. a longjmp back into the test); nullptr restores the rule above.
void headlessOnStarve(void (*hook)());
// platformExit calls this instead of ending the process (it must not return); nullptr restores.
void headlessOnExit(void (*hook)(int status));
// The next inputSkipRequested() answers yes, as after a click in the window (scripts never ask).
void headlessAskSkip();

// Scripts (poker --headless SCRIPT). The text format, one event per line:
//   seed N           first line: clockTimeOfDay() returns N
//   click X Y [B]    screen pixel; B is left (default), right, middle, both or a button mask 1..7
//   key NAME [IDLE]  Enter, Escape, Backspace, Delete, Space, or one character; IDLE (0..200):
//                    the text entry first finds no key this many times (a recording's marker blink)
//   text WORD        the word's characters as keys, in order
//   shot FILE.png    the screen as it stands when the game next waits for input
//   shot FILE.png    (a path inside the run's folder: not absolute, no "..")
//   file NAME BASE64 right after the seed: a save (*.PGA) or POKER.BRV with these contents
//                    ("-" for none), written into the folder before the game starts; NAME has
//                    %XX for each byte that is no printable ASCII and for '%', '#' and '\'
//   uncarried NAME WHY  right after the seed: the recorded game listed or read this file, and
//                    the recording could not carry it (unreadable, too-many, too-large); said
//                    on stderr before the replay starts
//   end WHY [STEPS]  the last line: the recorded session ended here (closed: the window was
//                    closed; signal: the game was told to stop; quit: the game ended itself;
//                    over: a script's input was used up), STEPS of the game's steps (pauses,
//                    frames, screen changes) after the event before, else at its next wait
// A token starting with '#' begins a comment to the end of the line; blank lines are ignored.
// Loads the script in place of the queue and switches to script mode (end handler when used
// up, "script: N of M events used" on stderr at platformExit). False with "NAME:LINE: why" in *error.
bool headlessLoadScript(const char* text, const char* name, std::string* error);
// A script file is read whole; a folder, an unreadable file or one larger than the limit is refused.
constexpr size_t HeadlessScriptMaxBytes = 16u << 20;
bool headlessLoadScriptFile(const char* path, std::string* error);
bool headlessScriptMode();
// Writes the files of the script loaded last into the current folder (platformStart does this
// for a script run). A file already there with other contents is never overwritten: false with
// "NAME:LINE: why" in *error.
bool headlessWriteScriptFiles(std::string* error);
int headlessScriptFileCount();
// The language line of the script loaded last (LanguageGerman, LanguageEnglish), -1 without one.
int headlessScriptLanguage();
// The i-th file the script loaded last carries (0..count-1): its name and contents.
bool headlessScriptFileAt(int i, std::string* name, std::vector<uint8_t>* bytes);
// A file line's NAME: the name with %XX for the bytes a line cannot hold as they are, and back;
// the decoding is false for a name no recording carries (see scriptCarriesName).
std::string scriptNameEncode(const std::string& name);
bool scriptNameDecode(const std::string& text, std::string* name);
// The names a recording carries: a save (*.PGA, letters without case) or POKER.BRV, as the
// folder search finds them (at most 20 bytes, no '/'), never "." or "..".
constexpr size_t ScriptMaxNameBytes = 20;
bool scriptCarriesName(const std::string& name);
// The script line of the event taken last (0 before the first, or for queued events).
int headlessEventLine();
