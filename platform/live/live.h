// The live core under the window and the browser: pacing, showing the screen, the input waits, the mouse queue, the keyboard buffer.
//
// A device (the window, the page) is thin: it tells the time, waits for its events or a
// deadline, puts its events into the core's queues, puts pixels on the screen and sets the
// cursor. Everything the game sees of time and input in real time is decided here, once.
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

#include "platform/backend.h"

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
};

// The device's start: a fresh core on this device (the clock starts now).
void liveStart(const LiveDevice* device);
// No device and no test hooks, as before the first start (platformReset).
void liveReset();
// Test hooks: idle runs whenever the game waits for input and none has come (a click wait, the
// key poll of a text entry, a replay's wait for its next input); with fixed the time of day is ms.
void liveTestHooks(void (*idle)(), bool fixTimeOfDay, uint32_t timeOfDayMs);

// The device's events, as it receives them.
enum LiveMouseKind : int { LiveMove, LivePress, LiveRelease };
// bit: 1 left, 2 right, 4 middle. A press also asks to skip the start-up sequences.
void liveQueueMouse(int kind, double x, double y, int bit);
// The picture moved under the arrow (a new window size): the view's column and row, unless
// events are queued that set them anyway.
void livePointerAt(double x, double y);
// A PC key code, and an extended key (0 and its scan code). Escape asks to skip.
void liveQueueKey(int code);
void liveQueueExtendedKey(int scan);
// What the player did so far is dropped (a replay hands the game over).
void liveForgetInput();
// A recording to watch (--replay): its inputs come first, at its pace, then the player's. Space
// and Escape of the player meanwhile give the next input at once or stop it. False with a
// message on stderr when it cannot start.
bool liveReplay(const char* path);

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

// A backend on the live core: the device's own start, stop, screen, cursor and console; every
// other call is the core's.
PlatformBackend liveBackend(bool (*start)(const PlatformOptions&), void (*stop)(int), void (*displayOpen)(const uint8_t*),
                            void (*displayClose)(), void (*cursorShown)(bool), void (*consoleWaitKey)());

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
