// The quiet card exchange of simulated hands: which cards go, which deck cards come, the deal position.
#include <gtest/gtest.h>

#include <vector>

#include "game/record.h"
#include "platform/platform.h"
#include "platform/services/random_feed.h"
#include "rules/exchange.h"

namespace {

struct ExchangeCase {
    const char* what;
    uint8_t keep[5];
    int deckPos;
    std::vector<int> handAfter;  // sorted
    int deckPosAfter;
    int action;
};

// Hand 4, 9, 20, 33, 47; the deck runs 0, 1, 2, ... so deck card i is code i.
const ExchangeCase Cases[] = {
    {"all kept: nothing moves", {1, 1, 1, 1, 1}, 15, {4, 9, 20, 33, 47}, 15, ActNone},
    {"all five go", {0, 0, 0, 0, 0}, 15, {15, 16, 17, 18, 19}, 20, ActExchanges},
    {"two gaps take the next deck cards", {1, 0, 1, 0, 1}, 40, {4, 20, 40, 41, 47}, 42, ActExchanges},
    {"one gap, sorted after", {1, 1, 1, 1, 0}, 10, {4, 9, 10, 20, 33}, 11, ActExchanges},
    {"the deck runs out: the card stays", {1, 1, 1, 0, 0}, 51, {4, 9, 20, 47, 51}, 52, ActExchanges},
};

TEST(ExchangeQuiet, ThrowsTheUnkeptCardsAndDrawsFromTheDeck) {
    for (const ExchangeCase& c : Cases) {
        SCOPED_TRACE(c.what);
        resetGameRecord();
        for (int i = 0; i < 52; ++i) game.deck[i] = static_cast<uint8_t>(i);
        const uint8_t hand[5] = {4, 9, 20, 33, 47};
        for (int i = 0; i < 5; ++i) {
            game.hand[2][i] = hand[i];
            game.keepFlags[2][i] = c.keep[i];
        }
        game.hand[1][0] = 7;
        game.deckPos = static_cast<uint8_t>(c.deckPos);
        const int noDraw = 0;
        randomFeed(&noDraw, 1);
        exchangeCardsQuietly(2);
        EXPECT_EQ(std::vector<int>(game.hand[2], game.hand[2] + 5), c.handAfter);
        EXPECT_EQ(game.deckPos, c.deckPosAfter);
        EXPECT_EQ(game.seatAction[2], c.action);
        EXPECT_EQ(game.hand[1][0], 7);  // other seats untouched
        EXPECT_EQ(randomFedLeft(), 1);  // the exchange itself draws nothing
    }
}

}  // namespace
