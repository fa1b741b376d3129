// The operations each backend (headless, window) provides, and what the backends share.
#pragma once
#include <cstdint>

#include "platform/platform.h"

// One backend: the machine-dependent half of every platform call. The shared half (mouse
// show/hide count, console text screen, end handler) lives in backend.cpp; all three are
// backends on the live core (platform/live/live.h).
struct PlatformBackend {
    bool (*start)(const PlatformOptions& options);
    void (*stop)(int status);  // the process is about to end with this status
    uint32_t (*clockMs)();
    void (*clockSleep)(uint32_t ms);
    uint32_t (*clockTimeOfDay)();
    void (*displayOpen)(const uint8_t* screen);
    void (*displayClose)();
    void (*displaySetPalette)(const uint8_t* palette6);
    void (*displayScreenChanged)();
    void (*displayFrame)();
    void (*displayShowStep)();
    void (*displayWaitRetrace)();
    void (*cursorShown)(bool shown);  // the driver's cursor went on or off
    void (*mouseRead)(int* column, int* row, int* buttons);
    void (*inputWait)(int want, uint32_t timeoutMs);
    bool (*keyWaiting)();
    int (*keyRead)();
    void (*keyFlush)();
    bool (*skipRequested)();
    void (*consoleWaitKey)();
};

extern const PlatformBackend HeadlessBackend;

// The window backend (or, in the browser build, the page's) lives outside the core library; the
// program hands it over before platformStart (see platform/window/sdl.h, platform/browser/web.h).
void platformRegisterWindow(const PlatformBackend* backend);

// The game's steps so far: its pauses, frames, retrace waits and screen changes. A recording
// tells by them where between two inputs the session ended; its replay ends there too.
uint32_t platformSteps();

// The whole platform afresh, as at the program's start: the headless backend active with a fresh
// queue and clock, no window handed over, no hooks, no end handler, no recording, trace or replay,
// the current folder as the save folder, no data folder, German, an empty text screen, the
// generator unseeded. Every test starts with it.
void platformReset();

// The player closed the window, or the script is used up: runs the registered end handler
// once (the game's farewell, which ends in platformExit). A second request, or none
// registered, ends the process at once with this status.
[[noreturn]] void platformEndRequested(int statusWithoutHandler);
// Whether an end handler has been registered and not yet run.
bool platformEndHandlerSet();
// Clears the end handler and the ending state (a test that ends the game more than once).
void platformEndReset();

// fileWriteAtomic calls this after a file has been written and renamed into place; the browser
// backend keeps the hook that carries the file (by its name in the save folder) into the page's
// lasting storage.
void platformOnFileWritten(void (*hook)(const char* name));
void platformFileWritten(const char* name);
// fileList calls this before it searches the save folder; the browser backend's hook brings in
// what the page's lasting storage holds (saves made in another tab or imported).
void platformOnFileListing(void (*hook)());
void platformFileListing();
// The browser's artwork arrives while the game plays (the intro's first): the hook (the browser
// backend's) gives the length of a data file still on its way, -1 for any other; with wait it
// returns only once that file is there, or will not come. The data files' reads and their check
// at the start ask it first.
void platformOnDataComing(long (*hook)(const char* name, bool wait));
long platformDataComing(const char* name, bool wait);
// careerMoved hands its news to this hook (the browser backend's); none is set elsewhere.
void platformOnCareerMoved(void (*hook)(bool moved));
