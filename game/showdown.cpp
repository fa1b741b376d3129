// The showdown: who wins the pot, the result screen, and the silent settlement of simulated hands.
#include "game/showdown.h"

#include "game/record.h"

int pickWinner(int) { return NoSeat; }  // TODO
void showdown() {}
void settleSilently() {}
