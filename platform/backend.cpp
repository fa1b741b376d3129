// Dispatch of the platform calls to the active backend, and what every backend shares: the cursor count, fast mode, the start and the end.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/services/console.h"
#include "platform/services/messages.h"
#include "platform/services/paths.h"
#include "platform/platform.h"
#include "platform/live/live.h"
#include "platform/services/record.h"
#include "platform/services/replay.h"
#include "platform/headless/headless.h"

namespace {

const PlatformBackend* active = &HeadlessBackend;
const PlatformBackend* windowBackend = nullptr;

void (*endHandler)() = nullptr;
void (*fileWrittenHook)(const char* name) = nullptr;
void (*fileListingHook)() = nullptr;
void (*careerMovedHook)(bool moved) = nullptr;
bool ending = false;  // the end handler is running: a second request ends at once

// The driver's show/hide count: the cursor is visible at 0, reset leaves it at -1.
int cursorLevel = -1;
bool fast = false;
uint32_t steps = 0;

// A window replay: mouse, keyboard and the seed come from the recording (the live core asks it).
bool scriptInput = false;

}  // namespace

namespace {
TextPainter textPainter = nullptr;
}  // namespace

void platformSetTextPainter(TextPainter painter) { textPainter = painter; }
TextPainter platformTextPainter() { return textPainter; }

namespace {
CareerCheck careerCheck = nullptr;
}  // namespace

void platformSetCareerCheck(CareerCheck check) { careerCheck = check; }
CareerCheck platformCareerCheck() { return careerCheck; }

void platformRegisterWindow(const PlatformBackend* backend) { windowBackend = backend; }

void platformSelectHeadless() {
    active = &HeadlessBackend;
    scriptInput = false;
    cursorLevel = -1;
    fast = false;
    consoleClear();
    platformEndReset();
}

bool platformStart(const PlatformOptions& given) {
    PlatformOptions options = given;
    if (options.replay && options.backend == BackendWeb) {
        tell("--replay shows a recording in the window only");
        std::exit(2);
    }
    // A replay in the window plays in a folder of its own, unless one was chosen.
    const bool replay = options.replay && options.backend == BackendSdl;
    if (replay && !options.saveDir && !(options.saveDir = replayFolder(options.replay))) std::exit(2);
    // main may already have set it, from this very string.
    if (options.dataDir && std::strcmp(options.dataDir, getDataFolder()) != 0) setDataFolder(options.dataDir);
    if (options.saveDir && !useSaveFolder(options.saveDir)) return false;
    // The command line's language; the window may take its remembered one, a script its own.
    platformSetLanguage(options.language >= 0 ? options.language : LanguageGerman);
    if (options.backend == BackendSdl || options.backend == BackendWeb) {
        if (!windowBackend) {
            tell("this program was built without its window");
            return false;
        }
        active = windowBackend;
    } else {
        active = &HeadlessBackend;
    }
    if (!active->start(options)) return false;
    if (replay && !liveReplay(options.replay)) platformExit(2);
    return true;
}

void platformExit(int status) {
    if (status == 0) recordSessionEnds("quit");
    recordEnd();
    consoleFlush();
    active->stop(status);
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(status);
}

void platformOnEnd(void (*handler)()) { endHandler = handler; }
void platformOnFileWritten(void (*hook)(const char* name)) { fileWrittenHook = hook; }

void platformFileWritten(const char* name) {
    if (fileWrittenHook) fileWrittenHook(name);
}

void platformOnFileListing(void (*hook)()) { fileListingHook = hook; }

void platformFileListing() {
    if (fileListingHook) fileListingHook();
}

void platformOnCareerMoved(void (*hook)(bool moved)) { careerMovedHook = hook; }

void careerMoved(bool moved) {
    if (careerMovedHook) careerMovedHook(moved);
}

void platformEndRequested(int statusWithoutHandler) {
    recordEnd();  // the screen the game waits on is the run's last
    if (ending || !endHandler) platformExit(statusWithoutHandler);
    ending = true;
    endHandler();
    platformExit(statusWithoutHandler);  // the handler ends with platformExit; in case it returns
}

bool platformEndHandlerSet() { return endHandler && !ending; }

void platformEndReset() {
    endHandler = nullptr;
    ending = false;
}

namespace {

// One of the game's steps; in a window replay the recording may end after so many.
void step() {
    ++steps;
    if (scriptInput && active != &HeadlessBackend) headlessStepTaken();
}

}  // namespace

uint32_t clockMs() { return active->clockMs(); }
void clockSleep(uint32_t ms) {
    step();
    active->clockSleep(ms);
}
void platformKeepAlive(uint32_t ms) { active->clockSleep(ms); }
uint32_t clockTimeOfDay() { return active->clockTimeOfDay(); }

void displayOpen(const uint8_t* screen) {
    consoleFlush();  // the text screen goes away with the switch to graphics
    consoleClear();
    recordScreenIs(screen);
    active->displayOpen(screen);
}

void displayClose() {
    recordEnd();  // the last screen, before the text screen takes over
    active->displayClose();
    consoleClear();  // back in text mode the screen starts empty
}

void displaySetPalette(const uint8_t* palette6) {
    recordPaletteIs(palette6);
    active->displaySetPalette(palette6);
}
void displayScreenChanged() {
    step();
    active->displayScreenChanged();
}
void displayFrame() {
    step();
    active->displayFrame();
}
void displayShowStep() {
    step();
    active->displayShowStep();
}
void displayWaitRetrace() {
    step();
    active->displayWaitRetrace();
}
void displayFastMode(bool on) { fast = on; }
bool displayIsFast() { return fast; }

void mouseDriverReset() {
    cursorLevel = -1;
    active->cursorShown(false);
}

void mouseDriverShow() {
    if (cursorLevel >= 0) return;
    if (++cursorLevel == 0) active->cursorShown(true);
}

void mouseDriverHide() {
    if (cursorLevel-- == 0) active->cursorShown(false);
}

bool mouseDriverVisible() { return cursorLevel == 0; }

void mouseDriverRead(int* column, int* row, int* buttons) {
    int c = 0, r = 0, b = 0;
    active->mouseRead(&c, &r, &b);
    if (column) *column = c;
    if (row) *row = r;
    if (buttons) *buttons = b;
}

void inputWait(int want, uint32_t timeoutMs) { active->inputWait(want, timeoutMs); }
bool keyWaiting() { return active->keyWaiting(); }
int keyRead() { return active->keyRead(); }
void keyFlush() { active->keyFlush(); }
bool inputSkipRequested() { return active->skipRequested(); }

uint32_t platformSteps() { return steps; }

void platformInputFromScript(bool on) { scriptInput = on; }
bool platformInputIsScript() { return scriptInput; }

void inputTakenClick(int x, int y, int buttons) { recordClick(x, y, buttons); }
void inputTakenKey(int code, int scan) { recordKey(code, scan); }
void inputFoundNoKey() { recordEntryIdle(); }

void consoleWaitKey() {
    consoleFlush();  // the message must be readable before the wait
    active->consoleWaitKey();
}
