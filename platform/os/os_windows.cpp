// The operating system's calls on Windows: wide (UTF-16) system calls under the game's UTF-8 paths.
#include "platform/os/os.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
#include <conio.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The byte of a lock file that LockFileEx locks (1 GiB in: no lock file grows that long).
constexpr DWORD LockedByte = 1u << 30;

// The first call only measures, the second fills. The length -1 makes both count the ending zero,
// which the resize drops: "abc" gives n = 4 and a string of 3. Text that cannot be turned gives an
// empty string.
std::wstring wide(const char* text) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (n <= 0) return std::wstring();
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, &out[0], n);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

// The way back, in the same two passes. The size is counted in bytes, not characters: a single "ä"
// gives n = 3 and a string of 2 bytes.
std::string utf8(const wchar_t* text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

// The C library's errno for the reason a system call gave.
int errnoOf(DWORD error) {
    // Callers can so test errno and print strerror alike on both systems. A reason not listed here
    // becomes EIO.
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME: return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    default: return EIO;
    }
}

// INVALID_FILE_ATTRIBUTES means that nothing is there or that the system would not tell; the
// callers treat both as absent.
DWORD attributes(const char* path) { return GetFileAttributesW(wide(path).c_str()); }

// Started by double-click the program has no console; started from one, its texts (--help,
// --version, a headless run, the farewell) go there. Output already sent elsewhere (a file, a
// pipe) stays where it is.
UINT consoleCodePage = 0;

void restoreCodePage() {
    // The console belongs to the program that started this one and outlives it, so its code page
    // is put back. 0 means it was never changed.
    if (consoleCodePage) SetConsoleOutputCP(consoleCodePage);
}

bool handleUsable(DWORD which) {
    const HANDLE h = GetStdHandle(which);
    // The handle can be null, invalid, or a number with nothing usable behind it; the file type
    // finds the last case.
    return h && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

// The one object below is built before main runs, so that even the first message of the command
// line finds its way to the console.
struct ParentConsole {
    ParentConsole() {
        const bool out = handleUsable(STD_OUTPUT_HANDLE), err = handleUsable(STD_ERROR_HANDLE);
        if (out && err) return;
        // Fails when the parent has no console, as after a double-click; the streams then stay as
        // they are.
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
        if (!out && std::freopen("CONOUT$", "w", stdout)) setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
        if (!err && std::freopen("CONOUT$", "w", stderr)) setvbuf(stderr, nullptr, _IONBF, 0);
        if (!handleUsable(STD_INPUT_HANDLE)) std::freopen("CONIN$", "r", stdin);
        // The farewell's umlaut is UTF-8 like every text the game prints.
        consoleCodePage = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        // Registered only after the old code page was noted, and only when a console was attached.
        std::atexit(restoreCodePage);
    }
} parentConsole;

}  // namespace

long osProcessId() { return static_cast<long>(GetCurrentProcessId()); }

// Wine's own ntdll has a function that Windows's does not.
bool osUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // ntdll is loaded in every process, so its handle is only looked up and needs no release.
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool osProcessAlive(long pid) {
    if (pid <= 0) return false;
    // Asks for the smallest right that still allows the exit code to be read.
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    // Not allowed to look: it runs, under another user.
    if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    // A process that has ended can still be opened while someone holds a handle to it, so opening
    // it proves nothing; the exit code decides.
    const bool alive = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return alive;
}

// Without MOVEFILE_COPY_ALLOWED a move to another drive fails instead of turning into a copy that
// could stop halfway. Write-through returns only when the move has reached the disk.
bool osReplaceFile(const char* source, const char* target) {
    // rename() of the C library fails when the target exists; this replaces it in one step.
    if (MoveFileExW(wide(source).c_str(), wide(target).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    errno = errnoOf(GetLastError());
    return false;
}

// _commit writes out what the system holds, not f's own buffer, which must be flushed before.
// There is no data-only form, so osSyncData does the same.
bool osSyncFile(FILE* f) { return _commit(_fileno(f)) == 0; }
bool osSyncData(FILE* f) { return _commit(_fileno(f)) == 0; }

FILE* osCreateNewFile(const char* path) {
    const std::wstring name = wide(path);
    // _O_EXCL refuses a name already taken, _O_BINARY keeps "\n" from becoming "\r\n", and
    // _O_NOINHERIT keeps the file from programs started later.
    const int fd = _wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    FILE* f = _fdopen(fd, "wb");
    if (!f) {
        // The clean-up calls may change errno, so the reason is kept over them. The file was made
        // just above, so no older one is deleted.
        const int why = errno;
        _close(fd);
        _wunlink(name.c_str());
        errno = why;
    }
    return f;
}

bool osIsPlainFile(const char* path) {
    const DWORD a = attributes(path);
    // Symbolic links carry the reparse mark and so do not count as plain files, like lstat's
    // answer on POSIX.
    return a != INVALID_FILE_ATTRIBUTES && !(a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
}

bool osIsFolder(const char* path) {
    const DWORD a = attributes(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool osPathTaken(const char* path) { return attributes(path) != INVALID_FILE_ATTRIBUTES; }

bool osMakeFolders(const char* folder) {
    std::string path = folder;
    while (path.size() > 1 && osIsSeparator(path.back())) path.pop_back();
    // The root is never made: past a drive ("C:\") or a share ("\\server\share\").
    size_t from = 1;
    if (path.size() >= 2 && path[1] == ':') {
        // In "C:\a\b" the search begins after "C:\", so "C:\a" is the first parent made.
        from = 3;
    } else if (path.size() >= 2 && osIsSeparator(path[0]) && osIsSeparator(path[1])) {
        // Two searches pass the server and the share: in "\\server\share\a\b" from ends at 14, the
        // separator after the share. The share itself is looked at first, and "\\server\share\a"
        // is the first folder that may be made. Without a share name from is the path's size and
        // the loop does not run.
        from = path.find_first_of("\\/", 2);
        from = from == std::string::npos ? path.size() : path.find_first_of("\\/", from + 1);
        if (from == std::string::npos) from = path.size();
    }
    for (size_t at = path.find_first_of("\\/", from); at != std::string::npos; at = path.find_first_of("\\/", at + 1)) {
        const std::string parent = path.substr(0, at);
        // A failure here is not looked at; the last folder then fails as well and gives the
        // reason.
        if (!osIsFolder(parent.c_str())) CreateDirectoryW(wide(parent.c_str()).c_str(), nullptr);
    }
    if (osIsFolder(path.c_str())) return true;
    if (CreateDirectoryW(wide(path.c_str()).c_str(), nullptr)) return true;
    // Taken at once, before another system call can replace it.
    const DWORD error = GetLastError();
    errno = errnoOf(error);
    // Something else of that name: the caller finds it is no folder, as on POSIX.
    return error == ERROR_ALREADY_EXISTS;
}

char osSeparator() { return '\\'; }
bool osIsSeparator(char c) { return c == '\\' || c == '/'; }

std::string osProgramFolder() {
    wchar_t path[32768];
    const DWORD n = GetModuleFileNameW(nullptr, path, 32768);
    // A return value as large as the buffer means that the path was cut off, and a cut path would
    // name a wrong folder.
    if (n == 0 || n >= 32768) return "";
    std::string full = utf8(path);
    const size_t cut = full.find_last_of("\\/");
    if (cut == std::string::npos) return "";
    return full.substr(0, cut + 1);
}

std::string osFullPath(const char* path) {
    // With nullptr the C library allocates the buffer, which free must give back.
    wchar_t* full = _wfullpath(nullptr, wide(path).c_str(), 0);
    if (!full) return path;
    std::string out = utf8(full);
    std::free(full);
    return out;
}

std::string osHomeFolder() {
    const wchar_t* home = _wgetenv(L"USERPROFILE");
    return home ? utf8(home) : std::string();
}

std::string osShownPath(const char* path) {
    std::string full = osFullPath(path);
    for (char& c : full)
        if (c == '/') c = '\\';
    const wchar_t* roaming = _wgetenv(L"APPDATA");
    std::string appData = roaming ? utf8(roaming) : std::string();
    while (appData.size() > 3 && osIsSeparator(appData.back())) appData.pop_back();
    // The character after the prefix must be a separator: with C:\Data\Roaming,
    // "C:\Data\Roaming\x" becomes "%APPDATA%\x" but "C:\Data\Roaming2" stays. An unset variable
    // gives n = 0 and replaces nothing.
    const size_t n = appData.size();
    // Windows compares names without case.
    if (n > 0 && full.size() >= n && CompareStringOrdinal(wide(full.substr(0, n).c_str()).c_str(), -1,
                                                          wide(appData.c_str()).c_str(), -1, TRUE) == CSTR_EQUAL &&
        (full.size() == n || full[n] == '\\'))
        full = "%APPDATA%" + full.substr(n);
    return full;
}

std::string osPicturesFolder() {
    wchar_t* path = nullptr;
    std::string folder;
    // The system allocates the path; CoTaskMemFree must be called after a failure too and accepts
    // null.
    if (SHGetKnownFolderPath(FOLDERID_Pictures, 0, nullptr, &path) == S_OK) folder = utf8(path);
    CoTaskMemFree(path);
    return folder;
}

std::string osMakeTempFolder(const char* prefix, std::string* why) {
    // TMPDIR is not Windows's, and "/tmp" would be a folder on the current drive.
    wchar_t temp[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
    // 0 is a failure, and more than MAX_PATH means the buffer was too small. The path ends with a
    // backslash, so the name is simply put behind it below.
    if (n == 0 || n > MAX_PATH) {
        if (why) *why = "Windows names no folder for temporary files";
        return "";
    }
    const std::string base = utf8(temp);
    // The name joins the prefix, this process's number and a number from the tick count: a tick of
    // 1234567 gives 34567 at first. Adding the attempt moves on to a new name even when the tick
    // has not changed.
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string folder = base + prefix + "-" + std::to_string(osProcessId()) + "-" +
                                   std::to_string(GetTickCount() % 100000 + attempt);
        if (CreateDirectoryW(wide(folder.c_str()).c_str(), nullptr)) return folder;
        // Only a taken name is worth another try; a missing right or a full disk would stop the
        // next one too.
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    if (why) *why = "no folder in " + base + ": " + std::strerror(errnoOf(GetLastError()));
    return "";
}

// The Windows form takes the result first and the moment second, and returns 0 on success.
bool osLocalTime(time_t when, struct tm* out) { return localtime_s(out, &when) == 0; }
bool osUniversalTime(time_t when, struct tm* out) { return gmtime_s(out, &when) == 0; }

uint32_t osTimeOfDayMs() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    // The largest value is 23:59:59.999, which gives 86399 * 1000 + 999 = 86399999.
    return static_cast<uint32_t>(((now.wHour * 60 + now.wMinute) * 60 + now.wSecond) * 1000 + now.wMilliseconds);
}

bool osHasTerminal() {
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console handle, so a file or a pipe does not count. The
    // mode itself is not used.
    return GetConsoleWindow() != nullptr || GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) ||
           GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode);
}

// -1 is the same answer POSIX gives when nothing could be held, so callers need no case of their
// own for Windows.
int osHoldStderr() { return -1; }
std::string osReleaseStderr(int) { return ""; }

void osConsoleWaitKey() {
    DWORD mode = 0;
    if (!GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)) return;
    // Keys pressed earlier are dropped, so that only a new one ends the wait.
    FlushConsoleInputBuffer(GetStdHandle(STD_INPUT_HANDLE));
    _getch();
}

namespace {
void (*endRequested)() = nullptr;

// Windows calls this on a thread of its own, beside the running game, so stop() should only set a
// flag. TRUE for Ctrl+C keeps the system's default handler from ending the process at once.
BOOL WINAPI onConsoleEvent(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        if (endRequested) endRequested();
        return TRUE;
    default: return FALSE;
    }
}
}  // namespace

void osOnEndRequest(void (*stop)()) {
    // Set before the handler is installed, so that an event arriving right away finds it.
    endRequested = stop;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

// OPEN_ALWAYS makes a missing file but does not empty an existing one, so a try that fails leaves
// the holder's number in place.
int osLockFile(const char* path, intptr_t* handle) {
    // Not inherited by other programs the game might start; other games may open it to try.
    HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return -1;
    // The byte locked lies far past the end: the process number before it stays readable.
    OVERLAPPED at = {};
    // A range past the end may be locked, and the file does not grow by it.
    at.Offset = LockedByte;
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        // Kept before CloseHandle, which may replace it. A lock violation means another handle has
        // the byte; other reasons mean no lock can be had here.
        const DWORD why = GetLastError();
        CloseHandle(h);
        return why == ERROR_LOCK_VIOLATION ? 0 : -1;
    }
    *handle = reinterpret_cast<intptr_t>(h);
    // Written only under the lock, after cutting off what an earlier holder left. If writing fails
    // the lock still counts, and the result stays 1.
    const std::string number = std::to_string(osProcessId()) + "\r\n";
    DWORD written = 0;
    LARGE_INTEGER start = {};
    if (SetFilePointerEx(h, start, nullptr, FILE_BEGIN) && SetEndOfFile(h))
        WriteFile(h, number.data(), static_cast<DWORD>(number.size()), &written, nullptr);
    return 1;
}

// The holder has the file open for writing, so this open must share writing or it would fail just
// while the lock is held. The number stays in the file after an unlock and by itself does not show
// that the lock is held.
long osLockHolder(const char* path) {
    HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return 0;
    char text[32] = {0};
    DWORD got = 0;
    // One byte is kept free for the ending zero. A failed read leaves an empty text, which gives
    // 0.
    if (!ReadFile(h, text, sizeof text - 1, &got, nullptr)) got = 0;
    CloseHandle(h);
    text[got] = 0;
    const long pid = std::strtol(text, nullptr, 10);
    return pid > 0 ? pid : 0;
}

namespace {
// EnumWindows passes its callback a single value, so the question and the answer travel together
// behind one pointer.
struct Search {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK visibleWindowOf(HWND w, LPARAM param) {
    Search* s = reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    // TRUE goes on to the next window. Hidden windows and those owned by another, such as dialogs,
    // are passed over, so the first visible main window is taken.
    if (owner != s->pid || !IsWindowVisible(w) || GetWindow(w, GW_OWNER)) return TRUE;
    s->found = w;
    return FALSE;
}
}  // namespace

bool osBringToFront(long pid) {
    if (pid <= 0) return false;
    Search s = {static_cast<DWORD>(pid), nullptr};
    // EnumWindows also reports failure when the callback stops it early, so found decides and not
    // its result.
    EnumWindows(visibleWindowOf, reinterpret_cast<LPARAM>(&s));
    if (!s.found) return false;
    // A minimised window would stay minimised when brought to the front, so it is restored first.
    if (IsIconic(s.found)) ShowWindow(s.found, SW_RESTORE);
    return SetForegroundWindow(s.found) != 0;
}

// Closing the handle lets go of the locked byte; the file stays, with the number in it.
void osUnlockFile(intptr_t handle) { CloseHandle(reinterpret_cast<HANDLE>(handle)); }
