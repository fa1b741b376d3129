// A computer seat's card exchange at the table: the gaps, the announcement and the new cards.
#include "rules/exchange.h"

#include "game/record.h"
#include "game/table.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/text.h"
#include "rules/cards.h"
#include "media/language.h"

void exchangeComputerCards(int seat) {
    if (seat < 0 || seat >= SeatCount) return;
    int n = 0;
    for (int i = 0; i < 5; ++i) n += game.keepFlags[seat][i] == 0;
    if (n == 0) {
        drawTable();
        return;
    }
    game.seatAction[seat] = ActExchanges;
    for (int i = 0; i < 5; ++i)
        if (game.keepFlags[seat][i] == 0) game.hand[seat][i] = EmptySlot;
    drawTable();
    fillText(TextBuffer, TextLen, TextDraws, game.seatName[seat], n);
    typeTextShadow(TextBuffer, 10, 300, 83, 255, -1);
    if (game.inPlay[0] == 1)
        waitClick(ClickAnywhere);
    else
        pause(game.actionDelay);
    for (int i = 0; i < 5; ++i) {
        if (game.keepFlags[seat][i] != 0) continue;
        if (game.deckPos >= 52) break;  // never in a real hand: at most 30 cards leave the deck
        game.hand[seat][i] = game.deck[game.deckPos++];
    }
    sortHand(seat);
    drawTable();
}
