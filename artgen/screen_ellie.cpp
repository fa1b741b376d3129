// Ellie's screens: swapping a card under the table ("POK14.RPK") and her cards ("POK15.RPK").
#include <cmath>

#include "artgen/screen_common.h"

namespace {

// A card place: a dark recess with a thin rim, where a card is laid.
void cardRecess(Canvas& c, int x, int y, int ramp) {
    fillRoundRect(c, x - 1, y - 1, CardW + 2, CardH + 2, 3, rc(ramp, 0));
    fillRoundRect(c, x, y, CardW, CardH, 3, rc(ramp, 2));
    frameRoundRect(c, x + 2, y + 2, CardW - 4, CardH - 4, 3, rc(ramp, 4));
}

// A small square button with a symbol.
void smallButton(Canvas& c, int spot, int ramp, const char* symbol) {
    drawButton(c, EllieSpots[spot], {ramp, 9.0, ColWhite, 16}, symbol);
}

void drawCheat(Canvas& c) {
    // a dim back room: purple curtain above, the dark underside of the table below
    fillCurtain(c, 0, 0, 319, 110, RampPurple, 1.0, 5.0, 12);
    fillShaded(c, 0, 106, 320, 94, RampWood, [](int x, int y) {
        return 1.0 + (y - 106) * 0.015 + (smoothNoise(x, y, 9, 17) - 0.5) * 1.0;
    });
    hLine(c, 0, 319, 106, rc(RampWood, 8));
    hLine(c, 0, 319, 107, rc(RampWood, 4));
    // the title
    screenTitle(c, ScreenMid, "UNTER DEM TISCH", 205, 3, 2, RampCopper, 14.0, 7.0,
                rc(RampPurple, 0));
    // one calm black field for every typed line: the watcher's lines from x 90, the catch lines
    // across the whole width once the watcher's portrait (pasted at 50,20) is gone again. The
    // violet and red lines read only on black. No place is marked for the portrait: without a
    // watcher nothing stands there, and a frame would touch the widest topic (from x 101).
    fillRoundRect(c, 6, 20, 309, 62, 4, rc(RampPurple, 0));
    fillRect(c, 8, 22, 305, 59, 16);
    hLine(c, 8, 312, 22, rc(RampPurple, 2));
    vLine(c, 8, 22, 80, rc(RampPurple, 2));
    hLine(c, 9, 312, 80, rc(RampPurple, 4));
    vLine(c, 312, 23, 80, rc(RampPurple, 4));
    // Ellie at the left, leaning in
    lightPool(c, 0, 70, 60, 199, 24, 130, 40, 70, 2.5);
    drawEllie(c, 1, 78, 46, 121);
    // the two card places with their labels and slot number fields
    screenTextCentred(c, ScreenMid, "ELLIE", 91, 112, rc(RampCopper, 14), 16);
    screenTextCentred(c, ScreenMid, "DU", 202, 112, rc(RampCard, 15), 16);
    cardRecess(c, 61, 123, RampWood);
    cardRecess(c, 172, 123, RampWood);
    textField(c, 48, 121, 59, 132, RampBlue, 1.0);
    textField(c, 159, 121, 170, 132, RampBlue, 1.0);
    // stepping the two slots, leaving
    screenTextCentred(c, ScreenSmall, "KARTE", 141, 117, rc(RampCard, 12), 16);
    screenTextCentred(c, ScreenSmall, "KARTE", 251, 117, rc(RampCard, 12), 16);
    smallButton(c, EllieHerCardUp, RampBlue, "+");
    smallButton(c, EllieHerCardDown, RampBlue, "-");
    smallButton(c, EllieMyCardUp, RampBlue, "+");
    smallButton(c, EllieMyCardDown, RampBlue, "-");
    smallButton(c, EllieExit, RampRed, "X");
    screenText(c, ScreenSmall, "ENDE", 270, 141, rc(RampRed, 13), 16);
    // the swap: two arrows between the cards, the button under them
    for (int k = 0; k < 2; ++k) {
        int y = 152 + k * 10;
        int col = rc(RampGold, 12 - k * 2);
        hLine(c, 128, 164, y, col);
        hLine(c, 128, 164, y + 1, rc(RampGold, 5));
        if (k == 0)
            for (int t = 1; t <= 3; ++t) vLine(c, 164 - t, y - t, y + t, col);
        else
            for (int t = 1; t <= 3; ++t) vLine(c, 128 + t, y - t, y + t, col);
    }
    drawButton(c, EllieSpots[EllieSwap], {RampCopper, 8.0, ColWhite, 16}, "TAUSCH", ScreenBold);
    // a hint at the right
    screenText(c, ScreenSmall, "RECHTE TASTE:", 240, 170, rc(RampSteel, 11), 16);
    screenText(c, ScreenSmall, "ZURÜCK", 240, 178, rc(RampSteel, 11), 16);
}

void drawEllieCards(Canvas& c) {
    // her cards lie on purple velvet; the lines the game types sit on a dark band at the bottom
    fillCurtain(c, 0, 0, 319, 169, RampPurple, 2.0, 5.5, 16);
    fillShaded(c, 0, 0, 320, 88, RampPurple, [](int x, int y) {
        return 2.5 + (hashNoise(x, y, 23) - 128) / 250.0 + (y > 84 ? -1.0 : 0.0);
    });
    hLine(c, 0, 319, 87, rc(RampGold, 9));
    hLine(c, 0, 319, 88, rc(RampGold, 4));
    for (int i = 0; i < 5; ++i) cardRecess(c, 2 + 64 * i, 6, RampPurple);
    // Ellie in the middle with her caption on both sides
    fillShaded(c, 128, 89, 64, 80, RampCopper, [](int x, int y) {
        double d = ((x - 160) * (x - 160) + (y - 125) * (y - 125)) / 1600.0;
        return 6.0 - 4.0 * (d > 1 ? 1 : d);
    });
    drawEllie(c, 136, 90, 48, 79);
    frameRect(c, 127, 88, 66, 82, rc(RampGold, 10));
    screenTitle(c, ScreenMid, "ELLIE", 64, 104, 3, RampCopper, 14.0, 7.0, rc(RampPurple, 0));
    screenTextCentred(c, ScreenMid, "IHRE KARTEN", 256, 112, rc(RampGold, 13), 16);
    screenTextCentred(c, ScreenSmall, "FÜR DEN NOTFALL", 256, 124, rc(RampCard, 13), 16);
    screenTextCentred(c, ScreenSmall, "AM TISCH ANKLICKEN", 256, 132, rc(RampCard, 11), 16);
    // the band for the typed lines
    fillRect(c, 0, 169, 320, 31, rc(RampBlue, 0));
    gradientV(c, 0, 170, 320, 30, RampBlue, 1.5, 0.3);
    hLine(c, 0, 319, 169, rc(RampGold, 9));
}

}  // namespace

ART_PICTURE("POK14.RPK", drawCheat);
ART_PICTURE("POK15.RPK", drawEllieCards);
