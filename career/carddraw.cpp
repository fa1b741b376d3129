// The card-draw side game: three cards each, two purchases, the better poker hand takes the pot.
#include "career/carddraw.h"

void cardDrawGame() {}  // TODO
