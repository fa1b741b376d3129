// The file chooser: the list of saved games, selection, scrolling, and both modes' buttons.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <set>
#include <string>
#include <vector>

#include "tests/scratch_folder.h"
#include "game/record.h"
#include "media/chooser.h"
#include "media/pages.h"
#include "media/text.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/services/paths.h"
#include "platform/platform.h"
#include "tests/leave_game.h"

namespace {


// Click positions on the chooser.
constexpr int ScrollX = 210;
// These are y positions in the scroll column and are clicked together with ScrollX. The values 29,
// 60 and 105, used further down, fall between or outside them and must do nothing.
constexpr int OneUp = 24, PageUp = 34, FirstPage = 45, LastPage = 79, PageDown = 90, OneDown = 100;
constexpr int ButtonY = 130, OkX = 30, NewX = 90, FourthX = 150, CancelX = 200;
// Rows are 11 lines apart, so rowY(1) is 42 and rowY(5) is 86. Each lies one line below the first
// y that the selection cases expect to hit that row, 41 and 85.
int rowY(int row) { return 31 + 11 * row; }

// A folder of its own with the given number of saved games (and a file that does not match).
class Chooser : public ::testing::Test {
protected:
    // The scratch folder comes first because games are made and searched for by bare name in the
    // current folder. Font is global and one test loads a real font over it, so its bytes are kept
    // here and put back in TearDown.
    void SetUp() override {
        ASSERT_TRUE(scratch.enter("chooser"));
        std::memcpy(savedFont, Font, sizeof Font);
        platformReset();
        headlessOnStarve(leave::onStarve);
        resetGameRecord();
    }
    void TearDown() override {
        headlessOnStarve(nullptr);
        platformReset();
        std::memcpy(Font, savedFont, sizeof Font);
        ASSERT_TRUE(scratch.leave());
    }
    // The files are empty and named G01.PGA, G02.PGA and so on in the current folder, seven
    // characters each for n up to 99. A failed ASSERT returns only from this helper, and the
    // calling test carries on. With n = 0 only POKER.BRV is written.
    void makeGames(int n) {
        for (int i = 1; i <= n; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "G%02d.PGA", i);
            FILE* f = std::fopen(name, "wb");
            ASSERT_NE(f, nullptr);
            std::fclose(f);
        }
        FILE* f = std::fopen("POKER.BRV", "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    // chooseFile with the queued input; -2 when it waited for more clicks than were queued.
    int choose(int mode) {
        // The -2 keeps a starved run apart from the results the tests expect of chooseFile itself,
        // which are -1, 1 and 2.
        try {
            return chooseFile(mode, "*.PGA");
        } catch (const leave::Starved&) {
            return -2;
        }
    }
    ScratchFolder scratch;
    uint8_t savedFont[sizeof Font];
};

struct Click {
    int x, y;
};

// Clicks are handed over in list order. Tests that use it add the closing OK or cancel click
// themselves afterwards.
void queue(const std::vector<Click>& clicks) {
    for (const Click& c : clicks) headlessQueueClick(c.x, c.y);
}

}  // namespace

TEST_F(Chooser, ListsAtMostNineteenNamesAndMarksEmptySlots) {
    makeGames(25);
    listFiles("*.PGA");
    // Of the 25 matching files only 19 are taken. The names are then checked for shape and for
    // being different, not for which 19 they are.
    EXPECT_EQ(fileCount, 19);
    std::set<std::string> seen;
    for (int i = 0; i < 19; ++i) {
        std::string name = FileList[i];
        EXPECT_EQ(name.size(), 7u) << name;
        EXPECT_EQ(name.substr(3), ".PGA");
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), 19u);
    // The slot right after the last name carries the empty mark.
    EXPECT_STREQ(FileList[19], ">");

    // This rewrites only POKER.BRV, so after the loop below the folder holds one file that does
    // not match the pattern. An empty list then also shows that the pattern is applied.
    makeGames(0);
    for (int i = 1; i <= 25; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "G%02d.PGA", i);
        std::remove(name);
    }
    listFiles("*.PGA");
    EXPECT_EQ(fileCount, 0);
    // Every slot must be empty again, so names from the first listing may not linger.
    for (int i = 0; i < FileSlots; ++i) EXPECT_STREQ(FileList[i], ">");
}

TEST_F(Chooser, SelectionAndScrolling) {
    makeGames(25);
    listFiles("*.PGA");  // the chooser's own search finds the same names in the same order
    // The slot is the top of the view plus the clicked row. Page down moves the top by 6 (0, 6,
    // 12) and page up by 5 (12 to 7), and neither page down nor one down moves on from 12. From 1,
    // though, two page downs give 7 and then 13, and row 5 is slot 18, the last of the 19 names.
    struct Case {
        const char* what;
        std::vector<Click> clicks;  // before OK
        int slot;
    } cases[] = {
        {"nothing clicked: slot 0", {}, 0},
        {"y 31 is row 0", {{100, 31}}, 0},
        {"y 94 is row 5", {{100, 94}}, 5},
        {"y 40 is row 0", {{100, 40}}, 0},
        {"y 41 is row 1", {{100, 41}}, 1},
        {"y 85 is row 5", {{100, 85}}, 5},
        {"page down: 6", {{ScrollX, PageDown}, {100, rowY(0)}}, 6},
        {"page down twice: 12", {{ScrollX, PageDown}, {ScrollX, PageDown}, {100, rowY(0)}}, 12},
        {"page down three times: still 12",
         {{ScrollX, PageDown}, {ScrollX, PageDown}, {ScrollX, PageDown}, {100, rowY(0)}}, 12},
        {"top 6, row 2: slot 8", {{ScrollX, PageDown}, {100, rowY(2)}}, 8},
        {"last page: 12", {{ScrollX, LastPage}, {100, rowY(0)}}, 12},
        {"last page, page up: 7", {{ScrollX, LastPage}, {ScrollX, PageUp}, {100, rowY(0)}}, 7},
        {"page up from 0 stays 0", {{ScrollX, PageUp}, {100, rowY(0)}}, 0},
        {"one up from 0 stays 0", {{ScrollX, OneUp}, {100, rowY(1)}}, 1},
        {"first page", {{ScrollX, LastPage}, {ScrollX, FirstPage}, {100, rowY(3)}}, 3},
        {"one down stops at 12",
         {{ScrollX, PageDown}, {ScrollX, OneDown}, {ScrollX, OneDown}, {ScrollX, OneDown},
          {ScrollX, OneDown}, {ScrollX, OneDown}, {ScrollX, OneDown}, {ScrollX, OneDown},
          {100, rowY(0)}},
         12},
        {"page down from 7 reaches 13: the nineteenth name comes into view",
         {{ScrollX, OneDown}, {ScrollX, PageDown}, {ScrollX, PageDown}, {100, rowY(5)}}, 18},
        {"a selection stays when scrolled away",
         {{100, rowY(4)}, {ScrollX, PageDown}}, 4},
        {"clicks off every hot-spot change nothing",
         {{100, rowY(2)}, {ScrollX, 29}, {ScrollX, 60}, {ScrollX, 105}, {200, 60}, {100, 110},
          {FourthX, ButtonY}, {OkX, 123}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh platform, so input left by a failed case cannot leak into
        // the next. The starve handler is installed again after every reset.
        platformReset();
        headlessOnStarve(leave::onStarve);
        queue(c.clicks);
        headlessQueueClick(OkX, ButtonY);
        EXPECT_EQ(choose(0), 1);
        // Nothing may be left in the queue. A leftover click would mean the chooser returned
        // before the closing OK.
        EXPECT_EQ(scriptPending(), 0);
        EXPECT_STREQ(TextBuffer, FileList[c.slot]);
    }
}

TEST_F(Chooser, LoadModeRefusesEmptySlots) {
    makeGames(3);
    // Slot 22 is reached step by step: page down gives top 6, five times one down gives 11, page
    // down gives 17, and row 5 is slot 22.
    struct Case {
        const char* what;
        std::vector<Click> clicks;
    } cases[] = {
        {"slot 5 is empty", {{100, rowY(5)}, {OkX, ButtonY}}},
        {"slot 22 (past the list) is empty",
         {{ScrollX, PageDown}, {ScrollX, OneDown}, {ScrollX, OneDown}, {ScrollX, OneDown},
          {ScrollX, OneDown}, {ScrollX, OneDown}, {ScrollX, PageDown}, {100, rowY(5)}, {OkX, ButtonY}}},
        {"NEU does nothing in load mode", {{NewX, ButtonY}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platformReset();
        headlessOnStarve(leave::onStarve);
        queue(c.clicks);
        // Cancel is queued last as the proof of refusal. Had OK or NEU been accepted, the result
        // would not be -1, or this click would still be pending.
        headlessQueueClick(CancelX, ButtonY);
        EXPECT_EQ(choose(0), -1);
        EXPECT_EQ(scriptPending(), 0);
    }
}

TEST_F(Chooser, TheWholeCancelButtonCancelsAlsoBelowTheScrollColumn) {
    makeGames(3);
    // The corners and the middle of the cancel button, and the strip under the scroll buttons.
    const Click spots[] = {{188, 124}, {241, 136}, {205, 124}, {210, 130}, {217, 136}, {218, 124}};
    // Both modes are tried, because the button must work the same for loading and saving. Some of
    // the spots share their x range with the scroll column.
    for (int mode : {0, 1})
        for (const Click& c : spots) {
            SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " mode " + std::to_string(mode));
            platformReset();
            headlessOnStarve(leave::onStarve);
            headlessQueueClick(c.x, c.y);
            EXPECT_EQ(choose(mode), -1);
            EXPECT_EQ(scriptPending(), 0);
        }
    // Between the scroll buttons and beside the button row the column still takes nothing.
    for (int y : {29, 60, 105, 123, 137}) {
        SCOPED_TRACE(y);
        platformReset();
        headlessOnStarve(leave::onStarve);
        headlessQueueClick(ScrollX, y);
        // -2 means the click was taken and ignored, and the chooser went on waiting. The y values
        // 123 and 137 lie one line above and one line below the cancel button, which spans 124 to
        // 136.
        EXPECT_EQ(choose(0), -2);
    }
}

TEST_F(Chooser, NoFilesLoadModeOnlyCancelLeaves) {
    // No games are made here, so OK has nothing to accept. Both clicks are used up and the chooser
    // asks for a third.
    headlessQueueClick(OkX, ButtonY);
    headlessQueueClick(OkX, ButtonY);
    EXPECT_EQ(choose(0), -2);
    EXPECT_EQ(fileCount, 0);
}

TEST_F(Chooser, SaveModeOverwritesOrAsksForANewName) {
    makeGames(3);
    listFiles("*.PGA");
    // OK on a found name: overwrite it.
    headlessQueueClick(100, rowY(1));
    headlessQueueClick(OkX, ButtonY);
    // In save mode 2 means an existing name was chosen and 1 means a newly typed one. In load mode
    // 1 is the result for a chosen name.
    EXPECT_EQ(choose(1), 2);
    EXPECT_STREQ(TextBuffer, FileList[1]);

    // NEU, one letter and Enter: a new name, upper case.
    platformReset();
    headlessOnStarve(leave::onStarve);
    headlessQueueClick(NewX, ButtonY);
    headlessQueueKey('q');
    headlessQueueKey(13);
    EXPECT_EQ(choose(1), 1);
    EXPECT_STREQ(TextBuffer, "Q");

    // OK on an empty slot asks for a name too; only eight characters are taken.
    platformReset();
    headlessOnStarve(leave::onStarve);
    headlessQueueClick(100, rowY(4));
    headlessQueueClick(OkX, ButtonY);
    // With the slashes and dots refused, the letters abcdefghij remain. The first eight are kept
    // in upper case, and i and j are dropped.
    headlessQueueText("abc/../defghij");
    headlessQueueKey(13);
    EXPECT_EQ(choose(1), 1);
    EXPECT_STREQ(TextBuffer, "ABCDEFGH");  // "/" and "." are refused by the entry

    // NEU and Escape: back to the list, then cancel.
    platformReset();
    headlessOnStarve(leave::onStarve);
    headlessQueueClick(NewX, ButtonY);
    headlessQueueKey('x');
    headlessQueueKey(27);
    headlessQueueClick(CancelX, ButtonY);
    EXPECT_EQ(choose(1), -1);
    EXPECT_EQ(scriptPending(), 0);

    // Enter on nothing counts as no name as well.
    platformReset();
    headlessOnStarve(leave::onStarve);
    headlessQueueClick(NewX, ButtonY);
    headlessQueueKey(13);
    // After the bare Enter the list must be active again, so picking row 0 and pressing OK ends as
    // an overwrite.
    headlessQueueClick(100, rowY(0));
    headlessQueueClick(OkX, ButtonY);
    EXPECT_EQ(choose(1), 2);
    EXPECT_STREQ(TextBuffer, FileList[0]);
}

TEST_F(Chooser, BackgroundHoldsTitleLabelAndCountLineAndTheViewTheNumber) {
    // The comparison below draws its own text, so a real font is needed. The data folder is
    // cleared only after the font has been loaded.
    setDataFolder(POKER_DATA_DIR);
    loadFont("C_Z88.FNT");
    setDataFolder("");  // no chooser picture here: page 2 keeps what it held
    makeGames(3);
    // A known fill on page 2, repeated on page 1 below, lets the whole pages be compared. Any
    // pixel the chooser draws beyond the three texts makes them differ.
    std::memset(Pages[2], 7, PageSize);
    headlessQueueClick(ScrollX, PageDown);
    headlessQueueClick(100, rowY(2));
    headlessQueueClick(CancelX, ButtonY);
    EXPECT_EQ(choose(1), -1);

    std::memset(Pages[1], 7, PageSize);
    drawText(1, "SPEICHERN", 253, 23, 0, -1);
    drawText(1, "NEU", 81, 128, 31, -1);
    drawText(1, "3   *.PGA Files gefunden", -1, 185, 0, -1);
    EXPECT_EQ(std::memcmp(Pages[1], Pages[2], PageSize), 0);
    // This guards against an empty success: if the font drew nothing, the two pages would match
    // without any text on them.
    EXPECT_GT(std::count(Pages[2] + 185 * ScreenW, Pages[2] + 193 * ScreenW, 0), 0);

    // Top 6, row 2: slot 8 is selected and shown as number 9.
    drawNumber(1, 9, 10, 8, 42, -1);
    for (int y = 8; y < 16; ++y)
        for (int x = 10; x < 30; ++x) ASSERT_EQ(Pages[5][y * ScreenW + x], Pages[1][y * ScreenW + x]) << x << "," << y;
    // The box comparison would also pass if no digit had been drawn on either page, so some pixels
    // of colour 42 must be there.
    EXPECT_GT(std::count(Pages[5] + 8 * ScreenW, Pages[5] + 16 * ScreenW, 42), 0);
}
