// The table screen and the player's controls: buttons, the deal, speech bubbles, the chip row.
#pragma once

void drawTable();
void drawActionButton(int k);
void animateDeal();
void showSpeech(int seat);
int waitPlayerAction();            // 1 left, 2 middle, 3 right (3 also after a catch)
void choosePlayerBet(int mode);    // 0 opening bet sets currentBet, 1 raise adds to it
// Copies the 50 x 52 portrait at (sheetX, sheetY) of the portrait sheet (page 3) to (x, y) of a
// page; a corner that would reach past the sheet is pulled back onto it.
void pastePortrait(int sheetX, int sheetY, int page, int x, int y);
// Draws the picture of card code 0..56 with its top-left at (x, y) of a page; any other code
// (only damaged data holds one) draws nothing.
void drawCardCode(int code, int page, int x, int y);
