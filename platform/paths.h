// Where the data files are found when they are not in the current folder.
#pragma once

// Set once by main() (the data folder next to the program) or by a test.
void setDataFolder(const char* folder);
const char* getDataFolder();
