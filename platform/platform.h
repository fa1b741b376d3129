// The one interface through which the game sees the machine: clock, random numbers, display, mouse, keyboard, files, console.
//
// Nothing outside platform/ talks to SDL, the browser, the clock, files or the OS. Three backends
// stand behind this interface, all on one live core: "sdl" (the real game in a window), "web"
// (the browser build's page) and "headless" (tests and scripted runs: a virtual clock, a script's
// input, a readable screen). Each function says who calls it and when. The folder behind it:
//   platform.h, program.h  this contract, and the program's entry (its command line)
//   backend.cpp, program.cpp  the dispatch to the backend in use, the command line's table
//   services/   what every backend uses: files, paths and the data folder, input scripts,
//               recording, the way out, settings, console, random numbers, PNG, base64
//   live/       the live core: pacing, showing the screen, input waits, one mouse queue, a
//               script's events as its input, the window's replay
//   window/     the SDL window on the live core (and its help card, fullscreen, presentation)
//   browser/    the page on the live core: its C++ and its JavaScript half (library.js, pre.js)
//   headless/   the live core on a virtual clock, for tests and headless runs
//   os/         the operating system's calls, POSIX or Windows
#pragma once
#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Start and stop

enum BackendKind : int { BackendHeadless = 0, BackendSdl = 1, BackendWeb = 2 };
struct PlatformBackend;

// Presentation options; they may come from the command line, game behaviour never does.
struct PlatformOptions {
    int backend = BackendHeadless;
    bool fullscreen = false;   // start in borderless fullscreen
    bool aspect = true;        // 4:3 aspect correction, as a VGA monitor showed the 320x200 mode
    int scale = 0;             // window scale; 0 = the largest integer multiple that fits
    const char* script = nullptr;   // headless: input script to play (see headless.h)
    const char* dataDir = nullptr;  // the first folder data files are looked for in (the current folder comes last)
    // Whether the program has a data folder of its own beside it (the browser's is the page's).
    bool dataBesideProgram = true;
    // The folder of the career file, the saves and the window's remembered settings. nullptr: the
    // window keeps them in the player's own folder for the game, headless in the current folder.
    const char* saveDir = nullptr;
    // Which presentation options the command line set (OptionFullscreen ...): they win over the
    // remembered settings for this run.
    int givenOptions = 0;
    // The language of the run (LanguageGerman, LanguageEnglish) from --language; -1 when the
    // command line does not say: the window's remembered choice, else German.
    int language = -1;
    // The window: a recording to watch first, at its pace (see platform/live/replay.h).
    const char* replay = nullptr;
    // The program's own backend, for BackendSdl and BackendWeb (platformInstallProgramBackend), and
    // the name its messages begin with when the backend gives one (nullptr: the program's file name).
    const PlatformBackend* programBackend = nullptr;
    const char* programName = nullptr;
};
enum GivenOption : int { OptionFullscreen = 1, OptionAspect = 2, OptionScale = 4 };

// The program's entry (platform/program.h), first of all: the program's own backend (the window;
// in the browser build the page) sets itself, its kind and what it needs in the options (the
// browser: the page's packed artwork as the data folder). The window and the page each define
// it; a program links one of them.
void platformInstallProgramBackend(PlatformOptions* options);

// Called once by main() after the command line. Returns false (with a message on stderr) when the
// backend cannot start. A headless script that cannot be read ends the process here with status
// 2, and so does a replay (a folder of its own for it unless saveDir is given, the recording
// read and its files written) that cannot start, or one asked of the browser.
bool platformStart(const PlatformOptions& options);

// Registered by main(): draws text in the game's font into a 320x200 buffer of palette indices
// (as drawText does into a page), so that the window's help card is lettered like the game.
using TextPainter = void (*)(uint8_t* pixels, const char* text, int x, int y, int fg, int bg);
void platformSetTextPainter(TextPainter painter);
TextPainter platformTextPainter();

// Registered by main(): whether bytes read as a career file or saved game, by the loader's own
// checks, so that the browser's import takes only those.
using CareerCheck = bool (*)(const uint8_t* data, long len);
void platformSetCareerCheck(CareerCheck check);
CareerCheck platformCareerCheck();

// Called by main() on every way out: closes the window, ends the process with this status.
[[noreturn]] void platformExit(int status);

// Registered by main(): run when the player closes the window or a headless script is used up.
// It takes the game through its normal exit (the farewell) and then calls platformExit; if no
// handler is set the platform calls platformExit(0) itself.
void platformOnEnd(void (*handler)());

// ---------------------------------------------------------------------------------------------
// Language: the game's texts, the lettering of its pictures and its card letters

enum Language : int { LanguageGerman = 0, LanguageEnglish = 1 };
// Set before the game starts (main's --language, the window's remembered choice, a script's or
// recording's "language" line) and kept for the whole run: the career file and the saves are the
// same bytes in both languages, only what is shown differs. Anything but English is German.
void platformSetLanguage(int language);
int platformLanguage();
// "de" or "en": the word the command line, the settings and the scripts use.
const char* languageWord(int language);
// The language of a word ("de", "en", case-blind), or -1 for any other.
int languageOfWord(const char* word);

// ---------------------------------------------------------------------------------------------
// Clock

// Milliseconds since start (virtual in headless). Used for the random seed and for pacing.
uint32_t clockMs();

// pause(): waits ms milliseconds. The sdl backend keeps the window alive meanwhile and shows
// what page 0 holds; headless advances its virtual clock at once.
void clockSleep(uint32_t ms);

// Wall-clock time of day in milliseconds, used once at start-up to seed the random generator.
uint32_t clockTimeOfDay();

// ---------------------------------------------------------------------------------------------
// Random numbers: the 15-bit generator every draw of the game uses

// Called once at start-up with the time of day (or the script's seed).
void randomSeed(uint32_t seed);
// A random number r in 0..32767.
int randomNext();
// A value in 0..n-1, always r * n div 32768 in 32-bit arithmetic; every draw of the game uses it.
int randomBelow(int n);

// Tests choose the values of the draws through platform/services/random_feed.h.

// ---------------------------------------------------------------------------------------------
// Display: page 0 is the 320x200 screen held by the media layer; the platform shows it.

constexpr int ScreenW = 320;
constexpr int ScreenH = 200;

// setVideoMode(0x13): the media layer hands over the screen buffer (64,000 bytes) once; the
// window opens. Mode 3 (text) closes it again at the exit.
void displayOpen(const uint8_t* screen);
void displayClose();
// applyPalette / fadeOutPalette: 256 entries of red, green, blue, 6-bit components.
void displaySetPalette(const uint8_t* palette6);
// Something has been written to page 0; it reaches the window within a display frame.
void displayScreenChanged();
// One full-screen frame of an animation (a slide, a dissolve step, a wipe ring) is complete:
// show it, paced at the 70 Hz of the VGA display unless fast mode is on.
void displayFrame();
// One step of a timed transition (a fade step) is complete: it reaches the window, unpaced, at
// the start of the step's own wait, so that every step is seen and lasts just its delay.
void displayShowStep();
// waitRetrace(): wait for the next display frame.
void displayWaitRetrace();
// Fast mode: long runs of screens nobody needs to see (the new-career simulation) are neither
// paced nor necessarily shown. The game turns it on and off around such runs.
void displayFastMode(bool on);
bool displayIsFast();

// ---------------------------------------------------------------------------------------------
// Mouse: the driver's view. Columns 0..639 and rows 0..199 across the 320x200 picture.

void mouseDriverReset();
void mouseDriverShow();
void mouseDriverHide();
bool mouseDriverVisible();
// Function 3 of the driver: position and the buttons held down (1 left, 2 right, 4 middle).
void mouseDriverRead(int* column, int* row, int* buttons);

// What the game is waiting for when it blocks on input.
enum InputWant : int { WantClick = 1, WantKey = 2 };
// Blocks until the mouse or keyboard state changes (or timeoutMs passes; 0 = no time-out).
// waitClick and inputText call it instead of polling. Headless: applies the next scripted event;
// an event that does not fit `want` stops the run with status 2; an empty script ends the game.
void inputWait(int want, uint32_t timeoutMs);

// Keyboard: PC codes. Letters, digits, space, Backspace 8, Enter 13, Escape 27; extended keys
// arrive as 0 followed by the scan code (Delete 0x53).
bool keyWaiting();
int keyRead();
// Keys typed ahead and not read yet are dropped (the title's end: the name entry starts empty).
void keyFlush();

// What the game took, for the session recording (a replay gives it back as it was taken):
// waitClick took a click at screen pixel (x, y) with this button mask; the text entry read a key
// (a PC character code, or 0 with the scan code of an extended key); the text entry looked for a
// key and found none (the typing marker's colour depends on how often it did).
void inputTakenClick(int x, int y, int buttons);
void inputTakenKey(int code, int scan);
void inputFoundNoKey();
// The text entry's blinking marker: inputText has just drawn the text marker at (x, y) on the
// screen in this colour (transparent, in the game's font), and draws it again in the next colour
// at each further look that finds no key, in colour 0 after lastColour; nothing else on the screen
// changes until a key comes. While none comes, a device that can show the blink by itself (the
// page) is handed its pictures, and the game's looks need not wake for every shown frame.
void inputMarkerDrawn(const char* marker, int x, int y, int colour, int lastColour);

// The player asked to cut the start-up sequences short: a click or Escape in the window since
// the last call. Headless never asks (headlessAskSkip is the tests' stand-in).
bool inputSkipRequested();

// ---------------------------------------------------------------------------------------------
// Playing without a mouse: what the screen offers to click, for the keyboard and a controller

// An inclusive rectangle of screen pixels (x 0..319, y 0..199): a screen's click area.
struct HotSpot {
    int16_t x0, y0, x1, y1;
};

// The places of a screen that the arrow keys, Tab and a controller move the pointer to (the
// centre of each stop), in the order Tab walks them. Mostly a screen's table of hot-spots
// itself; where one entry holds several things to click (the exchange's five cards, the chooser's
// rows) or the table's order is not the one a player reads, the screen's own list beside its
// table (media/hotspots.h). No stops: the screen is read with a click anywhere.
struct SpotWalk {
    const HotSpot* stops;
    int count;
    int menu;  // the stop the controller's Start button clicks, -1 where the screen has none
};

// waitClick announces its screen's walk before it waits. Enter or Space (a controller's A) is
// then a left click and Backspace (B) a right click where the pointer is, exactly the click the
// mouse would have given there: the game, its recording and its replay see only clicks.
void inputSpotsAre(const SpotWalk& walk);
// inputText says when it starts (true) and stops (false) waiting for typed text: there the
// keyboard types, and a controller types with a row of letters drawn over the picture.
void inputTextWanted(bool wanted);

// ---------------------------------------------------------------------------------------------
// Files: names exactly as the game writes them. Career files (reads without the data fallback,
// writes, the directory search) are taken inside the save folder (platform/services/paths.h; the current
// folder unless the window backend or a test chose another).

// Length of a file, or -1 if it cannot be opened. Data files (pictures, cards, font; dataFallback
// true) are looked for in the data folders first and in the current folder last. In English a
// data file is looked for as en/NAME first in each of these folders, then as NAME: the English
// lettering lies beside the German pictures, only for the files whose pixels differ.
long fileLength(const char* name, bool dataFallback);
// Reads up to count bytes from offset; returns the number read, or -1 if it cannot be opened.
long fileReadAt(const char* name, bool dataFallback, long offset, uint8_t* buffer, long count);
// Writes the whole file safely: a temporary file in the same folder, checked, closed, then
// renamed over the target. Returns false (and leaves any old file as it was) on failure, with the
// reason on stderr.
bool fileWriteAtomic(const char* name, const uint8_t* data, long count);
// Why the last fileWriteAtomic that failed did, as the player is told it on the screen.
enum FileFailure : int { FileFailureOther = 0, FileFailureDiskFull = 1, FileFailureNoPermission = 2, FileFailureReadOnly = 3 };
int fileWriteFailure();
// Directory search of the save folder for a DOS-style pattern such as "*.PGA" (case-blind),
// ordinary files only; names of at most 20 characters, in name order (the same on every file
// system, so that a replayed session sees the list it was recorded with). Returns the number stored.
int fileList(const char* pattern, char (*names)[21], int maxNames);
// Called by the game at the first change of the career that a save would keep (a hand's antes,
// the duel's or the card-draw game's stakes, a change of bar, a bail-out: true) and when it is
// saved or loaded (false): while there is something to lose, the browser asks before its page is
// closed or reloaded. The window and headless take no notice.
void careerMoved(bool moved);
// Called once at start-up: removes from the save folder the temporary files that saves killed
// before their rename left behind (POKER.BRV.tmpPID, NAME.PGA.tmpPID), unless PID is this
// process or one still running. Nothing else is touched. Returns the number removed.
int fileRemoveStaleSaveTemporaries();
// Called at start-up for every data file the game needs: true when it is an ordinary, readable
// file of at least minBytes, in the current folder or the data folder. Otherwise says on stderr
// which file is missing, unreadable or too short and where it was looked for, and returns false.
bool fileCheckData(const char* name, long minBytes);
// runGame, after fileCheckData found files amiss: says it where the player looks (where no
// terminal shows stderr, a message box naming the first of them and what to do) and ends the
// process with status 1.
[[noreturn]] void fileDataMissing();

// ---------------------------------------------------------------------------------------------
// Console: the text screen of the start-up messages and the farewell.

// Prints text (code page 437 bytes) at a column and row (both from 1) of the 80x25 text screen.
void consolePrintAt(int column, int row, const char* text);
// Waits for any key on the text screen (start-up errors of the card store).
void consoleWaitKey();
