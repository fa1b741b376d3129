// Card codes, the shuffle, the deal and sorting a hand.
#include <gtest/gtest.h>

#include <vector>

#include "game/record.h"
#include "platform/platform.h"
#include "platform/services/random_feed.h"
#include "rules/cards.h"

namespace {

// Card code of a playing card: suit 1 clubs, 2 spades, 3 hearts, 4 diamonds.
int card(int rank, int suit) { return 4 * (rank - 2) + (suit - 1); }

// The smallest r that scales to value v in a draw of n.

class Cards : public ::testing::Test {
protected:
    void SetUp() override { resetGameRecord(); }
};

TEST_F(Cards, TableFollowsTheCodeFormulaAndTheCardFiles) {
    for (int code = 0; code < 57; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(CardTable[code].picture, code % 3);
        EXPECT_EQ(CardTable[code].file, code / 3);
        int rank = code < 52 ? code / 4 + 2 : code < 55 ? 15 : 0;
        int suit = code < 52 ? code % 4 + 1 : code < 55 ? 0 : 5;
        EXPECT_EQ(CardTable[code].rank, rank);
        EXPECT_EQ(CardTable[code].suit, suit);
    }
    // Queen diamonds is the second picture of file 14; the ace of diamonds opens file 17.
    EXPECT_EQ(card(12, 4), 43);
    EXPECT_EQ(CardTable[43].file, 14);
    EXPECT_EQ(CardTable[43].picture, 1);
    EXPECT_EQ(CardTable[card(14, 4)].file, 17);
    EXPECT_EQ(CardTable[card(14, 4)].picture, 0);
    // A damaged byte reads as the empty slot instead of running off the table.
    EXPECT_EQ(cardInfo(200).rank, 0);
    EXPECT_EQ(cardInfo(200).suit, 5);
}

struct SortCase {
    const char* what;
    uint8_t in[5];
    uint8_t out[5];
};

const SortCase SortCases[] = {
    {"three fives and two singles", {14, 12, 3, 49, 13}, {3, 12, 13, 14, 49}},
    {"already in order", {0, 5, 10, 20, 51}, {0, 5, 10, 20, 51}},
    {"reversed", {51, 50, 49, 48, 0}, {0, 48, 49, 50, 51}},
    {"four of a rank reversed by suit", {31, 30, 29, 28, 2}, {2, 28, 29, 30, 31}},
    {"empty slot to the front, extra picture to the back", {53, 10, 56, 7, 30}, {56, 7, 10, 30, 53}},
};

TEST_F(Cards, SortOrdersByRankThenSuit) {
    for (const SortCase& c : SortCases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 5; ++i) game.hand[1][i] = c.in[i];
        game.hand[1][5] = 77;
        sortHand(1);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(game.hand[1][i], c.out[i]) << "slot " << i;
        EXPECT_EQ(game.hand[1][5], 77);  // the spare slot is not part of the hand
    }
}

TEST_F(Cards, ShufflePermutesAllPlayingCards) {
    for (int round = 0; round < 20; ++round) {
        shuffleDeck();
        int seen[52] = {};
        for (int i = 0; i < 52; ++i) {
            ASSERT_LT(game.deck[i], 52);
            ++seen[game.deck[i]];
        }
        for (int c = 0; c < 52; ++c) EXPECT_EQ(seen[c], 1) << "card " << c;
    }
}

TEST_F(Cards, ShuffleDrawsAgainOnATakenCard) {
    // 51, then 51 again (taken) and 0, then 0 again (taken) and 1, then 2..50 in order.
    std::vector<int> draws = {drawValueFor(51, 52), 32767, drawValueFor(0, 52), 0, drawValueFor(1, 52)};
    for (int j = 2; j <= 50; ++j) draws.push_back(j % 2 ? drawValueFor(j, 52) : drawValueFor(j + 1, 52) - 1);
    game.deckPos = 9;
    randomFeed(draws.data(), static_cast<int>(draws.size()));
    shuffleDeck();
    EXPECT_EQ(game.deck[0], 51);
    for (int i = 1; i < 52; ++i) EXPECT_EQ(game.deck[i], i - 1) << "deck card " << i;
    EXPECT_EQ(randomFedLeft(), 0);
    EXPECT_EQ(randomFedOverrun(), 0);
    EXPECT_EQ(game.deckPos, 9);  // the shuffle leaves the deal position alone
}

struct DealCase {
    uint8_t inPlay[3];
    int firstCard[3];  // deck position of each seat's first card, -1: keeps its old hand
    int deckPos;
};

const DealCase DealCases[] = {
    {{1, 1, 1}, {0, 5, 10}, 15},
    {{1, 0, 1}, {0, -1, 5}, 10},
    {{0, 1, 0}, {-1, 0, -1}, 5},
    {{0, 0, 0}, {-1, -1, -1}, 0},
};

TEST_F(Cards, DealGivesFiveCardsSeatBySeatSkippingSeatsOutOfPlay) {
    for (const DealCase& c : DealCases) {
        SCOPED_TRACE(testing::Message() << int(c.inPlay[0]) << int(c.inPlay[1]) << int(c.inPlay[2]));
        for (int i = 0; i < 52; ++i) game.deck[i] = static_cast<uint8_t>(51 - i);
        for (int s = 0; s < 3; ++s) {
            game.inPlay[s] = c.inPlay[s];
            for (int i = 0; i < 5; ++i) game.hand[s][i] = 56;
        }
        game.deckPos = 30;
        dealHands();
        EXPECT_EQ(game.deckPos, c.deckPos);
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(game.hand[s][i], c.firstCard[s] < 0 ? 56 : 51 - (c.firstCard[s] + i))
                    << "seat " << s << " slot " << i;
    }
}

}  // namespace
