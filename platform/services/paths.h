// Where the data files are found when they are not in the current folder, and where the career file and saves live.
#pragma once

// The folders of the data files, looked for in their order and then in the current folder: set
// by main() (--data DIR, then the program's own data folder) or by a test. setDataFolder makes
// the folder the only one ("" none), addDataFolder puts one behind; getDataFolder is the first.
void setDataFolder(const char* folder);
void addDataFolder(const char* folder);
const char* getDataFolder();

// The folder of POKER.BRV and the *.PGA saves: every career file operation (a read without the
// data-folder fallback, a write, a directory search) takes the game's bare name inside it.
// "." (the default, also for nullptr or "") is the current folder, as the game always had it.
void setSaveFolder(const char* folder);
const char* getSaveFolder();

// The data folder of a program that may have been installed, moved or run from its build:
// share/NAME beside the program's bin folder, then "data" beside the program, then the build's
// data folder given (the first that exists; the last one when none does).
const char* locateDataFolder(const char* buildDataFolder);
// Makes the folder (and its parents) when it is missing and chooses it as the save folder.
// False, with a message on stderr, when it cannot be made or is no folder.
bool useSaveFolder(const char* folder);
