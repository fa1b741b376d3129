// Watching a recording in the window: its inputs come at the recorded pace until the player takes over.
#include "platform/services/replay.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_queue.h"
#include "platform/os/os.h"
#include "platform/platform.h"

namespace {

// However long the player took, the viewer waits at most this long for an input; without a
// recorded time an input comes after the second constant.
constexpr uint32_t MaxWaitMs = 3000;
constexpr uint32_t UnrecordedWaitMs = 500;

bool running = false;
bool stopWanted = false;
bool playOnWanted = false;
bool waiting = false;     // the game waits for the next input since waitStart
uint32_t waitStart = 0;
uint32_t lastInputAt = 0;  // when the last input was given
void (*forget)() = nullptr;
void (*pointAt)(int column, int row) = nullptr;
std::string folder;

void handOver(const std::string& why) {
    running = false;
    platformInputFromScript(false);
    headlessOnPace(nullptr);
    headlessSetScript(false, 0, "");
    headlessClearQueue();
    if (forget) forget();
    std::fprintf(stderr, "poker: %s; the game is yours from here\n", why.c_str());
}

bool pace(const int* waitMs) {
    if (!running) return false;
    if (!waitMs) {
        handOver("the replay is over");
        return false;
    }
    if (stopWanted) {
        handOver("the replay stopped after line " + std::to_string(headlessEventLine()));
        return false;
    }
    const uint32_t now = clockMs();
    if (!waiting) {
        waiting = true;
        waitStart = now;
    }
    // The recorded time counts from the input before, as it did for the player; the game's own
    // animations since then are part of it.
    const uint32_t wait = *waitMs < 0 ? UnrecordedWaitMs : static_cast<uint32_t>(*waitMs);
    if (!playOnWanted && now - lastInputAt < wait && now - waitStart < MaxWaitMs) return false;
    playOnWanted = false;
    waiting = false;
    lastInputAt = now;
    int column = 0, row = 0;
    if (pointAt && headlessNextClick(&column, &row)) pointAt(column, row);  // the viewer sees where
    return true;
}

}  // namespace

const char* replayFolder(const char* recording) {
    // A recording that cannot be read leaves no empty folder behind.
    if (FILE* f = std::fopen(recording, "rb")) {
        std::fclose(f);
    } else {
        std::fprintf(stderr, "poker: %s: the recording cannot be read\n", recording);
        return nullptr;
    }
    folder = osMakeTempFolder("poker-replay");
    if (folder.empty()) {
        std::fprintf(stderr, "poker: no folder for the replay\n");
        return nullptr;
    }
    std::fprintf(stderr, "poker: the replay plays in %s (its saves and its own recording stay there)\n", folder.c_str());
    return folder.c_str();
}

bool replayStart(const char* path, void (*forgetLive)(), void (*showClick)(int column, int row)) {
    std::string error;
    if (!headlessLoadScriptFile(path, &error) || !headlessWriteScriptFiles(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    // The screens the recording was played with: a recording without a language line is German,
    // whatever the window remembers for its own games.
    platformSetLanguage(headlessScriptLanguage() >= 0 ? headlessScriptLanguage() : LanguageGerman);
    forget = forgetLive;
    pointAt = showClick;
    running = true;
    stopWanted = playOnWanted = waiting = false;
    lastInputAt = clockMs();
    headlessOnPace(pace);
    platformInputFromScript(true);
    std::fprintf(stderr, "poker: replaying %s: Space gives the next input at once, Escape stops and leaves you the game\n",
                 path);
    return true;
}

bool replayRunning() { return running; }
// The recording's queue is read by the script reader of the headless backend.
const PlatformBackend* replayInput() { return &HeadlessBackend; }
void replayPlayOn() { playOnWanted = true; }
void replayStop() { stopWanted = true; }
