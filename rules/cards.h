// Cards, the deck, the shuffle, the deal and sorting a hand.
#pragma once
#include <cstdint>

// Card code: 0..51 = 4 * (rank - 2) + (suit - 1); 52..54 extra pictures; 55, 56 card backs (56 also the empty slot).
struct CardInfo {
    uint8_t picture;  // picture index inside its card file (code mod 3)
    uint8_t file;     // card file number (code div 3)
    uint8_t rank;     // 2..14, 15 for the extra pictures, 0 for the backs
    uint8_t suit;     // 1 clubs, 2 spades, 3 hearts, 4 diamonds; 0 extras; 5 backs
};
extern const CardInfo CardTable[57];

void shuffleDeck();
void dealHands();
void sortHand(int seat);
