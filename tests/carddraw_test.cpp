// The card-draw side game: the offer, the rounds, the purchases, the winner and the way out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "career/carddraw.h"
#include "game/record.h"
#include "game_fixture.h"
#include "media/pages.h"
#include "media/picture.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/platform.h"
#include "platform/services/random_feed.h"

using namespace gamefix;

namespace {

constexpr int Mark = 3;  // 2800 at the start: rich enough to offer the game

// Both sides hold a pair of fives among their first three cards, so no evaluation draws a
// number; the fourth and fifth cards (jacks, kings) make the two hands rank for rank equal.
const std::vector<int> EqualHands = {12, 14, 13, 15, 26, 24, 39, 37, 44, 45};
// The player: kings over the opponent's fives.
const std::vector<int> PlayerKings = {44, 12, 45, 13, 26, 24, 39, 37, 2, 8};

// The offer by MARK, then one shuffle per round laying out these first cards.
std::vector<int> offerBy(int character, const std::vector<std::vector<int>>& rounds) {
    // The draw counts from zero and characters from one, so MARK, number 3, is fed as 2 out of 12.
    // The decks follow in round order, because the game takes its random numbers strictly in
    // sequence.
    std::vector<int> r = {drawValueFor(character - 1, 12)};
    for (const auto& deck : rounds) appendDeck(r, deck);
    return r;
}

// These helpers only queue clicks, which the game consumes once play() runs, so a test must call
// them in the order in which the screens will ask for them.
void accept() { click(200, 95); }
void decline() { click(200, 120); }
void drawCard() { click(90, 98); }
void giveUp() { click(220, 98); }
void pickBack() { click(100, 50); }
void goOn() { click(160, 150); }

// Where typeTextShadow starts a text centred between x1 and x2.
int typedX(const char* text, int x1, int x2) {
    // Each letter is 6 pixels wide. The 30 letters of the KAMIKAZE line between 10 and 280 leave
    // 270 - 180 = 90 pixels, half of which goes in front, so the text starts at x 55.
    const int room = (x2 - x1 - 6 * static_cast<int>(std::strlen(text))) / 2;
    // A text wider than its space starts at x1 instead of running out to the left.
    return x1 + (room > 0 ? room : 0);
}

// Each test feeds the random numbers, queues the clicks and then plays the whole side game in one
// call. The tests that end normally can then check that no fed number is left over, which also
// pins how many shuffles took place.
class CardDraw : public ::testing::Test {
protected:
    void SetUp() override { startTable(0); }

    // RanThrough means that the game returned by itself; Starved means that it was still waiting
    // for a click when the queue ran dry. Tests use the second result to stop on a chosen screen
    // and look at it.
    RunResult play() { return run([] { cardDrawGame(); }); }
};

TEST_F(CardDraw, NoOfferAfterTwentyFiveDrawsOfPoorCharacters) {
    // JOHNNY (1200) and JOSEF (900) have less than 2000.
    std::vector<int> r;
    // Alternates characters 1 and 2, so the search meets a poor one at every draw and has to stop
    // after exactly 25.
    for (int i = 0; i < 25; ++i) r.push_back(drawValueFor(i % 2, 12));
    feed(r);
    const int framesBefore = headlessScreenChanges() + headlessFrames();
    EXPECT_EQ(play(), RanThrough);
    expectDrawsUsedUp();
    EXPECT_EQ(headlessScreenChanges() + headlessFrames(), framesBefore);  // nothing shown
    EXPECT_EQ(game.seatMoney[0], 800);
    EXPECT_EQ(game.characterMoney[1], 1200);
}

TEST_F(CardDraw, TheTwentyFifthDrawMayStillFindTheOpponent) {
    // 24 draws of a poor character use up all but the last try, so MARK comes at the very last
    // chance.
    std::vector<int> r(24, drawValueFor(0, 12));
    r.push_back(drawValueFor(Mark - 1, 12));
    feed(r);
    EXPECT_EQ(play(), Starved);  // the offer waits for a click
    expectDrawsUsedUp();
    EXPECT_TRUE(textShownAt(0, "MARK", 10, 80, 255));
}

TEST_F(CardDraw, RoundsOfferedAreTheSmallestOfFiveAndBothSidesMoneyBy160) {
    struct Case {
        int32_t player, opponent;
        const char* text;
    };
    // The division rounds down: 800 / 160 gives 5, 799 gives 4 and 159 gives 0. With 90000 each
    // the quotient is 562, so the limit of five decides. The last case shows that an opponent with
    // exactly 2000 still offers the game.
    const Case cases[] = {{800, 2800, "5 RUNDEN !"},   {799, 2800, "4 RUNDEN !"},
                          {320, 2800, "2 RUNDEN !"},   {159, 2800, "0 RUNDEN !"},
                          {90000, 90000, "5 RUNDEN !"}, {5000, 2000, "5 RUNDEN !"}};
    for (const Case& c : cases) {
        startTable(0);
        game.seatMoney[0] = c.player;
        game.characterMoney[Mark] = c.opponent;
        feed({drawValueFor(Mark - 1, 12)});
        EXPECT_EQ(play(), Starved) << c.text;
        EXPECT_TRUE(textShownAt(0, c.text, 10, 120, 255)) << c.player;
        EXPECT_STREQ(TextBuffer, c.text);
    }
}

TEST_F(CardDraw, DecliningChangesNothingAndZeroRoundsPlayNone) {
    feed({drawValueFor(Mark - 1, 12)});
    decline();
    EXPECT_EQ(play(), RanThrough);
    EXPECT_EQ(game.seatMoney[0], 800);
    EXPECT_EQ(game.characterMoney[Mark], 2800);

    startTable(0);
    // 150 is less than 160, so the offer stands at zero rounds, and accepting it must end the game
    // without dealing.
    game.seatMoney[0] = 150;
    feed({drawValueFor(Mark - 1, 12)});
    click(100, 100);  // beside the buttons: ignored
    accept();
    EXPECT_EQ(play(), RanThrough);
    expectDrawsUsedUp();  // no shuffle
    EXPECT_EQ(game.seatMoney[0], 150);
    EXPECT_EQ(scriptPending(), 0);
}

TEST_F(CardDraw, GivingUpAtTheFirstDecisionIsKamikazeAndMovesNoMoney) {
    // 200 / 160 allows a single round, so one fed deck is enough and the game ends after it.
    game.seatMoney[0] = 200;  // one round
    feed(offerBy(Mark, {EqualHands}));
    accept();
    giveUp();
    goOn();
    EXPECT_EQ(play(), RanThrough);
    expectDrawsUsedUp();
    const char* text = "SEI EIN KAMIKAZE - DU FEIGLING";
    EXPECT_TRUE(textShownAt(0, text, typedX(text, 10, 280), 95, 10));
    EXPECT_EQ(game.seatMoney[0], 200);
    EXPECT_EQ(game.characterMoney[Mark], 2800);
}

TEST_F(CardDraw, GivingUpAfterTheFirstPurchaseLeavesTheFortyToTheOpponent) {
    game.seatMoney[0] = 200;
    feed(offerBy(Mark, {EqualHands}));
    accept();
    drawCard();
    pickBack();
    giveUp();
    goOn();
    EXPECT_EQ(play(), RanThrough);
    expectDrawsUsedUp();
    EXPECT_STREQ(TextBuffer, "DER GEWINNER IST MARK");
    EXPECT_TRUE(textShownAt(0, TextBuffer, typedX(TextBuffer, 10, 280), 95, 10));
    // The first card costs each side 20. The player drops from 200 to 180, while MARK pays 20 and
    // takes the pot of 40: 2800 - 20 + 40 = 2820.
    EXPECT_EQ(game.seatMoney[0], 180);
    EXPECT_EQ(game.characterMoney[Mark], 2820);
    // Cards are dealt alternately, player first, so the player's fourth card is the seventh of the
    // deck and the opponent's fourth is the eighth.
    EXPECT_EQ(game.hand[0][3], 39);  // the deck's seventh card, whatever back was picked
    EXPECT_EQ(game.hand[1][3], 37);
}

TEST_F(CardDraw, EqualHandsHaveNoWinnerAndThePotIsLostToBoth) {
    game.seatMoney[0] = 300;
    feed(offerBy(Mark, {EqualHands}));
    accept();
    drawCard();
    pickBack();
    drawCard();
    pickBack();
    // With five cards each the round is decided without another choice, so the next click only
    // dismisses the result.
    goOn();
    EXPECT_EQ(play(), RanThrough);
    expectDrawsUsedUp();
    const char* text = "SEI EIN KAMIKAZE - DU FEIGLING";
    EXPECT_TRUE(textShownAt(0, text, typedX(text, 10, 280), 95, 10));
    // Two purchases cost each side 20 + 120 = 140. Without a winner nobody gets the 280 back, and
    // the pot must still be emptied.
    EXPECT_EQ(game.seatMoney[0], 300 - 140);
    EXPECT_EQ(game.characterMoney[Mark], 2800 - 140);
    EXPECT_EQ(game.pot, 0);
}

TEST_F(CardDraw, TheBetterHandTakesThePotOf280) {
    game.seatMoney[0] = 300;
    feed(offerBy(Mark, {PlayerKings}));
    accept();
    drawCard();
    pickBack();
    drawCard();
    pickBack();
    goOn();
    EXPECT_EQ(play(), RanThrough);
    expectDrawsUsedUp();
    EXPECT_STREQ(TextBuffer, "DER GEWINNER IST ANNA");
    EXPECT_EQ(game.seatMoney[0], 300 - 140 + 280);
    EXPECT_EQ(game.characterMoney[Mark], 2800 - 140);
    EXPECT_EQ(game.faceUp[1], 0);
}

TEST_F(CardDraw, ThePickScreenTellsThePriceAndTheSecondDrawCostsAHundredEach) {
    struct Case {
        int draws;  // draw clicks before the pick screen waits
        const char* price;
        int32_t player, opponent, pot;
    };
    // The second row stops after the second draw click but before the pick. By then each side has
    // paid 20 for the first card and 100 for drawing again, so 800 becomes 680 and the pot holds
    // 240. The last 20 each are due only after the pick.
    const Case cases[] = {{1, "KOSTET 20 .-", 800, 2800, 0}, {2, "KOSTET 120 .-", 680, 2680, 240}};
    for (const Case& c : cases) {
        startTable(0);
        feed(offerBy(Mark, {EqualHands}));
        accept();
        for (int i = 0; i < c.draws; ++i) {
            drawCard();
            // The last draw click gets no pick, which leaves the game waiting on the pick screen.
            if (i + 1 < c.draws) pickBack();
        }
        EXPECT_EQ(play(), Starved);
        EXPECT_TRUE(textShownAt(0, c.price, 10, 90, 255)) << c.price;
        EXPECT_STREQ(TextBuffer, "ZIEHE EINE KARTE .... ANNA");
        EXPECT_TRUE(textShownAt(0, TextBuffer, typedX(TextBuffer, 10, 310), 110, 255));
        // Stopped in the middle of a round, the player's money is read from characterMoney[0]; the
        // tests that play to the end read seatMoney[0].
        EXPECT_EQ(game.characterMoney[0], c.player);
        EXPECT_EQ(game.characterMoney[Mark], c.opponent);
        EXPECT_EQ(game.pot, c.pot);
    }
}

TEST_F(CardDraw, TheRoundsLeftShowOnTheFirstDealScreenOfARoundOnly) {
    struct Case {
        bool secondScreen;
        bool shown;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        startTable(0);
        feed(offerBy(Mark, {EqualHands}));
        accept();
        if (c.secondScreen) {
            drawCard();
            pickBack();
        }
        EXPECT_EQ(play(), Starved);  // at the decision
        EXPECT_EQ(textShownAt(0, "NOCH 5 RUNDEN !", 220, 170, 255), c.shown);
        EXPECT_TRUE(textShownAt(0, "MARK", 10, 70, 255));
        // The pot is 40 on the second screen because both sides have paid 20 for their fourth
        // card.
        EXPECT_TRUE(textShownAt(0, c.secondScreen ? "40" : "0", 159, 100, 255));
    }
}

TEST_F(CardDraw, APickOutsideTheFanAndBetweenItsEndsIsIgnored) {
    feed(offerBy(Mark, {EqualHands}));
    accept();
    drawCard();
    // Above the fan, below it, in a gap between backs and just past its right end. All four clicks
    // must be consumed while the fourth slot stays empty. The second half then hits the last back
    // at (311, 97), one pixel inside the right and lower limits.
    click(100, 9);
    click(100, 98);
    click(252, 50);
    click(312, 50);
    EXPECT_EQ(play(), Starved);
    EXPECT_EQ(game.hand[0][3], EmptySlot);
    EXPECT_EQ(scriptPending(), 0);

    startTable(0);
    feed(offerBy(Mark, {EqualHands}));
    accept();
    drawCard();
    click(311, 97);  // the last back
    EXPECT_EQ(play(), Starved);
    EXPECT_EQ(game.hand[0][3], 39);
}

TEST_F(CardDraw, TheRightButtonLeavesTheWholeGameAndRestoresTheTablePictures) {
    ASSERT_GE(fileLength("POK2.RPK", true), 0);
    ASSERT_GE(fileLength("POK3.RPK", true), 0);
    // Fills both pages with junk, so the comparison at the end can only succeed if the game itself
    // loaded the table pictures again on its way out.
    std::memset(Pages[1], 77, PageSize);
    std::memset(Pages[2], 78, PageSize);
    // Only one deck is fed although five rounds are due, so starting another round would ask for
    // numbers that are not there.
    feed(offerBy(Mark, {EqualHands}));  // five rounds offered
    accept();
    drawCard();
    pickBack();
    click(220, 98, 2);  // right button on the give-up spot
    EXPECT_EQ(play(), RanThrough);
    expectDrawsUsedUp();
    EXPECT_EQ(scriptPending(), 0);
    // Leaving differs from giving up on the same spot: the opponent does not get the pot, so both
    // sides are simply 20 poorer.
    EXPECT_EQ(game.seatMoney[0], 780);  // the 40 in the pot are lost
    EXPECT_EQ(game.characterMoney[Mark], 2780);
    EXPECT_EQ(game.pot, 0);
    EXPECT_EQ(game.faceUp[1], 0);

    // The pages must be copied first, because loading the reference pictures overwrites the same
    // two pages. Being static keeps the two copies off the stack.
    static uint8_t shown[2][PageSize];
    std::memcpy(shown[0], Pages[1], PageSize);
    std::memcpy(shown[1], Pages[2], PageSize);
    loadPicture(5, 1, "POK2.RPK", 0);
    loadPicture(5, 2, "POK3.RPK", 0);
    EXPECT_EQ(std::memcmp(shown[0], Pages[1], PageSize), 0);
    EXPECT_EQ(std::memcmp(shown[1], Pages[2], PageSize), 0);
}

TEST_F(CardDraw, FiveRoundsAtMostHoweverRich) {
    game.seatMoney[0] = 100000;
    game.characterMoney[Mark] = 100000;
    // One deck for each of the five rounds. Giving up before any purchase moves no money, so both
    // fortunes stay far above the limit throughout.
    feed(offerBy(Mark, {EqualHands, EqualHands, EqualHands, EqualHands, EqualHands}));
    accept();
    for (int i = 0; i < 5; ++i) {
        giveUp();
        goOn();
    }
    EXPECT_EQ(play(), RanThrough);  // a sixth round would wait for a click
    expectDrawsUsedUp();
    EXPECT_EQ(game.seatMoney[0], 100000);
}

// Sets scores and hands directly and needs no table, clicks or random numbers.
TEST(CardDrawWinner, ScoreFirstThenRanksFromTheTopSlotDown) {
    struct Case {
        int32_t score0, score1;
        uint8_t hand0[5], hand1[5];
        int winner;
    };
    // A card's rank is its number divided by 4, so 44 to 47 are kings and 48 to 51 aces. Hands are
    // given in ascending order, with the highest card in the last slot. In the fourth row the
    // ranks are 1, 2, 4, 6, 12 against 0, 2, 4, 6, 12, so the comparison must go down to the first
    // slot.
    const Case cases[] = {
        {5025, 5004, {0, 4, 12, 13, 26}, {44, 45, 48, 49, 50}, 0},   // the score decides
        {0, 0, {0, 9, 18, 27, 48}, {1, 10, 19, 24, 44}, 0},          // ace over king at the top
        {0, 0, {0, 9, 18, 27, 44}, {1, 10, 19, 24, 48}, 1},
        {0, 0, {4, 9, 18, 27, 48}, {1, 10, 19, 24, 49}, 0},          // only the lowest card differs
        {0, 0, {0, 9, 18, 27, 48}, {1, 10, 19, 24, 49}, NoSeat},     // suits do not count
    };
    for (const Case& c : cases) {
        game.handScore[0] = c.score0;
        game.handScore[1] = c.score1;
        std::memcpy(game.hand[0], c.hand0, 5);
        std::memcpy(game.hand[1], c.hand1, 5);
        EXPECT_EQ(cardDrawWinner(), c.winner);
    }
}

}  // namespace
