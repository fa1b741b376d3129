// Watching a recording in the window: its inputs come at the recorded pace until the player takes over.
#include "platform/live/replay.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/live/live.h"
#include "platform/live/script_input.h"
#include "platform/os/os.h"
#include "platform/platform.h"
#include "platform/services/messages.h"
#include "platform/services/record.h"
#include "platform/services/script.h"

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
    std::string folder;
};

ReplayState replay;

void handOver(const std::string& why) {
    replay.running = false;
    liveTakeScript(nullptr);
    scriptUnload();
    recordScriptLine(0);
    liveForgetInput();
    tell(why + "; the game is yours from here");
}

bool recordingDue(const ScriptEvent* next) {
    if (!replay.running) return false;
    if (!next) {
        handOver("the replay is over");
        return false;
    }
    if (replay.stopWanted) {
        handOver("the replay stopped after line " + std::to_string(scriptEventLine()));
        return false;
    }
    const uint32_t now = liveClockMs();
    if (!replay.waiting) {
        replay.waiting = true;
        replay.waitStart = now;
    }
    // A key with its looks counted is paced by them: each look is the entry's 5 ms pause. The
    // end of a session closed while the game waited comes after the wait of an unrecorded input.
    const int waitMs = next->kind == EventEnd ? -1 : next->idleGiven ? 0 : next->waitMs;
    // The recorded time counts from the input before, as it did for the player; the game's own
    // animations since then are part of it.
    const uint32_t wait = waitMs < 0 ? UnrecordedWaitMs : static_cast<uint32_t>(waitMs);
    if (!replay.playOnWanted && now - replay.lastInputAt < wait && now - replay.waitStart < MaxWaitMs) return false;
    replay.playOnWanted = false;
    replay.waiting = false;
    replay.lastInputAt = now;
    if (next->kind == EventClick) livePointAt(next->column, next->row);  // the viewer sees where
    return true;
}

// A replay in the window shows the screens: a recording's shot lines write no file.
const ScriptFeed ReplayFeed = {recordingDue, nullptr, nullptr};

void feedFromRecording(int want) { scriptFeedWait(ReplayFeed, want); }
void recordingStepped() { scriptFeedStep(ReplayFeed); }

// The player's keys while replaying: Space gives the next input at once, Escape stops.
void viewerKey(int code) {
    if (code == ' ') replay.playOnWanted = true;
    if (code == 27) replay.stopWanted = true;
}

const LiveScript ReplayScript = {feedFromRecording, recordingStepped, viewerKey, scriptSeed};

}  // namespace

const char* replayFolder(const char* recording) {
    // A recording that cannot be read leaves no empty folder behind.
    if (FILE* f = std::fopen(recording, "rb")) {
        std::fclose(f);
    } else {
        tell(std::string(recording) + ": the recording cannot be read");
        return nullptr;
    }
    std::string why;
    replay.folder = osMakeTempFolder("poker-replay", &why);
    if (replay.folder.empty()) {
        tell(why);
        tell("no folder for the replay");
        return nullptr;
    }
    tell("the replay plays in " + replay.folder + " (its saves and its own recording stay there)");
    return replay.folder.c_str();
}

bool replayStart(const char* path) {
    std::string error;
    if (!scriptLoadFile(path, &error) || !scriptWriteFiles(&error)) {
        tell(error);
        return false;
    }
    scriptMarkSteps(liveSteps());
    recordScriptLine(0);
    // The screens the recording was played with: a recording without a language line is German,
    // whatever the window remembers for its own games.
    platformSetLanguage(scriptLanguage() >= 0 ? scriptLanguage() : LanguageGerman);
    replay.running = true;
    replay.stopWanted = replay.playOnWanted = replay.waiting = false;
    replay.lastInputAt = liveClockMs();
    liveForgetInput();
    liveTakeScript(&ReplayScript);
    tell(std::string("replaying ") + path + ": Space gives the next input at once, Escape stops and leaves you the game");
    return true;
}

void replayReset() { replay = ReplayState{}; }

bool replayRunning() { return replay.running; }
