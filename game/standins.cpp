// Stand-ins that return at once for the intro, the title, the card-draw game and the dice duel.
#include "career/carddraw.h"
#include "career/duel.h"
#include "media/intro.h"

void playIntro() {}
void playTitle() {}
void cardDrawGame() {}
void diceDuel() {}
void rollDie(int, int) {}
int pickDie() { return 0; }
int opponentPickDie() { return 0; }
