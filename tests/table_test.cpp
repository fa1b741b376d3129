// The table screen: button pictures by phase, the chip row, the action buttons and what the table shows.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/record.h"
#include "game/table.h"
#include "game_fixture.h"
#include "media/hotspots.h"
#include "media/pages.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/live/navigate.h"
#include "platform/services/script.h"
#include "platform/services/random_feed.h"

using namespace gamefix;

namespace {

// A sheet of table elements where every pixel tells where it came from (and none is colour 0).
void fillElementSheet() {
    // The values run from 1 to 250 and fit a byte. The pixel at x 0, y 44 gets 1 + 572 % 250 = 73,
    // and its right neighbour 80, so a copy taken one pixel off does not match.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) Pages[2][y * 320 + x] = static_cast<uint8_t>(1 + (x * 7 + y * 13) % 250);
}

// Compares row by row with a stride of 320 and stops at the first row that differs. Nothing checks
// the bounds, so both rectangles must lie within the 320 x 200 page.
bool sameRect(int srcPage, int sx, int sy, int w, int h, int dstPage, int dx, int dy) {
    const uint8_t* s = pageData(srcPage);
    const uint8_t* d = pageData(dstPage);
    for (int y = 0; y < h; ++y)
        if (std::memcmp(s + (sy + y) * 320 + sx, d + (dy + y) * 320 + dx, w) != 0) return false;
    return true;
}

// True only if the count of colour 0 equals the whole area. On a place where a button was copied
// this must fail, as the filled sheet has no colour 0.
bool blankRect(int page, int x, int y, int w, int h) { return countColour(page, 0, x, y, w, h) == w * h; }

// k is the number given to drawActionButton, sx and sy the place on the sheet in page 2, dx and dy
// the place on the table in page 5.
struct ButtonPicture {
    int k, sx, sy, w, h, dx, dy;
};
// The order matters: pictures 8, 9 and 10 sit at indices 7, 8 and 9, where the button row test
// finds the opener marker as 7 + opener. There is no picture 11, so index and number part after
// 10. Some pictures share a source and differ only in place, such as 7 and 12, or 13 and 15.
const ButtonPicture ButtonPictures[] = {
    {1, 0, 44, 78, 21, 2, 95},     {2, 0, 65, 78, 21, 81, 95},   {3, 0, 87, 78, 21, 160, 95},
    {4, 0, 109, 78, 21, 2, 95},    {5, 0, 131, 78, 21, 81, 95},  {6, 0, 153, 78, 21, 2, 95},
    {7, 79, 153, 78, 21, 2, 95},   {8, 123, 0, 14, 20, 300, 175}, {9, 123, 0, 14, 20, 37, 2},
    {10, 123, 0, 14, 20, 272, 3},  {12, 79, 153, 78, 21, 81, 95}, {13, 79, 109, 78, 21, 160, 95},
    {14, 79, 131, 78, 21, 81, 95}, {15, 79, 109, 78, 21, 2, 95},
};

class Table : public ::testing::Test {
protected:
    void SetUp() override {
        startTable(0);
        // Filled after startTable, so the pattern replaces whatever page 2 held until then.
        fillElementSheet();
    }
};

TEST_F(Table, EachButtonPictureComesFromItsPlaceOnTheSheet) {
    for (const ButtonPicture& b : ButtonPictures) {
        // The page is cleared for each picture so that the count below can show nothing was
        // painted outside it: for a 78 x 21 button, 64000 - 1638 = 62362 pixels must still be 0.
        std::memset(Pages[5], 0, PageSize);
        drawActionButton(b.k);
        EXPECT_TRUE(sameRect(2, b.sx, b.sy, b.w, b.h, 5, b.dx, b.dy)) << "button " << b.k;
        EXPECT_EQ(countColour(5, 0, 0, 0, 320, 200), 64000 - b.w * b.h) << "button " << b.k;
    }
    // The gap at 11, both ends of the range and values far outside it must all draw nothing.
    for (int k : {0, 11, 16, -1, 200}) {
        std::memset(Pages[5], 0, PageSize);
        drawActionButton(k);
        EXPECT_TRUE(blankRect(5, 0, 0, 320, 200)) << "button " << k;
    }
}

struct PhaseButtons {
    int phase, opener, currentBet;
    int left, middle, right;  // picture numbers, 0 = nothing
};
// Rows with the same phase differ in one input, to show what it changes. In phase 1 opener 1 loses
// the middle button; in phases 3 and 5 a bet of 200 turns the left picture from 4 into 15.
const PhaseButtons PhaseCases[] = {
    {0, 0, 0, 0, 0, 0},    {1, 0, 0, 1, 2, 3},     {1, 1, 0, 1, 0, 3},   {2, 0, 10, 7, 0, 3},
    {3, 0, 150, 4, 12, 3}, {3, 0, 200, 15, 12, 3}, {4, 2, 0, 6, 14, 13}, {5, 0, 0, 4, 5, 3},
    {5, 0, 200, 15, 5, 3},
};

TEST_F(Table, TheButtonRowFollowsThePhaseAndTheLimit) {
    for (const PhaseButtons& c : PhaseCases) {
        game.phase = static_cast<uint8_t>(c.phase);
        game.opener = static_cast<uint8_t>(c.opener);
        game.currentBet = static_cast<int16_t>(c.currentBet);
        drawTable();
        const int pictures[3] = {c.left, c.middle, c.right};
        const int places[3] = {2, 81, 160};
        for (int i = 0; i < 3; ++i) {
            // Page 5 is not cleared between the rows, so drawTable must itself remove old buttons.
            // The second phase 1 row would otherwise still show picture 2 from the row before.
            if (pictures[i] == 0) {
                EXPECT_TRUE(blankRect(5, places[i], 95, 78, 21)) << "phase " << c.phase << " place " << i;
                continue;
            }
            // Looked up by number, since the index is no guide after the gap at 11. The place
            // comes from the column being tested, not from the picture's own dx.
            for (const ButtonPicture& b : ButtonPictures) {
                if (b.k != pictures[i]) continue;
                EXPECT_TRUE(sameRect(2, b.sx, b.sy, b.w, b.h, 5, places[i], 95))
                    << "phase " << c.phase << " picture " << b.k;
            }
        }
        // The opener marker, and the screen shows the composed table.
        const ButtonPicture& marker = ButtonPictures[7 + c.opener];
        EXPECT_TRUE(sameRect(2, 123, 0, 14, 20, 5, marker.dx, marker.dy));
        EXPECT_TRUE(sameRect(5, 0, 0, 320, 200, 0, 0, 0));
    }
}

TEST_F(Table, TheTableShowsSeatsInPlayTheMoneyTheBetsAndInHiddenModeTheScores) {
    // The pattern is blanked here so that its colours cannot mix with the text pixels being looked
    // for.
    std::memset(Pages[2], 0, PageSize);
    game.inPlay[0] = game.inPlay[1] = 1;
    game.pot = 30;
    game.currentBet = 25;
    game.handScore[0] = 5196;
    game.phase = 3;
    drawTable();
    EXPECT_TRUE(textShownAt(5, "ANNA", 220, 180, 255));
    EXPECT_TRUE(textShownAt(5, "800", 220, 190, 255));
    EXPECT_TRUE(textShownAt(5, "JOHNNY", 8, 60, 255));
    EXPECT_TRUE(textShownAt(5, "1200", 8, 70, 255));
    EXPECT_FALSE(textShownAt(5, "JOSEF", 275, 60, 255));  // seat 2 is not in play
    EXPECT_TRUE(textShownAt(5, "30", 272, 133, 255));
    // Both amounts end at x 252 with 6 pixels a character: "25" starts at 240 and "200" at 234.
    EXPECT_TRUE(textShownAt(5, "25", 252 - 12, 132, 12));
    EXPECT_TRUE(textShownAt(5, "200", 252 - 18, 142, 36));
    EXPECT_FALSE(textShownAt(5, "5196", 270, 190, 255));

    game.hiddenMode = 1;
    game.currentBet = 0;
    drawTable();
    EXPECT_TRUE(textShownAt(5, "5196", 270, 190, 255));
    EXPECT_FALSE(textShownAt(5, "25", 252 - 12, 132, 12));  // no current bet shown at 0
}

TEST_F(Table, TheBrokeSignAndTheBarredSignAppearOnlyWhenTheyApply) {
    // Drawn once with neither condition set, so that the matches further down can come only from
    // the two changes in between.
    drawTable();
    EXPECT_FALSE(sameRect(2, 238, 150, 30, 29, 5, 260, 165));
    EXPECT_FALSE(sameRect(2, 214, 70, 25, 14, 5, 295, 161));
    game.seatMoney[0] = 0;
    game.cheatBarred = 1;
    drawTable();
    EXPECT_TRUE(sameRect(2, 238, 150, 30, 29, 5, 260, 165));
    EXPECT_TRUE(sameRect(2, 214, 70, 25, 14, 5, 295, 161));  // above the player's opener marker
}

TEST_F(Table, TheLabelsShowEachOpponentsLastAction) {
    game.seatAction[1] = ActRaises;
    game.seatAction[2] = ActWantsToSee;
    drawTable();
    EXPECT_TRUE(sameRect(2, 209, 110, 49, 12, 5, 0, 81));
    EXPECT_TRUE(sameRect(2, 260, 123, 49, 12, 5, 270, 81));
    game.seatAction[1] = 200;  // no label: shown as "no action yet", never read past the table
    drawTable();
    EXPECT_TRUE(sameRect(2, 159, 110, 49, 12, 5, 0, 81));
}

// The keys and a controller walk the buttons the row shows that take a click, and Ellie unless she
// is barred: no stop on a blank place, on "pass not possible" (13) or on a spent raise (15).
TEST_F(Table, TheKeysWalkOnlyTheButtonsThatTakeAClickAndEllieUnlessBarred) {
    for (const PhaseButtons& c : PhaseCases) {
        if (c.phase == 0) continue;  // no buttons: the player is never asked
        for (int barred = 0; barred < 2; ++barred) {
            SCOPED_TRACE(testing::Message() << "phase " << c.phase << " bet " << c.currentBet << " barred " << barred);
            game.phase = static_cast<uint8_t>(c.phase);
            game.opener = static_cast<uint8_t>(c.opener);
            game.currentBet = static_cast<int16_t>(c.currentBet);
            game.cheatBarred = static_cast<uint8_t>(barred);
            // This click falls on the right button and lets the wait return; the walk it offered
            // is read afterwards.
            click(200, 100);
            ASSERT_EQ(run([] { waitPlayerAction(); }), RanThrough);
            const SpotWalk& walk = navWalk();
            const int pictures[3] = {c.left, c.middle, c.right};
            int stops = 0;
            for (int b = 0; b < 3; ++b) {
                // The three button spots must stay next to each other in TableSpots, in the order
                // left, middle, right.
                const HotSpot& button = TableSpots[TableLeftButton + b];
                // In phase 4 the row is 6, 14, 13: two buttons work, and with Ellie the walk has
                // three stops, or two while she is barred.
                const bool working = pictures[b] != 0 && pictures[b] != 13 && pictures[b] != 15;
                const bool walked = hotSpotAt(walk.stops, walk.count, navCentreX(button), navCentreY(button)) >= 0;
                EXPECT_EQ(walked, working) << "button " << b;
                stops += working;
            }
            const HotSpot& ellie = TableSpots[TableEllie];
            EXPECT_EQ(hotSpotAt(walk.stops, walk.count, navCentreX(ellie), navCentreY(ellie)) >= 0, barred == 0);
            // The exact count also rules out stops that belong to neither a button nor Ellie.
            EXPECT_EQ(walk.count, stops + (barred == 0));
        }
    }
}

struct ActionClick {
    int x, y, result;  // 0 = ignored
};
// The points lie on both sides of the edges: x 4 and 77 answer 1 while 3 and 80 do not, and y 96
// and 112 answer while 95 and 113 do not.
const ActionClick ActionClicks[] = {
    {4, 96, 1},   {77, 112, 1},  {82, 100, 2},  {157, 96, 2}, {162, 100, 3}, {235, 112, 3},
    {3, 100, 0},  {80, 100, 0},  {160, 100, 0}, {236, 100, 0}, {10, 95, 0},  {10, 113, 0},
    {300, 170, 0},  // Ellie's corner while she is barred
};

TEST_F(Table, ActionButtonsAnswerOnlyInsideTheirRectangles) {
    game.cheatBarred = 1;
    for (const ActionClick& c : ActionClicks) {
        click(c.x, c.y);
        click(200, 100);  // then the right action button, which always answers 3
        int result = -1;
        ASSERT_EQ(run([&] { result = waitPlayerAction(); }), RanThrough);
        EXPECT_EQ(result, c.result == 0 ? 3 : c.result) << c.x << "," << c.y;
        // The result alone cannot tell a hit on the right button from an ignored click, as both
        // give 3. An accepted click leaves the second one waiting; an ignored one uses up both.
        EXPECT_EQ(scriptPending(), c.result == 0 ? 0 : 1) << c.x << "," << c.y;
        // Drops a click left over from this row, which would otherwise answer the next one.
        platformReset();
    }
    EXPECT_EQ(randomFedOverrun(), 0);
}

struct BetCase {
    int bar, mode, before;
    std::vector<std::pair<int, int>> clicks;  // before the confirming click at x 301
    int after;
};

TEST_F(Table, ABetIsOneToFourteenChipsCutToTheLimit) {
    // The chip is x / 21, counted from 0: x 276 is chip 13, so 14 chips, which makes 70 at 5 a
    // chip in bar 0 and 700 at 50 in bar 5. With no choice one chip counts. x 294 is 21 * 14, the
    // first column past the last chip.
    const BetCase cases[] = {
        {0, 0, 0, {}, 5},
        {0, 0, 0, {{21 * 13 + 3, 100}}, 70},
        {5, 0, 0, {{21 * 13 + 3, 100}}, 700},
        {5, 0, 0, {{0, 96}}, 50},
        {1, 1, 250, {{21 * 13 + 3, 113}}, 300},       // 250 + 70 is cut to the limit
        {3, 1, 40, {{21 * 2, 100}}, 100},             // 3 chips of 20 on top of 40
        {0, 0, 0, {{21 * 2, 100}, {294, 100}}, 15},   // x 294 changes nothing
        {0, 0, 0, {{21 * 5, 120}, {21 * 5, 95}}, 5},  // outside the chip row
    };
    for (const BetCase& c : cases) {
        // Started anew for each row, because the chip value and the limit depend on the bar.
        startTable(c.bar);
        game.currentBet = static_cast<int16_t>(c.before);
        for (auto& xy : c.clicks) click(xy.first, xy.second);
        click(301, 100);
        ASSERT_EQ(run([&] { choosePlayerBet(c.mode); }), RanThrough);
        EXPECT_EQ(game.currentBet, c.after) << "bar " << c.bar << " before " << c.before;
        EXPECT_EQ(scriptPending(), 0);
    }
}

TEST_F(Table, TheChipRowShowsTheAmountOfTheChosenChip) {
    click(21 * 13 + 3, 100);
    // With no confirming click the script runs dry in the middle of the choice, which leaves the
    // chip row on the screen to be examined.
    ASSERT_EQ(run([] { choosePlayerBet(0); }), Starved);  // waiting for the confirmation
    EXPECT_TRUE(textShownAt(0, "70", 110, 82, 255));
    EXPECT_TRUE(sameRect(2, 0, 178, 21 * 13, 22, 0, 0, 95));  // the chips left of the marker
    EXPECT_TRUE(sameRect(2, 100, 0, 21, 18, 0, 21 * 13, 96));  // the marker lies on chip 13
    EXPECT_TRUE(sameRect(2, 80, 89, 22, 19, 0, 80, 74));       // the chip of 5
}

TEST_F(Table, TheDealLaysOneCardEveryFifthOfASecond) {
    game.inPlay[0] = game.inPlay[2] = 1;
    const uint32_t before = headlessClock();
    animateDeal();
    // Two seats in play get five cards each, so 10 steps of 200; seat 1 is not in play and must
    // cost no time.
    EXPECT_EQ(headlessClock() - before, 10u * 200u);
}

TEST_F(Table, ASpeechBubbleShowsTheSpeakerLineAndTypesTheStatement) {
    copyText(TextBuffer, TextLen, "JOHNNY SAGT ....");
    copyText(SpeechBuffer, TextLen, "ICH BIETE 15");
    std::memset(Pages[2], 0, PageSize);  // an empty bubble
    // The speaker line is drawn in colour 0, so the screen needs another colour behind it for the
    // text to show.
    std::memset(pageData(0), 7, PageSize);
    showSpeech(1);
    EXPECT_TRUE(textShownAt(0, TextBuffer, 148, 40, 0));
    // The statement is centred in a width of 121 from x 130: 12 characters of 6 pixels take 72,
    // half of the remaining 49 is 24, so it starts at 154.
    const int x = 130 + (121 - 6 * 12) / 2;
    EXPECT_TRUE(textShownAt(0, SpeechBuffer, x, 50, 255));
}

}  // namespace
