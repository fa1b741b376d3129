// The computer seats' card exchange: with display at the table, or quietly in simulated hands.
#pragma once

void exchangeComputerCards(int seat);
void exchangeCardsQuietly(int seat);
