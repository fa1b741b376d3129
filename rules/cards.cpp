// Cards, the deck, the shuffle, the deal and sorting a hand.
#include "rules/cards.h"

#include "game/record.h"

const CardInfo CardTable[57] = {};  // TODO

void shuffleDeck() {}      // TODO
void dealHands() {}        // TODO
void sortHand(int) {}      // TODO
