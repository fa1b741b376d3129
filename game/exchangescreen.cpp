// The player's exchange screen: marking cards to throw away and drawing their replacements.
#include "game/exchangescreen.h"

void exchangeScreen() {}  // TODO
