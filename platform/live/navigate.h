// Playing without a mouse: the keyboard's and a controller's moves between the stops of a screen, their clicks, and the row of letters a controller types with.
//
// This module decides what a key, a button or the stick means on the screen the game waits on
// (its walk, announced by waitClick); the live core acts on it at its waits for input: a move or
// a click goes into its mouse queue as the mouse would have made it, a letter into its keyboard
// buffer (platform/live/live.cpp). So a key or a button is exactly the click the mouse would have
// given at that point; the game, its recording and its replay see nothing else.
#pragma once
#include <cstdint>

#include "platform/platform.h"

// The moves between the stops of a walk.
enum NavMove : int { NavUp, NavDown, NavLeft, NavRight, NavNext, NavPrevious };

// Where a move goes from screen pixel (x, y), stop `at` holding the pointer (-1: none does).
// Up, down, left, right: the nearest stop whose centre lies beyond the pointer that way and no
// farther across than three times along, those lying straight across it (their rectangle spans
// the pointer's row or column) before those within 45 degrees of that way (no farther across
// than along) before the rest, the distance across counted twice; -1 when none lies that way. Tab (NavNext) and Shift+Tab the
// next or previous stop of the walk, round. From no stop every move goes to the first stop
// (Shift+Tab to the last).
int navStep(const HotSpot* stops, int count, int at, int x, int y, int move);
// The pixel a stop's move puts the pointer on: its centre.
inline int navCentreX(const HotSpot& s) { return (s.x0 + s.x1) / 2; }
inline int navCentreY(const HotSpot& s) { return (s.y0 + s.y1) / 2; }

// A controller's buttons as every device names them (Back opens the device's own help).
enum PadButton : int { PadA, PadB, PadStart, PadUp, PadDown, PadLeft, PadRight, PadButtonCount };

// What the live core is asked to do: put the pointer at screen pixel (x, y); or there and then
// press and let go `buttons` (1 left, 2 right); or put a PC key code into the keyboard buffer.
enum NavActionKind : int { NavNothing, NavPoint, NavClick, NavType };
struct NavAction {
    int kind = NavNothing;
    int x = 0, y = 0;
    int buttons = 0;
    int code = 0;
};

// Afresh: no walk, no text entry, the controller at rest (liveStart).
void navStart();
// The screen the game waits on next, and whether it waits for typed text (the contract's
// inputSpotsAre, inputTextWanted).
void navSpotsAre(const SpotWalk& walk);
void navTextWanted(bool wanted);
bool navTextIsWanted();

// A key from the keyboard buffer while the game waits for a click (its PC code, and the scan
// code after a 0): true when it is one of the walk's keys (the arrows, Tab, Shift+Tab, Enter,
// Space, Backspace), with what it asks. The pointer is at screen pixel (x, y). A held Enter,
// Space or Backspace clicks once: its repeats ask nothing.
bool navKey(int code, int scan, bool repeat, int x, int y, NavAction* out);
// Whether a key (its PC code, the scan code after a 0) is one of those, whatever the screen.
bool navKeyWalks(int code, int scan);

// The controller as it comes: a button down or up, the left stick (-1..1, right and down), at
// time us (microseconds, the live core's clock).
void navPadButton(int button, bool down, uint64_t us);
void navPadStick(double x, double y, uint64_t us);
// The next thing the controller asks at time us, the pointer at (x, y): a button pressed, a held
// direction's repeat, a step of the stick's free glide; in a text entry the letter row's moves and
// letters. False when there is nothing (more) now.
bool navPadTake(uint64_t us, int x, int y, NavAction* out);
// A press while the game waits for any key (a message's; neither a click nor typed text): A or
// Start is that key, Enter; the other buttons ask nothing. False when no such press came.
bool navPadAcknowledges(NavAction* out);
// When the controller will next ask something by itself (a repeat, the glide's next step): the
// live core's waits wake then. 0: nothing of the kind.
uint64_t navPadNextUs();
// Buttons pressed and not taken yet: the start-up sequences' skip (a press of A, B or Start) and
// a replay's hand-over forget them.
void navPadForget();

// A key of the keyboard while the game waits for typed text: the letter row goes away.
void navKeyboardTyped();
// The letter row is over the picture (the game waits for typed text, and the controller typed last).
bool navLetterRowShown();
// Draws the letter row over the picture (palette indices, 320x200) in the colours of the palette
// that come nearest to its own.
void navDrawLetterRow(uint8_t* picture, const uint8_t* palette6);
// Draws the mouse driver's arrow with its tip at (x, y).
void navDrawArrow(uint8_t* picture, const uint8_t* palette6, int x, int y);
// The letter row's cells: the stops the controller walks, and the key code each one types (8
// deletes, 13 is done); the cell chosen now.
int navLetterCells(const HotSpot** cells);
int navLetterCode(int cell);
int navLetterChosen();
// The walk announced last, and the stop that holds the pointer at screen pixel (x, y) on it as
// the moves count it (-1: none): for tests that play as a player without a mouse would.
const SpotWalk& navWalk();
int navStopHolding(int x, int y);
