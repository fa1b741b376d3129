// The computer seats' exchange in simulated hands: the cards change, nothing is shown.
#include "rules/exchange.h"

void exchangeCardsQuietly(int) {}  // TODO
