// The program entry: reads the presentation options, starts the platform and runs the game.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "career/careerfile.h"
#include "game/frame.h"
#include "media/text.h"
#include "platform/services/messages.h"
#include "platform/services/paths.h"
#include "platform/platform.h"
#include "platform/services/record.h"

#ifndef POKER_VERSION
#define POKER_VERSION "0"
#endif
#ifndef POKER_DATA_DIR
#define POKER_DATA_DIR "data"
#endif

namespace {

// The program's own name without its folder (Windows gives it with backslashes).
const char* fileNameOf(const char* argv0) {
    const char* slash = std::strrchr(argv0, '/');
    const char* backslash = std::strrchr(argv0, '\\');
    if (backslash && (!slash || backslash > slash)) slash = backslash;
    return slash ? slash + 1 : argv0;
}

void printUsage(const char* program) {
    std::printf(
        "Usage: %s [options]\n"
        "Bar Poker: five-card-draw poker in six bars, a career against twelve characters (German or English).\n"
        "\n"
        "  --fullscreen       start in fullscreen (F11 or Alt+Enter switch)\n"
        "  --window           start in a window\n"
        "  --scale N          window scale 1..16 (default: the largest that fits)\n"
        "  --aspect           the 4:3 picture of a VGA monitor (the default)\n"
        "  --no-aspect        square pixels\n"
        "  --save-dir DIR     folder of the career file POKER.BRV, the saves *.PGA and the\n"
        "                     window's settings (default: your own folder for the game;\n"
        "                     . is the current folder)\n"
        "  --data DIR         folder of the pictures, cards and font\n"
        "  --language de|en   German (the default) or English texts and pictures; the window\n"
        "                     remembers the choice (F2 there switches it for the next start)\n"
        "  --record FILE      record the session into FILE (window runs: last-session.txt)\n"
        "  --trace FILE       write a hash of the screen at every input taken into FILE\n"
        "  --replay FILE      watch a recorded session in the window at its pace (Space: the\n"
        "                     next input at once; Escape: play on from there yourself)\n"
        "  --headless SCRIPT  play an input script without a window, in the current folder\n"
        "  --version          the version\n"
        "  --help             this text\n"
        "\n"
        "In the window, F1 shows the controls. The window's fullscreen, size, scale and aspect\n"
        "are remembered between runs; options given here win for the run.\n",
        program);
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = fileNameOf(argv[0]);
    setProgramName(program);
    PlatformOptions options;
    // The window (or in the browser the page), unless the command line asks for a headless run.
    platformInstallProgramBackend(&options);
    const char* dataDir = options.dataDir;
    const char* recordPath = nullptr;
    const char* tracePath = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool wantsValue = std::strcmp(a, "--headless") == 0 || std::strcmp(a, "--scale") == 0 ||
                                std::strcmp(a, "--data") == 0 || std::strcmp(a, "--save-dir") == 0 ||
                                std::strcmp(a, "--record") == 0 || std::strcmp(a, "--trace") == 0 ||
                                std::strcmp(a, "--replay") == 0 || std::strcmp(a, "--language") == 0;
        if (wantsValue && i + 1 >= argc)
            platformOptionError(a, (std::string(a) + " wants a value (--help lists the options)").c_str());
        if (std::strcmp(a, "--headless") == 0) {
            options.backend = BackendHeadless;
            options.script = argv[++i];
        } else if (std::strcmp(a, "--fullscreen") == 0 || std::strcmp(a, "--window") == 0) {
            options.fullscreen = a[2] == 'f';
            options.givenOptions |= OptionFullscreen;
        } else if (std::strcmp(a, "--scale") == 0) {
            char* end = nullptr;
            long scale = std::strtol(argv[++i], &end, 10);
            if (!end || *end || scale < 1 || scale > 16)
                platformOptionError((std::string(a) + " " + argv[i]).c_str(), "--scale wants a number from 1 to 16");
            options.scale = static_cast<int>(scale);
            options.givenOptions |= OptionScale;
        } else if (std::strcmp(a, "--aspect") == 0 || std::strcmp(a, "--no-aspect") == 0) {
            options.aspect = a[2] == 'a';
            options.givenOptions |= OptionAspect;
        } else if (std::strcmp(a, "--data") == 0) {
            dataDir = argv[++i];
        } else if (std::strcmp(a, "--record") == 0) {
            recordPath = argv[++i];
        } else if (std::strcmp(a, "--trace") == 0) {
            tracePath = argv[++i];
        } else if (std::strcmp(a, "--replay") == 0) {
            options.replay = argv[++i];
        } else if (std::strcmp(a, "--language") == 0) {
            options.language = languageOfWord(argv[++i]);
            if (options.language < 0)
                platformOptionError((std::string(a) + " " + argv[i]).c_str(), "--language wants de (German) or en (English)");
        } else if (std::strcmp(a, "--save-dir") == 0) {
            options.saveDir = argv[++i];
        } else if (std::strcmp(a, "--version") == 0) {
            std::printf("%s %s\n", program, POKER_VERSION);
            return 0;
        } else if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            printUsage(program);
            return 0;
        } else {
            platformOptionError(a, (std::string("unknown option ") + a + " (--help lists the options)").c_str());
        }
    }
    // --data DIR first, then the program's own data folder: beside the program (installed or in its
    // build), else the build's own; the current folder comes last.
    setDataFolder(dataDir);
    if (options.dataBesideProgram) addDataFolder(locateDataFolder(POKER_DATA_DIR).c_str());
    options.dataDir = getDataFolder();
    platformSetTextPainter(drawTextInto);
    platformSetCareerCheck(careerImageSound);
    // The window's notes before the game starts (a second game on one save folder) are lettered
    // in the game's font as well.
    if (options.backend != BackendHeadless) loadFont("C_Z88.FNT");
    platformOnEnd(exitGame);
    if (!platformStart(options)) return 1;
    // After the start: the files a replayed recording brings count as there before the run.
    if (recordPath) recordStart(recordPath, nullptr);
    else if (options.backend != BackendHeadless) recordSession();
    if (tracePath) recordTraceStart(tracePath);
    return runGame();
}
