// The program's entry: the command line by a table of options, the usage text from the same table, the data folders, the run's recording.
#include "platform/program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/services/messages.h"
#include "platform/services/paths.h"
#include "platform/services/record.h"
#include "platform/services/start_failure.h"

namespace {

// What the table's options write into, while the command line is read.
struct Reading {
    int argc;
    char** argv;
    ProgramRun* run;
    const char* program;
    const char* version;
    const char* dataDir;
    bool done;  // --help or --version: printed, the program ends
};

int languageOfCommandLine(const Reading& r);

// An option given wrongly (as it was given, with its value): the message on stderr (and where no
// terminal shows stderr, a message box names the option in the run's language); the program
// ends with status 2.
[[noreturn]] void optionError(const Reading& r, const std::string& option, const std::string& message) {
    tell(message);
    if (startFailureShowsBox()) platformSetLanguage(languageOfCommandLine(r));
    startFailed(StartOption, option);
    std::fflush(stdout);
    std::exit(2);
}

struct Option {
    const char* name;
    const char* value;  // the value's word in the usage text; nullptr: the option takes none
    const char* help;   // its lines in the usage text ('\n' between them)
    void (*take)(Reading& r, const char* name, const char* value);
};

void printUsage(const char* program);

const Option Options[] = {
    {"--fullscreen", nullptr, "start in fullscreen (F11 or Alt+Enter switch)",
     [](Reading& r, const char*, const char*) {
         r.run->options.fullscreen = true;
         r.run->options.givenOptions |= OptionFullscreen;
     }},
    {"--window", nullptr, "start in a window",
     [](Reading& r, const char*, const char*) {
         r.run->options.fullscreen = false;
         r.run->options.givenOptions |= OptionFullscreen;
     }},
    {"--scale", "N", "window scale 1..16 (default: the largest that fits)",
     [](Reading& r, const char* name, const char* value) {
         char* end = nullptr;
         const long scale = std::strtol(value, &end, 10);
         if (!end || *end || scale < 1 || scale > 16)
             optionError(r, std::string(name) + " " + value, "--scale wants a number from 1 to 16");
         r.run->options.scale = static_cast<int>(scale);
         r.run->options.givenOptions |= OptionScale;
     }},
    {"--aspect", nullptr, "the 4:3 picture of a VGA monitor (the default)",
     [](Reading& r, const char*, const char*) {
         r.run->options.aspect = true;
         r.run->options.givenOptions |= OptionAspect;
     }},
    {"--no-aspect", nullptr, "square pixels",
     [](Reading& r, const char*, const char*) {
         r.run->options.aspect = false;
         r.run->options.givenOptions |= OptionAspect;
     }},
    {"--save-dir", "DIR",
     "folder of the career file POKER.BRV, the saves *.PGA and the\n"
     "window's settings (default: your own folder for the game;\n"
     ". is the current folder)",
     [](Reading& r, const char*, const char* value) { r.run->options.saveDir = value; }},
    {"--data", "DIR", "folder of the pictures, cards and font",
     [](Reading& r, const char*, const char* value) { r.dataDir = value; }},
    {"--language", "de|en",
     "German (the default) or English texts and pictures; the window\n"
     "remembers the choice (F2 there switches it for the next start)",
     [](Reading& r, const char* name, const char* value) {
         r.run->options.language = languageOfWord(value);
         if (r.run->options.language < 0)
             optionError(r, std::string(name) + " " + value, "--language wants de (German) or en (English)");
     }},
    {"--record", "FILE", "record the session into FILE (window runs: last-session.txt)",
     [](Reading& r, const char*, const char* value) { r.run->record = value; }},
    {"--trace", "FILE", "write a hash of the screen at every input taken into FILE",
     [](Reading& r, const char*, const char* value) { r.run->trace = value; }},
    {"--replay", "FILE",
     "watch a recorded session in the window at its pace (Space: the\n"
     "next input at once; Escape: play on from there yourself)",
     [](Reading& r, const char*, const char* value) { r.run->options.replay = value; }},
    {"--headless", "SCRIPT", "play an input script without a window, in the current folder",
     [](Reading& r, const char*, const char* value) {
         r.run->options.backend = BackendHeadless;
         r.run->options.script = value;
     }},
    {"--version", nullptr, "the version",
     [](Reading& r, const char*, const char*) {
         std::printf("%s %s\n", r.program, r.version);
         r.done = true;
     }},
    {"--help", nullptr, "this text",
     [](Reading& r, const char*, const char*) {
         printUsage(r.program);
         r.done = true;
     }},
};

const Option* optionNamed(const char* name) {
    if (std::strcmp(name, "-h") == 0) name = "--help";
    for (const Option& o : Options)
        if (std::strcmp(o.name, name) == 0) return &o;
    return nullptr;
}

// The usage text: each option with its value's word in a column of 19, its help beside it.
void printUsage(const char* program) {
    std::printf("Usage: %s [options]\n"
                "Bar Poker: five-card-draw poker in six bars, a career against twelve characters (German or English).\n"
                "\n",
                program);
    for (const Option& o : Options) {
        const std::string head = std::string(o.name) + (o.value ? std::string(" ") + o.value : std::string());
        bool first = true;
        for (const char* line = o.help; *line;) {
            const char* end = std::strchr(line, '\n');
            const int n = static_cast<int>(end ? end - line : static_cast<long>(std::strlen(line)));
            if (first) std::printf("  %-18s %.*s\n", head.c_str(), n, line);
            else std::printf("%21s%.*s\n", "", n, line);
            first = false;
            line = end ? end + 1 : line + n;
        }
    }
    std::printf("\n"
                "In the window, F1 shows the controls. The window's fullscreen, size, scale and aspect\n"
                "are remembered between runs; options given here win for the run.\n");
}

// The language of a run whose command line is wrong, for its message box: a --language given
// rightly anywhere on the line (before or after the wrong option; the last one wins, as when the
// line is read), else the one the window remembers in the save folder (--save-dir anywhere on the
// line, else the player's own), else German.
int languageOfCommandLine(const Reading& r) {
    int language = -1;
    const char* saveDir = r.run->options.saveDir;
    for (int i = 1; i < r.argc; ++i) {
        const Option* o = optionNamed(r.argv[i]);
        if (!o || !o->value || i + 1 >= r.argc) continue;
        const char* value = r.argv[++i];
        if (std::strcmp(o->name, "--language") == 0 && languageOfWord(value) >= 0) language = languageOfWord(value);
        if (std::strcmp(o->name, "--save-dir") == 0) saveDir = value;
    }
    if (language < 0) language = startFailureRememberedLanguage(saveDir);
    return language < 0 ? LanguageGerman : language;
}

// The program's own name without its folder (Windows gives it with backslashes).
const char* fileNameOf(const char* argv0) {
    const char* slash = std::strrchr(argv0, '/');
    const char* backslash = std::strrchr(argv0, '\\');
    if (backslash && (!slash || backslash > slash)) slash = backslash;
    return slash ? slash + 1 : argv0;
}

}  // namespace

int programReadCommandLine(int argc, char** argv, const char* version, const char* buildData, ProgramRun* run) {
    const char* program = fileNameOf(argc > 0 ? argv[0] : "poker");
    setProgramName(run->options.programName ? run->options.programName : program);
    Reading r = {argc, argv, run, program, version, run->options.dataDir, false};
    for (int i = 1; i < argc && !r.done; ++i) {
        const char* a = argv[i];
        const Option* o = optionNamed(a);
        if (!o) optionError(r, a, std::string("unknown option ") + a + " (--help lists the options)");
        if (o->value && i + 1 >= argc) optionError(r, a, std::string(a) + " wants a value (--help lists the options)");
        o->take(r, a, o->value ? argv[++i] : nullptr);
    }
    if (r.done) return 0;
    // --data DIR first, then the program's own data folder: beside the program (installed or in its
    // build), else the build's own; the current folder comes last.
    setDataFolder(r.dataDir);
    if (run->options.dataBesideProgram) addDataFolder(locateDataFolder(buildData).c_str());
    run->options.dataDir = getDataFolder();
    return -1;
}

void programStartRecording(const ProgramRun& run) {
    if (run.record) recordStart(run.record, nullptr);
    else if (run.options.backend != BackendHeadless) recordSession();
    if (run.trace) recordTraceStart(run.trace);
}
