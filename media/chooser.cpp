// The file chooser for saved games: the file list, load and save modes.
#include "media/chooser.h"

char FileList[FileSlots][21];
int fileCount;

void listFiles(const char*) {}  // TODO
int chooseFile(int, const char*) { return -1; }  // TODO
