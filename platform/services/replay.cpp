// Watching a recording in the window: its inputs come at the recorded pace until the player takes over.
#include "platform/services/replay.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_queue.h"
#include "platform/os/os.h"
#include "platform/services/messages.h"
#include "platform/platform.h"

namespace {

// However long the player took, the viewer waits at most this long for an input; without a
// recorded time an input comes after the second constant.
constexpr uint32_t MaxWaitMs = 3000;
constexpr uint32_t UnrecordedWaitMs = 500;

// Everything the replay keeps, in one record: replayReset begins afresh.
struct ReplayState {
    bool running = false;
    bool stopWanted = false;
    bool playOnWanted = false;
    bool waiting = false;      // the game waits for the next input since waitStart
    uint32_t waitStart = 0;
    uint32_t lastInputAt = 0;  // when the last input was given
    void (*forget)() = nullptr;
    void (*pointAt)(int column, int row) = nullptr;
    std::string folder;
};

ReplayState replay;

void handOver(const std::string& why) {
    replay.running = false;
    platformInputFromScript(false);
    headlessOnPace(nullptr);
    headlessSetScript(false, 0, "");
    headlessClearQueue();
    if (replay.forget) replay.forget();
    tell(why + "; the game is yours from here");
}

bool pace(const int* waitMs) {
    if (!replay.running) return false;
    if (!waitMs) {
        handOver("the replay is over");
        return false;
    }
    if (replay.stopWanted) {
        handOver("the replay stopped after line " + std::to_string(headlessEventLine()));
        return false;
    }
    const uint32_t now = clockMs();
    if (!replay.waiting) {
        replay.waiting = true;
        replay.waitStart = now;
    }
    // The recorded time counts from the input before, as it did for the player; the game's own
    // animations since then are part of it.
    const uint32_t wait = *waitMs < 0 ? UnrecordedWaitMs : static_cast<uint32_t>(*waitMs);
    if (!replay.playOnWanted && now - replay.lastInputAt < wait && now - replay.waitStart < MaxWaitMs) return false;
    replay.playOnWanted = false;
    replay.waiting = false;
    replay.lastInputAt = now;
    int column = 0, row = 0;
    if (replay.pointAt && headlessNextClick(&column, &row)) replay.pointAt(column, row);  // the viewer sees where
    return true;
}

}  // namespace

const char* replayFolder(const char* recording) {
    // A recording that cannot be read leaves no empty folder behind.
    if (FILE* f = std::fopen(recording, "rb")) {
        std::fclose(f);
    } else {
        tell(std::string(recording) + ": the recording cannot be read");
        return nullptr;
    }
    replay.folder = osMakeTempFolder("poker-replay");
    if (replay.folder.empty()) {
        tell("no folder for the replay");
        return nullptr;
    }
    tell("the replay plays in " + replay.folder + " (its saves and its own recording stay there)");
    return replay.folder.c_str();
}

bool replayStart(const char* path, void (*forgetLive)(), void (*showClick)(int column, int row)) {
    std::string error;
    if (!headlessLoadScriptFile(path, &error) || !headlessWriteScriptFiles(&error)) {
        tell(error);
        return false;
    }
    // The screens the recording was played with: a recording without a language line is German,
    // whatever the window remembers for its own games.
    platformSetLanguage(headlessScriptLanguage() >= 0 ? headlessScriptLanguage() : LanguageGerman);
    replay.forget = forgetLive;
    replay.pointAt = showClick;
    replay.running = true;
    replay.stopWanted = replay.playOnWanted = replay.waiting = false;
    replay.lastInputAt = clockMs();
    headlessOnPace(pace);
    platformInputFromScript(true);
    tell(std::string("replaying ") + path + ": Space gives the next input at once, Escape stops and leaves you the game");
    return true;
}

void replayReset() { replay = ReplayState{}; }

bool replayRunning() { return replay.running; }
// The recording's queue is read by the script reader of the headless backend.
const PlatformBackend* replayInput() { return &HeadlessBackend; }
void replayPlayOn() { replay.playOnWanted = true; }
void replayStop() { replay.stopWanted = true; }
