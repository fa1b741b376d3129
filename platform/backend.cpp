// Dispatch of the platform calls to the active backend (headless or the window).
#include <cstdlib>

#include "platform/platform.h"

// TODO: the real backends; for now everything returns at once so the game links.
bool platformStart(const PlatformOptions&) { return true; }
void platformExit(int status) { std::exit(status); }
void platformOnEnd(void (*)()) {}
uint32_t clockMs() { return 0; }
void clockSleep(uint32_t) {}
uint32_t clockTimeOfDay() { return 0; }
void displayOpen(const uint8_t*) {}
void displayClose() {}
void displaySetPalette(const uint8_t*) {}
void displayScreenChanged() {}
void displayFrame() {}
void displayWaitRetrace() {}
void displayFastMode(bool) {}
bool displayIsFast() { return false; }
void mouseDriverReset() {}
void mouseDriverShow() {}
void mouseDriverHide() {}
bool mouseDriverVisible() { return false; }
void mouseDriverRead(int* column, int* row, int* buttons) { *column = 0; *row = 0; *buttons = 0; }
void inputWait(int, uint32_t) {}
bool keyWaiting() { return false; }
int keyRead() { return 0; }
void consolePrintAt(int, int, const char*) {}
void consoleWaitKey() {}
