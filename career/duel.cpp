// The dice duel: five rounds of three throws each, the lower three-digit number takes the pot.
#include "career/duel.h"

void diceDuel() {}  // TODO
void rollDie(int, int) {}  // TODO
int pickDie() { return 0; }  // TODO
int opponentPickDie() { return 0; }  // TODO
