// The program entry: reads the presentation options, starts the platform and runs the game.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/frame.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/record.h"
#ifdef __EMSCRIPTEN__
#include "platform/web.h"
#else
#include "platform/sdl.h"
#endif

namespace {

void printUsage(const char* program) {
    std::printf(
        "Usage: %s [options]\n"
        "  --headless SCRIPT  play an input script without a window\n"
        "  --fullscreen       start in fullscreen\n"
        "  --scale N          window scale (default: the largest that fits)\n"
        "  --no-aspect        square pixels instead of the 4:3 picture of the monitor\n"
        "  --data DIR         folder of the pictures, cards and font\n"
        "  --record FILE      record the session into FILE (window runs: last-session.txt)\n"
        "  --trace FILE       write a hash of the screen at every input taken into FILE\n"
        "  --help             this text\n",
        program);
}

#ifndef __EMSCRIPTEN__
// The folder "data" next to the program itself.
char dataFolder[4096 + 8] = "data";
void findDataNextToProgram() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return;
    path[n] = 0;
    char* slash = std::strrchr(path, '/');
    if (!slash) return;
    slash[1] = 0;
    std::snprintf(dataFolder, sizeof dataFolder, "%sdata", path);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    PlatformOptions options;
#ifdef __EMSCRIPTEN__
    // In the browser the page's packed artwork is the data folder.
    options.backend = BackendWeb;
    const char* dataDir = "/data";
#else
    options.backend = BackendSdl;
    findDataNextToProgram();
    const char* dataDir = dataFolder;
#endif
    const char* recordPath = nullptr;
    const char* tracePath = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        bool hasValue = i + 1 < argc;
        if (std::strcmp(a, "--headless") == 0 && hasValue) {
            options.backend = BackendHeadless;
            options.script = argv[++i];
        } else if (std::strcmp(a, "--fullscreen") == 0) {
            options.fullscreen = true;
        } else if (std::strcmp(a, "--scale") == 0 && hasValue) {
            char* end = nullptr;
            long scale = std::strtol(argv[++i], &end, 10);
            if (!end || *end || scale < 1 || scale > 16) {
                std::fprintf(stderr, "%s: --scale wants a number from 1 to 16\n", argv[0]);
                return 2;
            }
            options.scale = static_cast<int>(scale);
        } else if (std::strcmp(a, "--no-aspect") == 0) {
            options.aspect = false;
        } else if (std::strcmp(a, "--data") == 0 && hasValue) {
            dataDir = argv[++i];
        } else if (std::strcmp(a, "--record") == 0 && hasValue) {
            recordPath = argv[++i];
        } else if (std::strcmp(a, "--trace") == 0 && hasValue) {
            tracePath = argv[++i];
        } else if (std::strcmp(a, "--help") == 0) {
            printUsage(argv[0]);
            return 0;
        } else {
            std::fprintf(stderr, "%s: unknown option or missing value: %s\n", argv[0], a);
            printUsage(argv[0]);
            return 2;
        }
    }
    setDataFolder(dataDir);
    options.dataDir = getDataFolder();
#ifdef __EMSCRIPTEN__
    if (options.backend == BackendWeb) webBackendInstall();
#else
    if (options.backend == BackendSdl) sdlBackendInstall();
#endif
    platformOnEnd(exitGame);
    if (!platformStart(options)) return 1;
    // After the start: the files a replayed recording brings count as there before the run.
    if (recordPath) recordStart(recordPath, nullptr);
    else if (options.backend == BackendSdl) recordSession();
    if (tracePath) recordTraceStart(tracePath);
    return runGame();
}
