// The live core under every backend: pacing, showing the screen, the input waits, the mouse queue, the keyboard buffer.
//
// A device (the window, the page, headless) is thin: it tells the time, waits for its events or
// a deadline, puts its events into the core's queues, puts pixels on the screen and sets the
// cursor. Everything the game sees of time and input is decided here, once; a script's events
// (a headless run, a window's replay) come into the same queues as a device's
// (platform/live/script_input.h).
//
// The mouse: every event the device delivers goes into one queue, and only the waits for input
// take it into the driver's view, each one up to and including the next change of the buttons
// (a press is then seen by the game's next two reads, waitClick's position and button reads).
// So every wait sees one change and no click is lost when several came together while the game
// was busy. A press that asked to skip the start-up sequences is used up when the game takes the
// skip: the queue goes into the view at once, and the press is a button already held (or let
// go) when the next click wait begins, not that wait's click.
#pragma once
#include <cstdint>

#include "platform/platform.h"

// The wait of the text entry's look for a key, which goes on without one (besides the game's
// waits for WantClick and WantKey).
constexpr int WantKeyLook = 4;

// One backend: what it does its own way beside its device on the live core, which answers
// every other platform call for all of them (the window, the page, headless).
struct PlatformBackend {
    bool (*start)(const PlatformOptions& options);
    void (*stop)(int status);  // the process is about to end with this status
    void (*displayOpen)(const uint8_t* screen);  // each calls liveDisplayOpened ...
    void (*displayClose)();                      // ... and liveDisplayClosed
    void (*consoleWaitKey)();
    // The page's lasting storage (nullptr elsewhere): a file of the save folder was written and
    // renamed into place (by its name there); the folder is about to be searched (what other tabs
    // saved or the player imported comes in first); the career moved (true) or was saved or
    // loaded (false).
    void (*fileWritten)(const char* name);
    void (*fileListing)();
    void (*careerMoved)(bool moved);
    // The page's artwork on its way (nullptr elsewhere): see dataComing of FileHooks.
    long (*dataComing)(const char* name, bool wait);
};

// The game's steps, as a device may count them (a headless run tells its tests).
enum LiveStep : int { StepPause, StepScreenChanged, StepFrame, StepShowStep, StepRetrace };

// What each device does its own way.
struct LiveDevice {
    // The time now in microseconds, from any start.
    uint64_t (*nowUs)();
    // Waits for the device's events, at most us microseconds (-1: no limit; 0: only those
    // there, which a device that gets them only by handing control back may take only now and
    // then), and hands them to the core (liveQueueMouse, liveQueueKey ...). May end the game
    // (the player closed the window) through platformEndRequested.
    void (*waitEvents)(int64_t us);
    // Puts the screen's pixels in front of the player. before: what the last showing put there
    // (nullptr: all of it is new). frame: a paced frame of an animation. False when it could not.
    // nullptr: nothing is shown (headless).
    bool (*present)(const uint8_t* screen, const uint8_t* before, bool frame);
    // The 256 colours of the screen's pixels, 6-bit components.
    void (*setPalette)(const uint8_t* palette6);
    // A device position (window or page pixels) as the driver's column 0..639 and row 0..199.
    void (*mapPoint)(double x, double y, int* column, int* row);
    // Long work without any wait still takes the device's events this often.
    uint64_t pollUs;
    // A timed wait of the device may end this much before its time: it is over then.
    uint64_t slackUs;
    // A replay hands the game over: what the device kept of the player's input is dropped (or nullptr).
    void (*forget)();
    // A replayed click: the pointer goes to where it lands, the driver's column and row (or nullptr).
    void (*pointAt)(int column, int row);
    // In real time: animations keep the display's 70 Hz, a retrace wait waits for it, and the
    // text entry's looks for a key sleep a shown frame at a time. A device without (headless)
    // runs the game as fast as it goes, its clock advanced by the game's pauses alone.
    bool realTime = true;
    // Without the screen no input can come (the window closed for the farewell): a wait then
    // ends the game. A device whose input is a script's goes on.
    bool inputNeedsScreen = true;
    // After each of the game's steps (or nullptr).
    void (*stepped)(int step) = nullptr;
    // The game waits for keys (true: typed text; false: a click), or no longer (or nullptr): the
    // page holds its typing field focused meanwhile, so that a phone shows its keyboard.
    void (*keysWanted)(bool wanted) = nullptr;
    // The game waits for the player from now on (true: a wait for input, or a text entry's pause
    // after a look that found no key) or goes on (false), or nullptr: only meanwhile may the page
    // hand the game to another tab (everything the player's last input began is done then).
    void (*awaitingPlayer)(bool waiting) = nullptr;
    // The device's own cursor on or off: on where the game shows its cursor, unless the keys or
    // a controller have the pointer (then the core draws the arrow into the picture).
    void (*cursorShown)(bool on) = nullptr;
    // The device shows the text entry's blinking marker by itself while no key comes (or
    // nullptr): count pictures of the screen's rectangle x, y, w, h (palette indices, row by row,
    // w * h each), the first one shown already, each next one frameUs later, then the first
    // again; meanwhile the core waits for the device's events with no time limit. pictures
    // nullptr: no more of it (the next showing puts the rectangle there again).
    void (*blink)(const uint8_t* pictures, int count, int x, int y, int w, int h, uint64_t frameUs) = nullptr;
};

// A script's events in place of the device's input (a headless run, a window's replay): feed puts
// the script's next events into the core's queues where a wait of the game would take the
// device's (want: WantClick, WantKey or WantKeyLook), and stepped follows the
// game's steps. The device's own mouse and keys are passed over meanwhile, but for playerKey
// (or nullptr), which gets the player's keys (a replay's Space and Escape).
struct LiveScript {
    void (*feed)(int want);
    void (*stepped)();
    void (*playerKey)(int code);
    // The run's seed: clockTimeOfDay while the script gives the input.
    uint32_t (*seed)();
};
// The script takes over the input (nullptr: the device's again).
void liveTakeScript(const LiveScript* script);
bool liveScripted();

// The device's start: a fresh core on this device (the clock starts now), no script.
void liveStart(const LiveDevice* device);
// No device and no test hooks, as before the first start (platformReset).
void liveReset();
// Test hooks: idle runs whenever the game waits for input and none has come (a click wait, the
// key poll of a text entry, a replay's wait for its next input); with fixed the time of day is ms.
void liveTestHooks(void (*idle)(), bool fixTimeOfDay, uint32_t timeOfDayMs);

// The device's events, as it receives them.
enum LiveMouseKind : int { LiveMove, LivePress, LiveRelease };
// A script's: a press or let-go at the driver's column and row, and a key code. They ask no skip.
void liveFeedMouse(int kind, int column, int row, int bits);
void liveFeedKey(int code);
// The driver's view: the buttons held, the column and row.
int liveButtonsHeld();
int liveMouseColumn();
int liveMouseRow();
// The next inputSkipRequested answers yes (tests of a scripted run, which never asks).
void liveAskSkip();
// bit: 1 left, 2 right, 4 middle. A press also asks to skip the start-up sequences.
void liveQueueMouse(int kind, double x, double y, int bit);
// The picture moved under the arrow (a new window size): the view's column and row, unless
// events are queued that set them anyway.
void livePointerAt(double x, double y);
// A PC key code, and an extended key (0 and its scan code); repeats: the key is held and repeats.
// Escape asks to skip, and so do Enter, Space and Backspace, which are clicks where the game
// waits for one (platform/live/navigate.h).
void liveQueueKey(int code, bool repeats = false);
void liveQueueExtendedKey(int scan, bool repeats = false);
// A game controller: a button (PadA ... of navigate.h) down or up, the left stick's position
// (-1..1, right and down). A, B and Start ask to skip.
void livePadButton(int button, bool down);
void livePadStick(double x, double y);
// What the player did so far is dropped (a replay hands the game over).
void liveForgetInput();
// A replayed click: the device shows where it goes.
void livePointAt(int column, int row);
// The game's steps so far: its pauses, frames, retrace waits and screen changes.
uint32_t liveSteps();

// The screen: the device's displayOpen, displayClose and displaySetPalette come through here.
void liveDisplayOpened(const uint8_t* screen);
void liveDisplayClosed();
void liveSetPalette(const uint8_t* palette6);
bool liveDisplayUp();
const uint8_t* liveScreen();
const uint8_t* livePalette();
// The device lost its picture (a new size, an exposed window): shown again at once.
void liveShowNow();
// ... by the next wait, all of it.
void liveRedrawSoon();
// Keys waiting in the buffer.
int liveKeysWaiting();

// The bounding rectangle x0..x1, y0..y1 of the pixels in which two screens differ; false when none does.
bool liveChangedRect(const uint8_t* screen, const uint8_t* before, int* x0, int* y0, int* x1, int* y1);

// The local time of day in milliseconds since midnight, as the BIOS clock counts it.
uint32_t liveLocalTimeOfDayMs();

// The platform calls the core answers for every device.
uint32_t liveClockMs();
void liveClockSleep(uint32_t ms);
uint32_t liveClockTimeOfDay();
void liveDisplayScreenChanged();
void liveDisplayFrame();
void liveDisplayShowStep();
void liveDisplayWaitRetrace();
void liveMouseRead(int* column, int* row, int* buttons);
void liveInputWait(int want, uint32_t timeoutMs);
bool liveKeyWaiting();
int liveKeyRead();
void liveKeyFlush();
bool liveSkipRequested();
void liveCursorShown(bool on);
// The contract's inputSpotsAre and inputTextWanted: what the keys and the controller walk next.
void liveSpotsAre(const SpotWalk& walk);
void liveTextWanted(bool wanted);
// The contract's inputMarkerDrawn, with the painter that draws the marker as the game does.
void liveMarkerDrawn(const char* marker, int x, int y, int colour, int lastColour, TextPainter paint);
