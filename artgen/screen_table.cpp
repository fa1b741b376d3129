// The table picture behind every hand ("POK2.RPK") and the sheet of table elements ("POK3.RPK").
#include <cmath>
#include <cstring>

#include "artgen/lettering.h"
#include "artgen/screen_common.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The table

// A small Ellie in the corner, looking up from behind the table edge.
void drawEllieCorner(Canvas& c) {
    if (ArtLeaveOutHotSpots) return;
    // a dark doorway behind her so the figure stands out from the felt; door, frame and figure
    // lie within her hot-spot, the corner from (296, 161)
    const HotSpot& s = TableSpots[TableEllie];
    fillRect(c, s.x0, s.y0, spotWidth(s), spotHeight(s), rc(RampWood, 1));
    gradientV(c, s.x0 + 1, s.y0 + 1, spotWidth(s) - 1, spotHeight(s) - 1, RampPurple, 1.0, 3.5);
    // her face stays above the dealer button, which the game lays at (300, 175) when the player
    // opens: the figure is drawn a little taller and its empty top rows are left off
    Canvas figure = makeCanvas(23, 42, 0);
    drawEllie(figure, 0, 0, 23, 42);
    blitTransparent(figure, 0, 4, 23, 38, c, s.x0 + 1, s.y0 + 1);
    hLine(c, s.x0, s.x1, s.y0, rc(RampGold, 8));
    vLine(c, s.x0, s.y0, s.y1, rc(RampGold, 6));
}

// A seat box: wooden panel with the portrait place, a dark name/money field and a label place.
void drawSeatBox(Canvas& c, int x0, int x1, int fieldX0, int fieldX1) {
    fillWood(c, x0, 0, x1, 93, 3.0, 7.5, x0 + 3);
    // portrait place, 50 x 52, one pixel inside the panel
    int px = x0 == 0 ? 1 : 269;
    fillRect(c, px, 1, 50, 52, rc(RampBlue, 2));
    hLine(c, px - 1, px + 50, 0, rc(RampGold, 11));
    vLine(c, px - 1, 0, 53, rc(RampGold, 11));
    hLine(c, px - 1, px + 50, 53, rc(RampGold, 5));
    vLine(c, px + 50, 0, 53, rc(RampGold, 5));
    hLine(c, x0, x1, 54, rc(RampWood, 1));
    // name and money field
    textField(c, fieldX0, 57, fieldX1, 79, RampBlue, 0.5);
    // the label place under it: a brass rail the plates hang on
    fillRect(c, x0, 80, x1, 1, rc(RampGold, 6));
    hLine(c, x0, x1, 80, rc(RampGold, 9));
    hLine(c, x0, x1, 93, rc(RampWood, 1));
}

void drawTablePicture(Canvas& c) {
    // felt over the whole table, the lamp above the middle, a second glow over the player's cards
    fillFelt(c, 0, 0, 319, 199, 160, 50, 210, 11.5, 2.0);
    lightPool(c, 0, 118, 319, 199, 104, 156, 140, 60, 1.5);
    // the padded edge of the table in front of the player
    fillShaded(c, 0, 195, 215, 5, RampWood, [](int x, int y) {
        return 5.5 - (y - 195) * 1.0 + ((x / 6) % 2 == 0 && y == 196 ? 1.0 : 0.0);
    });
    hLine(c, 0, 214, 195, rc(RampWood, 9));
    // a printed line on the felt round the middle, like a casino table; it stays above y 81,
    // where the amount of a bet being chosen is printed (x 110, y 82)
    for (int a = 0; a < 720; ++a) {
        double t = a * 3.14159265 / 360.0;
        int x = 160 + int(std::lround(std::cos(t) * 100));
        int y = 48 + int(std::lround(std::sin(t) * 31));
        if (y > 88 || y < 2) continue;
        int col = getPixel(c, x, y);
        int lv = rampLevelOf(col, RampFelt);
        if (lv >= 0) putPixel(c, x, y, rc(RampFelt, lv + 3));
    }
    // the message strip printed on the cloth under the opponents' cards, from one seat box to
    // the other: the amount being chosen is printed in white at (110, 82), the announcements
    // ("JOHNNY TAUSCHT 3 KARTEN", "ALLE SPIELER SCHIEBEN !") are typed centred between x 10 and
    // 300 at y 83; both need a darker, calmer cloth than the lamp gives there
    constexpr int StripX0 = 53, StripX1 = 267;
    for (int y = 80; y <= 92; ++y)
        for (int x = StripX0; x <= StripX1; ++x) {
            bool corner = (x == StripX0 || x == StripX1) && (y == 80 || y == 92);
            if (corner || rampLevelOf(getPixel(c, x, y), RampFelt) < 0) continue;
            bool rim = x == StripX0 || x == StripX1 || y == 80 || y == 92;
            putPixel(c, x, y, rc(RampFelt, rim ? 7 : 2 + (bayer4(x, y) > 11 ? 1 : 0)));
        }
    // the house's name printed into the cloth, a shade lighter than the felt
    {
        Canvas mask = makeCanvas(320, 200, 0);
        screenText(mask, ScreenMid, "POKER", 160 - screenTextWidth(ScreenMid, "POKER", 4) / 2, 32, 1,
                   -1, 4);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                if (getPixel(mask, x, y) != 1) continue;
                int lv = rampLevelOf(getPixel(c, x, y), RampFelt);
                bool edge = getPixel(mask, x - 1, y) != 1 || getPixel(mask, x, y - 1) != 1;
                if (lv >= 0) putPixel(c, x, y, rc(RampFelt, lv + (edge ? 2 : 1)));
            }
    }
    // the two opponents' boxes: the fields hold six letters and seven digits with their shadow,
    // from x 8 and x 275; the left box ends where seat 1's first card lies (x 53)
    drawSeatBox(c, 0, 52, 3, 52);
    drawSeatBox(c, 268, 319, 270, 319);
    // the wooden rail across the table with the buttons on it
    fillWood(c, 0, 94, 319, 117, 4.0, 8.5, 5);
    hLine(c, 0, 319, 93, rc(RampWood, 1));
    hLine(c, 0, 319, 94, rc(RampWood, 11));
    hLine(c, 0, 319, 116, rc(RampWood, 2));
    hLine(c, 0, 319, 117, rc(RampWood, 0));
    // button beds: shallow grooves in the rail, each exactly the hot-spot of its action button,
    // also where no button lies
    if (!ArtLeaveOutHotSpots)
        for (int k = TableLeftButton; k <= TableRightButton; ++k) {
            const HotSpot& b = TableSpots[k];
            for (int y = b.y0; y <= b.y1; ++y)
                for (int x = b.x0; x <= b.x1; ++x) {
                    int lv = rampLevelOf(getPixel(c, x, y), RampWood);
                    if (lv >= 0) putPixel(c, x, y, rc(RampWood, lv - 3));
                }
            hLine(c, b.x0, b.x1, b.y0, rc(RampWood, 1));
            vLine(c, b.x0, b.y0, b.y1, rc(RampWood, 1));
            hLine(c, b.x0 + 1, b.x1, b.y1, rc(RampWood, 9));
            vLine(c, b.x1, b.y0 + 1, b.y1, rc(RampWood, 8));
        }
    // brass studs along the rest of the rail
    for (int x : {246, 283, 314}) {
        fillCircle(c, x, 105, 2, rc(RampGold, 7));
        putPixel(c, x - 1, 104, rc(RampGold, 13));
    }
    // on the rail: an ashtray with a smouldering cigarette and a glass of whisky
    fillEllipse(c, 262, 109, 8, 4, rc(RampSteel, 3));
    fillEllipse(c, 262, 108, 7, 3, rc(RampSteel, 9));
    fillEllipse(c, 262, 108, 5, 2, rc(RampSteel, 4));
    hLine(c, 262, 270, 107, rc(RampCard, 14));
    putPixel(c, 270, 107, ColHueOrange);
    putPixel(c, 271, 107, rc(RampSteel, 8));
    for (int k = 0; k < 12; ++k)
        putPixel(c, 271 + int(std::lround(std::sin(k * 0.7) * 1.5)), 106 - k,
                 rc(RampSteel, 11 - k / 2));
    fillRect(c, 296, 99, 11, 15, rc(RampSteel, 12));
    fillRect(c, 297, 100, 9, 13, rc(RampSteel, 6));
    fillRect(c, 297, 106, 9, 7, rc(RampCopper, 10));
    fillRect(c, 298, 104, 3, 3, rc(RampSteel, 14));  // ice
    vLine(c, 297, 100, 112, rc(RampSteel, 15));
    hLine(c, 296, 306, 114, rc(RampSteel, 4));
    // the pot, bet and limit box
    fillWood(c, 199, 121, 318, 155, 3.0, 6.0, 9);
    bevelFrame(c, 199, 121, 318, 155, RampWood, true, 1);
    // The bet and the limit are printed right-aligned to x 252 (four digits from x 228), the
    // bet at y 132, the limit at y 142. "EINSATZ" is too wide to stand before four digits, so
    // it heads the bet like "POT" heads the pot; "LIMIT" fits before its number.
    textField(c, 201, 123, 256, 153, RampFelt, 0.3);
    textField(c, 259, 123, 316, 153, RampFelt, 0.3);
    const char* bet = lettering("EINSATZ", "BET");
    screenText(c, ScreenSmall, bet, 251 - screenTextWidth(ScreenSmall, bet), 125,
               rc(RampGold, 12), 16);
    screenText(c, ScreenSmall, "LIMIT", 203, 144, rc(RampGold, 12), 16);
    screenText(c, ScreenSmall, "POT", 272, 125, rc(RampGold, 12), 16);
    hLine(c, 203, 254, 141, rc(RampFelt, 1));
    // a few chips of the pot under its number, low enough to leave its shadow row (y 141) free
    drawChipStack(c, 278, 152, 5, 3, RampRed, 9);
    drawChipStack(c, 292, 152, 5, 4, RampBlue, 10);
    drawChipStack(c, 305, 152, 5, 2, RampGold, 10);
    // the player's plate: name and money
    fillWood(c, 215, 176, 294, 199, 3.0, 6.0, 13);
    hLine(c, 215, 294, 176, rc(RampWood, 10));
    vLine(c, 215, 176, 199, rc(RampWood, 9));
    textField(c, 217, 178, 292, 199, RampBlue, 0.5);
    drawEllieCorner(c);
    // a faint shadow line where the felt meets the rail and the boxes
    hLine(c, 52, 267, 0, rc(RampFelt, 1));
}

// ---------------------------------------------------------------------------------------------
// The element sheet

const ButtonStyle BetStyle = {RampRed, 8.0, ColWhite, 16};
const ButtonStyle PushStyle = {RampBlue, 9.0, ColWhite, 16};
const ButtonStyle PassStyle = {RampSteel, 6.0, ColWhite, 16};
const ButtonStyle CallStyle = {RampFelt, 9.0, ColWhite, 16};
const ButtonStyle SwapStyle = {RampCopper, 8.0, ColWhite, 16};
const ButtonStyle KeepStyle = {RampWood, 8.0, ColWhite, 16};

// A button picture in its 78 x 21 cell. It is pasted at x 2, 81 or 160 and y 95, and a click
// counts in x 4..77, 82..157 or 162..235 and y 96..112: the button fills columns 2..75 and rows
// 1..17 of the cell, the rest stays transparent.
constexpr int ButtonCellX0 = 2, ButtonCellX1 = 75, ButtonCellY0 = 1, ButtonCellY1 = 17;
void actionButton(Canvas& c, int x, int y, const ButtonStyle& s, const char* label) {
    drawButton(c, x + ButtonCellX0, y + ButtonCellY0, x + ButtonCellX1, y + ButtonCellY1, s, label,
               ScreenBold);
}

// The dealer button: a white disc with a "G" (the dealer, der Geber) on a small shadow.
void drawOpenerMarker(Canvas& c, int x, int y) {
    fillCircle(c, x + 7, y + 8, 6, 16);
    fillEllipse(c, x + 7, y + 11, 6, 5, rc(RampCard, 4));
    shadedEllipse(c, x + 6, y + 9, 6, 6, RampCard, 9.0, 15.0);
    drawCircle(c, x + 6, y + 9, 4, rc(RampCard, 8));
    screenText(c, ScreenMid, "G", x + 4, y + 6, ColInk);
}

// The outline that marks the chosen chip on the chip row.
void drawChipMarker(Canvas& c, int x, int y) {
    frameRoundRect(c, x, y, 21, 18, 3, ColHueYellow);
    frameRoundRect(c, x + 1, y + 1, 19, 16, 3, rc(RampGold, 14));
    // little corner ticks
    putPixel(c, x + 10, y, ColBrightWhite);
    putPixel(c, x + 10, y + 17, ColBrightWhite);
}

// A chip seen at a slant, 22 x 19, with its value on the face.
void drawValueChip(Canvas& c, int x, int y, int ramp, int level, const char* value) {
    int cx = x + 10, cy = y + 7;
    fillEllipse(c, cx + 1, cy + 3, 10, 7, 16);
    for (int t = 3; t >= 1; --t) fillEllipse(c, cx, cy + t, 10, 7, rc(ramp, level - 5));
    // white stripes on the edge
    for (int k = -8; k <= 8; k += 4) vLine(c, cx + k, cy + 5, cy + 8, rc(RampCard, 13));
    shadedEllipse(c, cx, cy, 10, 7, ramp, level - 3, level + 3);
    for (int k = 0; k < 8; ++k) {
        double a = k * 3.14159265 / 4.0;
        putPixel(c, cx + int(std::lround(std::cos(a) * 9)), cy + int(std::lround(std::sin(a) * 6)),
                 rc(RampCard, 14));
    }
    fillEllipse(c, cx, cy, 7, 4, rc(RampCard, 14));
    drawEllipse(c, cx, cy, 7, 4, rc(ramp, level - 3));
    screenTextCentred(c, ScreenSmall, value, cx + 1, cy - 2, rc(ramp, 1));
}

// Ellie crossed out: a red ring and bar, open in the middle so her figure shows through. The
// sheet cell is pasted at x 295; the sign keeps to its columns 1..24, over Ellie's corner.
void drawEllieBarred(Canvas& c, int x, int y) {
    int cx = x + 13, cy = y + 15;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) {
            double d = std::sqrt(double(dx * dx + dy * dy));
            if (d <= 11.4 && d >= 8.6) putPixel(c, cx + dx, cy + dy, d > 10.6 ? rc(RampRed, 4) : ColHueRed);
        }
    for (int t = -8; t <= 8; ++t)
        for (int w = -1; w <= 1; ++w) putPixel(c, cx + t + w, cy - t, w == 1 ? rc(RampRed, 5) : ColHueRed);
    // the word on a plate underneath; a word too wide for the plate's face (BARRED) takes the
    // plate's side rims too, and stands one column left so that its shadow stays on the plate
    fillRoundRect(c, x + 1, y + 29, 24, 10, 2, rc(RampRed, 3));
    const bool wide = screenTextWidth(ScreenSmall, "TABU") > 20;
    fillRect(c, x + (wide ? 1 : 2), y + 30, wide ? 24 : 22, 8, rc(RampRed, 7));
    screenTextCentred(c, ScreenSmall, "TABU", x + (wide ? 12 : 13), y + 32, ColBrightWhite, rc(RampRed, 2));
}

// "PLEITE": a grey plate with an empty purse; its last row stays free (the chip row's first row).
void drawBrokeSign(Canvas& c, int x, int y) {
    fillRoundRect(c, x, y, 30, 28, 3, rc(RampSteel, 1));
    fillRoundRect(c, x + 1, y + 1, 28, 26, 3, rc(RampSteel, 9));
    gradientV(c, x + 2, y + 2, 26, 24, RampSteel, 11.0, 7.0);
    // the purse, turned out
    fillEllipse(c, x + 15, y + 9, 7, 5, rc(RampWood, 6));
    shadedEllipse(c, x + 15, y + 9, 6, 4, RampWood, 4.0, 10.0);
    hLine(c, x + 10, x + 20, y + 5, rc(RampGold, 9));
    fillRect(c, x + 13, y + 14, 1, 2, rc(RampSteel, 3));  // a moth's trail
    putPixel(c, x + 18, y + 15, rc(RampSteel, 3));
    fillRect(c, x + 2, y + 18, 26, 8, rc(RampRed, 6));
    screenTextCentred(c, ScreenSmall, "PLEITE", x + 15, y + 19, ColBrightWhite, rc(RampRed, 1));
}

// The row of fourteen chips the player picks a bet from, and its "OK" field. The row is pasted at
// y 95; chips and field stay within the rows and columns of their hot-spots.
constexpr int ChipRowPastedY = 95;
void drawChipRow(Canvas& c, int y) {
    // row 0 stays colour 0: it is also the broke sign's (transparent) last row
    fillWood(c, 0, y + 1, 319, y + 21, 2.0, 5.0, 17);
    hLine(c, 0, 319, y + 1, rc(RampWood, 9));
    hLine(c, 0, 319, y + 21, rc(RampWood, 0));
    if (ArtLeaveOutHotSpots) return;
    static const int Ramps[14] = {RampRed, RampRed, RampRed, RampRed, RampBlue, RampBlue, RampBlue,
                                  RampBlue, RampFelt, RampFelt, RampFelt, RampGold, RampGold,
                                  RampGold};
    for (int b = 0; b <= ChipRowLastChip; ++b) {
        int x = ChipRowSpots[b].x0;
        fillRect(c, x + 1, y + 1, 19, 18, rc(RampWood, 1));
        drawChipTop(c, x + 10, y + 9, 8, Ramps[b], Ramps[b] == RampGold ? 10 : 9);
        fillCircle(c, x + 10, y + 9, 5, rc(RampCard, 14));
        char num[4];
        num[0] = char(b + 1 >= 10 ? '1' : '0' + b + 1);
        num[1] = b + 1 >= 10 ? char('0' + (b + 1) % 10) : 0;
        num[2] = 0;
        screenTextCentred(c, ScreenSmall, num, x + 10 + (b + 1 >= 10 ? 1 : 0), y + 7, ColInk);
    }
    // the gap, then the confirm field
    drawButton(c, ChipRowSpots[ChipRowConfirm], {RampFelt, 9.0, ColWhite, 16}, "OK", ScreenMid, 0,
               y - ChipRowPastedY);
}

// The plate under an opponent: what the seat did last.
void seatPlate(Canvas& c, int x, int y, const char* label, int textColour) {
    fillRect(c, x, y, 49, 12, rc(RampGold, 6));
    hLine(c, x, x + 48, y, rc(RampGold, 12));
    hLine(c, x, x + 48, y + 11, rc(RampGold, 3));
    vLine(c, x + 48, y, y + 11, rc(RampGold, 3));
    gradientV(c, x + 1, y + 1, 47, 10, RampWood, 2.0, 0.5);
    // the small face on every plate: "WILL SEHEN" and "GEHT MIT" keep a margin, and all
    // nine plates read alike
    if (label && *label) screenTextCentred(c, ScreenSmall, label, x + 25, y + 4, textColour, 16);
}

// The speech bubble: mid blue-grey so that black and shadowed white text both read.
void drawSpeechBubble(Canvas& c, int x, int y) {
    // the tail, below the text towards the middle of the table
    int tail[] = {x + 100, y + 48, x + 128, y + 48, x + 90, y + 60};
    fillPolygon(c, tail, 3, rc(RampSteel, 1));
    int tailIn[] = {x + 102, y + 48, x + 125, y + 48, x + 93, y + 58};
    fillPolygon(c, tailIn, 3, rc(RampSteel, 9));
    fillRoundRect(c, x, y, 183, 56, 10, rc(RampSteel, 1));
    fillRoundRect(c, x + 1, y + 1, 181, 54, 9, rc(RampSteel, 9));
    // a soft highlight along the top, the body flat where the texts go
    fillShaded(c, x + 2, y + 2, 179, 51, RampSteel, [&](int px, int py) {
        if (getPixel(c, px, py) != rc(RampSteel, 9)) return -1.0;
        double t = double(py - y) / 53.0;
        return t < 0.15 ? 10.6 - t * 10.0 : 9.0;
    });
    hLine(c, x + 8, x + 174, y + 2, rc(RampSteel, 12));
    // the speaker's portrait place with a dark frame
    frameRect(c, x + 1, y + 1, 52, 54, rc(RampSteel, 3));
    fillRect(c, x + 2, y + 2, 50, 52, rc(RampSteel, 4));
    // re-open the tail joint
    hLine(c, x + 101, x + 125, y + 55, rc(RampSteel, 9));
}

void drawElementSheet(Canvas& c) {
    clearCanvas(c, 0);
    actionButton(c, 0, 44, BetStyle, "BIETEN");
    actionButton(c, 0, 65, PushStyle, "SCHIEBEN");
    actionButton(c, 0, 87, PassStyle, "PASSEN");
    actionButton(c, 0, 109, BetStyle, "ERHÖHEN");
    actionButton(c, 0, 131, CallStyle, "SEHEN");
    actionButton(c, 0, 153, SwapStyle, "TAUSCHEN");
    actionButton(c, 79, 153, CallStyle, "MITGEHEN");
    drawInactiveButton(c, 79 + ButtonCellX0, 109 + ButtonCellY0, 79 + ButtonCellX1,
                       109 + ButtonCellY1, "---");
    actionButton(c, 79, 131, KeepStyle, "BEHALTEN");
    drawOpenerMarker(c, 123, 0);
    drawChipMarker(c, 100, 0);
    drawSpeechBubble(c, 137, 0);
    drawEllieBarred(c, 214, 70);
    drawValueChip(c, 80, 89, RampRed, 9, "5");
    drawValueChip(c, 102, 89, RampBlue, 10, "10");
    drawValueChip(c, 124, 89, RampFelt, 10, "20");
    drawValueChip(c, 146, 89, RampPurple, 10, "30");
    drawValueChip(c, 168, 89, RampGold, 9, "50");
    drawBrokeSign(c, 238, 150);
    drawChipRow(c, 178);
    int plain = rc(RampCard, 14), warm = rc(RampGold, 14), cold = rc(RampRed, 13);
    seatPlate(c, 159, 110, "", plain);
    seatPlate(c, 159, 123, "BIETET", warm);
    seatPlate(c, 159, 136, "GEHT MIT", plain);
    seatPlate(c, 209, 110, "ERHÖHT", warm);
    seatPlate(c, 209, 123, "TAUSCHT", plain);
    seatPlate(c, 209, 136, "PASST", cold);
    seatPlate(c, 260, 110, "SCHIEBT", plain);
    seatPlate(c, 260, 136, "RAUS", cold);
    seatPlate(c, 260, 123, "WILL~SEHEN", warm);
}

}  // namespace

ART_PICTURE("POK2.RPK", drawTablePicture);
ART_PICTURE("POK3.RPK", drawElementSheet);
