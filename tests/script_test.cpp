// Input scripts of headless runs: the reader, the mismatch rule, the end of the script, replaying a run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "media/hotspots.h"
#include "media/input.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/platform.h"

namespace {

// Checks input scripts on two levels. The Script tests load script text into the platform's
// process-wide state and use it up through the same calls the game makes (waitClick, keyRead,
// keyWaiting), so the fixture resets that state before each test. Where a call is meant to end the
// process, a death test runs it in a child and looks at its status and stderr. The ScriptProgram
// tests start the built program through runProgram in a temporary folder and judge its exit
// status, messages and, for one test, the picture it wrote. A bad or mismatched script gives
// status 2, a bad data file 1, a run to the script's end 0.
class Script : public ::testing::Test {
protected:
    void SetUp() override { platformReset(); }
};

// Writes a file into the test's own folder (each test runs in a fresh one, tests/test_folders.cpp).
std::string writeTemp(const char* name, const std::string& text) {
    // The name stays relative, so error messages that begin with the path can be compared with
    // plain names such as "bad.txt:3:". A failed open is not reported here: the path comes back
    // all the same and the caller's load then fails.
    const std::string path = name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    return path;
}

// Given to platformOnEnd. It leaves with status 0, which lets a death test tell a used-up script
// from a mismatch, which ends with 2.
void endOfScript() { platformExit(0); }

}  // namespace

TEST_F(Script, ReadsEveryKindOfEvent) {
    // Eight events: three clicks, three keys, one text and one shot. The seed, the blank line and
    // the comments do not count, and neither leading blanks nor a comment after an event disturb
    // the reading.
    const char* text =
        "# a run through the name entry\n"
        "seed 4711\n"
        "\n"
        "click 10 20\n"
        "  click 319 199 right   # the corner\n"
        "click 0 0 both\n"
        "key Enter\n"
        "key delete\n"
        "key q\n"
        "text AB\n"
        "shot start.png\n";
    std::string error;
    ASSERT_TRUE(scriptLoad(text, "run.txt", &error)) << error;
    EXPECT_TRUE(scriptLoaded());
    // The seed reaches the game as the time of day, so code that seeds its generator from the
    // clock gets the script's number.
    EXPECT_EQ(clockTimeOfDay(), 4711u);
    EXPECT_EQ(scriptEventsTotal(), 8);

    // The result tells the button: 1 for left, 2 for right, 3 for both. A click without a button
    // word is a left one.
    EXPECT_EQ(waitClick(ClickAnywhere), 1);
    EXPECT_EQ(mouseX, 10);
    EXPECT_EQ(mouseY, 20);
    EXPECT_EQ(waitClick(ClickAnywhere), 2);
    EXPECT_EQ(mouseX, 319);
    EXPECT_EQ(mouseY, 199);
    EXPECT_EQ(waitClick(ClickAnywhere), 3);
    // Six reads use up four events. Delete arrives as two reads, 0 and then 0x53, while "text AB"
    // is one event that gives two characters. With the three clicks before them that makes the 7
    // events used below.
    const int keys[] = {13, 0, 0x53, 'q', 'A', 'B'};
    for (int k : keys) EXPECT_EQ(keyRead(), k);
    EXPECT_EQ(scriptEventsUsed(), 7);
    EXPECT_EQ(scriptPending(), 1);  // the shot waits for the next wait
}

TEST_F(Script, MalformedLinesAreRefusedWithTheirLineNumber) {
    struct Case { const char* text; const char* where; };
    const Case cases[] = {
        {"", "s.txt:1:"},
        {"click 1 2\n", "s.txt:1: the script must begin with 'seed N'"},
        {"seed\n", "s.txt:1:"},
        {"seed -1\n", "s.txt:1:"},
        {"seed 4294967296\n", "s.txt:1:"},
        {"seed 1\nclick 10\n", "s.txt:2:"},
        {"seed 1\n\n# note\nclick 320 0\n", "s.txt:4: click: X must be 0..319"},
        {"seed 1\nclick 0 200\n", "s.txt:2: click: Y must be 0..199"},
        {"seed 1\nclick 1 2 upper\n", "s.txt:2: click: the button"},
        {"seed 1\nclick 1x 2\n", "s.txt:2:"},
        {"seed 1\nkey\n", "s.txt:2: expected 'key NAME'"},
        {"seed 1\nkey Ctrl\n", "s.txt:2: key: 'Ctrl'"},
        {"seed 1\ntext two words\n", "s.txt:2: expected 'text WORD'"},
        {"seed 1\nshot\n", "s.txt:2: expected 'shot FILE.png'"},
        {"seed 1\njump 3 4\n", "s.txt:2: unknown event 'jump'"},
        {"seed 1\nclick 1 1\nseed 2\n", "s.txt:3: 'seed' only as the first line"},
        {"seed 1\nlanguage fr\n", "s.txt:2: expected 'language de' or 'language en'"},
        {"seed 1\nlanguage\n", "s.txt:2: expected 'language de' or 'language en'"},
        {"seed 1\nclick 1 1\nlanguage en\n", "s.txt:3: 'language' comes right after the seed"},
        {"seed 1\nlanguage en\nlanguage de\n", "s.txt:3: 'language' comes once"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(scriptLoad(c.text, "s.txt", &error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the error begins with the expected text.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.text << " gave: " << error;
    }
    EXPECT_FALSE(scriptLoaded());  // a refused script leaves nothing behind
}

TEST_F(Script, ScriptFilesThatAreNoScriptsAreRefusedByName) {
    // A folder, an endless device and a file past the size limit are refused with their reason;
    // none of them is read without bound.
    const std::string big = writeTemp("big.txt", "seed 1\n" + std::string(ScriptMaxBytes, ' '));
    // "seed 1\n" is 7 bytes, so this file ends one byte below the limit, while the one above is 7
    // bytes over it. The '#' filler is a single long comment, which leaves a valid script.
    const std::string fits = writeTemp("fits.txt", "seed 1\n" + std::string(ScriptMaxBytes - 8, '#'));
    struct Case { std::string path; const char* why; };
    // A device such as /dev/zero never reaches an end and has no useful size to ask for
    // beforehand, so only a limit on the bytes actually read can refuse it.
    const Case cases[] = {
        {testing::TempDir(), "is a folder, not a script"},
        {"/dev/zero", "the script is larger than 16777216 bytes"},
        {big, "the script is larger than 16777216 bytes"},
        {testing::TempDir() + "no-such-script.txt", "cannot open the script"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(scriptLoadFile(c.path.c_str(), &error)) << c.path;
        EXPECT_EQ(error.rfind(c.path + ": " + c.why, 0), 0u) << error.substr(0, 200);
    }
    std::string error;
    EXPECT_TRUE(scriptLoadFile(fits.c_str(), &error)) << error.substr(0, 200);
    std::remove(big.c_str());
    std::remove(fits.c_str());
}

TEST_F(Script, MalformedScriptStopsBeforeTheGameStarts) {
    const std::string path = writeTemp("bad.txt", "seed 1\nclick 1 2\nkey F13\n");
    PlatformOptions options;
    options.script = path.c_str();
    // The call runs in a child process, so its exit leaves this test running for the second case.
    // The last argument is a regular expression searched for in the child's stderr.
    EXPECT_EXIT(platformStart(options), ::testing::ExitedWithCode(2), "bad.txt:3: key: 'F13'");
    options.script = "/nonexistent/script.txt";
    EXPECT_EXIT(platformStart(options), ::testing::ExitedWithCode(2), "cannot open the script");
}

TEST_F(Script, MismatchNamesTheLineAndCountsTheEventsUsed) {
    std::string error;
    ASSERT_TRUE(scriptLoad("seed 1\nclick 5 5\nkey a\nclick 6 6\n", "m.txt", &error)) << error;
    waitClick(ClickAnywhere);
    EXPECT_EXIT(waitClick(ClickAnywhere), ::testing::ExitedWithCode(2), "m.txt:3: the game waits for a click, but the script gives a key");
    EXPECT_EXIT(waitClick(ClickAnywhere), ::testing::ExitedWithCode(2), "script: 1 of 3 events used");
}

TEST_F(Script, UsedUpScriptEndsThroughTheEndHandler) {
    std::string error;
    ASSERT_TRUE(scriptLoad("seed 1\nclick 5 5\ntext HI\n", "u.txt", &error)) << error;
    platformOnEnd(endOfScript);
    waitClick(ClickAnywhere);
    EXPECT_EQ(keyRead(), 'H');
    EXPECT_EQ(keyRead(), 'I');
    // Asking whether a key waits is enough to end the run once nothing is left. The two letters of
    // "text HI" were one event, so the count is 2 of 2.
    EXPECT_EXIT(keyWaiting(), ::testing::ExitedWithCode(0), "script: 2 of 2 events used");
}

TEST_F(Script, SameSeedAndScriptGiveTheSameRun) {
    const char* text = "seed 99\nclick 1 2\nclick 3 4 right\ntext XY\nclick 5 6\n";
    std::vector<int> runs[2];
    for (auto& run : runs) {
        // Without a reset the second run would go on from the first one's clock and generator, and
        // the comparison below would fail.
        platformReset();
        std::string error;
        ASSERT_TRUE(scriptLoad(text, "r.txt", &error)) << error;
        randomSeed(clockTimeOfDay());
        for (int i = 0; i < 2; ++i) {
            run.push_back(waitClick(ClickAnywhere) * 1000 + mouseX * 10 + randomBelow(10));
            // The length of the pause is drawn as well, so the sequence of random numbers also
            // steers how the run spends its time.
            pause(randomBelow(100));
        }
        run.push_back(keyRead());
        run.push_back(keyRead());
        run.push_back(waitClick(ClickAnywhere) + randomNext());
        // The clock has to agree to the millisecond, so headless time must not depend on how fast
        // the machine runs.
        run.push_back(static_cast<int>(clockMs()));
    }
    EXPECT_EQ(runs[0], runs[1]);
}

namespace {

// Runs the built program on a script in a fresh folder; returns its exit status and stderr. With
// a damage command, the program reads a copy of the artwork folder changed by that shell command.
int runProgram(const std::string& script, std::string* err, std::string* shot = nullptr,
               const char* damage = nullptr) {
    // mkdtemp writes the folder's real name over the X's, so this has to be a writable array. The
    // missing-file test expects this prefix in the program's messages.
    char pattern[] = "/tmp/poker-platform-XXXXXX";
    if (!mkdtemp(pattern)) return -1;
    const std::string folder = pattern;
    {
        FILE* f = std::fopen((folder + "/s.txt").c_str(), "wb");
        if (!f) return -1;
        std::fwrite(script.data(), 1, script.size(), f);
        std::fclose(f);
    }
    // With damage, the program is copied with a damaged copy of its data beside it (bin/data): its
    // own data folder, where a file it lacks is not found elsewhere but in the current folder.
    const std::string copy = damage ? std::string("mkdir bin && cp '" POKER_BINARY "' bin/poker && cp -r '" POKER_DATA_DIR
                                                  "' bin/data && (cd bin/data && ") + damage + ") && "
                                    : "";
    // The damage runs in a subshell inside bin/data, so the program still starts in the temporary
    // folder, where s.txt lies. The redirections belong to the last command only: if a copy or
    // damage step fails, the chain stops, no err.txt is made and the caller gets an empty text
    // with a failing status.
    const std::string command = "cd '" + folder + "' && " + copy +
                                (damage ? std::string("bin/poker --headless s.txt")
                                        : std::string("'" POKER_BINARY "' --headless s.txt --data '" POKER_DATA_DIR "'")) +
                                " >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    err->clear();
    if (FILE* f = std::fopen((folder + "/err.txt").c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) err->append(buf, n);
        std::fclose(f);
    }
    if (shot) {
        // The picture is looked for under the fixed name a.png, so the script must contain "shot
        // a.png". When none was written, the caller gets an empty string, not an old one.
        shot->clear();
        if (FILE* f = std::fopen((folder + "/a.png").c_str(), "rb")) {
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) shot->append(buf, n);
            std::fclose(f);
        }
    }
    // The folder may go only now, after the messages and the picture have been read from it.
    std::system(("rm -rf '" + folder + "'").c_str());
    // system() returns a wait status, not the exit code itself. Exit codes are 0 to 255, so -1
    // cannot be mistaken for one; the failed preparations above return it too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(ScriptProgram, MalformedScriptEndsTheProgramBeforeTheGame) {
    std::string err;
    // The bad click stands after a valid text line, yet nothing is played: the whole script is
    // read before the game starts.
    EXPECT_EQ(runProgram("seed 5\ntext ANNA\nclick 400 10\n", &err), 2);
    EXPECT_NE(err.find("s.txt:3: click: X must be 0..319"), std::string::npos) << err;
    EXPECT_EQ(err.find("events used"), std::string::npos) << err;  // the game never ran
}

TEST(ScriptProgram, ClickDuringTheNameEntryStopsTheRunAtItsLine) {
    std::string err;
    // The first click ends the title; then the name is typed.
    EXPECT_EQ(runProgram("seed 5\nclick 160 100\n# the name first\ntext AN\nclick 10 10\nkey Enter\n", &err), 2);
    EXPECT_NE(err.find("s.txt:5: the game waits for a key, but the script gives a click"), std::string::npos) << err;
    // The title click and the text were used; the refused click and the Enter after it were not.
    // The comment line is no event, though it counts for the line number 5.
    EXPECT_NE(err.find("script: 2 of 4 events used"), std::string::npos) << err;
}

TEST(ScriptProgram, SameScriptGivesTheSamePictureBitForBit) {
    // A new career: the simulated hands draw from the seeded generator before the lobby shows.
    const std::string script = "seed 777\nclick 160 100\ntext EVA\nkey Enter\nclick 160 160\nshot a.png\nclick 250 185\n";
    std::string err1, err2, shot1, shot2;
    EXPECT_EQ(runProgram(script, &err1, &shot1), 0) << err1;
    EXPECT_EQ(runProgram(script, &err2, &shot2), 0) << err2;
    // Two runs that wrote no picture would give two equal empty strings, so the size is checked
    // before the comparison means anything.
    ASSERT_GT(shot1.size(), 1000u);
    // Compared inside EXPECT_TRUE, so a difference does not print two binary files into the log.
    EXPECT_TRUE(shot1 == shot2);
}

TEST(ScriptProgram, AMissingOrDamagedDataFileEndsTheStartWithItsNameAndWhereItWasLookedFor) {
    struct Case { const char* damage; const char* said; };
    // The cut files are one byte short of what their loader needs, such as 895 of 896. They go
    // through a second file x because the shell empties a redirection's target before head could
    // read it. A folder in a file's place counts as missing.
    const Case cases[] = {
        {"rm POK95.RPK", "the data file POK95.RPK is missing (looked for in /tmp/poker-platform-"},
        {"mv POK95.RPK ../..", ""},  // the program's own folder lacks it, the current folder has it
        {"rm C_Z88.FNT", "the data file C_Z88.FNT is missing"},
        {": >POK3.RPK", "/bin/data/POK3.RPK is empty"},
        {"head -c 895 POK2.RPK >x && mv x POK2.RPK", "data/POK2.RPK is damaged: 895 bytes, at least 896 expected"},
        {"head -c 2047 C_Z88.FNT >x && mv x C_Z88.FNT", "data/C_Z88.FNT is damaged: 2047 bytes, at least 2048 expected"},
        {"head -c 63999 POK73.PIC >x && mv x POK73.PIC", "data/POK73.PIC is damaged: 63999 bytes, at least 64000"},
        {"head -c 5 J3R12.PEM >x && mv x J3R12.PEM", "data/J3R12.PEM is damaged: 5 bytes, at least 6 expected"},
        {"rm 2KPH.PEM && mkdir 2KPH.PEM", "the data file 2KPH.PEM is missing"},
    };
    for (const Case& c : cases) {
        std::string err;
        if (!*c.said) {
            // "../.." seen from bin/data is the temporary folder the program is started in, so a
            // file moved there is still found, as the last place searched.
            EXPECT_EQ(runProgram("seed 1\nclick 160 100\n", &err, nullptr, c.damage), 0) << c.damage << ": " << err;
            continue;
        }
        EXPECT_EQ(runProgram("seed 1\nclick 160 100\n", &err, nullptr, c.damage), 1) << c.damage;
        EXPECT_NE(err.find(c.said), std::string::npos) << c.damage << ": " << err;
        // Only a missing file is reported with the places searched; a damaged or empty one is
        // named by its path.
        if (std::string(c.said).find("missing") != std::string::npos) {
            // the program's own data folder first, the current folder last
            EXPECT_NE(err.find("/bin/data, the current folder /tmp/poker-platform-"), std::string::npos) << err;
        }
    }
    // A picture that is whole enough to load starts the game, whatever its pixels.
    std::string err;
    // 896 bytes is exactly the least the 895-byte row was refused for, so the limit is checked
    // from both sides.
    EXPECT_EQ(runProgram("seed 1\nclick 160 100\n", &err, nullptr, "head -c 896 POK2.RPK >x && mv x POK2.RPK"), 0) << err;
}
