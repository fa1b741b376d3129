// Drawing a seat's hand onto a page.
#include "rules/drawhand.h"

void drawHand(int, int, int, int, int, int) {}  // TODO
void drawHandCard(int, int, int, int, int) {}  // TODO
