// A computer seat's card exchange at the table: the gaps, the announcement and the new cards.
#include "rules/exchange.h"

void exchangeComputerCards(int) {}  // TODO
