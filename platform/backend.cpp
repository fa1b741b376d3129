// The dispatch behind the contract: the start, the backend in use, and what every backend shares (the cursor count, the recording's and the page's hooks).
#include "platform/backend.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/headless/headless.h"
#include "platform/live/live.h"
#include "platform/live/replay.h"
#include "platform/os/os.h"
#include "platform/platform.h"
#include "platform/services/console.h"
#include "platform/services/ending.h"
#include "platform/services/messages.h"
#include "platform/services/paths.h"
#include "platform/services/random_feed.h"
#include "platform/services/record.h"
#include "platform/services/start_failure.h"

namespace {

// Everything the dispatch keeps, in one record: platformReset begins afresh.
struct DispatchState {
    const PlatformBackend* active = &HeadlessBackend;
    // The driver's show/hide count: the cursor is visible at 0, reset leaves it at -1.
    int cursorLevel = -1;
};

DispatchState dispatch;

// What the files of the save folder tell: the recording carries what the game read, and the
// page's lasting storage keeps what it wrote and brings in what other tabs saved.
void fileRead(const char* name) { recordFileRead(name); }
void fileWritten(const char* name) {
    if (dispatch.active->fileWritten) dispatch.active->fileWritten(name);
    recordFileWritten(name);
}
void fileListing() {
    if (dispatch.active->fileListing) dispatch.active->fileListing();
}
long fileDataComing(const char* name, bool wait) {
    return dispatch.active->dataComing ? dispatch.active->dataComing(name, wait) : -1;
}

void stopActive(int status) { dispatch.active->stop(status); }

// The services below are told what they tell the backends through and where the time comes from.
void connect() {
    FileHooks hooks;
    hooks.read = fileRead;
    hooks.written = fileWritten;
    hooks.listing = fileListing;
    hooks.dataComing = fileDataComing;
    filesUseHooks(hooks);
    recordUseClock(liveClockMs, liveSteps);
    endingOnExit(stopActive);
}

}  // namespace

void platformReset() {
    dispatch = DispatchState{};
    liveReset();
    recordReset();
    replayReset();
    filesReset();
    endingReset();
    consoleClear();
    randomReset();
    messagesReset();
    startFailureReset();
    platformSetTextPainter(nullptr);
    platformSetCareerCheck(nullptr);
    headlessReset();  // the live core on the headless device
    connect();
}

bool platformStart(const PlatformOptions& given) {
    PlatformOptions options = given;
    connect();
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
        if (!options.programBackend) {
            tell("this program was built without its window");
            return false;
        }
        dispatch.active = options.programBackend;
    } else {
        dispatch.active = &HeadlessBackend;
    }
    if (!dispatch.active->start(options)) return false;
    if (replay && !replayStart(options.replay)) platformExit(2);
    return true;
}

void fileDataMissing() {
    std::string first;
    int why = 0;
    const int amiss = filesDataAmiss(&first, &why);
    startFailed(StartNoData, first, why, amiss > 0 ? amiss - 1 : 0);
    platformExit(1);
}

void careerMoved(bool moved) {
    if (dispatch.active->careerMoved) dispatch.active->careerMoved(moved);
}

// Every backend is on the live core: what is not its own, the core answers.
uint32_t clockMs() { return liveClockMs(); }
void clockSleep(uint32_t ms) { liveClockSleep(ms); }
uint32_t clockTimeOfDay() { return liveClockTimeOfDay(); }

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
    liveSetPalette(palette6);
}
void displayScreenChanged() { liveDisplayScreenChanged(); }
void displayFrame() { liveDisplayFrame(); }
void displayShowStep() { liveDisplayShowStep(); }
void displayWaitRetrace() { liveDisplayWaitRetrace(); }

void mouseDriverReset() {
    dispatch.cursorLevel = -1;
    liveCursorShown(false);
}

void mouseDriverShow() {
    if (dispatch.cursorLevel >= 0) return;
    if (++dispatch.cursorLevel == 0) liveCursorShown(true);
}

void mouseDriverHide() {
    if (dispatch.cursorLevel-- == 0) liveCursorShown(false);
}

bool mouseDriverVisible() { return dispatch.cursorLevel == 0; }

void mouseDriverRead(int* column, int* row, int* buttons) {
    int c = 0, r = 0, b = 0;
    liveMouseRead(&c, &r, &b);
    if (column) *column = c;
    if (row) *row = r;
    if (buttons) *buttons = b;
}

void inputWait(int want, uint32_t timeoutMs) { liveInputWait(want, timeoutMs); }
bool keyWaiting() { return liveKeyWaiting(); }
int keyRead() { return liveKeyRead(); }
void keyFlush() { liveKeyFlush(); }
bool inputSkipRequested() { return liveSkipRequested(); }

// The keys and a controller walk the screen through the live core (headless too, once it runs on it).
void inputSpotsAre(const SpotWalk& walk) { liveSpotsAre(walk); }
void inputTextWanted(bool wanted) { liveTextWanted(wanted); }

void inputTakenClick(int x, int y, int buttons) { recordClick(x, y, buttons); }
void inputTakenKey(int code, int scan) { recordKey(code, scan); }
void inputFoundNoKey() { recordEntryIdle(); }
void inputMarkerDrawn(const char* marker, int x, int y, int colour, int lastColour) {
    liveMarkerDrawn(marker, x, y, colour, lastColour, platformTextPainter());
}

void consoleWaitKey() {
    consoleFlush();  // the message must be readable before the wait
    dispatch.active->consoleWaitKey();
}
