// The dice duel the player can ask for in the lobby.
#pragma once
#include <cstdint>

// One frame of a tumbling die: where it lies on the dice sheet (page 2) and where it is drawn.
struct DieFrame {
    int16_t sourceX, sourceY;
    int16_t targetX, targetY;
};
constexpr int DieFrameCount = 8;
extern const DieFrame DieAnimation[DieFrameCount];

// The three dice of the running throw: 0 not thrown yet, else 1..6.
extern uint8_t diceValue[3];

void diceDuel();
// Whether a call for a duel can ever be answered as things stand: the player has enough and some
// character has enough to be drawn and say yes.
bool duelPossible();
void rollDie(int die, int value);
int pickDie();
int opponentPickDie();
