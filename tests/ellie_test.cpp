// Cheating with Ellie: the watcher, the catch before or after a swap, the swap itself, her lobby screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "career/ellie.h"
#include "game/frame.h"
#include "game/hand.h"
#include "game/record.h"
#include "game/table.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"

using namespace gamefix;

namespace {

// The player's hand: 2h 5d 9c Kc Ks, a pair (evaluating it draws nothing).
const uint8_t PlayerHand[5] = {2, 15, 28, 44, 45};
// Ellie's cards: 5c first after her slot 1, so a swap with slot 0 gives two pairs.
const uint8_t EllieHand[6] = {40, 12, 20, 24, 48, 0};

// Spots of the swap screen.
void clickElliePlus() { click(130, 130); }
void clickEllieMinus() { click(150, 130); }
void clickPlayerPlus() { click(240, 130); }
void clickPlayerMinus() { click(260, 130); }
void clickSwap() { click(140, 185); }

int centredX(const char* text, int x1, int x2) {
    int x = (x2 - x1 - 6 * static_cast<int>(std::strlen(text))) / 2;
    return x1 + (x > 0 ? x : 0);
}

class Ellie : public ::testing::Test {
protected:
    void SetUp() override {
        startTable(0);
        std::memcpy(game.hand[0], PlayerHand, 5);
        std::memcpy(game.ellieCards, EllieHand, 6);
        game.inPlay[0] = game.inPlay[1] = game.inPlay[2] = 1;
        game.phase = 3;
    }
    int cheat() {
        int caught = -1;
        EXPECT_EQ(run([&] { caught = cheatWithEllie(); }), RanThrough);
        EXPECT_EQ(scriptPending(), 0);
        expectDrawsUsedUp();
        return caught;
    }
};

TEST_F(Ellie, WithoutAWatcherThePlayerSwapsFreely) {
    feed({drawValueFor(150, 500)});
    clickElliePlus();
    clickSwap();
    EXPECT_EQ(cheat(), 0);
    const uint8_t swapped[5] = {12, 15, 28, 44, 45};  // 5c in, sorted
    EXPECT_EQ(std::memcmp(game.hand[0], swapped, 5), 0);
    EXPECT_EQ(game.ellieCards[1], 2);  // she keeps the player's 2 of hearts
    EXPECT_EQ(game.handScore[0], 10000 + 25 + 169);
    EXPECT_EQ(game.cheatBarred, 1);
    EXPECT_EQ(game.caughtCount, 0);
}

TEST_F(Ellie, SlotNumbersWrapAroundBothWays) {
    feed({0});
    clickEllieMinus();   // Ellie's slot 1 -> 5
    clickPlayerMinus();  // the player's slot 1 -> 5
    ASSERT_EQ(run([] { cheatWithEllie(); }), Starved);
    EXPECT_TRUE(textShownAt(0, "5", 58 - 6, 123, 255));
    EXPECT_TRUE(textShownAt(0, "5", 169 - 6, 123, 255));

    SetUp();
    feed({0});
    clickEllieMinus();
    clickPlayerMinus();
    clickPlayerPlus();
    clickPlayerPlus();  // 5 -> 1 -> 2
    clickSwap();
    EXPECT_EQ(cheat(), 0);
    EXPECT_EQ(game.ellieCards[4], 15);  // the player's second card went to her fifth slot
    EXPECT_EQ(game.hand[0][4], 48);     // her ace came in and sorts to the top
}

TEST_F(Ellie, LeavingWithoutASwapCostsNothingAndSheStaysAvailable) {
    const int leave[][3] = {{200, 100, 2}, {275, 130, 1}, {10, 10, 1}, {200, 130, 1}};
    for (auto& l : leave) {
        SetUp();
        feed({0});
        click(l[0], l[1], l[2]);
        EXPECT_EQ(cheat(), 0);
        EXPECT_EQ(std::memcmp(game.hand[0], PlayerHand, 5), 0);
        EXPECT_EQ(std::memcmp(game.ellieCards, EllieHand, 6), 0);
        EXPECT_EQ(game.cheatBarred, 0);
    }
}

struct WatcherCase {
    int r1;
    uint8_t inPlay1, inPlay2;
    const char* name;
};

TEST_F(Ellie, TheWatcherIsChosenByTheFirstNumberAndWhoIsStillInPlay) {
    const WatcherCase cases[] = {
        {401, 1, 1, "JOHNNY"}, {401, 0, 1, "JOSEF"}, {400, 1, 1, "JOSEF"}, {151, 1, 0, "JOHNNY"},
    };
    for (const WatcherCase& c : cases) {
        SetUp();
        game.inPlay[1] = c.inPlay1;
        game.inPlay[2] = c.inPlay2;
        feed({drawValueFor(c.r1, 500), 0});
        ASSERT_EQ(run([] { cheatWithEllie(); }), Starved);  // he saw it: the click after his line
        std::string line = std::string(c.name) + " BEOBACHTET EUCH";
        EXPECT_TRUE(textShownAt(0, line.c_str(), centredX(line.c_str(), 90, 310), 40, 255)) << c.r1;
    }
}

TEST_F(Ellie, CaughtWhileWatchedBeforeAnySwap) {
    feed({drawValueFor(450, 500), drawValueFor(250, 500)});
    click(160, 100);  // after the watcher's line
    clickSwap();      // the catch screen: this click only closes it
    EXPECT_EQ(cheat(), 1);
    EXPECT_EQ(std::memcmp(game.hand[0], PlayerHand, 5), 0);
    EXPECT_EQ(std::memcmp(game.ellieCards, EllieHand, 6), 0);
    EXPECT_EQ(game.caughtCount, 1);
    EXPECT_EQ(game.cheatBarred, 1);
}

TEST_F(Ellie, TheCatchScreenSaysWhetherTheCareerIsOver) {
    for (int before : {0, 2}) {
        SetUp();
        game.caughtCount = static_cast<int16_t>(before);
        feed({drawValueFor(450, 500), 0});
        click(160, 100);
        ASSERT_EQ(run([] { cheatWithEllie(); }), Starved);
        const char* verdict = before < 2 ? "DU MUSST PASSEN DAS BIEGTS WIEDER HIN" : "WIR SIND ENTGUELTIG AUS DEM SPIEL !!!";
        EXPECT_TRUE(textShownAt(0, "VERDAMMT ERWISCHT ...", centredX("VERDAMMT ERWISCHT ...", 10, 310), 60, 255));
        EXPECT_TRUE(textShownAt(0, verdict, centredX(verdict, 10, 310), 70, 40));
        EXPECT_EQ(game.caughtCount, before + 1);
    }
}

TEST_F(Ellie, DistractedByOneOfEightTopicsThenTheSwap) {
    feed({drawValueFor(300, 500), drawValueFor(251, 500), drawValueFor(3, 8)});
    ASSERT_EQ(run([] { cheatWithEllie(); }), Starved);  // waiting for the swap
    EXPECT_TRUE(textShownAt(0, "ELLIE SPRICHT MIT JOSEF", centredX("ELLIE SPRICHT MIT JOSEF", 90, 310), 50, 10));
    EXPECT_TRUE(textShownAt(0, "UEBER DIE TRINKS ...", centredX("UEBER DIE TRINKS ...", 90, 310), 60, 10));
    EXPECT_TRUE(textShownAt(0, "DAS LENKT AB !!!", centredX("DAS LENKT AB !!!", 90, 310), 70, 35));

    SetUp();
    feed({drawValueFor(300, 500), drawValueFor(251, 500), drawValueFor(3, 8)});
    clickElliePlus();  // after stepping, the watch is not repeated
    clickSwap();
    EXPECT_EQ(cheat(), 0);
    EXPECT_EQ(game.hand[0][0], 12);
    EXPECT_EQ(game.caughtCount, 0);
}

TEST_F(Ellie, ACatchAtADecisionIsThePassChoice) {
    game.caughtCount = 2;
    feed({drawValueFor(450, 500), 0});
    click(300, 170);  // Ellie's corner of the table
    click(160, 100);
    click(160, 100);
    int c = -1;
    ASSERT_EQ(run([&] { c = waitPlayerAction(); }), RanThrough);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(game.lastCheatCaught, 1);
    EXPECT_EQ(game.caughtCount, 3);
    // Back in the lobby the third catch ends this career attempt.
    click(160, 100);
    int step = -1;
    ASSERT_EQ(run([&] { step = lobbyPass(); }), RanThrough);
    EXPECT_EQ(step, StepCareerRestart);
}

TEST_F(Ellie, CaughtInTheExchangeThePlayerStaysInTheHand) {
    resetHandFields();
    std::vector<int> r = kingsAgainstStraightsDeck();
    r.insert(r.end(), {0, 0, 0, 0});      // both join
    r.insert(r.end(), {0, 0, 0, 0});      // both call
    r.insert(r.end(), {drawValueFor(450, 500), 0});  // Ellie: watched and caught
    r.insert(r.end(), {0, 0, 0, 0});      // both want to see
    feed(r);
    click(10, 100);
    click(310, 100);  // open with 5
    click(160, 60);
    click(160, 60);
    click(120, 100);  // call
    click(160, 60);
    click(160, 60);
    click(300, 170);  // exchange: Ellie
    click(160, 60);
    click(160, 60);   // caught; the pass choice is not taken in the exchange
    click(120, 100);  // keep the cards
    click(120, 100);  // final round: call
    click(160, 60);
    click(160, 60);
    click(160, 60);  // showdown
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    expectDrawsUsedUp();
    EXPECT_EQ(game.inPlay[0], 1);
    EXPECT_EQ(game.caughtCount, 1);
    EXPECT_EQ(game.cheatBarred, 0);  // cleared when the hand ended
    EXPECT_EQ(game.seatMoney[0], 800 - 15);
}

TEST_F(Ellie, CaughtAtTheOpeningThePlayerPassesAndTheOthersPlayOn) {
    resetHandFields();
    std::vector<int> r = kingsAgainstStraightsDeck();
    r.insert(r.end(), {drawValueFor(450, 500), 0});
    r.insert(r.end(), 12, 0);
    feed(r);
    click(300, 170);
    click(160, 60);
    click(160, 60);
    click(160, 60);  // showdown
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    expectDrawsUsedUp();
    EXPECT_EQ(game.inPlay[0], 0);
    EXPECT_EQ(game.seatMoney[0], 790);
}

TEST_F(Ellie, InTheBarredBarsHerCornerDoesNothingAtTheTable) {
    startTable(2);
    std::vector<int> r = kingsAgainstStraightsDeck();
    r.insert(r.end(), 13, 0);  // joins, calls; in this bar seat 2 draws one more in the final round
    feed(r);
    click(300, 170);  // Ellie: nothing, and no number is drawn for her
    click(310, 190);
    click(200, 100);  // pass
    click(160, 60);   // showdown
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    expectDrawsUsedUp();
    EXPECT_EQ(game.caughtCount, 0);
    EXPECT_EQ(game.inPlay[0], 0);
    EXPECT_EQ(game.seatMoney[0], 800 - 50);
}

TEST_F(Ellie, HerLobbyScreenCountsTheCatchesAndWarnsInTheBarredBars) {
    struct Case {
        int bar;
        bool warned;
    };
    for (const Case& c : {Case{2, true}, Case{0, false}, Case{5, true}}) {
        startTable(c.bar);
        game.caughtCount = 2;
        ASSERT_EQ(run([] { showCaughtCount(); }), Starved);
        const char* count = "MAN HAT UNS 2 MAL ERWISCHT !!!";
        const char* l1 = "KEINE CHANCE HIER WAS ZU DREHEN !";
        const char* l2 = "LASS UNS HIER POKERN DAS VERBESSERT UNSEREN RUF!";
        EXPECT_TRUE(textShownAt(0, count, centredX(count, 10, 310), 172, 255));
        EXPECT_EQ(textShownAt(0, l1, centredX(l1, 10, 310), 181, 255), c.warned) << c.bar;
        EXPECT_EQ(textShownAt(0, l2, centredX(l2, 10, 310), 190, 255), c.warned) << c.bar;
    }
    click(160, 100);
    ASSERT_EQ(run([] { showCaughtCount(); }), RanThrough);
}

}  // namespace
