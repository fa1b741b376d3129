// One hand at the table, from the ante to the showdown.
#pragma once

void playHand();
void computerRaiseTurn(int seat);
void computerFinalTurn(int seat);
void playerRaiseTurn();
