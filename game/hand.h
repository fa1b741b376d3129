// One hand at the table, from the ante to the showdown.
#pragma once

void playHand();
void computerRaiseTurn(int seat);
void computerFinalTurn(int seat);
void playerRaiseTurn();
// 1 when the last playHand went on to the showdown, 0 when it stopped before (no ante, all pushed).
int handReachedEnd();
