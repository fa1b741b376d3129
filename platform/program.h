// The program's entry (game/main.cpp): its command line read by the table of options, the data folders, the run's recording.
#pragma once
#include "platform/platform.h"

// A run as its command line asks for it: the platform's options, and where the run is recorded
// and traced (see platform/services/record.h).
struct ProgramRun {
    PlatformOptions options;
    const char* record = nullptr;  // --record FILE; without it the window and the page record the session themselves
    const char* trace = nullptr;   // --trace FILE
};

// main(), after platformInstallProgramBackend: the program's name in every message (its file
// name, unless its backend names one), then the command line by the table of options and the data
// folders (--data DIR first, then the program's own data beside it, else buildData; the current
// folder comes last). -1: the game is to start. Otherwise the status to end with: 0 after --help
// or --version (printed, with version), 2 after an option given wrongly (said on stderr, and in
// a message box where no terminal shows stderr).
int programReadCommandLine(int argc, char** argv, const char* version, const char* buildData, ProgramRun* run);

// After platformStart (the files a replayed recording brings count as there before the run): the
// run's recording (--record FILE, else the window's and the page's last-session.txt in the save
// folder) and its trace (--trace FILE).
void programStartRecording(const ProgramRun& run);
