// The card-draw side game offered now and then in the lobby.
#pragma once

void cardDrawGame();
// Whether an offer of the card-draw game could ever hold a round as things stand: some character
// rich enough to offer it, and the player with money for at least one round.
bool cardDrawPossible();
// The better of the two sorted five-card hands (seat 0 the player, seat 1 the opponent): 0 or 1,
// or NoSeat when score and every rank from the top card down are equal.
int cardDrawWinner();
