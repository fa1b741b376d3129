// Where the data files are found when they are not in the current folder, and where the career file and saves live.
#pragma once

// Set once by main() (the data folder next to the program) or by a test.
void setDataFolder(const char* folder);
const char* getDataFolder();

// The folder of POKER.BRV and the *.PGA saves: every career file operation (a read without the
// data-folder fallback, a write, a directory search) takes the game's bare name inside it.
// "." (the default, also for nullptr or "") is the current folder, as the game always had it.
void setSaveFolder(const char* folder);
const char* getSaveFolder();
