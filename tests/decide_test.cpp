// The computer seats' betting decisions: every branch with chosen draws, the bets and the statements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/record.h"
#include "platform/platform.h"
#include "platform/services/random_feed.h"
#include "rules/decide.h"

namespace {

// P and Q build the value to feed so that a draw from a range of 255 or 500 comes out as v. Every
// case lists P first and Q second, followed by the further draws its branch asks for.
int P(int v) { return drawValueFor(v, 255); }
int Q(int v) { return drawValueFor(v, 500); }

// One row is a full situation and its expected outcome. The score selects the branch: 0 is no
// pair, 5169 kings, 10313 two pairs, 15016 three of a kind, 20010 a straight, 25205 a full house
// and 55006 a straight flush.
struct DecideCase {
    const char* what;
    int bar, seat;
    int32_t money;  // M
    int unit;       // U
    int betLimit, betBefore;
    int32_t score;  // S
    // The order must match the order in which the decision asks for numbers, including draws whose
    // value ends up unused.
    std::vector<int> draws;
    // The answer 0 is a pass or being broke, and 1 is a bet, joining or a raise. The answer 2 is a
    // push when opening, and calling or seeing in the raise rounds.
    int answer, betAfter;
    const char* speech;
};

// The decision is passed in as a function, so all four betting steps share the same setup and
// checks. They read the global game record and leave their result in it and in the two text
// buffers.
void runCases(int (*decide)(int), const std::vector<DecideCase>& cases) {
    static const char* const names[3] = {"ZOCKER", "JOHNNY", "JOSEF"};
    for (const DecideCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset comes before the fields are filled, so nothing from the previous case, such as
        // its bet or score, can steer this one.
        resetGameRecord();
        for (int s = 0; s < 3; ++s) copyText(game.seatName[s], NameLen, names[s]);
        game.currentBar = static_cast<uint8_t>(c.bar);
        game.seatMoney[c.seat] = c.money;
        game.stakeUnit = static_cast<int16_t>(c.unit);
        game.betLimit = static_cast<int16_t>(c.betLimit);
        game.currentBet = static_cast<int16_t>(c.betBefore);
        game.handScore[c.seat] = c.score;
        // The feed gets a pointer into the case's own vector, which lives until runCases returns.
        randomFeed(c.draws.data(), static_cast<int>(c.draws.size()));
        EXPECT_EQ(decide(c.seat), c.answer);
        EXPECT_EQ(game.currentBet, c.betAfter);
        EXPECT_STREQ(SpeechBuffer, c.speech);
        EXPECT_EQ(std::string(TextBuffer), std::string(names[c.seat]) + " SAGT ....");
        // Together these two checks fix the exact number of draws. One left over means a draw was
        // skipped, and an overrun means an extra one was asked for. Either would shift the random
        // numbers of everything that follows in a game.
        EXPECT_EQ(randomFedLeft(), 0);
        EXPECT_EQ(randomFedOverrun(), 0);
        EXPECT_EQ(game.seatMoney[c.seat], c.money);  // the caller moves the money
    }
}

TEST(Decide, Opening) {
    // Threes and fours stand on either side of a limit. With threes a Q of 451 passes and 450
    // still bets, while fours bet even at 499.
    const int kings = 5169, threes = 5009, fours = 5016;
    // Amounts are multiples of the unit. Kings with P 201 bet 7 units, 7 * 20 = 140, and with P
    // 200 only 3, which is 60. Without a pair the draw from 3 counts from zero: 1 means 2 units,
    // and with P 201 ten more are added, 2 * 20 + 10 = 50. Three of a kind bets 15 units less the
    // draw from 4, so 3 gives 12 * 20 = 240. A seat with less than ten units of money (199 against
    // 200) counts as poor and bets a single unit on a pair.
    runCases(decideOpening, {
        {"kings, rich, p > 200", 3, 1, 2000, 20, 600, 0, kings, {P(201), Q(0), drawValueFor(0, 3)}, 1, 140, "ICH BIETE 140"},
        {"kings, rich, p 200", 3, 1, 2000, 20, 600, 0, kings, {P(200), Q(0), drawValueFor(0, 3)}, 1, 60, "ICH BIETE 60"},
        {"one short of a unit", 3, 1, 19, 20, 600, 0, kings, {P(0), Q(0), drawValueFor(0, 3)}, 0, 0, "ICH BIN PLEITE !!!"},
        {"exactly one unit", 3, 1, 20, 20, 600, 0, kings, {P(0), Q(0), drawValueFor(0, 3)}, 1, 20, "ICH BIETE 20"},
        {"poor seat with a pair bets one unit", 3, 2, 199, 20, 600, 0, kings, {P(254), Q(499), drawValueFor(2, 3)}, 1, 20,
         "ICH BIETE 20"},
        {"ten units with a pair is not poor", 3, 2, 200, 20, 600, 0, kings, {P(0), Q(0), drawValueFor(2, 3)}, 1, 40,
         "ICH BIETE 40"},
        {"no pair, bar 3, q 100: bets m units + 10", 3, 1, 1000, 20, 600, 0, 0, {P(201), Q(100), drawValueFor(1, 3)}, 1, 50,
         "ICH BIETE 50"},
        {"no pair, bar 3, q 100, p 200", 3, 1, 1000, 20, 600, 0, 0, {P(200), Q(100), drawValueFor(2, 3)}, 1, 60,
         "ICH BIETE 60"},
        {"no pair, q 49 pushes", 3, 1, 1000, 20, 600, 0, 0, {P(0), Q(49), drawValueFor(0, 3)}, 2, 0, "ICH SCHIEBE !!!"},
        {"no pair, bar 1, q 149 pushes", 1, 2, 1000, 5, 300, 0, 0, {P(0), Q(149), drawValueFor(0, 3)}, 2, 0, "ICH SCHIEBE !!!"},
        {"no pair, bar 1, q 150 bets", 1, 2, 1000, 5, 300, 0, 0, {P(0), Q(150), drawValueFor(2, 3)}, 1, 15, "ICH BIETE 15"},
        {"bar 0 seat 1 draws q again: pushes", 0, 1, 1000, 5, 200, 0, 0, {P(0), Q(499), drawValueFor(49, 250), drawValueFor(0, 3)}, 2, 0,
         "ICH SCHIEBE !!!"},
        {"bar 0 seat 1 draws q again: bets", 0, 1, 1000, 5, 200, 0, 0, {P(0), Q(0), drawValueFor(50, 250), drawValueFor(0, 3)}, 1, 5,
         "ICH BIETE 5"},
        {"bar 0 seat 2 keeps its q", 0, 2, 1000, 5, 200, 0, 0, {P(0), Q(49), drawValueFor(0, 3)}, 2, 0, "ICH SCHIEBE !!!"},
        {"no pair, 200 money, q 250 bets a unit", 3, 1, 200, 20, 600, 0, 0, {P(254), Q(250), drawValueFor(2, 3)}, 1, 20,
         "ICH BIETE 20"},
        {"no pair, 200 money, q 249 passes", 3, 1, 200, 20, 600, 0, 0, {P(0), Q(249), drawValueFor(0, 3)}, 0, 0,
         "ICH PASSE !!!"},
        {"no pair, less than two units passes", 3, 1, 39, 20, 600, 0, 0, {P(0), Q(499), drawValueFor(0, 3)}, 0, 0,
         "ICH PASSE !!!"},
        {"no pair, exactly two units bets one", 3, 1, 40, 20, 600, 0, 0, {P(0), Q(499), drawValueFor(0, 3)}, 1, 20,
         "ICH BIETE 20"},
        {"threes, q 451 pass", 3, 1, 2000, 20, 600, 0, threes, {P(0), Q(451), drawValueFor(0, 3)}, 0, 0, "ICH PASSE !!!"},
        {"threes, q 450 bet", 3, 1, 2000, 20, 600, 0, threes, {P(0), Q(450), drawValueFor(0, 3)}, 1, 60, "ICH BIETE 60"},
        {"fours never give up", 3, 1, 2000, 20, 600, 0, fours, {P(201), Q(499), drawValueFor(0, 3)}, 1, 140, "ICH BIETE 140"},
        {"two pairs, p > 200", 3, 1, 2000, 20, 600, 0, 10313, {P(201), Q(0), drawValueFor(0, 3)}, 1, 140, "ICH BIETE 140"},
        {"two pairs, p 200", 3, 1, 2000, 20, 600, 0, 10313, {P(200), Q(0), drawValueFor(0, 3)}, 1, 100, "ICH BIETE 100"},
        {"three of a kind less k 3", 3, 1, 2000, 20, 600, 0, 15016, {P(0), Q(0), drawValueFor(0, 3), drawValueFor(3, 4)}, 1, 240,
         "ICH BIETE 240"},
        {"straight flush less k 0", 5, 2, 100000, 50, 2800, 0, 55006, {P(254), Q(499), drawValueFor(2, 3), drawValueFor(0, 4)}, 1, 750,
         "ICH BIETE 750"},
    });
}

TEST(Decide, Joining) {
    // Joining leaves the current bet as it was, so betAfter equals betBefore in every row. Money
    // is checked first: 99 against a bet of 100 passes even with a straight flush. Without a pair,
    // P 246 joins at any tested Q, while at P 245 the Q decides, with 350 joining and 351 passing.
    runCases(decideJoining, {
        {"cannot pay, even with a straight flush", 3, 1, 99, 20, 600, 100, 55006, {P(254), Q(0)}, 0, 100,
         "ICH PASSE !!!"},
        {"exactly the bet, no pair, p 246", 3, 1, 100, 20, 600, 100, 0, {P(246), Q(499)}, 1, 100,
         "ICH BIN DABEI !!!"},
        {"no pair, q 351", 3, 2, 1000, 20, 600, 100, 0, {P(245), Q(351)}, 0, 100, "ICH PASSE !!!"},
        {"no pair, q 350", 3, 2, 1000, 20, 600, 100, 0, {P(245), Q(350)}, 1, 100, "ICH BIN DABEI !!!"},
        {"a pair always joins", 3, 2, 1000, 20, 600, 100, 5004, {P(0), Q(499)}, 1, 100, "ICH BIN DABEI !!!"},
    });
}

// Limits are tested in pairs, one value on each side. A raise may land exactly on the bet limit:
// 180 + 20 = 200 is raised, but from 181 the seat calls instead.
TEST(Decide, FirstRaiseRound) {
    // Two pairs with P 201 want 7 units: from 60 that makes 60 + 140 = 200 and fits, from 61 it
    // would be 201 and becomes a call. For a straight the draw from 5 counts from zero, so 2 means
    // k = 3, and at P 150 the raise is 15 - 3 = 12 units, or 240. At P 180 k is still drawn but
    // not subtracted, giving 15 * 20 = 300. Seat 2 in bar 1 draws its Q again from 700, so the
    // first Q has no say there.
    runCases(decideRaise, {
        {"broke", 3, 1, 19, 20, 200, 100, 5169, {P(0), Q(0)}, 0, 100, "ICH BIN PLEITE !!!"},
        {"no pair, p 101 calls", 3, 1, 1000, 20, 200, 100, 0, {P(101), Q(0)}, 2, 100, "ICH GEHE MIT "},
        {"no pair, q 149 passes", 3, 1, 1000, 20, 200, 100, 0, {P(100), Q(149)}, 0, 100, "ICH PASSE !!!"},
        {"no pair, under 10 money passes", 0, 1, 9, 5, 200, 100, 0, {P(0), Q(499)}, 0, 100, "ICH PASSE !!!"},
        {"no pair, no room calls", 3, 1, 1000, 20, 200, 181, 0, {P(0), Q(150)}, 2, 181, "ICH GEHE MIT "},
        {"no pair raises exactly to the limit", 3, 1, 1000, 20, 200, 180, 0, {P(0), Q(150)}, 1, 200,
         "ICH ERHOEHE UM 20"},
        {"poor seat with a pair raises a unit", 3, 1, 199, 20, 200, 100, 5169, {P(254), Q(0)}, 1, 120,
         "ICH ERHOEHE UM 20"},
        {"poor seat with a pair, no room", 3, 1, 199, 20, 200, 181, 5169, {P(254), Q(0)}, 2, 181, "ICH GEHE MIT "},
        {"ten units with a pair is not poor", 3, 1, 200, 20, 600, 100, 5169, {P(99), Q(0)}, 2, 100,
         "ICH GEHE MIT "},
        {"p 99 calls", 3, 1, 2000, 20, 600, 100, 55006, {P(99), Q(0)}, 2, 100, "ICH GEHE MIT "},
        {"two pairs raise 7 units to the limit", 3, 1, 2000, 20, 200, 60, 10313, {P(201), Q(0)}, 1, 200,
         "ICH ERHOEHE UM 140"},
        {"two pairs, one short of room, call", 3, 1, 2000, 20, 200, 61, 10313, {P(201), Q(0)}, 2, 61,
         "ICH GEHE MIT "},
        {"sixes, q 421 passes", 3, 1, 2000, 20, 600, 0, 5036, {P(150), Q(421)}, 0, 0, "ICH PASSE !!!"},
        {"sevens, q 499 raise c/4", 3, 1, 2000, 20, 600, 0, 5049, {P(150), Q(499)}, 1, 60, "ICH ERHOEHE UM 60"},
        {"bar 1 seat 2 draws q again: passes", 1, 2, 2000, 5, 300, 0, 5036, {P(150), Q(0), drawValueFor(421, 700)}, 0, 0,
         "ICH PASSE !!!"},
        {"bar 1 seat 2 draws q again: raises", 1, 2, 2000, 5, 300, 0, 5036, {P(150), Q(499), drawValueFor(420, 700)}, 1, 15,
         "ICH ERHOEHE UM 15"},
        {"bar 1 seat 1 keeps its q", 1, 1, 2000, 5, 300, 0, 5036, {P(150), Q(421)}, 0, 0, "ICH PASSE !!!"},
        {"three of a kind, p > 200", 3, 1, 2000, 20, 600, 0, 15016, {P(201), Q(499)}, 1, 140, "ICH ERHOEHE UM 140"},
        {"three of a kind, p 200", 3, 1, 2000, 20, 600, 0, 15016, {P(200), Q(499)}, 1, 100, "ICH ERHOEHE UM 100"},
        {"straight, p 150, k 3", 3, 1, 2000, 20, 600, 0, 20010, {P(150), Q(0), drawValueFor(2, 5)}, 1, 240,
         "ICH ERHOEHE UM 240"},
        {"straight, p 180, k drawn but all units", 3, 1, 2000, 20, 600, 0, 20010, {P(180), Q(0), drawValueFor(2, 5)}, 1, 300,
         "ICH ERHOEHE UM 300"},
        {"full house, p 179, k 5", 3, 2, 2000, 20, 600, 100, 25205, {P(179), Q(0), drawValueFor(4, 5)}, 1, 300,
         "ICH ERHOEHE UM 200"},
    });
}

// The answer 2 comes with two different speeches here. Without a pair and without room the seat
// goes along, and in the other rows it asks to see. The speech check is what tells them apart.
TEST(Decide, FinalRaiseRound) {
    // The unit is mostly 50. A straight flush at P 150 with k = 3 raises 12 units, 2000 + 600 =
    // 2600. A straight needs room for 15 units even when it would raise only 8: at 2051 a raise of
    // 400 would fit under 2800, but 2051 + 750 = 2801 does not, so it sees. A pair of eights at P
    // 221 wants 7 units and sees from 2451, because 2451 + 350 = 2801. Seat 2 in bar 2 draws its Q
    // again from 750, where 340 raises and 341 passes.
    runCases(decideFinalRaise, {
        {"straight flush, p 150, k 3", 5, 1, 10000, 50, 2800, 2000, 55006, {P(150), Q(0), drawValueFor(2, 5)}, 1, 2600,
         "ICH ERHOEHE UM 600"},
        {"straight flush, p 200, k drawn", 5, 1, 10000, 50, 2800, 2000, 55006, {P(200), Q(0), drawValueFor(2, 5)}, 1, 2750,
         "ICH ERHOEHE UM 750"},
        {"straight flush, p 100 sees", 5, 1, 10000, 50, 2800, 2000, 55006, {P(100), Q(0)}, 2, 2000,
         "ICH WILL SEHEN"},
        {"straight flush reaches the limit", 5, 1, 10000, 50, 2800, 2050, 55006, {P(200), Q(0), drawValueFor(0, 5)}, 1, 2800,
         "ICH ERHOEHE UM 750"},
        {"straight, p 181: 8 units", 5, 1, 10000, 50, 2800, 2000, 20010, {P(181), Q(0)}, 1, 2400,
         "ICH ERHOEHE UM 400"},
        {"straight, p 180: all 15 units", 5, 1, 10000, 50, 2800, 2000, 20010, {P(180), Q(0)}, 1, 2750,
         "ICH ERHOEHE UM 750"},
        {"straight without room for 15 units sees", 5, 1, 10000, 50, 2800, 2051, 20010, {P(181), Q(0)}, 2, 2051,
         "ICH WILL SEHEN"},
        {"full house, p 169, k 5", 5, 2, 10000, 50, 2800, 0, 25205, {P(169), Q(0), drawValueFor(4, 5)}, 1, 500,
         "ICH ERHOEHE UM 500"},
        {"full house, p 170", 5, 2, 10000, 50, 2800, 0, 25205, {P(170), Q(0), drawValueFor(4, 5)}, 1, 750,
         "ICH ERHOEHE UM 750"},
        {"broke", 5, 1, 49, 50, 2800, 0, 55006, {P(200), Q(0)}, 0, 0, "ICH BIN PLEITE !!!"},
        {"no pair, p 51 sees", 5, 1, 10000, 50, 2800, 0, 0, {P(51), Q(0)}, 2, 0, "ICH WILL SEHEN"},
        {"no pair, q 199 passes", 5, 1, 10000, 50, 2800, 0, 0, {P(50), Q(199)}, 0, 0, "ICH PASSE !!!"},
        {"no pair, under 10 money passes", 0, 1, 9, 5, 200, 0, 0, {P(0), Q(499)}, 0, 0, "ICH PASSE !!!"},
        {"no pair, no room: goes along", 5, 1, 10000, 50, 2800, 2751, 0, {P(50), Q(200)}, 2, 2751,
         "ICH GEHE MIT "},
        {"no pair raises a unit", 5, 1, 10000, 50, 2800, 2000, 0, {P(50), Q(200)}, 1, 2050, "ICH ERHOEHE UM 50"},
        {"poor seat with a pair, no room", 5, 1, 499, 50, 2800, 2751, 5169, {P(0), Q(0)}, 2, 2751,
         "ICH WILL SEHEN"},
        {"poor seat with a pair raises to the limit", 5, 1, 499, 50, 2800, 2750, 5169, {P(0), Q(0)}, 1, 2800,
         "ICH ERHOEHE UM 50"},
        {"ten units with a pair is not poor", 5, 1, 500, 50, 2800, 0, 5169, {P(119), Q(0)}, 2, 0,
         "ICH WILL SEHEN"},
        {"pair of sevens, q 341 passes", 5, 1, 10000, 50, 2800, 0, 5064, {P(150), Q(341)}, 0, 0, "ICH PASSE !!!"},
        {"pair of eights, q 341, p 221", 5, 1, 10000, 50, 2800, 0, 5081, {P(221), Q(341)}, 1, 350,
         "ICH ERHOEHE UM 350"},
        {"pair of eights, q 421 passes", 5, 1, 10000, 50, 2800, 0, 5081, {P(221), Q(421)}, 0, 0, "ICH PASSE !!!"},
        {"pair of eights, q 420, p 220", 5, 1, 10000, 50, 2800, 0, 5081, {P(220), Q(420)}, 1, 150,
         "ICH ERHOEHE UM 150"},
        {"pair without room sees", 5, 1, 10000, 50, 2800, 2451, 5081, {P(221), Q(0)}, 2, 2451, "ICH WILL SEHEN"},
        {"bar 2 seat 2 draws q again: passes", 2, 2, 10000, 10, 500, 0, 5004, {P(150), Q(0), drawValueFor(341, 750)}, 0, 0,
         "ICH PASSE !!!"},
        {"bar 2 seat 2 draws q again: raises", 2, 2, 10000, 10, 500, 0, 5004, {P(150), Q(499), drawValueFor(340, 750)}, 1, 30,
         "ICH ERHOEHE UM 30"},
        {"bar 2 seat 1 keeps its q", 2, 1, 10000, 10, 500, 0, 5004, {P(150), Q(0)}, 1, 30, "ICH ERHOEHE UM 30"},
        {"two pairs, p 201", 5, 1, 10000, 50, 2800, 0, 10313, {P(201), Q(499)}, 1, 350, "ICH ERHOEHE UM 350"},
        {"two pairs, p 200", 5, 1, 10000, 50, 2800, 0, 10313, {P(200), Q(499)}, 1, 250, "ICH ERHOEHE UM 250"},
        {"three of a kind, p 200", 5, 1, 10000, 50, 2800, 0, 15016, {P(200), Q(499)}, 1, 250,
         "ICH ERHOEHE UM 250"},
    });
}

}  // namespace
