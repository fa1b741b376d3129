// The player's exchange ("POK5.RPK") and the showdown ("POK6.RPK").
#include <cmath>

#include "artgen/screen_common.h"

namespace {

// Where a click marks a card: a darker bed of cloth over its hot-spot, cut by dashed lines into
// the five columns a click picks a card by ((x - 35) / 50).
void cardBed(Canvas& c) {
    if (ArtLeaveOutHotSpots) return;
    const HotSpot& s = ExchangeSpots[ExchangeCards];
    for (int y = s.y0; y <= s.y1; ++y)
        for (int x = s.x0; x <= s.x1; ++x) {
            int lv = rampLevelOf(getPixel(c, x, y), RampFelt);
            if (lv < 0) continue;
            bool rim = x == s.x0 || x == s.x1 || y == s.y0 || y == s.y1;
            bool divider = (x - 35) % 50 == 0 && (y / 3) % 2 == 0;
            putPixel(c, x, y, rc(RampFelt, lv - (rim || divider ? 4 : 2)));
        }
}

void drawExchange(Canvas& c) {
    fillFelt(c, 0, 0, 319, 199, 165, 60, 170, 10.0, 3.0);
    // where the cards lie and take the click (marked ones slide down from y 10 to y 40)
    cardBed(c);
    // the hint under the cards
    fillRoundRect(c, 38, 123, 244, 27, 4, rc(RampFelt, 1));
    textField(c, 40, 125, 279, 148, RampFelt, 0.5);
    screenTextCentred(c, ScreenMid, "KARTEN ZUM TAUSCHEN ANKLICKEN", 160, 129, ColWhite, 16);
    screenTextCentred(c, ScreenSmall, "NOCHMAL KLICKEN: DIE KARTE BLEIBT", 160, 140, rc(RampFelt, 13),
                      16);
    // the rail at the front with the done button
    fillWood(c, 0, 160, 319, 199, 3.5, 8.0, 61);
    hLine(c, 0, 319, 159, rc(RampWood, 0));
    hLine(c, 0, 319, 160, rc(RampWood, 12));
    hLine(c, 0, 319, 199, rc(RampWood, 1));
    fillRect(c, 18, 169, 79, 21, rc(RampWood, 1));
    drawButton(c, ExchangeSpots[ExchangeDone], {RampFelt, 9.0, ColWhite, 16}, "FERTIG", ScreenBold);
    // a little pile of chips and the deck on the rail
    drawChipStack(c, 248, 190, 9, 6, RampRed, 9);
    drawChipStack(c, 268, 192, 9, 4, RampBlue, 10);
    for (int k = 0; k < 4; ++k) fillRect(c, 290 - k, 166 + k, 22, 28, rc(RampCard, 6 + k));
    fillRect(c, 286, 170, 22, 28, rc(RampBlue, 6));
    frameRect(c, 286, 170, 22, 28, rc(RampCard, 14));
    for (int yy = 172; yy < 196; yy += 3)
        for (int xx = 288; xx < 306; xx += 3) putPixel(c, xx + (yy / 3) % 2, yy, rc(RampBlue, 10));
}

// One seat's row on the showdown: portrait frame, the strip the cards are shown in, the field
// with name and money.
void showdownRow(Canvas& c, int y, int portraitX, int portraitY) {
    // the row reaches nearly to the right edge: the hand score of hidden mode ends at x 318
    fillRoundRect(c, 7, y - 6, 313, 58, 4, rc(RampGold, 4));
    fillRoundRect(c, 8, y - 5, 311, 56, 4, rc(RampFelt, 1));
    fillShaded(c, 9, y - 4, 309, 54, RampFelt, [&](int x, int py) {
        double dx = (x - 180) / 160.0, dy = (py - y - 20) / 40.0;
        return 7.5 - 4.0 * (dx * dx + dy * dy) + (hashNoise(x, py, 9) - 128) / 300.0;
    });
    portraitFrame(c, portraitX, portraitY, 50, 52, RampGold);
    fillRect(c, portraitX, portraitY, 50, 52, rc(RampBlue, 2));
    // the cards' strip: 224 x 30 is pasted at (80, y)
    frameRect(c, 78, y - 2, 228, 34, rc(RampFelt, 0));
    frameRect(c, 79, y - 1, 226, 32, rc(RampFelt, 5));
    textField(c, 76, y + 36, 318, y + 48, RampBlue, 0.4);
}

void drawShowdown(Canvas& c) {
    fillWood(c, 0, 0, 319, 199, 1.0, 3.5, 79, true);
    showdownRow(c, 10, 16, 9);
    showdownRow(c, 65, 16, 64);
    showdownRow(c, 140, 17, 139);
    // the calm strip of the result line and the pot
    fillRect(c, 0, 116, 320, 22, rc(RampFelt, 0));
    gradientV(c, 4, 118, 312, 18, RampBlue, 1.0, 0.3);
    hLine(c, 4, 315, 117, rc(RampGold, 8));
    hLine(c, 4, 315, 136, rc(RampGold, 5));
    screenText(c, ScreenSmall, "POT", 303, 126, rc(RampGold, 13), 16);
    screenText(c, ScreenSmall, "AUFDECKEN", 276 - 2, 1, rc(RampGold, 13), 16);
    fillRect(c, 0, 196, 320, 4, rc(RampFelt, 0));
}

}  // namespace

ART_PICTURE("POK5.RPK", drawExchange);
ART_PICTURE("POK6.RPK", drawShowdown);
