// The computer seats' exchange in simulated hands: the cards change, nothing is shown.
#include "rules/exchange.h"

#include "game/record.h"
#include "rules/cards.h"

void exchangeCardsQuietly(int seat) {
    int n = 0;
    for (int slot = 0; slot < 5; ++slot) n += game.keepFlags[seat][slot] == 0;
    if (n == 0) return;
    game.seatAction[seat] = ActExchanges;
    // Gaps are filled in slot order from the deck; should the deck ever be used up, a card is
    // kept rather than read from beyond the deck.
    uint8_t* h = game.hand[seat];
    for (int slot = 0; slot < 5; ++slot) {
        if (game.keepFlags[seat][slot] != 0) continue;
        if (game.deckPos < 52) h[slot] = game.deck[game.deckPos++];
    }
    sortHand(seat);
}
