// The program's way out: the game's farewell when the player ends the run, then the exit with the recording's and the trace's last lines.
#include "platform/services/ending.h"

#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/services/console.h"
#include "platform/services/record.h"

namespace {

// The way out, in one record: endingReset begins afresh.
struct EndingState {
    void (*handler)() = nullptr;
    bool ending = false;  // the end handler is running: a second request ends at once
    void (*stop)(int status) = nullptr;
};

EndingState ending;

}  // namespace

void platformOnEnd(void (*handler)()) { ending.handler = handler; }

void platformExit(int status) {
    if (status == 0) recordSessionEnds("quit");
    recordEnd();
    consoleFlush();
    if (ending.stop) ending.stop(status);
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(status);
}

void platformEndRequested(int statusWithoutHandler) {
    recordEnd();  // the screen the game waits on is the run's last
    if (ending.ending || !ending.handler) platformExit(statusWithoutHandler);
    ending.ending = true;
    ending.handler();
    platformExit(statusWithoutHandler);  // the handler ends with platformExit; in case it returns
}

bool platformEndHandlerSet() { return ending.handler && !ending.ending; }

void platformEndReset() {
    ending.handler = nullptr;
    ending.ending = false;
}

void endingOnExit(void (*stop)(int status)) { ending.stop = stop; }
void endingReset() { ending = EndingState{}; }
