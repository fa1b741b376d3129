// The operating system's calls on POSIX systems (Linux, and the browser's Emscripten).
#include "platform/os/os.h"

#include <fcntl.h>
#include <sys/file.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

// Answers the platform's questions about processes, files, folders, time and the terminal with
// direct POSIX calls, most of them single calls that leave errno as the system set it. Three pairs
// of steps outlive a call. The descriptor osHoldStderr returns must come back to osReleaseStderr,
// and the one osLockFile stores must stay open until osUnlockFile. osOnEndRequest keeps the stop
// function and the earlier signal actions for onEndSignal, which runs whenever a signal arrives.
long osProcessId() { return static_cast<long>(getpid()); }

bool osUnderWine() { return false; }

// Signal 0 delivers nothing and only asks whether the process could be signalled. Zero and
// negative numbers would address whole process groups, so they are refused first.
bool osProcessAlive(long pid) {
    // EPERM: it runs, under another user.
    return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

bool osReplaceFile(const char* source, const char* target) { return std::rename(source, target) == 0; }

// fsync sees only what has reached the kernel: f's own buffer must be flushed before.
bool osSyncFile(FILE* f) { return fsync(fileno(f)) == 0; }

bool osSyncData(FILE* f) { return fdatasync(fileno(f)) == 0; }

FILE* osCreateNewFile(const char* path) {
    // O_EXCL makes the look and the creation one step, so two processes can never both get the
    // name.
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    FILE* f = fdopen(fd, "wb");
    if (!f) {
        // close and unlink may change errno, and the caller needs fdopen's reason.
        const int why = errno;
        close(fd);
        unlink(path);
        errno = why;
    }
    return f;
}

bool osIsPlainFile(const char* path) {
    struct stat st;
    return lstat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool osIsFolder(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool osPathTaken(const char* path) {
    struct stat st;
    return lstat(path, &st) == 0;
}

bool osMakeFolders(const char* folder) {
    // The search starts at 1 to pass over the root's slash: "/a/b/c" makes "/a", then "/a/b".
    // Failures there are not looked at, because the last step then fails too.
    const std::string path = folder;
    // Every missing parent first, as mkdir -p does.
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
        if (!osIsFolder(path.substr(0, at).c_str())) mkdir(path.substr(0, at).c_str(), 0700);
    if (osIsFolder(path.c_str())) return true;
    // EEXIST counts as made: another process may have been quicker since the check above.
    return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

char osSeparator() { return '/'; }
bool osIsSeparator(char c) { return c == '/'; }

std::string osProgramFolder() {
    char path[4096];
    // readlink writes no ending zero, so one byte is kept free for it.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    path[n] = 0;
    char* slash = std::strrchr(path, '/');
    if (!slash) return "";
    slash[1] = 0;
    return path;
}

std::string osFullPath(const char* path) {
    char full[PATH_MAX];
    // realpath also resolves symbolic links and fails for a path that does not exist; that one
    // comes back unchanged.
    return realpath(path, full) ? full : path;
}

std::string osHomeFolder() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

std::string osShownPath(const char* path) {
    std::string full = osFullPath(path);
    const std::string home = osHomeFolder();
    const size_t n = home.size();
    // The character after the home folder must be a slash: with /home/me, "/home/me/a" becomes
    // "~/a" but "/home/menu" stays. n > 1 rules out an empty home and "/".
    if (n > 1 && full.compare(0, n, home) == 0 && (full.size() == n || full[n] == '/')) full = "~" + full.substr(n);
    return full;
}

std::string osPicturesFolder() { return ""; }

std::string osMakeTempFolder(const char* prefix, std::string* why) {
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
    // mkdtemp replaces the six X in the string itself.
    if (!mkdtemp(&tmpl[0])) {
        if (why) *why = std::string("no folder in ") + (tmp && *tmp ? tmp : "/tmp") + ": " + std::strerror(errno);
        return "";
    }
    return tmpl;
}

bool osLocalTime(time_t when, struct tm* out) { return localtime_r(&when, out) != nullptr; }
bool osUniversalTime(time_t when, struct tm* out) { return gmtime_r(&when, out) != nullptr; }

uint32_t osTimeOfDayMs() {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    struct tm local;
    if (!osLocalTime(ts.tv_sec, &local)) return 0;
    // For example 01:02:03.004 gives 3723 * 1000 + 4 = 3723004.
    return static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 +
                                 ts.tv_nsec / 1000000);
}

bool osHasTerminal() { return isatty(STDIN_FILENO) || isatty(STDERR_FILENO); }

int osHoldStderr() {
    // What was written before the hold still goes to the real stderr.
    std::fflush(stderr);
    FILE* held = std::tmpfile();
    const int saved = held ? dup(STDERR_FILENO) : -1;
    if (saved < 0 || dup2(fileno(held), STDERR_FILENO) < 0) {
        if (saved >= 0) close(saved);
        if (held) std::fclose(held);
        return -1;
    }
    std::fclose(held);  // the file lives on as stderr until it is let go
    return saved;
}

std::string osReleaseStderr(int saved) {
    if (saved < 0) return "";
    std::fflush(stderr);
    std::string said;
    char buf[1024];
    ssize_t n;
    // Reading and writing share one file position, which stands at the end after the writes. Once
    // 64 KiB are gathered the rest is dropped.
    if (lseek(STDERR_FILENO, 0, SEEK_SET) == 0)
        while ((n = read(STDERR_FILENO, buf, sizeof buf)) > 0 && said.size() < 65536) said.append(buf, static_cast<size_t>(n));
    dup2(saved, STDERR_FILENO);
    close(saved);
    return said;
}

void osConsoleWaitKey() {
    if (!isatty(STDIN_FILENO)) return;
    struct termios saved;
    if (tcgetattr(STDIN_FILENO, &saved) != 0) return;
    struct termios raw = saved;
    // Without ICANON a key arrives without Enter, and without ECHO it is not shown.
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    char c;
    if (read(STDIN_FILENO, &c, 1) < 0) c = 0;
    // The terminal outlives the program, so its old mode must come back.
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

namespace {
void (*endRequested)() = nullptr;
// The earlier action for EndSignals[i] stands at the same index i.
struct sigaction beforeOurs[3];
const int EndSignals[3] = {SIGINT, SIGTERM, SIGHUP};

// Runs inside the signal, so stop() may do little more than set a flag. Handlers with SA_SIGINFO
// take other arguments and are passed over; calling onEndSignal itself would never end.
void onEndSignal(int sig) {
    if (endRequested) endRequested();
    // SDL's own handler (if it had one) wakes the event wait with its quit event.
    for (int i = 0; i < 3; ++i)
        if (EndSignals[i] == sig && !(beforeOurs[i].sa_flags & SA_SIGINFO) && beforeOurs[i].sa_handler != SIG_DFL &&
            beforeOurs[i].sa_handler != SIG_IGN && beforeOurs[i].sa_handler != onEndSignal)
            beforeOurs[i].sa_handler(sig);
}
}  // namespace

void osOnEndRequest(void (*stop)()) {
    endRequested = stop;
    for (int i = 0; i < 3; ++i) {
        struct sigaction ours;
        std::memset(&ours, 0, sizeof ours);
        ours.sa_handler = onEndSignal;
        sigemptyset(&ours.sa_mask);
        sigaction(EndSignals[i], &ours, &beforeOurs[i]);
        // A game started with the signal ignored (nohup) keeps it ignored.
        if (beforeOurs[i].sa_handler == SIG_IGN) sigaction(EndSignals[i], &beforeOurs[i], nullptr);
    }
}

int osLockFile(const char* path, intptr_t* handle) {
    // Opened without O_TRUNC, since the file may hold the number of a running holder.
    const int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        close(fd);
        return why == EWOULDBLOCK ? 0 : -1;
    }
    *handle = fd;
    // The holder's number, for a second game to bring this one's window to the front; a lock
    // without it still keeps the second game out.
    const std::string number = std::to_string(static_cast<long>(getpid())) + "\n";
    // Written only once the lock is held, so a failed try never touches the holder's number.
    const bool noted = ftruncate(fd, 0) == 0 && pwrite(fd, number.data(), number.size(), 0) == static_cast<ssize_t>(number.size());
    (void)noted;
    return 1;
}

long osLockHolder(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return 0;
    char text[32] = {0};
    const size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    text[n] = 0;
    const long pid = std::strtol(text, nullptr, 10);
    return pid > 0 ? pid : 0;
}

bool osBringToFront(long) { return false; }

// Closing the descriptor lets go of the flock; the file stays.
void osUnlockFile(intptr_t handle) { close(static_cast<int>(handle)); }
