// The showdown: who wins the pot, the result screen, and the silent settlement of simulated hands.
#include "game/showdown.h"

#include "game/record.h"
#include "game/table.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "rules/cards.h"
#include "rules/drawhand.h"
#include "media/language.h"

namespace {

// The value a slot's card brings to a tie: its rank, or its code itself.
int tieValue(int seat, int slot, int tieBreak) {
    int code = game.hand[seat][slot];
    if (code > EmptySlot) code = EmptySlot;
    return tieBreak == TieByCode ? code : CardTable[code].rank;
}

// The seat in play whose value is strictly above the values of both other seats, or NoSeat.
int strictlyHighest(const int32_t value[SeatCount]) {
    for (int s = 0; s < SeatCount; ++s) {
        if (game.inPlay[s] != 1) continue;
        bool above = true;
        for (int o = 0; o < SeatCount; ++o)
            if (o != s && value[s] <= value[o]) above = false;
        if (above) return s;
    }
    return NoSeat;
}

int tieStep(int slot, int tieBreak) {
    // Every seat's card counts, also of seats that left: they cannot win but they can block.
    int32_t t[SeatCount];
    for (int s = 0; s < SeatCount; ++s) t[s] = tieValue(s, slot, tieBreak);
    return strictlyHighest(t);
}

void shadowText(const char* text, int x, int y) {
    drawTextShadowed(5, text, x, y, 255);
}

// Steps shared by both forms: the winner and the composed result screen in page 5.
int composeResult(int tieBreak) {
    for (int s = 0; s < SeatCount; ++s) game.faceUp[s] = 1;
    int w = pickWinner(tieBreak);
    mouseHide();
    loadPicture(5, 4, "POK6.RPK", 0);
    copyPage(4, 5);
    clearPage(0, 4);
    const int order[SeatCount] = {1, 2, 0};
    const int rowTop[SeatCount] = {140, 10, 65};  // by seat
    for (int s : order) {
        int y = rowTop[s];
        if (game.inPlay[s] == 1) {
            drawHand(s, 4, 0, 0, 40, 0);
            blitRect(4, 0, 0, 224, 30, 5, 80, y);
            if (game.hiddenMode == 1) drawNumberRight(5, game.handScore[s], 318, y + 39, 12, -1);
        }
        shadowText(game.seatName[s], 80, y + 39);
        drawNumber(5, game.seatMoney[s], 161, y + 40, 0, -1);
        drawNumber(5, game.seatMoney[s], 160, y + 39, 255, -1);
    }
    pastePortrait(game.seatPortraitX[0], game.seatPortraitY[0], 5, 17, 139);
    pastePortrait(game.seatPortraitX[1], game.seatPortraitY[1], 5, 16, 9);
    pastePortrait(game.seatPortraitX[2], game.seatPortraitY[2], 5, 16, 64);
    drawNumberRight(5, game.pot, 301, 126, 0, -1);
    drawNumberRight(5, game.pot, 300, 125, 255, -1);
    return w;
}

// The result line into TextBuffer, and the pot to the winner.
void settle(int w) {
    if (w >= 0 && w < SeatCount) {
        fillText(TextBuffer, TextLen, TextWinner, game.seatName[w], 0);
        game.seatMoney[w] = addMoney(game.seatMoney[w], game.pot);
        game.pot = 0;
        int c = game.seatCharacter[w];
        if (c < CharacterCount) ++game.handsWon[c];
    } else {
        fillText(TextBuffer, TextLen, TextNoWinner, nullptr, 0);
    }
}

}  // namespace

int pickWinner(int tieBreak) {
    if (countInPlay() == 1)
        for (int s = 0; s < SeatCount; ++s)
            if (game.inPlay[s] == 1) return s;
    int32_t score[SeatCount];
    for (int s = 0; s < SeatCount; ++s) score[s] = game.inPlay[s] == 1 ? game.handScore[s] : 0;
    int w = strictlyHighest(score);
    if (w != NoSeat) return w;
    // Equal scores: the highest card decides, at the table also the second highest.
    w = tieStep(4, tieBreak);
    if (w == NoSeat && tieBreak == TieByRanks) w = tieStep(3, tieBreak);
    return w;
}

void showdown() {
    int w = composeResult(TieByRanks);
    boxWipeInPage(5);
    settle(w);
    bool won = w >= 0 && w < SeatCount;
    typeTextShadow(TextBuffer, 10, won ? 280 : 310, 125, 10, -1);
    waitClick(ClickAnywhere);
    mouseHide();
}

void settleSilently() {
    int w = composeResult(TieByCode);
    showPage(5);
    settle(w);
    drawText(0, TextBuffer, -1, 125, 10, -1);
}
