// The table screen: composing it, the deal, speech bubbles, the action buttons and the chip row.
#include "game/table.h"

#include "career/ellie.h"
#include "game/record.h"
#include "media/cardstore.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/text.h"
#include "rules/cards.h"
#include "rules/drawhand.h"

namespace {

// Where the pieces of the table lie on the table-elements sheet (page 2).
constexpr int ElementsPage = 2;
constexpr int PortraitPage = 3;
constexpr int ComposePage = 5;

// Text on the table: a shadow in colour 0 one pixel right and down, then the text itself.
void shadowText(const char* text, int x, int y) {
    drawTextShadowed(ComposePage, text, x, y, 255);
}

void shadowNumber(int32_t value, int x, int y) {
    drawNumberShadowed(ComposePage, value, x, y, 255);
}

// The raise button, or the inactive picture once the round has reached its ceiling.
int raiseButton() { return game.currentBet < game.betLimit ? 4 : 15; }

// The action buttons drawn now that take a click (1 left, 2 middle, 4 right): the keys and a
// controller walk these alone.
int workingButtons() {
    switch (game.phase) {
    case 1: return game.opener == 0 ? 7 : 5;
    case 2: return 5;
    case 3:
    case 5: return raiseButton() == 4 ? 7 : 6;
    case 4: return 3;
    default: return 0;
    }
}

void drawPhaseButtons() {
    switch (game.phase) {
    case 1:
        drawActionButton(1);
        if (game.opener == 0) drawActionButton(2);
        drawActionButton(3);
        break;
    case 2:
        drawActionButton(7);
        drawActionButton(3);
        break;
    case 3:
        drawActionButton(raiseButton());
        drawActionButton(12);
        drawActionButton(3);
        break;
    case 4:
        drawActionButton(6);
        drawActionButton(14);
        drawActionButton(13);
        break;
    case 5:
        drawActionButton(raiseButton());
        drawActionButton(5);
        drawActionButton(3);
        break;
    default:
        break;
    }
}

// The label under a computer seat; a code that is no label (only a damaged record) shows "no action".
void drawSeatLabel(int seat, int x, int y) {
    int code = game.seatAction[seat];
    if (code < 0 || code > 8) code = ActNone;
    blitRect(ElementsPage, statusLabelPos[code].x, statusLabelPos[code].y, 49, 12, ComposePage, x, y);
}

// Chip pictures by the bar's chip value; -1 where the sheet has none.
int chipPictureX(int stakeUnit) {
    switch (stakeUnit) {
    case 5: return 80;
    case 10: return 102;
    case 20: return 124;
    case 30: return 146;
    case 50: return 168;
    default: return -1;
    }
}

// Seat layout: card row start, step and direction, name and money positions.
struct SeatLayout {
    int cardX, cardY, step, reverse;
    int nameX, nameY, moneyX, moneyY;
};
constexpr SeatLayout Layout[SeatCount] = {
    {10, 118, 32, 0, 220, 180, 220, 190},
    {53, 4, 11, 0, 8, 60, 8, 70},
    {206, 4, 11, 1, 275, 60, 275, 70},
};

}  // namespace

void pastePortrait(int sheetX, int sheetY, int page, int x, int y) {
    // The corner comes from the career data: keep the 50 x 52 rectangle on the sheet.
    if (sheetX < 0) sheetX = 0;
    if (sheetX > 320 - 50) sheetX = 320 - 50;
    if (sheetY < 0) sheetY = 0;
    if (sheetY > 200 - 52) sheetY = 200 - 52;
    blitRect(PortraitPage, sheetX, sheetY, 50, 52, page, x, y);
}

void drawTable() {
    copyPage(1, ComposePage);
    if (game.cheatBarred == 1) blitRectTransparent(ElementsPage, 214, 70, 25, 39, ComposePage, 295, 161);
    for (int s = 0; s < SeatCount; ++s) {
        if (game.inPlay[s] != 1) continue;
        const SeatLayout& l = Layout[s];
        drawHand(s, ComposePage, l.cardX, l.cardY, l.step, l.reverse);
        shadowText(game.seatName[s], l.nameX, l.nameY);
        shadowNumber(game.seatMoney[s], l.moneyX, l.moneyY);
    }
    if (game.hiddenMode == 1) {
        drawNumber(ComposePage, game.handScore[0], 270, 190, 255, -1);
        drawNumber(ComposePage, game.handScore[1], 59, 81, 255, -1);
        drawNumberRight(ComposePage, game.handScore[2], 260, 81, 255, -1);
    }
    drawSeatLabel(1, 0, 81);
    drawSeatLabel(2, 270, 81);
    drawNumber(ComposePage, game.pot, 273, 134, 0, -1);
    drawNumber(ComposePage, game.pot, 272, 133, 255, -1);
    drawPhaseButtons();
    drawActionButton(8 + game.opener);
    if (game.currentBet > 0) {
        drawNumberRight(ComposePage, game.currentBet, 253, 133, 0, -1);
        drawNumberRight(ComposePage, game.currentBet, 252, 132, 12, -1);
    }
    drawNumberRight(ComposePage, game.betLimit, 253, 143, 0, -1);
    drawNumberRight(ComposePage, game.betLimit, 252, 142, 36, -1);
    if (game.seatMoney[0] <= 0) blitRectTransparent(ElementsPage, 238, 150, 30, 29, ComposePage, 260, 165);
    mouseHide();
    if (game.fadeInNext == 1) {
        game.fadeInNext = 0;
        boxWipeInPage(5);
    } else {
        showPage(ComposePage);
    }
}

void drawActionButton(int k) {
    struct Paste {
        int sx, sy, w, h, dx, dy;
    };
    static const Paste Buttons[16] = {
        {0, 0, 0, 0, 0, 0},         // 0: nothing
        {0, 44, 78, 21, 2, 95},     // 1 bet
        {0, 65, 78, 21, 81, 95},    // 2 push
        {0, 87, 78, 21, 160, 95},   // 3 pass
        {0, 109, 78, 21, 2, 95},    // 4 raise
        {0, 131, 78, 21, 81, 95},   // 5 call in the final round
        {0, 153, 78, 21, 2, 95},    // 6 exchange
        {79, 153, 78, 21, 2, 95},   // 7 join
        {123, 0, 14, 20, 300, 175}, // 8 opener marker, seat 0
        {123, 0, 14, 20, 37, 2},    // 9 opener marker, seat 1
        {123, 0, 14, 20, 272, 3},   // 10 opener marker, seat 2
        {0, 0, 0, 0, 0, 0},         // 11: nothing
        {79, 153, 78, 21, 81, 95},  // 12 call
        {79, 109, 78, 21, 160, 95}, // 13 pass not possible
        {79, 131, 78, 21, 81, 95},  // 14 keep the cards
        {79, 109, 78, 21, 2, 95},   // 15 raise not possible
    };
    if (k < 1 || k > 15) return;
    const Paste& p = Buttons[k];
    if (p.w == 0) return;
    blitRectTransparent(ElementsPage, p.sx, p.sy, p.w, p.h, ComposePage, p.dx, p.dy);
}

void animateDeal() {
    int x[SeatCount] = {Layout[0].cardX, Layout[1].cardX, Layout[2].cardX};
    const int step[SeatCount] = {32, 11, -11};
    for (int slot = 0; slot < 5; ++slot) {
        for (int s = 0; s < SeatCount; ++s) {
            if (game.inPlay[s] != 1) continue;
            drawHandCard(s, slot, 0, x[s], Layout[s].cardY);
            x[s] += step[s];
            pause(200);
        }
    }
}

void showSpeech(int seat) {
    if (seat < 0 || seat >= SeatCount) return;
    mouseHide();
    copyPage(0, ComposePage);
    blitRectTransparent(ElementsPage, 137, 0, 183, 60, ComposePage, 68, 17);
    pastePortrait(game.seatPortraitX[seat], game.seatPortraitY[seat], ComposePage, 70, 19);
    drawText(ComposePage, TextBuffer, 148, 40, 0, -1);
    showPage(ComposePage);
    typeTextShadow(SpeechBuffer, 130, 251, 50, 255, -1);
}

int waitPlayerAction() {
    for (;;) {
        mouseShow();
        waitClick(tableWalk(workingButtons(), game.cheatBarred == 0));
        const int spot = clickedSpot(TableSpots, TableSpotCount);
        if (spot >= TableLeftButton && spot <= TableRightButton) return spot - TableLeftButton + 1;
        // Ellie waits in the lower right corner.
        if (spot == TableEllie && game.cheatBarred == 0) {
            game.lastCheatCaught = static_cast<uint8_t>(cheatWithEllie());
            if (game.lastCheatCaught == 1) {
                pause(250);
                return 3;
            }
        }
    }
}

void choosePlayerBet(int mode) {
    int chip = 0;
    mouseHide();
    copyPage(0, 4);
    for (;;) {
        copyPage(4, ComposePage);
        blitRect(ElementsPage, 0, 178, 320, 22, ComposePage, 0, 95);
        blitRectTransparent(ElementsPage, 100, 0, 21, 18, ComposePage, 21 * chip, 96);
        int chipX = chipPictureX(game.stakeUnit);
        if (chipX >= 0) blitRectTransparent(ElementsPage, chipX, 89, 22, 19, ComposePage, 80, 74);
        int32_t shown = static_cast<int32_t>(chip + 1) * game.stakeUnit;
        drawNumber(ComposePage, shown, 111, 83, 0, -1);
        drawNumber(ComposePage, shown, 110, 82, 255, -1);
        mouseHide();
        showPage(ComposePage);
        // Wait for a chip or the confirm spot at the right end of the row.
        bool confirmed = false;
        for (;;) {
            mouseShow();
            waitClick(ChipRowWalk);
            const int spot = clickedSpot(ChipRowSpots, ChipRowSpotCount);
            if (spot < 0) continue;
            if (spot == ChipRowConfirm) {
                confirmed = true;
                break;
            }
            chip = spot;
            break;
        }
        if (confirmed) break;
    }
    int32_t amount = static_cast<int32_t>(chip + 1) * game.stakeUnit;
    int32_t bet = mode == 0 ? amount : game.currentBet + amount;
    if (bet > game.betLimit) bet = game.betLimit;
    game.currentBet = static_cast<int16_t>(bet);
    drawTable();
    pause(100);
}

void drawCardCode(int code, int page, int x, int y) {
    if (code < 0 || code > EmptySlot) return;
    drawCardImage(CardTable[code].file, 0, CardTable[code].picture, page, x, y);
}
