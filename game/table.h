// The table screen and the player's controls: buttons, the deal, speech bubbles, the chip row.
#pragma once

void drawTable();
void drawActionButton(int k);
void animateDeal();
void showSpeech(int seat);
int waitPlayerAction();            // 1 left, 2 middle, 3 right (3 also after a catch)
void choosePlayerBet(int mode);    // 0 opening bet sets currentBet, 1 raise adds to it
