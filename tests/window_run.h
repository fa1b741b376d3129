// The whole program in the window of SDL's offscreen driver, run by a test in a child process of its own, in a folder of its own.
#pragma once
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "game/frame.h"
#include "platform/platform.h"
#include "platform/window/sdl.h"

// What the test gives the run: the player's hand (idle runs whenever the game waits for input and
// none has come; it pushes the next events into SDL's queue), the seed, and its own steps in the
// child before the platform starts and after (before the game runs). A step that returns false
// ends the child with status 12.
struct WindowRun {
    void (*idle)() = nullptr;
    uint32_t seed = 0;
    std::function<void()> beforeStart;
    std::function<bool()> afterStart;
};

// The run in the window (scale 1, square pixels: a window pixel is a screen pixel; the built
// artwork; the folder as the save folder); the child's exit status (13: the game came back).
inline int runInWindow(const std::string& folder, const WindowRun& run) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();  // what the video driver keeps until the process ends is no leak of ours
#endif
        if (chdir(folder.c_str()) != 0) _exit(10);
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (run.beforeStart) run.beforeStart();
        sdlTestHooks(run.idle, true, run.seed);
        PlatformOptions options;
        sdlBackendInstall(&options);
        options.scale = 1;
        options.aspect = false;
        options.dataDir = POKER_DATA_DIR;
        options.saveDir = ".";  // the test's folder, not the player's own
        platformOnEnd(exitGame);
        if (!platformStart(options)) _exit(11);
        if (run.afterStart && !run.afterStart()) _exit(12);
        runGame();
        _exit(13);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
