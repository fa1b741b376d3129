// Session recordings: what a run records, and that the recording replays it bit for bit in an empty folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/services/base64.h"
#include "platform/services/messages.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/platform.h"
#include "platform/services/record.h"
#include "child_run.h"
#include "program_run.h"
#include "scratch_folder.h"
#include "session_script.h"

namespace {

// A trace without the script lines of its events: a run and the replay of its recording take
// the same events from different lines.
std::string withoutLines(const std::string& trace) {
    std::string out;
    for (const std::string& line : linesOf(trace)) {
        const size_t at = line.find(" line ");
        const size_t screen = line.find(" screen ");
        out += (at != std::string::npos && screen != std::string::npos ? line.substr(0, at) + line.substr(screen) : line) + "\n";
    }
    return out;
}

int countLines(const std::string& text, const std::string& start) {
    int n = 0;
    for (const std::string& line : linesOf(text)) n += line.rfind(start, 0) == 0;
    return n;
}

const char* const Career = "POKER.BRV";
const char* const Save = "ANNA.PGA";

// One session played from a script with its recording and trace; the folder keeps them.
struct Recorded {
    ProgramFolder at;
    std::string recording, trace;
};

void playSession(Recorded* r, const std::string& script) {
    ASSERT_TRUE(r->at.make("poker-session"));
    r->at.write("session.txt", script);
    ASSERT_EQ(r->at.run("--headless session.txt --record rec.txt --trace run.trace"), 0) << r->at.err;
    r->recording = r->at.read("rec.txt");
    r->trace = r->at.read("run.trace");
}

// Replays a recording in an empty folder and checks that every screen and file comes out the same.
void expectSameReplay(const Recorded& r, const std::vector<std::string>& files) {
    ProgramFolder replay;
    ASSERT_TRUE(replay.make("poker-replay"));
    replay.write("rec.txt", r.recording);
    ASSERT_EQ(replay.run("--headless rec.txt --trace replay.trace"), 0) << replay.err;
    EXPECT_EQ(withoutLines(replay.read("replay.trace")), withoutLines(r.trace));
    for (const std::string& f : files) {
        ASSERT_TRUE(replay.has(f)) << f;
        EXPECT_EQ(replay.read(f), r.at.read(f)) << f;
    }
}

}  // namespace

TEST(Session, AWholeSessionReplaysFromItsRecordingInAnEmptyFolder) {
    Recorded r;
    playSession(&r, sessionScript());
    const std::vector<std::string> lines = linesOf(r.recording);
    ASSERT_GT(lines.size(), 150u);
    EXPECT_EQ(lines[0], "seed 7");
    // Every key the entries took, one event each; the clicks with the time before them.
    EXPECT_EQ(countLines(r.recording, "key "), 11);
    const int clicks = countLines(sessionScript(), "click ");
    EXPECT_EQ(countLines(r.recording, "click "), clicks);
    EXPECT_NE(r.recording.find("\nkey A            # +"), std::string::npos);
    // The career file and the save were written by the run itself: nothing to carry.
    EXPECT_EQ(countLines(r.recording, "file "), 0);
    ASSERT_EQ(r.at.read(Career).size(), 660u);
    ASSERT_EQ(r.at.read(Save).size(), 660u);
    // The trace saw the run through: every event and the files at the end.
    EXPECT_EQ(countLines(r.trace, "event "), clicks + 11);
    EXPECT_EQ(countLines(r.trace, "end screen "), 1);
    EXPECT_EQ(countLines(r.trace, "file "), 2);
    expectSameReplay(r, {Career, Save});
}

TEST(Session, FilesThatWereThereAndWereReadTravelInTheRecording) {
    Recorded first;
    playSession(&first, sessionScript());
    // The next run in the same folder continues the career, lists two saves and loads the second.
    Recorded r;
    ASSERT_TRUE(r.at.make("poker-session"));
    r.at.write(Career, first.at.read(Career));
    r.at.write(Save, first.at.read(Save));
    r.at.write("BERT.PGA", first.at.read(Career));
    r.at.write("NOTES.TXT", "not a save");
    r.at.write("session.txt",
               "seed 99\nclick 160 100\ntext ANNA\nkey Enter\n"
               "click 160 183       # the existing career\n"
               "click 250 185\nclick 40 160\nclick 60 46\nclick 30 130   # load the second save\n" +
                   sessionHand() + "click 60 185\n" + sessionHand());
    ASSERT_EQ(r.at.run("--headless session.txt --record rec.txt --trace run.trace"), 0) << r.at.err;
    r.recording = r.at.read("rec.txt");
    r.trace = r.at.read("run.trace");
    const std::vector<std::string> lines = linesOf(r.recording);
    ASSERT_GT(lines.size(), 5u);
    // At the top, after the seed and its note, in the order the run read them.
    EXPECT_EQ(lines[0], "seed 99");
    std::vector<uint8_t> bytes;
    const std::string career = first.at.read(Career);
    const std::string save = first.at.read(Save);
    EXPECT_EQ(lines[2], "file POKER.BRV " + base64Encode(reinterpret_cast<const uint8_t*>(career.data()), career.size()));
    EXPECT_EQ(lines[3], "file ANNA.PGA " + base64Encode(reinterpret_cast<const uint8_t*>(save.data()), save.size()));
    EXPECT_EQ(lines[4].rfind("file BERT.PGA ", 0), 0u);
    EXPECT_EQ(countLines(r.recording, "file "), 3);
    EXPECT_EQ(r.recording.find("NOTES"), std::string::npos);
    expectSameReplay(r, {Career, Save, "BERT.PGA"});
}

TEST(Session, ARecordingCutOffByAKillReplaysUpToItsLastEvent) {
    Recorded r;
    playSession(&r, sessionScript());
    // A kill leaves whole lines: cut right after the save's Enter.
    const size_t enter = r.recording.find("key Enter", r.recording.find("key N"));
    ASSERT_NE(enter, std::string::npos);
    const std::string cut = r.recording.substr(0, r.recording.find('\n', enter) + 1);
    const int events = countLines(cut, "click ") + countLines(cut, "key ");
    ProgramFolder replay;
    ASSERT_TRUE(replay.make("poker-replay"));
    replay.write("cut.txt", cut);
    ASSERT_EQ(replay.run("--headless cut.txt --trace cut.trace"), 0) << replay.err;
    EXPECT_NE(replay.err.find("script: " + std::to_string(events) + " of " + std::to_string(events) + " events used"),
              std::string::npos)
        << replay.err;
    // The same screens up to the cut, and the save the last events made.
    const std::vector<std::string> full = linesOf(withoutLines(r.trace));
    const std::vector<std::string> part = linesOf(withoutLines(replay.read("cut.trace")));
    ASSERT_GT(part.size(), static_cast<size_t>(events));
    for (int i = 0; i < events; ++i) EXPECT_EQ(part[static_cast<size_t>(i)], full[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(replay.read(Save), r.at.read(Save));

    // Cut inside the next line (a copy made while the game wrote it): that line is left out.
    const size_t next = r.recording.find('\n', cut.size()) ;
    ASSERT_NE(next, std::string::npos);
    const std::string midLine = cut + r.recording.substr(cut.size(), 9);  // "click 250" of "click 250 185 # ..."
    ProgramFolder again;
    ASSERT_TRUE(again.make("poker-replay"));
    again.write("cut.txt", midLine);
    ASSERT_EQ(again.run("--headless cut.txt"), 0) << again.err;
    EXPECT_NE(again.err.find("the recording ends inside this line; it is left out"), std::string::npos) << again.err;
    EXPECT_NE(again.err.find("script: " + std::to_string(events) + " of " + std::to_string(events) + " events used"),
              std::string::npos)
        << again.err;
}

TEST(Session, FileLinesCarryOnlySaveNamesRightAfterTheSeed) {
    platformReset();
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"seed 1\nfile A.PGA\n", "s.txt:2: expected 'file NAME BASE64'"},
        {"seed 1\nfile ../A.PGA QUJD\n", "s.txt:2: file: '../A.PGA' is not the name of a save"},
        {"seed 1\nfile /tmp/A.PGA QUJD\n", "s.txt:2: file: '/tmp/A.PGA' is not the name of a save"},
        {"seed 1\nfile ..%2FA.PGA QUJD\n", "s.txt:2: file: '..%2FA.PGA' is not the name of a save"},
        {"seed 1\nfile A%00.PGA QUJD\n", "s.txt:2: file: 'A%00.PGA' is not the name of a save"},
        {"seed 1\nfile run.sh QUJD\n", "s.txt:2: file: 'run.sh' is not the name of a save"},
        {"seed 1\nfile settings.cfg QUJD\n", "s.txt:2: file: 'settings.cfg' is not the name"},
        {"seed 1\nfile ABCDEFGHIJKLMNOPQ.PGA QUJD\n", "s.txt:2: file: 'ABCDEFGHIJKLMNOPQ.PGA' is not"},
        {"seed 1\nfile A.PGA QUJ\n", "s.txt:2: file: the contents are not base64"},
        {"seed 1\nfile A.PGA Q=JD\n", "s.txt:2: file: the contents are not base64"},
        {"seed 1\nfile A.PGA QUJD\nfile A.PGA QUJD\n", "s.txt:3: file: 'A.PGA' comes twice"},
        {"seed 1\nfile A%20B.PGA QUJD\nfile A%20B.PGA QUJD\n", "s.txt:3: file: 'A%20B.PGA' comes twice"},
        {"seed 1\nclick 1 1\nfile A.PGA QUJD\n", "s.txt:3: 'file' lines come right after the seed"},
        {"file A.PGA QUJD\nseed 1\n", "s.txt:1: the script must begin with 'seed N'"},
        {"seed 1\nuncarried A.PGA lost\n", "s.txt:2: uncarried: WHY is unreadable, too-many or too-large"},
        {"seed 1\nuncarried ../A.PGA unreadable\n", "s.txt:2: uncarried: '../A.PGA' is not the name"},
        {"seed 1\nclick 1 1\nuncarried A.PGA unreadable\n", "s.txt:3: 'uncarried' lines come right after"},
        {"seed 1\nend gone\n", "s.txt:2: end: WHY is closed, signal, quit or over"},
        {"seed 1\nend closed -1\n", "s.txt:2: end: STEPS is a number"},
        {"seed 1\nend closed 1 2\n", "s.txt:2: expected 'end WHY [STEPS]'"},
        {"seed 1\nend closed\nclick 1 1\n", "s.txt:3: nothing comes after the 'end' line"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(scriptLoad(c.text, "s.txt", &error)) << c.text;
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.text << " gave: " << error;
    }
    // Names as the folder holds them: both cases of a letter, a leading dot, any byte but '/'.
    std::string error;
    EXPECT_TRUE(scriptLoad("seed 1\nfile A.PGA QUJD\nfile a.pga QUJD\nfile .PGA -\n"
                                   "file %23%201%C3%84%1B%25.pga -\nuncarried B.PGA too-many\nend closed 3\n",
                                   "s.txt", &error))
        << error;
    EXPECT_EQ(scriptFileCount(), 4);
    // The end is queued, but it is no event of the counts.
    ASSERT_NE(scriptQueued(0), nullptr);
    EXPECT_EQ(scriptQueued(0)->kind, EventEnd);
    EXPECT_EQ(scriptQueued(0)->steps, 3);
    EXPECT_EQ(scriptPending(), 0);
    EXPECT_EQ(scriptEventsTotal(), 0);
}

TEST(Session, AFileNameOfAnyBytesGoesIntoItsLineAndComesBack) {
    for (int c = 1; c < 256; ++c) {
        const std::string name = "A" + std::string(1, static_cast<char>(c)) + ".PGA";
        const std::string line = scriptNameEncode(name);
        // One token of printable ASCII: no blank, no comment, no control character.
        for (char ch : line) {
            EXPECT_GT(static_cast<unsigned char>(ch), ' ') << c;
            EXPECT_LT(static_cast<unsigned char>(ch), 0x7F) << c;
            EXPECT_NE(ch, '#') << c;
        }
        std::string back;
        EXPECT_EQ(scriptNameDecode(line, &back), c != '/') << c;
        if (c != '/') {
            EXPECT_EQ(back, name) << c;
        }
    }
    EXPECT_EQ(scriptNameEncode("ANNA.PGA"), "ANNA.PGA");  // plain names as older recordings wrote them
    std::string back;
    EXPECT_TRUE(scriptNameDecode("50%.PGA", &back));  // a '%' of an older recording stays itself
    EXPECT_EQ(back, "50%.PGA");
}

TEST(Session, ACarriedFileHoldsAtMost64KiBExactly) {
    for (size_t n : {65535u, 65536u, 65537u, 65538u}) {
        std::vector<uint8_t> bytes(n, 0x5A);
        const std::string text = "seed 1\nfile A.PGA " + base64Encode(bytes.data(), bytes.size()) + "\n";
        std::string error;
        EXPECT_EQ(scriptLoad(text.c_str(), "s.txt", &error), n <= 65536) << n << ": " << error;
    }
    // More than a career file can be, but not without end: the line is not even decoded.
    std::string big(64 * 1024 / 3 * 4 + 8, 'A');
    std::string error;
    EXPECT_FALSE(scriptLoad(("seed 1\nfile A.PGA " + big + "\n").c_str(), "s.txt", &error));
}

TEST(Session, ShotsAreWrittenOnlyInsideTheRunsFolder) {
    platformReset();
    const char* const refused[] = {"/tmp/x.png", "../x.png", "../../x.png", "a/../../x.png", "a/..", "..", "shots/",
                                   "x\x1b.png"};
    for (const char* path : refused) {
        std::string error;
        EXPECT_FALSE(scriptLoad(("seed 1\nclick 1 1\nshot " + std::string(path) + "\n").c_str(), "s.txt", &error))
            << path;
        EXPECT_EQ(error.rfind("s.txt:3: shot: '", 0), 0u) << path << " gave: " << error;
    }
    for (const char* path : {"x.png", "shots/x.png", "./x.png", "a..b.png", "..x.png"}) {
        std::string error;
        EXPECT_TRUE(scriptLoad(("seed 1\nshot " + std::string(path) + "\n").c_str(), "s.txt", &error))
            << path << ": " << error;
    }
}

TEST(Session, FilesAreWrittenBeforeTheStartButNeverOverAnotherFile) {
    platformReset();
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.enter("poker_files"));
    std::string error;
    ASSERT_TRUE(scriptLoad("seed 1\nfile A.PGA QUJD\nfile POKER.BRV -\nclick 1 1\n", "s.txt", &error)) << error;
    EXPECT_EQ(scriptFileCount(), 2);
    ASSERT_TRUE(scriptWriteFiles(&error)) << error;
    const std::vector<uint8_t> abc = {'A', 'B', 'C'};
    EXPECT_EQ(readFile("A.PGA"), abc);
    EXPECT_TRUE(readFile("POKER.BRV").empty());
    EXPECT_EQ(fileLength("POKER.BRV", false), 0);
    // The same contents again: nothing to do. Other contents: refused, the file kept.
    EXPECT_TRUE(scriptWriteFiles(&error)) << error;
    ASSERT_TRUE(scriptLoad("seed 1\nfile A.PGA QUJE\n", "t.txt", &error)) << error;
    EXPECT_FALSE(scriptWriteFiles(&error));
    EXPECT_EQ(error, "t.txt:2: A.PGA is already here with other contents; replay in an empty folder");
    EXPECT_EQ(readFile("A.PGA"), abc);
    ASSERT_TRUE(scratch.leave());
}

TEST(Session, EveryKeyAnEntryCanTakeComesBackFromTheRecording) {
    platformReset();
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.enter("poker_keys"));
    ASSERT_TRUE(recordStart("keys.txt", nullptr));
    recordSeed(5);
    std::vector<std::vector<int>> expected;
    std::vector<int> idle;  // the entry's looks without a key before each
    int skipped = 0;
    recordEntryIdle();
    recordEntryIdle();
    for (int c = 1; c < 256; ++c) {
        recordKey(c, 0);
        // Control codes and '#' cannot be written, and the entry ignores every one of them: the
        // replay makes one look without a key for each instead, so that the marker blinks alike.
        const bool written = c == 8 || c == 13 || c == 27 || (c >= 0x20 && c != '#' && c != 0x7F);
        if (!written) {
            ++skipped;
            continue;
        }
        expected.push_back({c});
        idle.push_back(skipped + (c == 8 ? 2 : 0));
        skipped = 0;
    }
    for (int i = 0; i < 203; ++i) recordEntryIdle();  // a blink cycle is 201 looks
    recordKey(0, 0x53);  // Delete
    expected.push_back({0, 0x53});
    idle.push_back(2);
    recordKey(0, 0x48);  // the cursor's up: ignored by the entry
    recordClick(319, 199, 2);
    recordClick(5, 6, 5);
    recordStop();
    std::string error;
    ASSERT_TRUE(scriptLoadFile("keys.txt", &error)) << error;
    EXPECT_EQ(scriptPending(), static_cast<int>(expected.size()) + 2);
    for (size_t i = 0; i < expected.size(); ++i) {
        int looks = 0;
        while (!keyWaiting() && looks < 300) ++looks;
        EXPECT_EQ(looks, idle[i]) << i;
        for (int c : expected[i]) EXPECT_EQ(keyRead(), c);
    }
    int column = 0, row = 0, buttons = 0;
    inputWait(WantClick, 0);
    mouseDriverRead(&column, &row, &buttons);
    EXPECT_EQ(column, 638);
    EXPECT_EQ(row, 199);
    EXPECT_EQ(buttons, 2);
    ASSERT_TRUE(scratch.leave());
}

TEST(Session, EachWindowRunKeepsTheLastRecordingBeforeItAsThePreviousOne) {
    platformReset();
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.enter("poker_last"));
    ASSERT_TRUE(recordSession());
    recordSeed(1);
    recordClick(1, 2, 1);
    ASSERT_TRUE(recordSession());
    recordSeed(2);
    recordStop();
    const std::vector<uint8_t> previous = readFile("previous-session.txt");
    const std::vector<uint8_t> last = readFile("last-session.txt");
    EXPECT_EQ(std::string(previous.begin(), previous.end()).rfind("seed 1\n", 0), 0u);
    EXPECT_NE(std::string(previous.begin(), previous.end()).find("click 1 2 "), std::string::npos);
    EXPECT_EQ(std::string(last.begin(), last.end()).rfind("seed 2\n", 0), 0u);
    ASSERT_TRUE(scratch.leave());
}

TEST(Session, TheHeaderTellsTheReplayWithTheCommandThePlayerHas) {
    // The program's own name as it was started (barpoker installed, barpoker.exe on Windows),
    // or the words the browser gives for its page.
    struct Case { const char* program; const char* how; const char* expected; };
    const Case cases[] = {
        {"barpoker", nullptr, "replay: barpoker --headless THIS-FILE (in an empty folder) or barpoker --replay THIS-FILE"},
        {"barpoker.exe", nullptr,
         "replay: barpoker.exe --headless THIS-FILE (in an empty folder) or barpoker.exe --replay THIS-FILE"},
        {"poker", "on the page, Aufzeichnung abspielen", "replay: on the page, Aufzeichnung abspielen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        platformReset();
        ScratchFolder scratch;
        ASSERT_TRUE(scratch.enter("poker_header"));
        setProgramName(c.program);
        recordSetReplayHow(c.how);
        ASSERT_TRUE(recordSession());
        recordSeed(7);
        recordStop();
        const std::vector<uint8_t> bytes = readFile("last-session.txt");
        const std::vector<std::string> lines = linesOf(std::string(bytes.begin(), bytes.end()));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "seed 7");
        EXPECT_EQ(lines[1].rfind("# poker session of ", 0), 0u) << lines[1];
        const size_t how = lines[1].find("; replay: ");
        ASSERT_NE(how, std::string::npos) << lines[1];
        EXPECT_EQ(lines[1].substr(how + 2), c.expected);
        ASSERT_TRUE(scratch.leave());
    }
    setProgramName("poker");
    recordSetReplayHow(nullptr);
}

TEST(Session, AReadOnlyFolderWithoutAnEarlierRecordingTellsOnlyThatNoneCanBeMade) {
    // As a player who may not write the folder (root writes anywhere), in a child.
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.enter("poker_ro"));
    ASSERT_EQ(mkdir("saves", 0555), 0);
    ASSERT_EQ(chmod("saves", 0555), 0);
    const ChildRun child = runInChild([] {
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
        setProgramName("poker");
        return recordStart("saves/last-session.txt", "saves/previous-session.txt") ? 0 : 1;
    });
    EXPECT_EQ(child.status, 1);
    EXPECT_EQ(child.err, "poker: the session recording saves/last-session.txt cannot be made: Permission denied\n");
    rmdir("saves");
    ASSERT_TRUE(scratch.leave());
}

TEST(Session, Base64RoundTripsAndRefusesWhatIsNot) {
    std::vector<uint8_t> bytes;
    for (int n = 0; n < 8; ++n) {
        std::vector<uint8_t> data;
        for (int i = 0; i < n; ++i) data.push_back(static_cast<uint8_t>(i * 77 + 250));
        const std::string text = base64Encode(data.data(), data.size());
        EXPECT_EQ(text.size() % 4, 0u);
        ASSERT_TRUE(base64Decode(text, &bytes)) << text;
        EXPECT_EQ(bytes, data);
    }
    EXPECT_EQ(base64Encode(reinterpret_cast<const uint8_t*>("ABC"), 3), "QUJD");
    for (const char* bad : {"Q", "QUJ", "Q=JD", "QU=D", "QUJD=", "QUJ!", "====", "QUJDQ==="})
        EXPECT_FALSE(base64Decode(bad, &bytes)) << bad;
}

TEST(Session, TheFolderIsListedInNameOrderOnEveryFileSystem) {
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.enter("poker_list"));
    for (const char* name : {"ZED.PGA", "ANNA.PGA", "MAX.pga", "BOB.PGA", "NOTES.TXT"}) {
        FILE* f = std::fopen(name, "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    char names[4][21];
    ASSERT_EQ(fileList("*.PGA", names, 4), 4);
    EXPECT_STREQ(names[0], "ANNA.PGA");
    EXPECT_STREQ(names[1], "BOB.PGA");
    EXPECT_STREQ(names[2], "MAX.pga");
    EXPECT_STREQ(names[3], "ZED.PGA");
    // Fewer places: the first names in that order.
    ASSERT_EQ(fileList("*.PGA", names, 2), 2);
    EXPECT_STREQ(names[1], "BOB.PGA");
    ASSERT_TRUE(scratch.leave());
}

TEST(Session, AHostileRecordingStopsAtItsLineAndReachesNeitherOtherFoldersNorTheTerminal) {
    struct Case {
        std::string text;
        std::string told;  // on stderr, from the program's name on
    };
    const std::string outside = "/tmp/poker-hostile-shot.png";
    std::remove(outside.c_str());
    const Case cases[] = {
        {"seed 1\nclick 160 100\nshot " + outside + "\n", "poker: rec.txt:3: shot: '" + outside + "' is not a path"},
        {"seed 1\nshot ../../poker-hostile.png\n", "poker: rec.txt:2: shot: '../../poker-hostile.png' is not"},
        {"seed 1\nfile A%1B[2J.PGA -\nclick 1 1\nbad\x1b[2J\xff\n", "poker: rec.txt:4: unknown event 'bad\\x1b[2J\\xff'"},
        {"seed 1\nkey \x1b[2J\n", "poker: rec.txt:2: key: '\\x1b[2J' is not Enter"},
    };
    for (const Case& c : cases) {
        ProgramFolder at;
        ASSERT_TRUE(at.make("poker-hostile"));
        at.write("rec.txt", c.text);
        EXPECT_EQ(at.run("--headless rec.txt"), 2) << c.text;
        EXPECT_EQ(at.err.rfind(c.told, 0), 0u) << at.err;
        EXPECT_EQ(at.err.find('\x1b'), std::string::npos) << at.err;
        EXPECT_EQ(linesOf(at.err).size(), 1u) << at.err;
    }
    EXPECT_FALSE(ProgramFolder{}.has(outside));
    FILE* f = std::fopen(outside.c_str(), "rb");
    EXPECT_EQ(f, nullptr);
    if (f) std::fclose(f);
}

TEST(Session, SavesOfAnyNameTravelInTheRecordingAndTheReplayListsThemAlike) {
    Recorded first;
    playSession(&first, sessionScript());
    Recorded r;
    ASSERT_TRUE(r.at.make("poker-session"));
    r.at.write(Career, first.at.read(Career));
    const std::string save = first.at.read(Save);
    // Case twins, a blank, a comment sign, a letter outside ASCII, a control character, a dot first.
    const std::vector<std::string> names = {"A.PGA", "a.pga", "B C.PGA", "#1.PGA", "\xC3\x84.PGA", "X\x01.PGA", ".PGA"};
    for (const std::string& n : names) r.at.write(n, save);
    r.at.write("session.txt",
               "seed 99\nclick 160 100\ntext ANNA\nkey Enter\n"
               "click 160 183       # the existing career\n"
               "click 250 185\nclick 40 160\nclick 60 46\nclick 30 130   # load the second save\n" +
                   sessionHand());
    ASSERT_EQ(r.at.run("--headless session.txt --record rec.txt --trace run.trace"), 0) << r.at.err;
    r.recording = r.at.read("rec.txt");
    r.trace = r.at.read("run.trace");
    EXPECT_EQ(countLines(r.recording, "file "), static_cast<int>(names.size()) + 1) << r.recording;
    EXPECT_EQ(countLines(r.recording, "uncarried "), 0) << r.recording;
    EXPECT_NE(r.recording.find("\nfile B%20C.PGA "), std::string::npos);
    EXPECT_NE(r.recording.find("\nfile %231.PGA "), std::string::npos);
    EXPECT_NE(r.recording.find("\nfile X%01.PGA "), std::string::npos);
    std::vector<std::string> all = names;
    all.push_back(Career);
    expectSameReplay(r, all);
}

TEST(Session, ARecordingEndsWhereTheSessionEndedAndItsReplayStopsThere) {
    Recorded r;
    playSession(&r, sessionScript());
    // A script used up: the last line says so, after the last event.
    const std::vector<std::string> lines = linesOf(r.recording);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("end over ", 0), 0u) << lines.back();

    // Cut right after the click that starts a new career: the new career's hands are played
    // before POKER.BRV is written. Ended a few steps after that click, the replay writes no
    // career file; without an end line it runs on to the next wait and writes it.
    const size_t click = r.recording.find("click 160 160");
    ASSERT_NE(click, std::string::npos);
    const std::string cut = r.recording.substr(0, r.recording.find('\n', click) + 1);
    ProgramFolder ended;
    ASSERT_TRUE(ended.make("poker-replay"));
    ended.write("rec.txt", cut + "end closed 3\n");
    ASSERT_EQ(ended.run("--headless rec.txt --record again.txt"), 0) << ended.err;
    EXPECT_NE(ended.err.find("rec.txt:" + std::to_string(linesOf(cut).size() + 1) +
                             ": the recorded session ended here (the window was closed)"),
              std::string::npos)
        << ended.err;
    EXPECT_FALSE(ended.has(Career));
    // Its own recording ends alike.
    EXPECT_EQ(linesOf(ended.read("again.txt")).back(), "end closed 3");

    ProgramFolder cutOff;
    ASSERT_TRUE(cutOff.make("poker-replay"));
    cutOff.write("rec.txt", cut);
    ASSERT_EQ(cutOff.run("--headless rec.txt"), 0) << cutOff.err;
    EXPECT_NE(cutOff.err.find("rec.txt: the recording has no 'end' line"), std::string::npos) << cutOff.err;
    EXPECT_TRUE(cutOff.has(Career));
}

TEST(Session, WhatTheRecordingCannotCarryIsToldBeforeTheReplayStarts) {
    ProgramFolder at;
    ASSERT_TRUE(at.make("poker-uncarried"));
    at.write("rec.txt", "seed 1\nuncarried B%20C.PGA unreadable\nuncarried D.PGA too-large\nfile D.PGA QUJD\nclick 160 100\n");
    EXPECT_EQ(at.run("--headless rec.txt"), 0) << at.err;
    const std::vector<std::string> err = linesOf(at.err);
    ASSERT_GE(err.size(), 2u);
    EXPECT_EQ(err[0], "poker: rec.txt:2: 'B C.PGA' is not carried (the recording could not read it); the replay may go "
                      "another way where the game lists or reads it");
    EXPECT_EQ(err[1].rfind("poker: rec.txt:3: 'D.PGA' is not carried (only its first 64 KiB are carried)", 0), 0u);
}
