// One hand at the table: ante, deal, opening, joining, two raise rounds, exchange and the end.
#include "game/hand.h"

void playHand() {}  // TODO
void computerRaiseTurn(int) {}
void computerFinalTurn(int) {}
void playerRaiseTurn() {}
