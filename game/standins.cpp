// Stand-ins that return at once for the intro, the title, the card-draw game and the dice duel.
#include "media/intro.h"

void playIntro() {}
void playTitle() {}
