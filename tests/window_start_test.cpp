// How the window game starts and stops as a process: without a display, a second game on one save folder, a signal.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/services/paths.h"
#include "program_run.h"

namespace {

// The window on SDL's offscreen driver, asked for by name as a test may; the sanitizer's leak
// check left out (the video driver keeps what it keeps until the process ends).
const std::string Offscreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";

// Whether some process holds the lock of the folder (the test's own try is let go at once).
bool lockHeld(const std::string& folder) {
    const int fd = open((folder + "/" + SaveFolderLockFile).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return held;
}

// The program in the window in the background, in the folder, with its saves in saves/.
pid_t startWindowGame(const ProgramFolder& at) {
    const pid_t child = fork();
    if (child != 0) return child;
    const std::string command = "cd '" + at.folder + "' && exec env " + Offscreen + " '" POKER_BINARY
                                "' --save-dir saves --data '" POKER_DATA_DIR "' >first-out.txt 2>first-err.txt";
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

}  // namespace

TEST(WindowStart, WithoutADisplayTheGameNamesWhatFailedAndEnds) {
    // No X server, no Wayland, no driver asked for: SDL would fall back to its offscreen driver.
    // What the video library says meanwhile (Wayland's complaint of a missing XDG_RUNTIME_DIR)
    // comes after the game's own line, as what it is.
    struct Case { const char* environment; const char* says; };
    const Case cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=.",
         "poker: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); --headless "
         "SCRIPT plays without one\n"},
        {"env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY=:99",
         "poker: the display DISPLAY=:99 cannot be opened; --headless SCRIPT plays without one\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        ProgramFolder at;
        ASSERT_TRUE(at.make("poker-nodisplay"));
        const int status = at.run("--save-dir saves", std::string(c.environment) + " ASAN_OPTIONS=detect_leaks=0");
        EXPECT_EQ(status, 1) << at.err;
        EXPECT_EQ(at.err.substr(0, std::string(c.says).size()), c.says);
        for (const std::string& line : linesOf(at.err.substr(std::string(c.says).size())))
            EXPECT_EQ(line.rfind("poker: the video library said: ", 0), 0u) << line;
        EXPECT_FALSE(at.has("saves/last-session.txt"));
    }
}

TEST(WindowStart, ASecondWindowGameOnTheSameSaveFolderSaysSoAndLeavesTheFirstAlone) {
    ProgramFolder at;
    ASSERT_TRUE(at.make("poker-twice"));
    const pid_t first = startWindowGame(at);
    ASSERT_GT(first, 0);
    // The first game holds the folder once it has started (its intro plays meanwhile).
    for (int i = 0; i < 400 && !lockHeld(at.path("saves")); ++i) usleep(50000);
    ASSERT_TRUE(lockHeld(at.path("saves"))) << at.read("first-err.txt");
    for (int i = 0; i < 200 && at.read("saves/last-session.txt").empty(); ++i) usleep(50000);
    const std::string firstRecording = at.read("saves/last-session.txt");
    ASSERT_EQ(firstRecording.rfind("seed ", 0), 0u) << firstRecording;

    ProgramFolder second = at;
    const int status = second.run("--save-dir saves", "env " + Offscreen);
    second.folder.clear();  // the folder is the first's, removed once
    EXPECT_EQ(status, 1) << second.err;
    EXPECT_EQ(second.err, "poker: the game is already running with the save folder saves; a second game needs a folder of "
                          "its own: poker --save-dir FOLDER\n");
    // The first's recording is where it was, under its name; the second kept nothing of its own.
    EXPECT_EQ(at.read("saves/last-session.txt").rfind(firstRecording, 0), 0u);
    EXPECT_FALSE(at.has("saves/previous-session.txt"));
    // Headless runs take no lock: a script plays there all the same.
    ProgramFolder scripted = at;
    scripted.write("script.txt", "seed 1\n");
    EXPECT_EQ(scripted.run("--headless script.txt --save-dir saves"), 0) << scripted.err;
    scripted.folder.clear();

    // Told to stop, the first ends through its farewell, and its recording says where.
    ASSERT_EQ(kill(first, SIGTERM), 0);
    int waited = 0;
    ASSERT_EQ(waitpid(first, &waited, 0), first);
    EXPECT_TRUE(WIFEXITED(waited) && WEXITSTATUS(waited) == 0) << waited << " " << at.read("first-err.txt");
    EXPECT_NE(at.read("first-out.txt").find("DANKE F\xC3\x9CR IHR INTERESSE"), std::string::npos);
    const std::vector<std::string> lines = linesOf(at.read("saves/last-session.txt"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("end signal ", 0), 0u) << lines.back();
    EXPECT_FALSE(lockHeld(at.path("saves")));
}
