// The table screen: composing it, the deal, speech bubbles, the action buttons and the chip row.
#include "game/table.h"

void drawTable() {}  // TODO
void drawActionButton(int) {}
void animateDeal() {}
void showSpeech(int) {}
int waitPlayerAction() { return 3; }
void choosePlayerBet(int) {}
