// Whole hands at the table, scripted click by click with chosen decks and decisions.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/hand.h"
#include "game/record.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/services/random_feed.h"

using namespace gamefix;

namespace {

// Hands with a pair or better draw nothing when they are evaluated; hands without a pair draw
// four numbers per evaluation (and one more per high card, which these hands avoid).
// The player: a pair of kings with 2, 5 and 9.
const std::vector<int> PlayerPair = {44, 45, 2, 15, 28};
// Straights for the opponents: 3 to 7 (seat 1) and 8 to queen (seat 2).
const std::vector<int> LowStraight = {4, 9, 14, 19, 20};
const std::vector<int> HighStraight = {25, 31, 32, 37, 42};
// Low hands without a pair, no three of a suit, no run of three, nothing above 9.
const std::vector<int> LowNoPairA = {0, 9, 18, 27, 29};  // 2c 4s 6h 8d 9s
const std::vector<int> LowNoPairB = {1, 10, 19, 20, 30};  // 2s 4h 6d 7c 9h
constexpr int NoPairDraws = 4;

std::vector<int> deckOf(const std::vector<int>& s0, const std::vector<int>& s1, const std::vector<int>& s2) {
    std::vector<int> first = s0;
    first.insert(first.end(), s1.begin(), s1.end());
    first.insert(first.end(), s2.begin(), s2.end());
    std::vector<int> r;
    appendDeck(r, first);
    return r;
}

void add(std::vector<int>& r, std::initializer_list<int> values) { r.insert(r.end(), values); }

// Screen spots of the three action buttons and the chip row.
void clickLeft() { click(10, 100); }
void clickMiddle() { click(120, 100); }
void clickRight() { click(200, 100); }
void clickChip(int b) { click(21 * b + 5, 100); }
void clickConfirm() { click(310, 100); }
void clickAnywhere() { click(160, 60); }

class Hand : public ::testing::Test {
protected:
    void SetUp() override { startTable(0); }
};

TEST_F(Hand, PlayerPassingAsOpenerLeavesTheOthersPlayingOnWithPausesOnly) {
    std::vector<int> r = deckOf(PlayerPair, LowStraight, HighStraight);
    // Joining: both join; both raise rounds: both call (p = 0 each time).
    add(r, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    feed(r);
    clickRight();     // the player passes as the opener
    clickAnywhere();  // the showdown
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    expectDrawsUsedUp();
    EXPECT_EQ(handReachedEnd(), 1);
    EXPECT_EQ(game.inPlay[0], 0);
    EXPECT_EQ(game.seatAction[1], ActWantsToSee);
    EXPECT_EQ(game.seatAction[2], ActWantsToSee);
    EXPECT_STREQ(SpeechBuffer, "ICH WILL SEHEN");
    // Only the antes were at stake; the higher straight takes them.
    EXPECT_EQ(game.seatMoney[0], 790);
    EXPECT_EQ(game.seatMoney[1], 1190);
    EXPECT_EQ(game.seatMoney[2], 920);
    EXPECT_EQ(game.pot, 0);
    EXPECT_EQ(game.handsWon[2], 1);
    EXPECT_EQ(game.opener, 1);
    EXPECT_EQ(game.cheatBarred, 0);
    // Six statements, each followed by the pause of actionDelay instead of a click.
    EXPECT_GE(headlessClock(), 6u * game.actionDelay);
}

TEST_F(Hand, AllThreePushingKeepsTheAntesAndTheOpeningWhereThePushesLeftIt) {
    game.opener = 1;
    for (int round = 1; round <= 2; ++round) {
        resetHandFields();
        std::vector<int> r = deckOf(PlayerPair, LowNoPairA, LowNoPairB);
        // Evaluations after the deal (seats 1 and 2 without a pair), then per turn of the opening
        // search every seat twice; seat 1 in the first bar draws p, q, its own q and m, seat 2
        // p, q and m; zeros make both push.
        const int perTurn = 2 * 2 * NoPairDraws;
        const int draws = 2 * NoPairDraws + perTurn + 4 + perTurn + 3 + perTurn;
        r.insert(r.end(), draws, 0);
        feed(r);
        clickMiddle();    // the player pushes too
        clickAnywhere();  // "ALLE SPIELER SCHIEBEN !"
        ASSERT_EQ(run([] { playHand(); }), RanThrough);
        EXPECT_EQ(scriptPending(), 0);
        expectDrawsUsedUp();
        EXPECT_EQ(handReachedEnd(), 0);
        EXPECT_STREQ(SpeechBuffer, "ICH SCHIEBE !!!");
        EXPECT_EQ(game.seatAction[1], ActPushes);
        EXPECT_EQ(game.seatAction[2], ActPushes);
        EXPECT_EQ(game.pot, 30 * round);
        EXPECT_EQ(game.seatMoney[0], 800 - 10 * round);
        EXPECT_EQ(game.seatMoney[1], 1200 - 10 * round);
        EXPECT_EQ(game.seatMoney[2], 900 - 10 * round);
        EXPECT_EQ(game.opener, 1);
        const char* text = "ALLE SPIELER SCHIEBEN !";
        EXPECT_TRUE(textShownAt(0, text, 10 + (290 - 6 * 23) / 2, 83, 255));
    }
}

TEST_F(Hand, BothOthersPassingInTheJoiningRoundGiveTheOpenerThePotAtOnce) {
    // After the ante both hold 5: they cannot meet an opening bet of 10 and pass.
    game.seatMoney[1] = game.seatMoney[2] = 15;
    std::vector<int> r = deckOf(PlayerPair, LowStraight, HighStraight);
    add(r, {0, 0, 0, 0});
    feed(r);
    clickLeft();  // bet
    clickChip(1);
    clickConfirm();   // 2 chips of 5
    clickAnywhere();  // seat 1's statement
    clickAnywhere();  // seat 2's statement
    clickAnywhere();  // the showdown
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    expectDrawsUsedUp();
    EXPECT_STREQ(SpeechBuffer, "ICH PASSE !!!");
    EXPECT_EQ(game.inPlay[1], 0);
    EXPECT_EQ(game.inPlay[2], 0);
    EXPECT_EQ(game.seatAction[2], ActPasses);
    // The opening bet is paid at the end and comes back with the antes; the straights lose.
    EXPECT_EQ(game.seatMoney[0], 800 - 10 - 10 + 40);
    EXPECT_EQ(game.seatMoney[1], 5);
    EXPECT_EQ(game.seatMoney[2], 5);
    EXPECT_EQ(game.pot, 0);
    EXPECT_EQ(game.handsWon[0], 1);
    EXPECT_STREQ(TextBuffer, "DER GEWINNER IST ANNA");
    EXPECT_EQ(game.opener, 1);
}

TEST_F(Hand, PlayerRaisesUpToTheLimitMustCallAfterwardsAndTheSpentRaiseButtonIsIgnored) {
    std::vector<int> r = deckOf(PlayerPair, LowStraight, HighStraight);
    // Joining 2 x (p, q), six calls in the first raise round, two in the final round.
    for (int i = 0; i < 2 * (2 + 6 + 2); ++i) r.push_back(0);
    feed(r);
    clickLeft();
    clickConfirm();  // opening bet 5
    clickAnywhere();
    clickAnywhere();  // both join
    for (int i = 0; i < 3; ++i) {
        clickLeft();
        clickChip(13);
        clickConfirm();  // raise by 14 chips: 70, 140, then 210 cut to the limit of 200
        clickAnywhere();
        clickAnywhere();  // both call
    }
    clickLeft();      // the raise button at the limit: nothing
    clickMiddle();    // the player's own raise cleared his call: he calls now
    clickMiddle();    // exchange: keep the cards (the straights keep theirs, no announcement)
    clickMiddle();    // final round: call
    clickAnywhere();
    clickAnywhere();  // both want to see
    clickAnywhere();  // the showdown
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    expectDrawsUsedUp();
    EXPECT_EQ(game.pot, 0);
    // Every seat paid ante 10, opening 5 and exactly the limit of 200; the queen-high straight wins.
    EXPECT_EQ(game.seatMoney[0], 800 - 215);
    EXPECT_EQ(game.seatMoney[1], 1200 - 215);
    EXPECT_EQ(game.seatMoney[2], 900 - 215 + 645);
    EXPECT_EQ(game.handsWon[2], 1);
}

TEST_F(Hand, PassInARaiseRoundPaysTheRaiseItNeverCalledAndMoneyEndsClampedAtZero) {
    game.seatMoney[2] = 19;  // ante 10 and the opening 5 leave 4: less than one chip
    std::vector<int> r = deckOf(PlayerPair, LowStraight, HighStraight);
    add(r, {0, 0, 0, 0});                // both join
    add(r, {drawValueFor(150, 255), 0, 0});      // seat 1: p 150, q, k 1: raises by 14 chips = 70
    add(r, {0, 0});                      // seat 2 is broke and passes
    add(r, {0, 0});                      // seat 1 calls the player's call
    add(r, {0, 0});                      // final round: seat 1 wants to see
    feed(r);
    clickLeft();
    clickConfirm();
    clickAnywhere();
    clickAnywhere();
    clickMiddle();  // the player calls 0
    clickAnywhere();  // seat 1 raises
    clickAnywhere();  // seat 2 passes
    clickMiddle();  // the player calls the raise
    clickAnywhere();  // seat 1 calls
    clickMiddle();  // exchange: keep
    clickMiddle();  // final: call
    clickAnywhere();
    clickAnywhere();  // showdown
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    expectDrawsUsedUp();
    EXPECT_EQ(game.inPlay[2], 0);
    EXPECT_EQ(game.seatAction[2], ActOut);
    EXPECT_EQ(game.seatMoney[2], 0);  // 19 - 10 - 5 - 70 = -66, raised to 0 at the end
    EXPECT_EQ(game.seatMoney[1], 1200 - 10 - 5 - 70 + 255);
    EXPECT_EQ(game.seatMoney[0], 800 - 10 - 5 - 70);
    EXPECT_EQ(game.pot, 0);
}

TEST_F(Hand, ThePlayerExchangesOnHisScreenAndThePassButtonIsRefusedThere) {
    std::vector<int> r = deckOf(PlayerPair, LowStraight, HighStraight);
    r.insert(r.end(), 12, 0);  // joins, calls, wants to see
    feed(r);
    clickLeft();
    clickConfirm();
    clickAnywhere();
    clickAnywhere();
    clickMiddle();  // call
    clickAnywhere();
    clickAnywhere();
    clickRight();       // exchange: passing is not possible
    clickLeft();        // exchange
    click(145, 20);     // the 9 of clubs goes
    click(50, 180);     // done
    clickAnywhere();    // the last look at the new hand
    clickMiddle();      // final round: call
    clickAnywhere();
    clickAnywhere();
    clickAnywhere();  // showdown
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    expectDrawsUsedUp();
    // The first card after the deal is the 2 of clubs: two pairs now.
    const uint8_t after[5] = {0, 2, 15, 44, 45};
    EXPECT_EQ(std::memcmp(game.hand[0], after, 5), 0);
    EXPECT_EQ(game.handScore[0], 10000 + 4 + 169);
    EXPECT_EQ(game.deckPos, 16);
    EXPECT_EQ(game.inPlay[0], 1);
    EXPECT_EQ(game.seatMoney[2], 900 - 15 + 45);
}

TEST_F(Hand, NoOpponentAbleToPayTheAnteStopsTheHandBeforeAnyMoneyMoves) {
    game.seatMoney[1] = 9;
    game.seatMoney[2] = 0;
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(handReachedEnd(), 0);
    EXPECT_EQ(game.pot, 0);
    EXPECT_EQ(game.seatMoney[0], 800);
    EXPECT_EQ(game.seatAction[1], ActOut);
    EXPECT_EQ(game.seatAction[2], ActOut);
    EXPECT_EQ(randomFedOverrun(), 0);
    const char* text = "NIEMAND MACHT HIER MIT !";
    EXPECT_TRUE(textShownAt(0, text, 10 + (300 - 6 * 24) / 2, 100, 12));
}

TEST_F(Hand, InHiddenModeTheOpponentsCardsLieFaceUp) {
    game.hiddenMode = 1;
    game.seatMoney[1] = game.seatMoney[2] = 0;
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(game.faceUp[1], 1);
    EXPECT_EQ(game.faceUp[2], 1);
}

TEST_F(Hand, ThePlayerShortOfTheAnteReturnsSilently) {
    game.seatMoney[0] = 9;
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(game.pot, 0);
    EXPECT_EQ(game.inPlay[0], 0);
    EXPECT_EQ(game.seatMoney[1], 1200);
}

TEST_F(Hand, ASeatShortOfTheAnteSitsOutAndTheDealSkipsIt) {
    game.seatMoney[1] = 5;
    std::vector<int> r = deckOf(PlayerPair, LowNoPairA, {});
    // Seat 1's empty hand and seat 2's low hand draw at every evaluation: after the deal, then
    // all seats and the seats in play at each turn; seat 2 pushes with p, q, m = 0.
    const int draws = 2 * NoPairDraws + 3 * NoPairDraws + 3 + 3 * NoPairDraws;
    r.insert(r.end(), draws, 0);
    feed(r);
    game.opener = 1;  // seat 1 is out: the search moves on to seat 2
    clickMiddle();    // the player pushes
    clickAnywhere();
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    expectDrawsUsedUp();
    EXPECT_EQ(game.seatAction[1], ActOut);
    EXPECT_EQ(game.hand[1][0], EmptySlot);
    EXPECT_EQ(game.hand[2][0], LowNoPairA[0]);  // seat 2 got the second five cards
    EXPECT_EQ(game.pot, 20);
    // Two pushes from seat 2 leave the opening at seat 1; the next search skips it again.
    EXPECT_EQ(game.opener, 1);
}

TEST_F(Hand, PlayingInABarredBarMendsTheReputationEvenWhenTheHandCannotStart) {
    startTable(2);
    game.caughtCount = 2;
    game.seatMoney[1] = game.seatMoney[2] = 0;
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(game.caughtCount, 1);
    EXPECT_EQ(game.cheatBarred, 1);
    startTable(3);
    game.caughtCount = 2;
    game.seatMoney[1] = game.seatMoney[2] = 0;
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(game.caughtCount, 2);
    EXPECT_EQ(game.cheatBarred, 0);
}

}  // namespace
