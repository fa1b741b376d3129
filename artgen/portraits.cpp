// The portrait sheet "POK7.RPK": the player, the twelve characters and Ellie.
#include "artgen/art.h"

namespace {

const int SheetX[13] = {5, 0, 50, 100, 150, 200, 250, 0, 50, 100, 150, 200, 250};
const int SheetY[13] = {146, 0, 0, 0, 0, 0, 0, 52, 52, 52, 52, 52, 52};

void drawPortraitSheet(Canvas& c) {
    gradientV(c, 0, 0, 320, 200, RampBlue, 2, 0);
    for (int ch = 0; ch < 13; ++ch) drawPortrait(c, ch, SheetX[ch], SheetY[ch]);
    drawEllie(c, EllieSheetX, EllieSheetY, PortraitW, PortraitH);
}

}  // namespace

// TODO: the faces
void drawPortrait(Canvas& c, int character, int x, int y) {
    fillRect(c, x, y, PortraitW, PortraitH, rampColour(RampSkin, 4 + character));
    frameRect(c, x, y, PortraitW, PortraitH, rampColour(RampGold, 10));
}

void drawEllie(Canvas& c, int x, int y, int w, int h) {
    fillRect(c, x, y, w, h, rampColour(RampCopper, 9));
}

ART_PICTURE("POK7.RPK", drawPortraitSheet);
