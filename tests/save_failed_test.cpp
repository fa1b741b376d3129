// Saves that fail: a file that cannot be written is told on the screen with its reason on stderr; a killed save's temporary file is cleared at the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "career/careerfile.h"
#include "game/frame.h"
#include "game/record.h"
#include "game_fixture.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/services/paths.h"
#include "media/ems.h"
#include "platform/platform.h"
#include "rules/simulate.h"
#include "tests/child_run.h"
#include "tests/scratch_folder.h"

using namespace gamefix;

namespace {

const char* const Notice = "SPEICHERN FEHLGESCHLAGEN";
int noticeX() { return (320 - 6 * 24) / 2; }

class SaveFailed : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.enter("poker-savefail"));
        startTable(0);
    }
    void TearDown() override {
        setSaveFolder("");
        rmdir("SAVE1.PGA");
        ASSERT_TRUE(scratch.leave());
    }
    // The main menu's save under the typed name SAVE1.
    void queueSaveAsSave1() {
        click(250, 185);  // the main menu
        click(80, 160);   // save
        click(90, 130);   // a new name
        headlessQueueText("SAVE1");
        headlessQueueKey(13);
    }
    ScratchFolder scratch;
};

}  // namespace

TEST_F(SaveFailed, EveryWayAWriteFailsIsReportedWithItsReason) {
    // Each in a child: a folder where the file should go, a save folder that is a file, and a
    // disk that fills up half-way (the file-size limit); the child's status is what saveCareer said.
    ASSERT_EQ(mkdir("TAKEN.PGA", 0755), 0);
    FILE* f = std::fopen("FILE", "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    struct Case { const char* name; const char* folder; long limit; const char* reason; };
    const Case cases[] = {
        {"TAKEN.PGA", "", 0, "cannot write TAKEN.PGA: Is a directory"},
        {"A.PGA", "FILE", 0, "cannot write FILE/A.PGA: Not a directory"},
        {"FULL.PGA", "", 100, "cannot write FULL.PGA: File too large"},
        {"GOOD.PGA", "", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildRun child = runInChild([&c] {
            signal(SIGXFSZ, SIG_IGN);
            if (c.limit > 0) {
                struct rlimit lim = {static_cast<rlim_t>(c.limit), static_cast<rlim_t>(c.limit)};
                setrlimit(RLIMIT_FSIZE, &lim);
            }
            setSaveFolder(c.folder);
            return saveCareer(c.name) ? 0 : 1;
        });
        EXPECT_EQ(child.status, c.reason ? 1 : 0);
        if (c.reason) {
            EXPECT_NE(child.err.find(c.reason), std::string::npos) << child.err;
        } else {
            EXPECT_EQ(child.err, "");
        }
        // No temporary file is left behind either way.
        EXPECT_EQ(readFile((std::string(c.name) + ".tmp" + std::to_string(static_cast<long>(child.pid))).c_str()).size(), 0u);
    }
    EXPECT_EQ(readFile("FULL.PGA").size(), 0u);
    EXPECT_EQ(readFile("GOOD.PGA").size(), static_cast<size_t>(CareerFileSize));
    rmdir("TAKEN.PGA");
}

TEST_F(SaveFailed, ASaveThatCannotBeWrittenIsToldAndClickedAway) {
    // Root may write anywhere, but nobody can rename a file over a folder.
    ASSERT_EQ(mkdir("SAVE1.PGA", 0755), 0);
    queueSaveAsSave1();
    click(160, 100);  // the notice
    testing::internal::CaptureStderr();
    int step = -1;
    ASSERT_EQ(run([&] { step = lobbyPass(); }), RanThrough);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(step, StepSeatTable);  // back to the table as after any save
    EXPECT_EQ(scriptPending(), 0);
    EXPECT_TRUE(textShownAt(0, Notice, noticeX(), 100, 255));
    EXPECT_EQ(countColour(0, 0, 70, 93, 18, 22), 18 * 22);  // on its black strip
    EXPECT_NE(err.find("cannot write SAVE1.PGA: Is a directory"), std::string::npos) << err;
    struct stat st;
    ASSERT_EQ(stat("SAVE1.PGA", &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(readFile(("SAVE1.PGA.tmp" + std::to_string(static_cast<long>(getpid()))).c_str()).size(), 0u);
}

// Where the player can act on the reason (a full disk, no permission to write the folder), a
// second line under the notice says it, in the player's language, on a taller strip. Each case
// in a child: the disk fills up after 100 bytes (the file-size limit), or the player may not
// write the save folder (root writes anywhere: the child plays as nobody).
TEST_F(SaveFailed, ASecondLineSaysWhyWhereThePlayerCanActOnIt) {
    struct Case { const char* name; long limit; bool readOnlyFolder; int language; const char* notice; const char* reason; };
    const Case cases[] = {
        {"disk full", 100, false, LanguageGerman, Notice, "DER DATENTRAEGER IST VOLL"},
        {"disk full", 100, false, LanguageEnglish, "SAVING FAILED", "THE DISK IS FULL"},
        {"no permission", 0, true, LanguageGerman, Notice, "KEINE SCHREIBERLAUBNIS"},
        {"no permission", 0, true, LanguageEnglish, "SAVING FAILED", "NO PERMISSION TO WRITE"},
    };
    ASSERT_EQ(mkdir("locked", 0555), 0);
    ASSERT_EQ(chmod("locked", 0555), 0);
    ASSERT_EQ(chmod(".", 0755), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.reason);
        const ChildRun child = runInChild([this, &c] {
            signal(SIGXFSZ, SIG_IGN);
            if (c.limit > 0) {
                struct rlimit lim = {static_cast<rlim_t>(c.limit), static_cast<rlim_t>(c.limit)};
                setrlimit(RLIMIT_FSIZE, &lim);
            }
            if (c.readOnlyFolder) {
                setSaveFolder("locked");
                if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
            }
            platformSetLanguage(c.language);
            queueSaveAsSave1();
            click(160, 100);  // the notice
            if (run([] { lobbyPass(); }) != RanThrough) return 11;
            const int noticeAt = (320 - 6 * static_cast<int>(std::strlen(c.notice))) / 2;
            const int reasonAt = (320 - 6 * static_cast<int>(std::strlen(c.reason))) / 2;
            if (!textShownAt(0, c.notice, noticeAt, 95, 255)) return 12;
            if (!textShownAt(0, c.reason, reasonAt, 107, 255)) return 13;
            if (countColour(0, 0, 70, 88, 18, 6) != 18 * 6 || countColour(0, 0, 70, 116, 18, 5) != 18 * 5) return 14;
            return 0;
        });
        EXPECT_EQ(child.status, 0) << "12: no notice, 13: no reason, 14: no taller strip; " << child.err;
    }
    rmdir("locked");
}

// In English the notice says so in English, centred on the same strip.
TEST_F(SaveFailed, TheNoticeIsEnglishInAnEnglishGame) {
    ASSERT_EQ(mkdir("SAVE1.PGA", 0755), 0);
    platformSetLanguage(LanguageEnglish);
    queueSaveAsSave1();
    click(160, 100);
    testing::internal::CaptureStderr();
    int step = -1;
    const int ran = run([&] { step = lobbyPass(); });
    testing::internal::GetCapturedStderr();
    platformSetLanguage(LanguageGerman);
    ASSERT_EQ(ran, RanThrough);
    EXPECT_EQ(step, StepSeatTable);
    EXPECT_TRUE(textShownAt(0, "SAVING FAILED", (320 - 6 * 13) / 2, 100, 255));
    EXPECT_FALSE(textShownAt(0, Notice, noticeX(), 100, 255));
    EXPECT_EQ(countColour(0, 0, 70, 93, 18, 22), 18 * 22);  // the strip is the same
}

TEST_F(SaveFailed, ASaveThatWorksAsksForNoClick) {
    queueSaveAsSave1();
    testing::internal::CaptureStderr();
    int step = -1;
    ASSERT_EQ(run([&] { step = lobbyPass(); }), RanThrough);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(step, StepSeatTable);
    EXPECT_EQ(scriptPending(), 0);
    EXPECT_FALSE(textShownAt(0, Notice, noticeX(), 100, 255));
    EXPECT_EQ(readFile("SAVE1.PGA").size(), static_cast<size_t>(CareerFileSize));
}

TEST_F(SaveFailed, ANewCareerWhoseFileCannotBeWrittenIsToldBeforeTheFirstBar) {
    // The save folder is a file: nothing can be created inside it.
    FILE* f = std::fopen("FOLDER", "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    setSaveFolder("FOLDER");
    testing::internal::CaptureStderr();
    ASSERT_EQ(run([] { setUpNewCareer(); }), Starved);  // the notice waits for its click
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(textShownAt(0, Notice, noticeX(), 100, 255));
    EXPECT_NE(err.find("cannot write FOLDER/POKER.BRV: Not a directory"), std::string::npos) << err;
    // The career in memory is complete all the same: the first bar seats from the ranking.
    EXPECT_GE(game.barOpponents[0][0], 1);
}

TEST_F(SaveFailed, TheTemporaryFilesOfKilledSavesAreRemovedAtTheStartAndNothingElse) {
    const std::string self = std::to_string(static_cast<long>(getpid()));
    struct Case { std::string name; bool removed; };
    const Case cases[] = {
        {"OLD.PGA.tmp99999999", true},      // its writer is long gone
        {"POKER.BRV.tmp99999998", true},
        {"old2.pga.tmp99999997", true},     // saves are found without case
        {"settings.cfg.tmp99999990", true}, // the window's settings, written the same way
        {"OLD.PGA.tmp" + self, false},      // this run's own
        {"OLD.PGA.tmp1", false},            // a process still running
        {"OLD.PGA", false},
        {"OLD.PGA.tmp", false},
        {"OLD.PGA.tmp12x", false},
        {"OLD.PGA.TMP99999996", false},
        {"NOTES.TXT.tmp99999995", false},   // not a career file
        {"POKER.BRVX.tmp99999994", false},
        {".PGA.tmp99999993", false},
        {"a.png.tmp99999992-1", false},
    };
    for (const Case& c : cases) {
        FILE* f = std::fopen(c.name.c_str(), "wb");
        ASSERT_NE(f, nullptr) << c.name;
        std::fclose(f);
    }
    ASSERT_EQ(mkdir("DIR.PGA.tmp99999991", 0755), 0);  // a folder is never removed

    EXPECT_EQ(fileRemoveStaleSaveTemporaries(), 4);
    for (const Case& c : cases) {
        struct stat st;
        EXPECT_EQ(stat(c.name.c_str(), &st) != 0, c.removed) << c.name;
    }
    struct stat st;
    EXPECT_EQ(stat("DIR.PGA.tmp99999991", &st), 0);
    rmdir("DIR.PGA.tmp99999991");

    // The start-up clears them from the save folder before anything else.
    FILE* f = std::fopen("LATE.PGA.tmp99999990", "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    platformReset();
    emsManager = EmsAlwaysReady;
    emsManager.present = false;  // the start ends at once
    ASSERT_EQ(run([] { startUp(); }), RanThrough);
    emsManager = EmsAlwaysReady;
    EXPECT_NE(stat("LATE.PGA.tmp99999990", &st), 0);
}
