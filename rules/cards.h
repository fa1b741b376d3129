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
constexpr int CardCodeCount = 57;
extern const CardInfo CardTable[CardCodeCount];

// The table entry of a card code; a byte beyond the table (a damaged hand) reads as the empty slot.
inline const CardInfo& cardInfo(int code) {
    return CardTable[code >= 0 && code < CardCodeCount ? code : CardCodeCount - 1];
}

// Fills deck with a fresh permutation of 0..51 (deckPos is left alone).
void shuffleDeck();
// deckPos = 0, then five deck cards to each seat in play, seat 0, 1, 2 in turn.
void dealHands();
// Orders the seat's five slots by rank, then suit, ascending.
void sortHand(int seat);
