// Dispatch of the platform calls to the active backend, and what every backend shares: the cursor count, the start and the end.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/os/os.h"
#include "platform/services/console.h"
#include "platform/services/messages.h"
#include "platform/services/paths.h"
#include "platform/platform.h"
#include "platform/live/live.h"
#include "platform/services/record.h"
#include "platform/live/replay.h"
#include "platform/services/start_failure.h"
#include "platform/headless/headless.h"
#include "platform/services/random_feed.h"

namespace {

// Everything the dispatch keeps, in one record: platformReset begins afresh.
struct DispatchState {
    const PlatformBackend* active = &HeadlessBackend;
    const PlatformBackend* windowBackend = nullptr;  // the program's own, handed over before the start

    void (*endHandler)() = nullptr;
    bool ending = false;  // the end handler is running: a second request ends at once
    void (*fileWrittenHook)(const char* name) = nullptr;
    void (*fileListingHook)() = nullptr;
    void (*careerMovedHook)(bool moved) = nullptr;
    long (*dataComingHook)(const char* name, bool wait) = nullptr;
    TextPainter textPainter = nullptr;
    CareerCheck careerCheck = nullptr;

    // The driver's show/hide count: the cursor is visible at 0, reset leaves it at -1.
    int cursorLevel = -1;
};

DispatchState dispatch;

}  // namespace

void platformSetTextPainter(TextPainter painter) { dispatch.textPainter = painter; }
TextPainter platformTextPainter() { return dispatch.textPainter; }

void platformSetCareerCheck(CareerCheck check) { dispatch.careerCheck = check; }
CareerCheck platformCareerCheck() { return dispatch.careerCheck; }

void platformRegisterWindow(const PlatformBackend* backend) { dispatch.windowBackend = backend; }

void platformReset() {
    dispatch = DispatchState{};
    liveReset();
    recordReset();
    replayReset();
    filesReset();
    consoleClear();
    randomReset();
    messagesReset();
    startFailureReset();
    headlessReset();  // the live core on the headless device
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
    // A headless run is a terminal's: its failures are told there only.
    startFailureBoxes(options.backend != BackendHeadless);
    if (options.saveDir && !useSaveFolder(options.saveDir)) {
        startFailed(StartSaveFolder, osFullPath(options.saveDir), errno);
        return false;
    }
    // The command line's language; the window may take its remembered one, a script its own.
    platformSetLanguage(options.language >= 0 ? options.language : LanguageGerman);
    if (options.backend == BackendSdl || options.backend == BackendWeb) {
        if (!dispatch.windowBackend) {
            tell("this program was built without its window");
            return false;
        }
        dispatch.active = dispatch.windowBackend;
    } else {
        dispatch.active = &HeadlessBackend;
    }
    if (!dispatch.active->start(options)) return false;
    if (replay && !replayStart(options.replay)) platformExit(2);
    return true;
}

void platformOptionError(const char* option, const char* message) {
    tell(message);
    startFailed(StartOption, option);
    std::fflush(stdout);
    std::exit(2);
}

void platformExit(int status) {
    if (status == 0) recordSessionEnds("quit");
    recordEnd();
    consoleFlush();
    dispatch.active->stop(status);
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(status);
}

void platformOnEnd(void (*handler)()) { dispatch.endHandler = handler; }
void platformOnFileWritten(void (*hook)(const char* name)) { dispatch.fileWrittenHook = hook; }

void platformFileWritten(const char* name) {
    if (dispatch.fileWrittenHook) dispatch.fileWrittenHook(name);
}

void platformOnFileListing(void (*hook)()) { dispatch.fileListingHook = hook; }

void platformFileListing() {
    if (dispatch.fileListingHook) dispatch.fileListingHook();
}

void platformOnDataComing(long (*hook)(const char* name, bool wait)) { dispatch.dataComingHook = hook; }

long platformDataComing(const char* name, bool wait) {
    return dispatch.dataComingHook ? dispatch.dataComingHook(name, wait) : -1;
}

void platformOnCareerMoved(void (*hook)(bool moved)) { dispatch.careerMovedHook = hook; }

void careerMoved(bool moved) {
    if (dispatch.careerMovedHook) dispatch.careerMovedHook(moved);
}

void platformEndRequested(int statusWithoutHandler) {
    recordEnd();  // the screen the game waits on is the run's last
    if (dispatch.ending || !dispatch.endHandler) platformExit(statusWithoutHandler);
    dispatch.ending = true;
    dispatch.endHandler();
    platformExit(statusWithoutHandler);  // the handler ends with platformExit; in case it returns
}

bool platformEndHandlerSet() { return dispatch.endHandler && !dispatch.ending; }

void platformEndReset() {
    dispatch.endHandler = nullptr;
    dispatch.ending = false;
}

uint32_t clockMs() { return dispatch.active->clockMs(); }
void clockSleep(uint32_t ms) { dispatch.active->clockSleep(ms); }
uint32_t clockTimeOfDay() { return dispatch.active->clockTimeOfDay(); }

void displayOpen(const uint8_t* screen) {
    consoleFlush();  // the text screen goes away with the switch to graphics
    consoleClear();
    recordScreenIs(screen);
    dispatch.active->displayOpen(screen);
}

void displayClose() {
    recordEnd();  // the last screen, before the text screen takes over
    dispatch.active->displayClose();
    consoleClear();  // back in text mode the screen starts empty
}

void displaySetPalette(const uint8_t* palette6) {
    recordPaletteIs(palette6);
    dispatch.active->displaySetPalette(palette6);
}
void displayScreenChanged() { dispatch.active->displayScreenChanged(); }
void displayFrame() { dispatch.active->displayFrame(); }
void displayShowStep() { dispatch.active->displayShowStep(); }
void displayWaitRetrace() { dispatch.active->displayWaitRetrace(); }

void mouseDriverReset() {
    dispatch.cursorLevel = -1;
    dispatch.active->cursorShown(false);
}

void mouseDriverShow() {
    if (dispatch.cursorLevel >= 0) return;
    if (++dispatch.cursorLevel == 0) dispatch.active->cursorShown(true);
}

void mouseDriverHide() {
    if (dispatch.cursorLevel-- == 0) dispatch.active->cursorShown(false);
}

bool mouseDriverVisible() { return dispatch.cursorLevel == 0; }

void mouseDriverRead(int* column, int* row, int* buttons) {
    int c = 0, r = 0, b = 0;
    dispatch.active->mouseRead(&c, &r, &b);
    if (column) *column = c;
    if (row) *row = r;
    if (buttons) *buttons = b;
}

void inputWait(int want, uint32_t timeoutMs) { dispatch.active->inputWait(want, timeoutMs); }
bool keyWaiting() { return dispatch.active->keyWaiting(); }
int keyRead() { return dispatch.active->keyRead(); }
void keyFlush() { dispatch.active->keyFlush(); }
bool inputSkipRequested() { return dispatch.active->skipRequested(); }

uint32_t platformSteps() { return liveSteps(); }

void inputTakenClick(int x, int y, int buttons) { recordClick(x, y, buttons); }
void inputTakenKey(int code, int scan) { recordKey(code, scan); }
void inputFoundNoKey() { recordEntryIdle(); }

void consoleWaitKey() {
    consoleFlush();  // the message must be readable before the wait
    dispatch.active->consoleWaitKey();
}
