// The player's exchange screen: marking cards to throw away and drawing their replacements.
#include "game/exchangescreen.h"

#include "game/record.h"
#include "game/table.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/picture.h"
#include "rules/cards.h"
#include "rules/drawhand.h"
#include "rules/evaluate.h"

namespace {

void drawMarkedHand() {
    copyPage(4, 5);
    // Card i starts at x = 35 + 50 * i, and a kept card sits 30 pixels higher than a marked one.
    for (int i = 0; i < 5; ++i)
        drawCardCode(game.hand[0][i], 5, 35 + 50 * i, game.keepFlags[0][i] == 1 ? 10 : 40);
    mouseHide();
    showPage(5);
}

void showHand() {
    copyPage(4, 5);
    drawHand(0, 5, 35, 40, 50, 0);
    showPage(5);
}

}  // namespace

void exchangeScreen() {
    loadPicture(5, 4, "POK5.RPK", 0);
    // A flag of 1 keeps the card, so leaving at once changes nothing.
    for (int i = 0; i < 5; ++i) game.keepFlags[0][i] = 1;
    drawMarkedHand();
    for (;;) {
        mouseShow();
        waitClick(ExchangeWalk);
        const int spot = clickedSpot(ExchangeSpots, ExchangeSpotCount);
        if (spot == ExchangeCards) {
            // Undoes the drawing position: x = 140 gives 105 / 50 = slot 2. The clickable area has
            // to stay within x 35 to 284 to keep slot in 0 to 4.
            int slot = (mouseX - 35) / 50;
            game.keepFlags[0][slot] = game.keepFlags[0][slot] == 1 ? 0 : 1;
            drawMarkedHand();
        } else if (spot == ExchangeDone) {
            break;
        }
    }
    mouseHide();
    for (int i = 0; i < 5; ++i) {
        if (game.keepFlags[0][i] != 0) continue;
        if (game.deckPos >= 52) break;  // never in a real hand: at most 30 cards leave the deck
        game.hand[0][i] = game.deck[game.deckPos++];
    }
    // The new cards appear first in the slots of the discarded ones, and sorted after the pause.
    showHand();
    pause(500);
    sortHand(0);
    showHand();
    evaluateHand(0);
    waitClick(ClickAnywhere);
}
