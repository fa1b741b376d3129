// The start screens: the name entry ("POK93.RPK") and the choice of career ("POK96.RPK").
#include <algorithm>
#include <cmath>

#include "artgen/screen_common.h"

namespace {

// Card codes of the royal flush in hearts: 4 * (rank - 2) + 2.
constexpr int HeartsCode(int rank) { return 4 * (rank - 2) + 2; }

// The title scene both start screens share: night, a lit table, a royal flush and chips.
void drawTitleScene(Canvas& c) {
    fillShaded(c, 0, 0, 320, 200, RampBlue, [](int x, int y) {
        double dx = (x - 160) / 200.0, dy = (y - 90) / 140.0;
        return 4.2 - 3.6 * (dx * dx + dy * dy) * 2.0 + (hashNoise(x, y, 3) - 128) / 400.0;
    });
    // the spotlight cone from above
    for (int y = 0; y < 150; ++y) {
        int half = 20 + y * 110 / 150;
        for (int x = 160 - half; x <= 160 + half; ++x) {
            int col = getPixel(c, x, y);
            int lv = rampLevelOf(col, RampBlue);
            if (lv < 0) continue;
            double edge = 1.0 - std::fabs(double(x - 160)) / half;
            putPixel(c, x, y, ditherRamp(RampBlue, lv + 1.8 * edge, x, y));
        }
    }
    // the table: a wooden rim round green felt
    fillEllipse(c, 160, 112, 156, 44, rc(RampWood, 1));
    shadedEllipse(c, 160, 110, 154, 42, RampWood, 3.0, 10.0);
    fillShaded(c, 0, 60, 320, 100, RampFelt, [](int x, int y) {
        double dx = (x - 160) / 144.0, dy = (y - 108) / 35.0;
        double d = dx * dx + dy * dy;
        if (d > 1.0) return -1.0;
        return 10.0 - 6.0 * d + (hashNoise(x, y, 5) - 128) / 300.0;
    });
    // chips scattered on the felt
    drawChipStack(c, 52, 128, 9, 6, RampRed, 9);
    drawChipStack(c, 72, 134, 9, 3, RampBlue, 10);
    drawChipStack(c, 290, 132, 9, 7, RampGold, 10);
    drawChipStack(c, 298, 116, 8, 4, RampFelt, 12);
    drawChipTop(c, 30, 112, 7, RampRed, 9);
    // the royal flush, fanned with a gentle arc
    static const int Ranks[5] = {10, 11, 12, 13, 14};
    static const int Lift[5] = {8, 3, 0, 3, 8};
    for (int i = 0; i < 5; ++i) {
        int x = 84 + i * 32;
        int y = 52 + Lift[i];
        // A card that stands higher than both its neighbours casts its shadow down to theirs:
        // otherwise the felt shows through a notch in the shadow under the fan.
        int below = 0;
        if (i > 0 && i < 4) below = std::min(Lift[i - 1], Lift[i + 1]) - Lift[i];
        if (below < 0) below = 0;
        fillRect(c, x + 2, y + 3, CardW, CardH + below, 16);  // shadow
        drawCard(c, HeartsCode(Ranks[i]), x, y);
    }
    // the title
    screenTitle(c, ScreenMid, "BAR POKER", 160, 8, 4, RampGold, 13.0, 5.0, rc(RampWood, 0));
}

void plate(Canvas& c, int x0, int y0, int x1, int y1) {
    fillRoundRect(c, x0, y0, x1 - x0 + 1, y1 - y0 + 1, 4, rc(RampWood, 0));
    fillWood(c, x0 + 1, y0 + 1, x1 - 1, y1 - 1, 3.0, 6.5, x0);
    fillRect(c, x0 + 1, y0 + 1, 1, 1, rc(RampWood, 0));
    hLine(c, x0 + 4, x1 - 4, y0 + 1, rc(RampWood, 11));
    hLine(c, x0 + 4, x1 - 4, y1 - 1, rc(RampWood, 1));
}

void drawNameEntry(Canvas& c) {
    drawTitleScene(c);
    plate(c, 104, 134, 256, 176);
    screenTextCentred(c, ScreenMid, "DEIN NAME ?", 180, 139, rc(RampGold, 14), 16);
    // the field the name is typed into (it grows leftwards from x 200, the marker sits at 202)
    textField(c, 146, 152, 214, 166, RampBlue, 2.0);
    hLine(c, 150, 208, 164, rc(RampBlue, 6));
    screenTextCentred(c, ScreenSmall, "RETURN: WEITER", 180, 169, rc(RampWood, 13), 16);
    screenTextCentred(c, ScreenSmall, "HÖCHSTENS 8 ZEICHEN", 180, 184, rc(RampSteel, 12), 16);
}

void drawCareerChoice(Canvas& c) {
    drawTitleScene(c);
    plate(c, 68, 146, 253, 197);
    drawButton(c, CareerChoiceSpots[ChoiceNewCareer], {RampFelt, 9.0, ColWhite, 16}, "NEUE KARRIERE",
               ScreenBold);
    drawButton(c, CareerChoiceSpots[ChoiceGoOn], {RampRed, 8.0, ColWhite, 16}, "KARRIERE FORTSETZEN",
               ScreenBold);
}

}  // namespace

ART_PICTURE("POK93.RPK", drawNameEntry);
ART_PICTURE("POK96.RPK", drawCareerChoice);
