// The file chooser for saved games: the file list, load and save modes.
#pragma once

constexpr int FileSlots = 20;
extern char FileList[FileSlots][21];
extern int fileCount;

// An empty list (mediaReset).
void chooserReset();
void listFiles(const char* pattern);
// mode 0 load, 1 save. -1 cancelled; 1 load the selected / save under a new typed name;
// 2 overwrite the selected file. The name is in TextBuffer.
int chooseFile(int mode, const char* pattern);
