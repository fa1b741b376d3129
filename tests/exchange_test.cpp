// The exchanges: the player's exchange screen and a computer seat's exchange at the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/exchangescreen.h"
#include "game/record.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "rules/exchange.h"

using namespace gamefix;

namespace {

// 2h 5d 9c Kc Ks: a pair of kings.
const uint8_t PlayerHand[5] = {2, 15, 28, 44, 45};
// Straight 3 to 7 for seat 1.
const uint8_t SeatHand[5] = {4, 9, 14, 19, 20};

class Exchange : public ::testing::Test {
protected:
    void SetUp() override {
        startTable(0);
        std::memcpy(game.hand[0], PlayerHand, 5);
        std::memcpy(game.hand[1], SeatHand, 5);
        game.inPlay[0] = game.inPlay[1] = game.inPlay[2] = 1;
        game.phase = 4;
        // The cards after the deal: 2d, Kh, 7d, 8c, Ah.
        const uint8_t next[5] = {3, 46, 23, 24, 50};
        std::memcpy(game.deck + 15, next, 5);
        game.deckPos = 15;
    }
};

void clickCard(int slot, int y = 20) { click(35 + 50 * slot + 10, y); }
void clickDone() { click(50, 180); }

TEST_F(Exchange, MarkedCardsAreReplacedFromTheDeckLowestSlotFirstAndTheHandSorted) {
    clickCard(1);
    clickCard(1);  // a second click keeps the card again
    clickCard(3, 50);
    clickCard(0);
    click(160, 150);  // nothing here
    clickDone();
    click(160, 100);  // the last look
    ASSERT_EQ(run([] { exchangeScreen(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    // Slot 0 got the 2d, slot 3 the Kh; sorted: 2d 5d 9c Ks Kh.
    const uint8_t after[5] = {3, 15, 28, 45, 46};
    EXPECT_EQ(std::memcmp(game.hand[0], after, 5), 0);
    EXPECT_EQ(game.deckPos, 17);
    EXPECT_EQ(game.handScore[0], 5000 + 169);
}

TEST_F(Exchange, TheCardsRespondOnlyInsideTheirRow) {
    struct Case {
        int x, y, slot;  // -1: nothing marked
    };
    const Case cases[] = {{36, 10, 0}, {84, 82, 0}, {85, 50, 1}, {284, 82, 4},
                          {35, 50, -1}, {285, 50, -1}, {100, 83, -1}, {100, 9, -1}};
    for (const Case& c : cases) {
        SetUp();
        click(c.x, c.y);
        clickDone();
        click(160, 100);
        ASSERT_EQ(run([] { exchangeScreen(); }), RanThrough);
        EXPECT_EQ(game.deckPos, c.slot < 0 ? 15 : 16) << c.x << "," << c.y;
        if (c.slot >= 0) {
            EXPECT_NE(std::find(game.hand[0], game.hand[0] + 5, 3), game.hand[0] + 5);
            EXPECT_EQ(std::find(game.hand[0], game.hand[0] + 5, PlayerHand[c.slot]), game.hand[0] + 5);
        }
    }
}

TEST_F(Exchange, DoneWithoutMarksKeepsTheCardsAndStillEvaluates) {
    game.handScore[0] = -1;
    clickDone();
    click(160, 100);
    ASSERT_EQ(run([] { exchangeScreen(); }), RanThrough);
    EXPECT_EQ(std::memcmp(game.hand[0], PlayerHand, 5), 0);
    EXPECT_EQ(game.deckPos, 15);
    EXPECT_EQ(game.handScore[0], 5169);
}

TEST_F(Exchange, ASeatKeepingAllItsCardsChangesNothingAndSaysNothing) {
    for (int i = 0; i < 5; ++i) game.keepFlags[1][i] = 1;
    game.seatAction[1] = ActNone;
    ASSERT_EQ(run([] { exchangeComputerCards(1); }), RanThrough);  // no click queued: none awaited
    EXPECT_EQ(std::memcmp(game.hand[1], SeatHand, 5), 0);
    EXPECT_EQ(game.deckPos, 15);
    EXPECT_EQ(game.seatAction[1], ActNone);
}

TEST_F(Exchange, ASeatExchangingAllFiveAnnouncesItAndWaitsForThePlayer) {
    std::memset(game.keepFlags[1], 0, 5);
    click(160, 100);
    ASSERT_EQ(run([] { exchangeComputerCards(1); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    EXPECT_STREQ(TextBuffer, "JOHNNY TAUSCHT 5 KARTEN  ");
    EXPECT_EQ(game.seatAction[1], ActExchanges);
    EXPECT_EQ(game.deckPos, 20);
    const uint8_t sorted[5] = {3, 23, 24, 46, 50};
    EXPECT_EQ(std::memcmp(game.hand[1], sorted, 5), 0);
}

TEST_F(Exchange, TheAnnouncementIsTypedOverTheTableWithTheGapsShowing) {
    game.keepFlags[1][0] = 0;
    game.keepFlags[1][2] = 0;
    game.keepFlags[1][4] = 0;
    game.keepFlags[1][1] = game.keepFlags[1][3] = 1;
    ASSERT_EQ(run([] { exchangeComputerCards(1); }), Starved);  // waiting for the player's click
    const char* text = "JOHNNY TAUSCHT 3 KARTEN  ";
    EXPECT_TRUE(textShownAt(0, text, 10 + (290 - 6 * 25) / 2, 83, 255));
    EXPECT_EQ(game.hand[1][0], EmptySlot);
    EXPECT_EQ(game.hand[1][1], SeatHand[1]);
    EXPECT_EQ(game.hand[1][4], EmptySlot);
}

TEST_F(Exchange, WithThePlayerOutTheAnnouncementStaysForTheActionDelay) {
    game.inPlay[0] = 0;
    game.keepFlags[1][0] = game.keepFlags[1][4] = 0;
    game.keepFlags[1][1] = game.keepFlags[1][2] = game.keepFlags[1][3] = 1;
    const uint32_t before = headlessClock();
    ASSERT_EQ(run([] { exchangeComputerCards(1); }), RanThrough);
    EXPECT_GE(headlessClock() - before, game.actionDelay);
    EXPECT_EQ(game.deckPos, 17);
    // Slot 0 took the 2d and slot 4 the Kh: 2d 4s 5h 6d Kh after the sort.
    const uint8_t sorted[5] = {3, 9, 14, 19, 46};
    EXPECT_EQ(std::memcmp(game.hand[1], sorted, 5), 0);
}

}  // namespace
