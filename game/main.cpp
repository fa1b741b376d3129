// The program entry: reads the command line, starts the platform and runs the game.
#include "career/careerfile.h"
#include "game/frame.h"
#include "media/text.h"
#include "platform/platform.h"
#include "platform/program.h"

#ifndef POKER_VERSION
// Used only when the build defines no version of its own. A definition from the build must be a
// quoted string, since --version prints it with %s.
#define POKER_VERSION "0"
#endif
#ifndef POKER_DATA_DIR
// A build that sets no folder falls back to this relative path, which main hands to
// locateDataFolder.
#define POKER_DATA_DIR "data"
#endif

int main(int argc, char** argv) {
    ProgramRun run;
    // The window (or in the browser the page), unless the command line asks for a headless run.
    platformInstallProgramBackend(&run.options);
    const int status = programReadCommandLine(argc, argv, POKER_VERSION, POKER_DATA_DIR, &run);
    if (status >= 0) return status;
    platformSetTextPainter(drawTextInto);
    platformSetCareerCheck(careerImageSound);
    // The window's notes before the game starts (a second game on one save folder) are lettered
    // in the game's font as well.
    if (run.options.backend != BackendHeadless) loadFont("C_Z88.FNT");
    platformOnEnd(exitGame);
    if (!platformStart(run.options)) return 1;
    programStartRecording(run);
    return runGame();
}
