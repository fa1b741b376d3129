// Where the data files are found when they are not in the current folder, and where the career file and saves live.
#pragma once
#include <string>

#ifdef POKER_NAME
#define POKER_NAME_LITERAL POKER_NAME
#else
#define POKER_NAME_LITERAL "barpoker"
#endif

// The folders of the data files, looked for in their order and then in the current folder: set
// by the program's entry (--data DIR, then the program's own data folder) or by a test. setDataFolder makes
// the folder the only one ("" none), addDataFolder puts one behind; getDataFolder is the first.
void setDataFolder(const char* folder);
void addDataFolder(const char* folder);
const char* getDataFolder();

// The data and save folders, the language and the save folder's lock as before the first run
// (platformReset).
void filesReset();

// What the files of the save folder tell (each nullptr when nobody listens): a career file or
// save the game read, or that the folder search listed for it; a file written and renamed into
// place; a search of the folder about to be made (the page brings in what its lasting storage
// holds first). And what they ask: the length of a data file still on its way (the page's
// artwork arrives while the game plays), -1 for any other; with wait, once it is there or will
// not come. The data files' reads and their check at the start ask it first.
struct FileHooks {
    void (*read)(const char* name) = nullptr;
    void (*written)(const char* name) = nullptr;
    void (*listing)() = nullptr;
    long (*dataComing)(const char* name, bool wait) = nullptr;
};
void filesUseHooks(const FileHooks& hooks);

// The data files fileCheckData found amiss: how many, the first one's name and its reason (the
// errno of one there but unreadable or damaged, 0 for one missing).
int filesDataAmiss(std::string* first, int* why);

// The folder of POKER.BRV and the *.PGA saves: every career file operation (a read without the
// data-folder fallback, a write, a directory search) takes the game's bare name inside it.
// "." (the default, also for nullptr or "") is the current folder, as the game always had it.
void setSaveFolder(const char* folder);
const char* getSaveFolder();

// The data folder of a program that may have been installed, moved or run from its build:
// share/NAME beside the program's bin folder, then "data" beside the program, then the build's
// data folder given (the first that exists; the last one when none does).
std::string locateDataFolder(const char* buildDataFolder);
// Makes the folder (and its parents) when it is missing and chooses it as the save folder.
// False, with a message on stderr and errno saying why (ENOTDIR: no folder), when it cannot be
// made or is no folder.
bool useSaveFolder(const char* folder);

// The lock file of a save folder a window game holds (the game's name and ".lock").
constexpr const char* SaveFolderLockFile = POKER_NAME_LITERAL ".lock";
// A window game takes its save folder: 1 when this process now holds it, 0 when another game
// running there holds it, -1 when no lock can be taken there (a read-only folder: the game
// plays on without one).
int lockSaveFolder();
// The process number of the window game that holds the save folder (0 when none is told).
long saveFolderHolder();

// The window's icon in the data folder, drawn by the artwork generator like the desktop icons:
// WindowIconSize x WindowIconSize pixels of red, green, blue and alpha bytes, row by row.
constexpr const char* WindowIconFile = "ICON.RGBA";
constexpr int WindowIconSize = 64;
