// Drawing a seat's hand onto a page, whole or one card at a time.
#pragma once

void drawHand(int seat, int page, int x, int y, int step, int reverse);
void drawHandCard(int seat, int slot, int page, int x, int y);
