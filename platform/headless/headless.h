// The headless backend's controls for tests and scripted runs: queued input, virtual clock, screen readout.
//
// Without a window: the live core (platform/live/live.h) runs on a device whose clock the game's
// pauses alone advance (animations and retrace waits take no time), whose input is the script's
// queue (platform/services/script.h, platform/live/script_input.h) and which shows nothing; the
// screen buffer handed to displayOpen, the palette and the cursor state can be read back. The
// headless backend is active from the start of a test binary; platformReset() gives every test
// a fresh one.
//
// How the queue meets the game, by the live core's own rule as in the window:
// - A click is a press and a let-go. The press is seen by the next two driver reads (waitClick's
//   position read and button read), the let-go by the next wait for input, which takes no event
//   of the queue for it; so one queued click ends exactly one waitClick. A click queued while
//   buttons are held from a mouse-down lets them go first.
// - Mouse-down holds its buttons until a mouse-up is taken: a test can show that a button
//   already held when waitClick starts is not a click.
// - keyWaiting() and keyRead() take the next queued key; inputWait(WantClick) the next mouse
//   event. The wrong kind next (a key where the game waits for a click, or the reverse) ends the
//   run with a message on stderr and status 2.
// - Nothing comes while the game does not wait for input, so nothing is ever there to be used up
//   by a skip: the tests ask for one with headlessAskSkip.
// - Nothing left while the game waits: in a script run, the end handler (the game's farewell);
//   otherwise the starve hook if set, else the end handler if set, else status 3 with a message.
#pragma once
#include <cstdint>

// The backend itself, the one in use until platformStart chooses another (platform/live/live.h).
struct PlatformBackend;
extern const PlatformBackend HeadlessBackend;

// A fresh headless backend: empty queue, clock 0, mouse at (0, 0) with no button, cursor
// hidden, no screen, black palette, no hooks, no script (platformReset starts the whole
// platform afresh with it).
void headlessReset();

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

// The mouse driver's column as the game would read it, without using up a press.
int headlessMouseColumn();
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

// The virtual clock: the game's pauses advance it, nothing else does.
uint32_t headlessClock();
// What clockTimeOfDay returns (the seed of a script).
void headlessSetTimeOfDay(uint32_t ms);

// The game waits for input and none is queued: this hook runs instead (it must not return);
// nullptr restores the rule above.
void headlessOnStarve(void (*hook)());
// platformExit calls this instead of ending the process (it must not return); nullptr restores.
void headlessOnExit(void (*hook)(int status));
// The next inputSkipRequested() answers yes, as after a click in the window (scripts never ask).
void headlessAskSkip();
