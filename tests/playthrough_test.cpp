// Faults found by playing the game through: each test replays the steps that showed one.
#include <gtest/gtest.h>

#include "game/frame.h"
#include "game/hand.h"
#include "game/record.h"
#include "game_fixture.h"
#include "media/pages.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"

using namespace gamefix;

namespace {

// Pixels of the rectangle on the screen that differ from the same rectangle of a page.
int differingPixels(int page, int x0, int y0, int w, int h) {
    const uint8_t* screen = pageData(0);
    const uint8_t* p = pageData(page);
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += screen[y * 320 + x] != p[y * 320 + x];
    return n;
}

}  // namespace

TEST(Playthrough, AfterEscapeTheNameEntryStartsOnACleanField) {
    startTable(0);
    headlessQueueClick(160, 100);  // the title
    headlessQueueText("ABCDEF");
    headlessQueueKey(27);
    headlessQueueText("XY");
    ASSERT_EQ(run([] { startUp(); }), Starved);  // the second entry waits for more keys
    EXPECT_TRUE(textShownAt(0, "XY", 200 - 12, 156, 255));
    // Where the cancelled name stood (x 164..187) the entry picture shows again.
    EXPECT_EQ(differingPixels(4, 164, 156, 24, 8), 0);
}

TEST(Playthrough, AskedToJoinAloneAndPassingLeavesNobodyAndThePotForTheNextHand) {
    startTable(0);
    game.opener = 1;
    game.seatMoney[1] = 14;  // after the ante less than one chip: the opener is broke and passes
    game.seatMoney[2] = 5;   // short of the ante: sits out
    click(160, 60);          // seat 1's statement
    click(200, 100);         // the player, asked to join alone, passes too
    click(160, 60);          // the showdown
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    EXPECT_STREQ(SpeechBuffer, "ICH BIN PLEITE !!!");
    EXPECT_EQ(countInPlay(), 0);
    EXPECT_EQ(handReachedEnd(), 1);
    EXPECT_STREQ(TextBuffer, "KEIN GEWINNER POTT BLEIBT !!! ");
    EXPECT_EQ(game.pot, 20);
    EXPECT_EQ(game.seatMoney[0], 790);
    EXPECT_EQ(game.seatMoney[1], 4);
    EXPECT_EQ(game.opener, 2);
}
