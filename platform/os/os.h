// The operating system's calls the platform makes, in one place: os_posix.cpp (Linux, the browser) and os_windows.cpp.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

// Paths are UTF-8 throughout the game; the Windows side turns them into the system's wide form.

// This process's number, and whether another process of that number is running.
long osProcessId();
bool osProcessAlive(long pid);

// Puts the file source in the place of target in one step: afterwards target is either the old
// file or the whole new one. False with errno set when it fails (ENOENT when source is missing).
bool osReplaceFile(const char* source, const char* target);

// Everything written to the open file on the disk (the data only for osSyncData).
bool osSyncFile(FILE* f);
bool osSyncData(FILE* f);

// A new file only this call made (it was not there before), opened for writing in binary mode;
// nullptr with errno set (EEXIST when the name is taken).
FILE* osCreateNewFile(const char* path);

// The path names a plain file (not a folder, and on POSIX not a symbolic link to one), or a folder.
bool osIsPlainFile(const char* path);
bool osIsFolder(const char* path);
// Anything stands at the path (a symbolic link counts itself, wherever it points).
bool osPathTaken(const char* path);
// Makes the folder and every missing parent (paths with '/' and on Windows '\' and a drive letter,
// with or without a trailing separator). False with errno set when the last one cannot be made.
bool osMakeFolders(const char* path);
// The separator the system writes, and whether c separates folders in a path on this system.
char osSeparator();
bool osIsSeparator(char c);
// The folder holding the running program, with a trailing separator; empty when unknown.
std::string osProgramFolder();
// A path made absolute (the path itself when that fails), and the player's home folder.
std::string osFullPath(const char* path);
std::string osHomeFolder();
// A path as the player's system writes it, for the player to read: absolute, in the system's
// separators; on POSIX the home folder as "~", on Windows the player's roaming folder as
// "%APPDATA%" (no "~": Windows players know the variable and type it into Explorer).
std::string osShownPath(const char* path);
// The folder for the player's pictures as the system itself names it (Windows: the known folder
// Pictures, for example C:\Users\NAME\Pictures); empty where the system names none (on POSIX
// the desktop's own settings tell it).
std::string osPicturesFolder();
// A new empty folder named after prefix in the system's folder for temporary files; empty when
// none can be made, with the reason in *why.
std::string osMakeTempFolder(const char* prefix, std::string* why = nullptr);

// The broken-down local and universal time of a moment; false when the system cannot tell.
bool osLocalTime(time_t when, struct tm* out);
bool osUniversalTime(time_t when, struct tm* out);
// Milliseconds since midnight, local time.
uint32_t osTimeOfDayMs();

// True where the Windows program runs under Wine, whose Direct3D keeps a thread busy for a while
// after every frame shown (POSIX: false).
bool osUnderWine();

// Whether a terminal shows what the program writes on stderr: started from one (POSIX: stdin or
// stderr is a terminal; Windows: a console of its own or its parent's). Started from the
// desktop's menu, or by a double-click on Windows, it is not.
bool osHasTerminal();

// What the program writes on stderr from osHoldStderr on is held back (POSIX; nothing on
// Windows) and handed back by osReleaseStderr, so that a library's complaints can come after
// the game's own line instead of before it.
int osHoldStderr();
std::string osReleaseStderr(int held);

// Waits for one key on the console the program was started from; returns at once without one.
void osConsoleWaitKey();

// From now on stop() is called (it may only set a flag) when the player or the system asks the
// program to end: POSIX's SIGINT, SIGTERM and SIGHUP (a handler there before, SDL's, is called
// too; a signal ignored at the start stays ignored), Windows's Ctrl+C, Ctrl+Break and the close,
// logoff and shutdown of the console it runs in.
void osOnEndRequest(void (*stop)());

// An exclusive lock on the file at path (made when missing), held until osUnlockFile or the end
// of the process (a crash or a kill lets go of it too): 1 taken (its handle in *handle; the file
// then holds this process's number as text), 0 held by another process, -1 not to be had here
// (a read-only folder). POSIX: flock; Windows: LockFileEx on a byte far past the file's end,
// so that the number stays readable.
int osLockFile(const char* path, intptr_t* handle);
void osUnlockFile(intptr_t handle);
// The process number a lock file holds (osLockFile wrote it); 0 when it names none.
long osLockHolder(const char* path);
// Windows: brings the visible window of that process to the front, as the foreground process
// may (false when it has none or the system refuses). POSIX: false (the window system's part).
bool osBringToFront(long pid);
