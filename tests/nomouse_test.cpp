// A headless session played by keys alone (not one click line): the same career file and save as the same session by clicks.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "game/frame.h"
#include "platform/headless/headless.h"
#include "platform/live/live.h"
#include "platform/platform.h"
#include "platform/services/record.h"
#include "nomouse_player.h"
#include "nomouse_session.h"
#include "program_run.h"

namespace {

using namespace nomouse;

// The keys as a script gives them, each written down as the script's line it is.
FILE* keyLog = nullptr;

void log(const char* line) {
    std::fputs(line, keyLog);
    std::fputc('\n', keyLog);
    std::fflush(keyLog);
}

void pressKey(int p, int letter) {
    switch (p) {
    case PressUp: headlessQueueExtendedKey(0x48), log("key Up"); break;
    case PressDown: headlessQueueExtendedKey(0x50), log("key Down"); break;
    case PressLeft: headlessQueueExtendedKey(0x4B), log("key Left"); break;
    case PressRight: headlessQueueExtendedKey(0x4D), log("key Right"); break;
    case PressTab: headlessQueueKey(9), log("key Tab"); break;
    case PressShiftTab: headlessQueueExtendedKey(0x0F), log("key Shift+Tab"); break;
    case PressLeftClick:
        // Enter and Space take turns.
        if (player.taken % 2) headlessQueueKey(13), log("key Enter");
        else headlessQueueKey(' '), log("key Space");
        break;
    case PressRightClick: headlessQueueKey(8), log("key Backspace"); break;
    case PressLetter: {
        headlessQueueKey(letter);
        const std::string line = letter == 13 ? "key Enter" : std::string("key ") + static_cast<char>(letter);
        log(line.c_str());
        break;
    }
    default: break;
    }
}

// At every wait of the game: the next line; a name to type follows its click at once, as
// the headless queue keeps it for the text entry (the window's keys would go with the title).
void playHeadless() {
    playNext();
    while (player.next < player.lines.size() && player.lines[player.next].kind != Line::Click && player.next > 0)
        typeLine(player.lines[player.next++]);
}

}  // namespace

TEST(WithoutMouse, AHeadlessSessionByKeysAloneLeavesTheCareerAndTheSaveOfTheSameSessionByClicks) {
    ProgramFolder clicks;
    ASSERT_NO_FATAL_FAILURE(playedByClicks(&clicks));

    // The player at the keys writes down what it presses: the key script.
    ProgramFolder keys;
    ASSERT_TRUE(keys.make("poker-keys"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (chdir(keys.folder.c_str()) != 0) _exit(10);
        keyLog = std::fopen("pressed.txt", "w");
        if (!keyLog) _exit(11);
        std::fputs("seed 7\n", keyLog);
        player = Player{};
        player.press = pressKey;
        player.lines = linesOfScript(noMouseSession());
        PlatformOptions options;
        options.dataDir = POKER_DATA_DIR;
        platformOnEnd(exitGame);
        if (!platformStart(options)) _exit(12);
        headlessSetTimeOfDay(7);
        if (!recordStart("session.txt", nullptr)) _exit(14);  // it counts the inputs the game took
        liveTestHooks(playHeadless, false, 0);
        runGame();
        _exit(13);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const std::string script = keys.read("pressed.txt");
    EXPECT_EQ(script.find("click"), std::string::npos);
    EXPECT_NE(script.find("key Down"), std::string::npos);
    EXPECT_NE(script.find("key Tab"), std::string::npos);

    // That script played as any headless script: the same files as by clicks.
    ProgramFolder replay;
    ASSERT_TRUE(replay.make("poker-keys-replay"));
    replay.write("keys.txt", script);
    ASSERT_EQ(replay.run("--headless keys.txt"), 0) << replay.err << script;
    EXPECT_TRUE(replay.read("POKER.BRV") == clicks.read("POKER.BRV")) << "the career file differs";
    EXPECT_TRUE(replay.read("ANNA.PGA") == clicks.read("ANNA.PGA")) << "the save differs:\n" << replay.err << script;
    EXPECT_NE(replay.err.find("events used"), std::string::npos);
}
