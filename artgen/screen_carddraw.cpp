// The card-draw game: the offer ("POK99.PIC"), the deal ("POK65.RPK"), the pick from the fan ("POK62.RPK"), the result ("POK60.RPK") and the back room ("POK61.RPK").
#include <cmath>

#include "artgen/screen_common.h"

namespace {

// A corner tick printed on the felt: one corner of a card place, pointing into the card.
void feltTick(Canvas& c, int x, int y, int dx, int dy) {
    auto lift = [&](int px, int py) {
        int lv = rampLevelOf(getPixel(c, px, py), RampFelt);
        if (lv >= 0) putPixel(c, px, py, rc(RampFelt, lv + 4));
    };
    for (int k = 0; k < 5; ++k) {
        lift(x + k * dx, y);
        if (k > 0) lift(x, y + k * dy);
    }
}

// A row of five overlapping card places from (60, y), 40 apart: a darker bed with corner ticks.
void cardBed(Canvas& c, int y) {
    for (int py = y - 2; py <= y + 77; ++py)
        for (int px = 58; px <= 281; ++px) {
            int lv = rampLevelOf(getPixel(c, px, py), RampFelt);
            if (lv >= 0) putPixel(c, px, py, rc(RampFelt, lv - 2));
        }
    for (int i = 0; i < 5; ++i) {
        int x = 60 + 40 * i;
        feltTick(c, x, y, 1, 1);
        feltTick(c, x, y + 75, 1, -1);
        if (i == 4) {
            feltTick(c, x + 59, y, -1, 1);
            feltTick(c, x + 59, y + 75, -1, -1);
        }
    }
}

// The wooden wall on the left with the two portrait places and the dark name/money fields.
// The fields hold eight letters and seven digits printed from x 10 with their shadow.
void seatColumn(Canvas& c, bool opponent, bool player) {
    fillWood(c, 0, 0, 58, 199, 1.5, 4.5, 29, true);
    vLine(c, 59, 0, 199, rc(RampWood, 0));
    if (opponent) {
        fillRect(c, 1, 2, 50, 52, rc(RampBlue, 2));
        portraitFrame(c, 1, 2, 50, 52, RampGold);
        textField(c, 3, 66, 58, 90, RampBlue, 0.4);
    }
    if (player) {
        fillRect(c, 1, 147, 50, 52, rc(RampBlue, 2));
        portraitFrame(c, 1, 147, 50, 52, RampGold);
        textField(c, 3, 116, 58, 140, RampBlue, 0.4);
    }
}

// The card room's felt: dim at the edges, a lamp over the middle of the two card rows.
void cardRoomFelt(Canvas& c) {
    fillFelt(c, 60, 0, 319, 199, 175, 100, 190, 9.5, 2.5);
}

// A few chips and a glass of whisky on the felt at the right, beside the opponent's cards.
void feltStill(Canvas& c) {
    // the glass: a tumbler with ice, its shadow on the cloth
    fillEllipse(c, 302, 27, 9, 3, rc(RampFelt, 1));
    fillRect(c, 292, 10, 15, 17, rc(RampSteel, 11));
    fillRect(c, 293, 11, 13, 15, rc(RampSteel, 5));
    fillRect(c, 293, 17, 13, 9, rc(RampCopper, 9));
    fillRect(c, 295, 15, 4, 4, rc(RampSteel, 14));
    hLine(c, 293, 305, 17, rc(RampCopper, 12));
    vLine(c, 293, 11, 25, rc(RampSteel, 15));
    hLine(c, 292, 306, 26, rc(RampSteel, 4));
    // the chips, two stacks side by side
    drawChipStack(c, 292, 66, 9, 5, RampRed, 9);
    drawChipStack(c, 310, 72, 8, 3, RampBlue, 10);
}

// The rest of the deck, squared on the felt beside the player's cards: a few edges, the top back.
void miniDeck(Canvas& c, int x, int y) {
    fillRect(c, x + 3, y + 3, 26, 36, rc(RampFelt, 1));
    for (int k = 4; k >= 1; --k) {
        fillRoundRect(c, x + k / 2, y + k / 2, 26, 36, 2, rc(RampCard, 5 + k));
        hLine(c, x + k / 2 + 2, x + k / 2 + 23, y + k / 2 + 35, rc(RampCard, 3));
    }
    fillRoundRect(c, x, y, 26, 36, 2, rc(RampCard, 4));
    fillRoundRect(c, x + 1, y + 1, 24, 34, 2, rc(RampCard, 14));
    fillRect(c, x + 3, y + 3, 20, 30, rc(RampRed, 4));
    for (int yy = y + 4; yy < y + 32; ++yy)
        for (int xx = x + 4; xx < x + 22; ++xx)
            if ((xx + yy) % 4 == 0 || (xx - yy + 64) % 4 == 0) putPixel(c, xx, yy, rc(RampRed, 8));
    fillEllipse(c, x + 13, y + 18, 5, 7, rc(RampGold, 8));
    fillEllipse(c, x + 13, y + 18, 4, 6, rc(RampRed, 3));
    putPixel(c, x + 13, y + 18, rc(RampGold, 13));
}

// The card room's table under the round screens: the felt, the deck, both card beds, the still.
void roundTable(Canvas& c) {
    cardRoomFelt(c);
    miniDeck(c, 288, 124);
    cardBed(c, 5);
    cardBed(c, 120);
    feltStill(c);
}

// The wooden rail across the middle of the table.
void middleRail(Canvas& c, int y0, int y1) {
    fillWood(c, 60, y0, 319, y1, 3.5, 8.0, 43);
    hLine(c, 60, 319, y0 - 1, rc(RampWood, 0));
    hLine(c, 60, 319, y0, rc(RampWood, 11));
    hLine(c, 60, 319, y1, rc(RampWood, 1));
    hLine(c, 60, 319, y1 + 1, rc(RampFelt, 0));
}

// ---------------------------------------------------------------------------------------------
// "POK65.RPK": the deal screen of a round.

void drawDeal(Canvas& c) {
    // the rounds left are printed at (220, 170) on the first deal screen of a round only: they
    // stand on the dim felt at the table's edge, so no empty box is left on the second one
    roundTable(c);
    seatColumn(c, true, true);
    middleRail(c, 86, 111);
    // the decision buttons and the pot between them
    drawButton(c, DrawDecisionSpots[DecisionDrawCard], {RampFelt, 9.0, ColWhite, 16}, "KARTE ZIEHEN");
    drawButton(c, DrawDecisionSpots[DecisionGiveUp], {RampRed, 8.0, ColWhite, 16}, "AUFGEBEN");
    textField(c, 134, 90, 185, 108, RampBlue, 0.4);
    screenText(c, ScreenSmall, "POT", 139, 101, rc(RampGold, 12), 16);
    // brass studs on the rest of the rail
    for (int x : {280, 299, 314}) {
        fillCircle(c, x, 98, 2, rc(RampGold, 7));
        putPixel(c, x - 1, 97, rc(RampGold, 13));
    }
    // the way out of the game, between the two name fields
    screenTextCentred(c, ScreenSmall, "RECHTE", 26, 94, rc(RampGold, 12), 16);
    screenTextCentred(c, ScreenSmall, "MAUSTASTE:", 26, 101, rc(RampGold, 12), 16);
    screenTextCentred(c, ScreenSmall, "AUFHÖREN", 26, 109, rc(RampGold, 12), 16);
}

// ---------------------------------------------------------------------------------------------
// "POK60.RPK": the result of a round.

void drawResult(Canvas& c) {
    roundTable(c);
    seatColumn(c, true, true);
    // the calm band of the result line, across the whole screen between the two name fields:
    // the line is centred between x 10 and 280, so the longest ("SEI EIN KAMIKAZE - DU
    // FEIGLING") starts at x 55, over the wooden column. The black inlay the pot is printed on:
    // its blue figures with their black shadow read on black only.
    fillRect(c, 0, 90, 320, 19, rc(RampFelt, 0));
    gradientV(c, 0, 92, 320, 15, RampBlue, 1.0, 0.3);
    hLine(c, 0, 319, 91, rc(RampGold, 8));
    hLine(c, 0, 319, 107, rc(RampGold, 5));
    fillRect(c, 262, 92, 44, 15, rc(RampGold, 4));
    fillRect(c, 263, 93, 42, 13, 16);
    hLine(c, 263, 305, 106, rc(RampGold, 8));
    vLine(c, 305, 93, 106, rc(RampGold, 8));
    screenText(c, ScreenSmall, "POT", 248, 96, rc(RampGold, 12), 16);
}

// ---------------------------------------------------------------------------------------------
// "POK62.RPK": the pick screen (page 2), the fan of backs over the top.

void drawPick(Canvas& c) {
    fillFelt(c, 0, 0, 319, 199, 160, 60, 200, 9.5, 2.5);
    // the fan's bed: a slightly lighter sweep under the backs
    lightPool(c, 0, 8, 319, 104, 160, 56, 170, 50, 1.2);
    // the top rail with the hint
    fillWood(c, 0, 0, 319, 7, 3.5, 7.0, 57);
    hLine(c, 0, 319, 8, rc(RampWood, 0));
    screenTextCentred(c, ScreenSmall, "EINE KARTE AUS DEM FÄCHER WÄHLEN", 160, 2, rc(RampGold, 13), 16);
    // the calm band for the price and the typed request
    fillRect(c, 0, 85, 320, 35, rc(RampFelt, 0));
    gradientV(c, 0, 86, 320, 33, RampBlue, 1.0, 0.25);
    hLine(c, 0, 319, 85, rc(RampGold, 7));
    hLine(c, 0, 319, 119, rc(RampGold, 5));
    // the player's side below
    for (int y = 121; y < 200; ++y)
        for (int x = 0; x < 60; ++x) putPixel(c, x, y, 0);
    Canvas column = makeCanvas(320, 200, 0);
    seatColumn(column, false, true);
    blit(column, 0, 121, 60, 79, c, 0, 121);
    screenTextCentred(c, ScreenSmall, "DEIN", 26, 124, rc(RampGold, 12), 16);
    screenTextCentred(c, ScreenSmall, "BLATT", 26, 131, rc(RampGold, 12), 16);
    cardBed(c, 120);
    drawChipStack(c, 292, 192, 9, 6, RampRed, 9);
    drawChipStack(c, 310, 186, 8, 3, RampGold, 9);
}

// ---------------------------------------------------------------------------------------------
// "POK61.RPK": the back room while the game runs: the table without its controls.

void drawBackRoom(Canvas& c) {
    roundTable(c);
    feltLettering(c, ScreenMid, "KARTENZIEHEN", 190, 92, 2, 1);
    seatColumn(c, true, true);
}

// The heavy face's comma is two pixels high and reads as a full stop on a button: one more
// pixel below its foot, with its shadow, makes it a comma. (cx, y) as the label was drawn.
void commaTail(Canvas& c, const char* label, int cx, int y) {
    Canvas mask = makeCanvas(c.w, c.h, 0);
    screenTextCentred(mask, ScreenBold, label, cx, y, 1);
    // the comma is the one group of touching columns that lies wholly in the two lowest rows
    auto topRow = [&](int x) {
        for (int r = 0; r < 7; ++r)
            if (getPixel(mask, x, y + r) == 1) return r;
        return -1;
    };
    for (int x = 0; x < c.w;) {
        if (topRow(x) < 0) {
            ++x;
            continue;
        }
        int end = x;
        bool low = true;
        while (end < c.w && topRow(end) >= 0) low &= topRow(end++) >= 5;
        if (low) {
            putPixel(c, x, y + 7, ColWhite);
            putPixel(c, x + 1, y + 8, 16);
            return;
        }
        x = end;
    }
}

// ---------------------------------------------------------------------------------------------
// "POK99.PIC": a character offers a few rounds of the card-draw game.

void drawOffer(Canvas& c) {
    // the dark panelled wall of the back room
    fillWood(c, 0, 0, 319, 139, 1.0, 3.5, 83, true);
    for (int x = 0; x < 320; x += 32) vLine(c, x, 0, 139, rc(RampWood, 0));
    lightPool(c, 110, 0, 319, 139, 224, 55, 120, 70, 1.5);
    // the challenger's place on the left
    fillRoundRect(c, 4, 4, 100, 132, 4, rc(RampWood, 0));
    fillShaded(c, 5, 5, 98, 130, RampBlue, [](int x, int y) {
        return 1.6 - 0.006 * (y - 5) + (hashNoise(x, y, 4) - 128) / 500.0;
    });
    frameRoundRect(c, 4, 4, 100, 132, 4, rc(RampGold, 7));
    fillRect(c, 17, 11, 50, 52, rc(RampBlue, 3));
    portraitFrame(c, 17, 11, 50, 52, RampGold);
    screenText(c, ScreenSmall, "HERAUSFORDERER", 10, 70, rc(RampGold, 12), 16);
    // the name (at y 80) and the rounds (at y 120) are printed in white without a shadow
    textField(c, 7, 77, 100, 90, RampBlue, 0.2);
    screenText(c, ScreenSmall, "SPIELT MIT DIR", 10, 110, rc(RampGold, 12), 16);
    // a few cards fanned between the two fields
    for (int k = 0; k < 4; ++k) {
        int cx = 30 + 12 * k, cy = 96;
        fillRect(c, cx, cy, 10, 13, rc(RampCard, 4));
        fillRect(c, cx + 1, cy + 1, 8, 11, k == 3 ? rc(RampCard, 14) : rc(RampRed, 5));
        if (k < 3)
            for (int yy = cy + 2; yy < cy + 11; yy += 2) hLine(c, cx + 2, cx + 7, yy, rc(RampRed, 8));
    }
    putPixel(c, 70, 100, rc(RampRed, 6));
    fillRect(c, 69, 102, 3, 2, rc(RampRed, 6));
    textField(c, 7, 117, 100, 130, RampBlue, 0.2);
    // the invitation on the right
    screenTitle(c, ScreenBold, "KARTENZIEHEN", 224, 8, 2, RampGold, 14.0, 6.0, rc(RampWood, 0));
    screenTextCentred(c, ScreenMid, "LUST AUF EIN SPIELCHEN ?", 224, 34, ColCream, 16);
    screenTextCentred(c, ScreenSmall, "JEDER BEKOMMT DREI KARTEN.", 224, 48, rc(RampCard, 12), 16);
    screenTextCentred(c, ScreenSmall, "ZWEIMAL ZIEHEN ODER AUFGEBEN,", 224, 56, rc(RampCard, 12), 16);
    screenTextCentred(c, ScreenSmall, "DAS BESSERE BLATT GEWINNT.", 224, 64, rc(RampCard, 12), 16);
    screenTextCentred(c, ScreenSmall, "JE RUNDE 20 + 100 + 20", 224, 76, rc(RampGold, 12), 16);
    fillRoundRect(c, 139, 87, 171, 43, 3, rc(RampWood, 0));
    drawButton(c, OfferSpots[OfferAccept], {RampFelt, 9.0, ColWhite, 16}, "JA, SPIELEN", ScreenBold);
    commaTail(c, "JA, SPIELEN", 224, 90 + (16 - 7 + 2) / 2);
    drawButton(c, OfferSpots[OfferDecline], {RampRed, 8.0, ColWhite, 16}, "NEIN DANKE", ScreenBold);
    // the table edge and the felt with a game laid out
    fillWood(c, 0, 140, 319, 147, 4.0, 8.5, 19);
    hLine(c, 0, 319, 140, rc(RampWood, 12));
    hLine(c, 0, 319, 147, rc(RampWood, 1));
    fillFelt(c, 0, 148, 319, 199, 160, 175, 180, 10.0, 4.0);
    // three cards for each side, the rest of the deck between them
    const int mine[3] = {48, 29, 12};  // ace of hearts, nine of spades, five of clubs
    for (int i = 0; i < 3; ++i) drawCard(c, mine[i], 8 + 24 * i, 156 + (i == 1 ? -2 : 0));
    for (int k = 0; k < 5; ++k) drawCard(c, 56, 130 + k, 152 + k);
    for (int i = 0; i < 3; ++i) drawCard(c, 55, 210 + 24 * i, 156 + (i == 1 ? -2 : 0));
    drawChipStack(c, 108, 196, 9, 5, RampRed, 9);
    drawChipStack(c, 207, 198, 9, 4, RampBlue, 10);
}

}  // namespace

ART_PICTURE("POK99.PIC", drawOffer);
ART_PICTURE("POK65.RPK", drawDeal);
ART_PICTURE("POK62.RPK", drawPick);
ART_PICTURE("POK61.RPK", drawBackRoom);
ART_PICTURE("POK60.RPK", drawResult);
