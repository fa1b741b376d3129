// The showdown: the winner rule with both tie-breaks, paying the pot, and the silent settlement.
#include <gtest/gtest.h>

#include <cstring>

#include "game/record.h"
#include "game/showdown.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"

using namespace gamefix;

namespace {

// One position with the answer expected from each tie-break. Array indexes are seat numbers, and
// the two results hold a seat number or NoSeat, so a row can demand that the two modes disagree.
struct WinnerCase {
    const char* what;
    uint8_t inPlay[3];
    int32_t score[3];
    uint8_t slot3[3];  // second-highest card of each seat
    uint8_t slot4[3];  // highest card
    int byRanks;       // the table's showdown
    int byCode;        // the simulated hands' settlement
};

// Card codes: 4 * (rank - 2) + suit - 1.
constexpr uint8_t C2 = 0, C3 = 4, Js = 37, Qc = 40, Qs = 41, Kc = 44, Ks = 45, Kd = 47, Ah = 50;
constexpr uint8_t Empty = EmptySlot;

// Where the modes part: with Kc (44) against Kd (47) on top, ranks tie at king and the second
// cards decide, queen over jack, so seat 0 wins. By code 47 beats 44 at once, so seat 1 wins.
const WinnerCase WinnerCases[] = {
    {"the one seat left wins without comparison", {0, 0, 1}, {9000, 9000, 0}, {C2, C2, C2}, {Ah, Ah, C3}, 2, 2},
    {"the strictly highest score wins", {1, 1, 1}, {5004, 5196, 0}, {C2, C3, Qc}, {Kc, Ks, Ah}, 1, 1},
    {"equal scores: the higher highest card", {1, 1, 0}, {5100, 5100, 0}, {C2, C3, C2}, {Ks, Ah, C3}, 1, 1},
    {"equal highest ranks: the second card at the table, the suit in the settlement",
     {1, 1, 0}, {0, 0, 0}, {Qc, Js, C2}, {Kc, Kd, C3}, 0, 1},
    {"equal two highest ranks: nobody at the table", {1, 1, 0}, {0, 0, 0}, {Qc, Qs, C2}, {Kc, Kd, C3}, NoSeat, 1},
    {"a seat that left with the higher highest card blocks the first step",
     {1, 1, 0}, {0, 0, 0}, {Qc, Js, C2}, {Kc, Ks, Ah}, 0, NoSeat},
    {"an undealt seat never blocks by rank, always by code", {1, 1, 0}, {0, 0, 0}, {C2, C3, Empty}, {Kc, Ah, Empty}, 1, NoSeat},
    {"a seat out of play with the best score cannot win", {1, 1, 0}, {5004, 5009, 55014}, {C2, C3, C2}, {Kc, Ks, Ah}, 1, 1},
    {"nobody in play", {0, 0, 0}, {0, 0, 0}, {C2, C3, Qc}, {Kc, Ks, Ah}, NoSeat, NoSeat},
};

// Overwrites just the fields that differ between rows; card slots 0 to 2 keep what the table start
// left there. Every row fills all of these fields for every seat, so nothing leaks from one row
// into the next.
void setUpCase(const WinnerCase& c) {
    for (int s = 0; s < SeatCount; ++s) {
        game.inPlay[s] = c.inPlay[s];
        game.handScore[s] = c.score[s];
        game.hand[s][3] = c.slot3[s];
        game.hand[s][4] = c.slot4[s];
    }
}

// Each test starts from a fresh table, because the tests change the global game directly.
class Showdown : public ::testing::Test {
protected:
    void SetUp() override { startTable(0); }
    // Seats 0 and 1 in play, alike but for their top cards' suits (king, queen); a two on top
    // of seat 2's cards.
    void seatsZeroAndOneTied() {
        // Scores are not touched here, so the tie relies on startTable leaving seats 0 and 1 with
        // equal ones.
        game.inPlay[0] = game.inPlay[1] = 1;
        game.hand[0][4] = Kc;
        game.hand[1][4] = Kd;
        game.hand[0][3] = Qc;
        game.hand[1][3] = Qs;
        // A seat out of play can still block a win with a higher top card, so seat 2 gets the
        // lowest one.
        game.hand[2][4] = C2;
    }
};

TEST_F(Showdown, WinnerRuleAndBothTieBreaks) {
    for (const WinnerCase& c : WinnerCases) {
        setUpCase(c);
        // Both modes are asked about the same position, so picking a winner must not disturb it.
        EXPECT_EQ(pickWinner(TieByRanks), c.byRanks) << c.what;
        EXPECT_EQ(pickWinner(TieByCode), c.byCode) << c.what;
    }
}

TEST_F(Showdown, TheWinnerTakesTheWholePotAndHisCharacterCountsTheHand) {
    // Codes ascend within each hand, which puts the highest card in slot 4 and the second highest
    // in slot 3, where the tie-breaks look.
    const uint8_t hands[3][5] = {{0, 4, 8, 12, 44}, {1, 5, 9, 13, 50}, {2, 6, 10, 14, 45}};
    std::memcpy(game.hand[0], hands[0], 5);
    std::memcpy(game.hand[1], hands[1], 5);
    std::memcpy(game.hand[2], hands[2], 5);
    game.inPlay[0] = game.inPlay[1] = 1;
    game.inPlay[2] = 0;
    game.handScore[1] = 5004;
    game.pot = 345;
    game.seatMoney[1] = 1000;
    // The click has to be queued before the run; the check for zero pending input afterwards
    // proves that the showdown consumed it.
    click(100, 100);
    ASSERT_EQ(run([] { showdown(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    EXPECT_EQ(game.seatMoney[1], 1345);
    EXPECT_EQ(game.pot, 0);
    EXPECT_EQ(game.handsWon[1], 1);  // JOHNNY sits in seat 1 of the first bar
    EXPECT_EQ(game.faceUp[2], 1);
    EXPECT_STREQ(TextBuffer, "DER GEWINNER IST JOHNNY");
    // Centred between x 10 and 280 on row 125, in colour 10.
    const int x = 10 + (270 - 6 * static_cast<int>(std::strlen(TextBuffer))) / 2;
    // The 23 characters at 6 pixels each take 138, so x is 10 + (270 - 138) / 2 = 76.
    EXPECT_TRUE(textShownAt(0, TextBuffer, x, 125, 10));
    // Every seat's name and money, also of the seat that left.
    EXPECT_TRUE(textShownAt(0, "JOSEF", 80, 65 + 39, 255));
    EXPECT_TRUE(textShownAt(0, "900", 160, 65 + 39, 255));
    EXPECT_TRUE(textShownAt(0, "ANNA", 80, 140 + 39, 255));
}

TEST_F(Showdown, WithoutAWinnerThePotStaysOnTheTable) {
    seatsZeroAndOneTied();
    // An empty slot does not block by rank, so the missing winner comes from the king and queen
    // ties alone.
    game.hand[2][3] = Empty;
    game.pot = 120;
    click(100, 100);
    ASSERT_EQ(run([] { showdown(); }), RanThrough);
    EXPECT_EQ(game.pot, 120);
    EXPECT_EQ(game.seatMoney[0], 800);
    EXPECT_STREQ(TextBuffer, "KEIN GEWINNER POTT BLEIBT !!! ");
    for (int c = 0; c < CharacterCount; ++c) EXPECT_EQ(game.handsWon[c], 0);
}

TEST_F(Showdown, TheSilentSettlementDecidesBySuitAndWaitsForNobody) {
    seatsZeroAndOneTied();
    game.pot = 120;
    ASSERT_EQ(run([] { settleSilently(); }), RanThrough);  // no click is queued
    // Kd (47) beats Kc (44) by code, so the position that leaves the pot lying at the table pays
    // seat 1 here: 1200 + 120 = 1320.
    EXPECT_EQ(game.seatMoney[1], 1200 + 120);
    EXPECT_EQ(game.handsWon[1], 1);
    EXPECT_STREQ(TextBuffer, "DER GEWINNER IST JOHNNY");
    // Centred on the full 320 pixel width this time, which gives x = (320 - 138) / 2 = 91.
    const int x = (320 - 6 * static_cast<int>(std::strlen(TextBuffer))) / 2;
    EXPECT_TRUE(textShownAt(0, TextBuffer, x, 125, 10));
}

}  // namespace
