// Hand scores and the keep marks of the exchange, with chosen random draws for hands without a pair.
#include <gtest/gtest.h>

#include <vector>

#include "game/record.h"
#include "platform/platform.h"
#include "platform/services/random_feed.h"
#include "rules/cards.h"
#include "rules/evaluate.h"

namespace {

enum { C = 1, S = 2, H = 3, D = 4 };
int card(int rank, int suit) { return 4 * (rank - 2) + (suit - 1); }

struct Card {
    int rank, suit;
};

class Evaluate : public ::testing::Test {
protected:
    void SetUp() override { resetGameRecord(); }

    // Puts the cards into the seat's hand, sorts it and evaluates it with these draws fed.
    void evaluate(int seat, const Card (&cards)[5], const std::vector<int>& draws) {
        for (int i = 0; i < 5; ++i) game.hand[seat][i] = static_cast<uint8_t>(card(cards[i].rank, cards[i].suit));
        for (int i = 0; i < 5; ++i) game.keepFlags[seat][i] = 7;
        sortHand(seat);
        // One spare value shows that no draw was made beyond those expected.
        std::vector<int> fed = draws;
        fed.push_back(12345);
        randomFeed(fed.data(), static_cast<int>(fed.size()));
        evaluateHand(seat);
        EXPECT_EQ(randomFedLeft(), 1) << "draws made: " << fed.size() - static_cast<size_t>(randomFedLeft());
    }

    std::vector<int> keeps(int seat) const {
        return std::vector<int>(game.keepFlags[seat], game.keepFlags[seat] + 5);
    }
};

struct ScoreCase {
    const char* what;
    Card cards[5];
    int32_t score;
    std::vector<int> keep;  // by slot after sorting
};

const ScoreCase ScoreCases[] = {
    {"2-6 mixed straight", {{6, C}, {2, C}, {4, H}, {3, S}, {5, D}}, 20006, {1, 1, 1, 1, 1}},
    {"10-ace straight", {{14, C}, {10, C}, {12, H}, {11, S}, {13, D}}, 20014, {1, 1, 1, 1, 1}},
    {"heart straight flush", {{2, H}, {3, H}, {4, H}, {5, H}, {6, H}}, 55006, {1, 1, 1, 1, 1}},
    {"club flush to the king", {{2, C}, {5, C}, {8, C}, {11, C}, {13, C}}, 35013, {1, 1, 1, 1, 1}},
    {"threes full of aces", {{3, C}, {3, S}, {3, H}, {14, C}, {14, D}}, 25205, {1, 1, 1, 1, 1}},
    {"aces full of twos", {{14, C}, {14, S}, {14, H}, {2, C}, {2, D}}, 25200, {1, 1, 1, 1, 1}},
    {"four nines keep the fifth card", {{9, C}, {9, S}, {9, H}, {9, D}, {3, C}}, 30081, {1, 1, 1, 1, 1}},
    {"three fours", {{4, C}, {4, S}, {4, H}, {9, D}, {13, C}}, 15016, {1, 1, 1, 0, 0}},
    {"three kings in the middle", {{2, C}, {13, S}, {13, H}, {13, D}, {14, C}}, 15169, {0, 1, 1, 1, 0}},
    {"kings and queens", {{13, C}, {13, S}, {12, H}, {12, D}, {2, C}}, 10313, {0, 1, 1, 1, 1}},
    {"aces and twos", {{14, C}, {14, S}, {2, H}, {2, D}, {13, C}}, 10200, {1, 1, 0, 1, 1}},
    {"pair of twos", {{2, C}, {2, S}, {7, H}, {9, D}, {13, C}}, 5004, {1, 1, 0, 0, 0}},
    {"pair of aces", {{3, C}, {14, S}, {7, H}, {9, D}, {14, C}}, 5196, {0, 0, 0, 1, 1}},
    {"sevens with four hearts", {{7, H}, {7, C}, {2, H}, {9, H}, {11, H}}, 5049, {1, 1, 1, 1, 1}},
    {"eights in a four-card run", {{5, C}, {6, S}, {7, H}, {8, D}, {8, C}}, 5064, {1, 1, 1, 1, 1}},
    {"pair with three suited and a three-card run", {{5, C}, {6, C}, {7, C}, {7, D}, {13, S}}, 5049,
     {0, 0, 1, 1, 0}},
};

TEST_F(Evaluate, ScoresAndKeepsWithoutDrawing) {
    for (const ScoreCase& c : ScoreCases) {
        SCOPED_TRACE(c.what);
        game.handScore[2] = -1;
        evaluate(2, c.cards, {});
        EXPECT_EQ(game.handScore[2], c.score);
        EXPECT_EQ(keeps(2), c.keep);
    }
}

TEST_F(Evaluate, AceCountsHighOnly) {
    // A-2-3-4-5 is no straight; its run 2..5 is kept, the ace goes. The four draws are still made.
    const Card wheel[5] = {{14, C}, {2, S}, {3, H}, {4, D}, {5, C}};
    evaluate(1, wheel, {0, 0, 0, 0});
    EXPECT_EQ(game.handScore[1], 0);
    EXPECT_EQ(keeps(1), (std::vector<int>{1, 1, 1, 1, 0}));
}

TEST_F(Evaluate, FourSuitedWithoutAPairAlwaysDraw) {
    const Card fourSpades[5] = {{2, S}, {6, S}, {9, S}, {12, S}, {13, H}};
    evaluate(0, fourSpades, {32767, 0, 0, 0});
    EXPECT_EQ(game.handScore[0], 0);
    EXPECT_EQ(keeps(0), (std::vector<int>{1, 1, 1, 1, 0}));
}

// a, b, c, d scaled values and whether the three-card draw is kept at that bar and seat.
struct ThresholdCase {
    int bar, seat, a, b, c, d;
    bool keep;
};

const ThresholdCase ThresholdCases[] = {
    {0, 2, 100, 0, 50, 150, true},     // bar 0, seat 2 judges by d
    {0, 2, 100, 0, 150, 50, false},
    {0, 1, 100, 0, 150, 0, true},      // ... seat 1 there by c
    {1, 1, 100, 150, 50, 0, true},     // bar 1, seat 1 by b
    {1, 1, 100, 50, 150, 0, false},
    {1, 2, 100, 150, 50, 199, false},  // ... seat 2 there by c
    {2, 2, 100, 150, 50, 0, true},     // bar 2, seat 2 by b
    {2, 1, 100, 150, 50, 199, false},
    {3, 2, 100, 799, 50, 199, false},  // higher bars by c
    {5, 1, 99, 0, 100, 0, true},
    {4, 0, 100, 0, 100, 0, false},     // a must be below the threshold
};

TEST_F(Evaluate, NoPairThresholdsPerBarAndSeat) {
    const Card threeHearts[5] = {{2, H}, {3, C}, {5, H}, {7, D}, {9, H}};
    const Card runOfThree[5] = {{2, C}, {3, S}, {7, H}, {8, D}, {9, C}};
    for (const ThresholdCase& t : ThresholdCases) {
        SCOPED_TRACE(testing::Message() << "bar " << t.bar << " seat " << t.seat << " a " << t.a);
        game.currentBar = static_cast<uint8_t>(t.bar);
        const std::vector<int> draws = {drawValueFor(t.a, 1000), drawValueFor(t.b, 800), drawValueFor(t.c, 500), drawValueFor(t.d, 200)};
        // No card above 9, so a declined draw judges the cards alone without further draws.
        evaluate(t.seat, threeHearts, draws);
        EXPECT_EQ(keeps(t.seat), t.keep ? (std::vector<int>{1, 0, 1, 0, 1}) : std::vector<int>(5, 0));
        evaluate(t.seat, runOfThree, draws);
        EXPECT_EQ(keeps(t.seat), t.keep ? (std::vector<int>{0, 0, 1, 1, 1}) : std::vector<int>(5, 0));
        EXPECT_EQ(game.handScore[t.seat], 0);
    }
}

TEST_F(Evaluate, SuitedDrawComesBeforeTheRun) {
    // Three clubs and the run 7-8-9 with a < T: the suited cards are kept, not the run.
    const Card both[5] = {{2, C}, {4, C}, {7, H}, {8, C}, {9, D}};
    evaluate(1, both, {0, 0, drawValueFor(1, 500), 0});
    EXPECT_EQ(keeps(1), (std::vector<int>{1, 1, 0, 1, 0}));
}

// High cards judged alone: fresh draws of 50 for each 10, court card and ace, in slot order.
struct SingleCase {
    const char* what;
    Card cards[5];
    std::vector<int> cardDraws;  // scaled 0..49, one per high card
    std::vector<int> keep;
};

const SingleCase SingleCases[] = {
    {"all just below", {{3, C}, {5, S}, {10, H}, {12, D}, {14, C}}, {19, 39, 44}, {0, 0, 1, 1, 1}},
    {"all at the limit", {{3, C}, {5, S}, {10, H}, {12, D}, {14, C}}, {20, 40, 45}, {0, 0, 0, 0, 0}},
    {"ten kept only", {{3, C}, {5, S}, {10, H}, {12, D}, {14, C}}, {0, 49, 49}, {0, 0, 1, 0, 0}},
    {"jack and king", {{2, C}, {4, S}, {6, H}, {11, D}, {13, C}}, {39, 40}, {0, 0, 0, 1, 0}},
    {"queen and ace", {{2, C}, {4, S}, {6, H}, {12, D}, {14, C}}, {40, 44}, {0, 0, 0, 0, 1}},
    {"no high card, no draw", {{2, C}, {4, S}, {6, H}, {8, D}, {9, C}}, {}, {0, 0, 0, 0, 0}},
};

TEST_F(Evaluate, HighCardsAreKeptOneByOne) {
    for (const SingleCase& c : SingleCases) {
        SCOPED_TRACE(c.what);
        game.currentBar = 3;
        // a is not below any threshold, so nothing is drawn to.
        std::vector<int> draws = {32767, 0, 0, 0};
        for (int v : c.cardDraws) draws.push_back(drawValueFor(v, 50));
        evaluate(1, c.cards, draws);
        EXPECT_EQ(keeps(1), c.keep);
        EXPECT_EQ(game.handScore[1], 0);
    }
}

}  // namespace
