// Cards, the deck, the shuffle, the deal and sorting a hand.
#include "rules/cards.h"

#include "game/record.h"
#include "platform/platform.h"

// Picture, card file, rank, suit of every card code.
const CardInfo CardTable[CardCodeCount] = {
    {0, 0, 2, 1}, {1, 0, 2, 2}, {2, 0, 2, 3}, {0, 1, 2, 4}, {1, 1, 3, 1}, {2, 1, 3, 2},
    {0, 2, 3, 3}, {1, 2, 3, 4}, {2, 2, 4, 1}, {0, 3, 4, 2}, {1, 3, 4, 3}, {2, 3, 4, 4},
    {0, 4, 5, 1}, {1, 4, 5, 2}, {2, 4, 5, 3}, {0, 5, 5, 4}, {1, 5, 6, 1}, {2, 5, 6, 2},
    {0, 6, 6, 3}, {1, 6, 6, 4}, {2, 6, 7, 1}, {0, 7, 7, 2}, {1, 7, 7, 3}, {2, 7, 7, 4},
    {0, 8, 8, 1}, {1, 8, 8, 2}, {2, 8, 8, 3}, {0, 9, 8, 4}, {1, 9, 9, 1}, {2, 9, 9, 2},
    {0, 10, 9, 3}, {1, 10, 9, 4}, {2, 10, 10, 1}, {0, 11, 10, 2}, {1, 11, 10, 3}, {2, 11, 10, 4},
    {0, 12, 11, 1}, {1, 12, 11, 2}, {2, 12, 11, 3}, {0, 13, 11, 4}, {1, 13, 12, 1}, {2, 13, 12, 2},
    {0, 14, 12, 3}, {1, 14, 12, 4}, {2, 14, 13, 1}, {0, 15, 13, 2}, {1, 15, 13, 3}, {2, 15, 13, 4},
    {0, 16, 14, 1}, {1, 16, 14, 2}, {2, 16, 14, 3}, {0, 17, 14, 4}, {1, 17, 15, 0}, {2, 17, 15, 0},
    {0, 18, 15, 0}, {1, 18, 0, 5}, {2, 18, 0, 5},
};

void shuffleDeck() {
    // Rejection sampling: draw a card 0..51 until one not yet taken comes up.
    uint8_t taken[52] = {};
    for (int i = 0; i < 52; ++i) {
        int j;
        do {
            j = randomBelow(52);
        } while (taken[j]);
        taken[j] = 1;
        game.deck[i] = static_cast<uint8_t>(j);
    }
}

void dealHands() {
    // Seat by seat: a seat not in play keeps its old cards and takes none from the deck.
    game.deckPos = 0;
    for (int s = 0; s < SeatCount; ++s) {
        if (game.inPlay[s] != 1) continue;
        for (int slot = 0; slot < 5; ++slot) game.hand[s][slot] = game.deck[game.deckPos++];
    }
}

namespace {

// One pass: swaps the first neighbour pair out of order; false when there was none.
bool swapFirstByRank(uint8_t* h) {
    for (int i = 0; i < 4; ++i) {
        if (cardInfo(h[i]).rank > cardInfo(h[i + 1]).rank) {
            uint8_t t = h[i];
            h[i] = h[i + 1];
            h[i + 1] = t;
            return true;
        }
    }
    return false;
}

bool swapFirstBySuit(uint8_t* h) {
    for (int i = 0; i < 4; ++i) {
        const CardInfo& a = cardInfo(h[i]);
        const CardInfo& b = cardInfo(h[i + 1]);
        if (a.rank == b.rank && a.suit > b.suit) {
            uint8_t t = h[i];
            h[i] = h[i + 1];
            h[i + 1] = t;
            return true;
        }
    }
    return false;
}

}  // namespace

void sortHand(int seat) {
    // Two bounded phases of one swap per pass; ten swaps at most are ever needed for five cards.
    uint8_t* h = game.hand[seat];
    for (int pass = 0; pass < 40; ++pass)
        if (!swapFirstByRank(h)) break;
    for (int pass = 0; pass < 40; ++pass)
        if (!swapFirstBySuit(h)) break;
}
