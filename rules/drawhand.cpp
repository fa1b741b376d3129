// Drawing a seat's hand onto a page, whole or one card at a time.
#include "rules/drawhand.h"

#include "game/record.h"
#include "media/cardstore.h"
#include "rules/cards.h"

namespace {

constexpr int BackFile = 18;  // the card file holding the back designs

}  // namespace

void drawHandCard(int seat, int slot, int page, int x, int y) {
    if (seat < 0 || seat >= SeatCount || slot < 0 || slot >= 5) return;
    const int code = game.hand[seat][slot];
    if (code == EmptySlot) return;
    if (game.faceUp[seat] == 1) {
        const CardInfo& card = cardInfo(code);
        drawCardImage(card.file, 0, card.picture, page, x, y);
    } else {
        drawCardImage(BackFile, 0, game.cardBack, page, x, y);
    }
}

void drawHand(int seat, int page, int x, int y, int step, int reverse) {
    // Reversed, the fan is anchored at its right end and lower slots cover higher ones.
    for (int i = 0; i < 5; ++i) {
        drawHandCard(seat, reverse ? 4 - i : i, page, x, y);
        x += reverse ? -step : step;
    }
}
