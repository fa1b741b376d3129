// The main menu's hot-spots and hidden gift, the statistics trend, and the ranking screen.
#include <gtest/gtest.h>

#include <cstring>

#include "career/menus.h"
#include "career/ranking.h"
#include "game/record.h"
#include "media/pages.h"
#include "media/text.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/services/paths.h"
#include "platform/platform.h"
#include "tests/leave_game.h"

namespace {


// Fresh record and backend; the font from the artwork, the screens' pictures not found, so each
// screen is drawn over the blank pages the test prepared.
class Menus : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(savedFont, Font, sizeof Font);
        platformReset();
        headlessOnStarve(leave::onStarve);
        resetGameRecord();
        setDataFolder(POKER_DATA_DIR);
        loadFont("C_Z88.FNT");
        setDataFolder("");
        for (int p = 0; p <= 5; ++p) std::memset(Pages[p], 0, PageSize);
    }
    void TearDown() override {
        headlessOnStarve(nullptr);
        platformReset();
        std::memcpy(Font, savedFont, sizeof Font);  // other suites find the font as they left it
    }
    uint8_t savedFont[sizeof Font];
    // mainMenu with the queued clicks; -1 when it waited for more clicks than were queued.
    int menu() {
        try {
            return mainMenu();
        } catch (const leave::Starved&) {
            return -1;
        }
    }
};

uint8_t pixel(int page, int x, int y) { return Pages[page][y * ScreenW + x]; }

// Pixels of a colour in a rectangle of a page.
int countColour(int page, int x0, int y0, int w, int h, int colour) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += pixel(page, x, y) == colour;
    return n;
}

}  // namespace

TEST_F(Menus, MainMenuHotSpots) {
    struct Case {
        int x, y, buttons, code;  // code -1: the click is ignored and the menu waits on
    } cases[] = {
        {113, 118, 1, ChoiceRestart}, {186, 135, 1, ChoiceRestart}, {112, 125, 1, -1}, {150, 117, 1, -1},
        {150, 136, 1, -1},            {25, 145, 1, ChoiceLoad},     {63, 171, 1, ChoiceLoad},
        {24, 150, 1, -1},             {64, 150, 1, -1},             {66, 150, 1, -1},
        {67, 150, 1, ChoiceSave},     {99, 150, 1, ChoiceSave},     {100, 150, 1, -1},
        {105, 150, 1, -1},            {106, 150, 1, ChoiceRanking}, {189, 150, 1, ChoiceRanking},
        {190, 150, 1, -1},            {193, 150, 1, ChoiceStatistics}, {232, 171, 1, ChoiceStatistics},
        {233, 150, 1, -1},            {236, 145, 1, ChoiceQuit},    {268, 171, 1, ChoiceQuit},
        {269, 150, 1, -1},            {150, 144, 1, -1},            {150, 172, 1, -1},
        {0, 0, 1, -1},
        {30, 150, 4, ChoiceLoad},     {30, 150, 3, ChoiceLoad},  // middle, or both buttons, are not the right button alone
        {30, 150, 2, ChoiceBack},     {300, 190, 2, ChoiceBack},  // the right button alone always goes back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " buttons " << c.buttons);
        platformReset();
        headlessOnStarve(leave::onStarve);
        headlessQueueClick(c.x, c.y, c.buttons);
        EXPECT_EQ(menu(), c.code);
        EXPECT_EQ(scriptPending(), 0);
    }
}

TEST_F(Menus, IgnoredClicksKeepTheMenuOpenUntilAChoice) {
    headlessQueueClick(64, 150);
    headlessQueueClick(200, 20);
    headlessQueueClick(193, 160);
    headlessQueueClick(30, 150);  // never reached
    EXPECT_EQ(menu(), ChoiceStatistics);
    EXPECT_EQ(scriptPending(), 1);
}

TEST_F(Menus, HiddenGiftOnARightClickAtTheCornerOncePerClick) {
    struct Case {
        int hidden, x, y, buttons;
        int32_t gift;
    } cases[] = {
        {1, 0, 0, 2, 50000}, {0, 0, 0, 2, 0}, {1, 1, 0, 2, 0}, {1, 0, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hidden << " " << c.x << "," << c.y);
        platformReset();
        headlessOnStarve(leave::onStarve);
        game.hiddenMode = static_cast<uint8_t>(c.hidden);
        game.seatMoney[0] = 700;
        headlessQueueClick(c.x, c.y, c.buttons);
        EXPECT_EQ(menu(), ChoiceBack);
        EXPECT_EQ(game.seatMoney[0], 700 + c.gift);
    }
    // Left or both buttons at the corner give nothing and choose nothing.
    game.hiddenMode = 1;
    game.seatMoney[0] = 700;
    platformReset();
    headlessOnStarve(leave::onStarve);
    headlessQueueClick(0, 0, 1);
    headlessQueueClick(0, 0, 3);
    EXPECT_EQ(menu(), -1);
    EXPECT_EQ(game.seatMoney[0], 700);
    // Two menu visits, one gift each.
    platformReset();
    headlessOnStarve(leave::onStarve);
    headlessQueueClick(0, 0, 2);
    headlessQueueClick(0, 0, 2);
    EXPECT_EQ(menu(), ChoiceBack);
    EXPECT_EQ(game.seatMoney[0], 50700);
    EXPECT_EQ(menu(), ChoiceBack);
    EXPECT_EQ(game.seatMoney[0], 100700);
    // Near the top of what the purse holds the gift stops there instead of turning negative.
    platformReset();
    headlessOnStarve(leave::onStarve);
    game.seatMoney[0] = 2147483647 - 20000;
    headlessQueueClick(0, 0, 2);
    headlessQueueClick(0, 0, 2);
    EXPECT_EQ(menu(), ChoiceBack);
    EXPECT_EQ(game.seatMoney[0], 2147483647);
    EXPECT_EQ(menu(), ChoiceBack);
    EXPECT_EQ(game.seatMoney[0], 2147483647);
}

TEST_F(Menus, TrendSigns) {
    EXPECT_STREQ(trendSign(801, 800), "+");
    EXPECT_STREQ(trendSign(799, 800), "-");
    EXPECT_STREQ(trendSign(800, 800), ".");
    EXPECT_STREQ(trendSign(0, -1), "+");
    EXPECT_STREQ(trendSign(-2147483647 - 1, 2147483647), "-");
}

TEST_F(Menus, StatisticsShowsEachCharactersTrend) {
    const char* expected[CharacterCount];
    for (int c = 0; c < CharacterCount; ++c) {
        game.capital[c] = 1000 * c;
        game.characterMoney[c] = 1000 * c + (c % 3 == 0 ? 5 : c % 3 == 1 ? -5 : 0);
        expected[c] = c % 3 == 0 ? "+" : c % 3 == 1 ? "-" : ".";
    }
    headlessQueueClick(10, 10);
    try {
        showStatistics();
    } catch (const leave::Starved&) {
        FAIL() << "statistics waited for a second click";
    }
    EXPECT_EQ(scriptPending(), 0);
    // Draw each expected sign the same way onto a blank page and compare the cells.
    std::memset(Pages[1], 0, PageSize);
    for (int c = 0; c < CharacterCount; ++c) {
        int y = 36 + 11 * c;
        drawText(1, expected[c], 251, y + 1, 0, -1);
        drawText(1, expected[c], 250, y, 255, -1);
        for (int yy = y; yy < y + 9; ++yy)
            for (int xx = 250; xx < 257; ++xx)
                ASSERT_EQ(pixel(5, xx, yy), pixel(1, xx, yy)) << "character " << c;
    }
    EXPECT_GT(countColour(5, 250, 36, 6, 8, 255), 0);  // the font is there: the sign is visible
}

TEST_F(Menus, RankingScreenStaircaseAndThePlayersColours) {
    // A portrait sheet where every pixel tells where it came from.
    for (int y = 0; y < ScreenH; ++y)
        for (int x = 0; x < ScreenW; ++x) Pages[3][y * ScreenW + x] = static_cast<uint8_t>((x * 7 + y * 13) % 251 + 1);
    game.seatMoney[0] = 100000;  // the player is first
    rebuildRanking();
    ASSERT_EQ(game.ranking.character[13], 0);
    headlessQueueClick(5, 5);
    try {
        showRanking();
    } catch (const leave::Starved&) {
        FAIL() << "ranking waited for a second click";
    }
    EXPECT_EQ(scriptPending(), 0);

    // Place 1 lies on top, whole, at (4, 8); place p's lower right corner at 4 + 26(p-1) + 49.
    for (int p = 1; p <= 5; ++p) {
        int ch = game.ranking.character[14 - p];
        int dx = 4 + 26 * (p - 1), dy = 8 + 34 * (p - 1);
        SCOPED_TRACE(p);
        EXPECT_EQ(pixel(5, dx + 49, dy + 51), pixel(3, game.portraitX[ch] + 49, game.portraitY[ch] + 51));
        if (p == 1) {
            EXPECT_EQ(pixel(5, dx, dy), pixel(3, game.portraitX[ch], game.portraitY[ch]));
        }
    }
    // The player's line in first place: name 255, money 36, hands won 38, all with shadows.
    EXPECT_GT(countColour(5, 170, 30, 60, 8, 255), 0);
    EXPECT_GT(countColour(5, 200, 30, 62, 8, 36), 0);
    EXPECT_GT(countColour(5, 262, 30, 50, 8, 38), 0);
    // Place 2 in colour 14, place 13 in colour 3 (on the sheet-free right half of the screen).
    EXPECT_GT(countColour(5, 170, 60, 142, 8, 14), 0);
    EXPECT_GT(countColour(5, 170, 170, 142, 8, 3), 0);
    // The placeholder row is never shown: nothing below place 13.
    EXPECT_EQ(countColour(5, 170, 180, 150, 20, 255) + countColour(5, 170, 180, 150, 20, 2), 0);
}
