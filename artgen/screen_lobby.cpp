// The lobbies between hands: the plain bars ("POK8.RPK") and the dear clubs ("POK9.RPK").
#include <cmath>

#include "artgen/screen_common.h"

namespace {

struct LobbyMood {
    bool rich;
    int wallRamp;
    int trimRamp;    // shelves, frames, rails
    int buttonRamp;
    double buttonFace;
};

// The strip along the top with the stakes of the bar. The game prints the ante from x 94, the
// limit from x 202 (up to four digits, to x 226 with its shadow) and the chip value ending at
// x 262; the small captions sit in the gaps, each a few pixels clear of its number.
void drawStakeStrip(Canvas& c, const LobbyMood& m) {
    fillRect(c, 52, 0, 216, 16, rc(m.trimRamp, 1));
    gradientV(c, 53, 1, 214, 14, m.rich ? RampPurple : RampBlue, 2.0, 0.8);
    hLine(c, 52, 267, 15, rc(m.trimRamp, m.rich ? 11 : 8));
    int lab = rc(m.rich ? RampGold : RampCopper, m.rich ? 13 : 14);
    // captions end four pixels before their number, bottoms level with the digits'
    auto caption = [&](const char* t, int xEnd) {
        screenText(c, ScreenSmall, t, xEnd - screenTextWidth(ScreenSmall, t), 6, lab, 16);
    };
    caption("EINSATZ", 89);
    caption("LIMIT", 197);
    screenText(c, ScreenSmall, "CHIP", 231, 6, lab, 16);
    // a thin separator between the ante and the limit
    vLine(c, 148, 3, 12, rc(m.trimRamp, 6));
}

// A portrait place with its frame and the name/money field below. The field holds a name of
// six letters and seven digits of money, printed from x 8 (left) or 275 (right) with shadow.
void drawSeatCorner(Canvas& c, int px, const LobbyMood& m) {
    bool left = px < 160;
    fillRect(c, px - 1, 0, 52, 82, rc(m.trimRamp, 1));
    // the plate under the left portrait reaches two pixels further into the room
    if (left) fillRect(c, px + 51, 54, 2, 28, rc(m.trimRamp, 1));
    fillRect(c, px, 1, 50, 52, rc(RampBlue, 2));
    frameRect(c, px - 1, 0, 52, 54, rc(m.trimRamp, m.rich ? 12 : 9));
    if (left)
        textField(c, px + 2, 57, px + 51, 79, RampBlue, 0.4);
    else
        textField(c, px + 1, 57, px + 50, 79, RampBlue, 0.4);
    hLine(c, px - 1, px + (left ? 52 : 50), 81, rc(m.trimRamp, m.rich ? 10 : 7));
}

// The sign with the bar's name: a dark plate with a neon (or brass) border.
void drawNameSign(Canvas& c, const LobbyMood& m) {
    if (m.rich) {
        fillRoundRect(c, 102, 19, 148, 21, 3, rc(RampGold, 4));
        fillRoundRect(c, 103, 20, 146, 19, 3, rc(RampGold, 11));
        fillRect(c, 105, 22, 142, 15, rc(RampPurple, 1));
        hLine(c, 105, 246, 22, rc(RampPurple, 0));
        for (int x : {106, 245}) fillCircle(c, x - 1 + (x < 150 ? -1 : 1) * 0, 29, 1, rc(RampGold, 14));
    } else {
        // the cord and the tube border glowing on the wall
        for (int k = 0; k < 3; ++k)
            frameRoundRect(c, 101 - k, 18 - k, 150 + 2 * k, 23 + 2 * k, 4 + k,
                           k == 0 ? rc(RampNeon, 13) : rc(RampNeon, 6 - 2 * k));
        fillRoundRect(c, 102, 19, 148, 21, 3, rc(RampBlue, 1));
        frameRoundRect(c, 103, 20, 146, 19, 3, rc(RampNeon, 9));
    }
}

// Shelves of bottles behind the counter.
void drawShelves(Canvas& c, const LobbyMood& m) {
    static const int GlassRamps[] = {RampFelt, RampCopper, RampGold, RampBlue, RampRed, RampSteel,
                                     RampWood, RampPurple};
    static const int RichGlass[] = {RampFelt, RampGold, RampCopper, RampRed};
    for (int shelf = 0; shelf < 2; ++shelf) {
        int by = shelf == 0 ? 58 : 80;
        int left = 58, right = 262;
        int seed = shelf * 31 + (m.rich ? 7 : 0);
        for (int x = left + 3; x < right - 4;) {
            if (m.rich && shelf == 0 && x > 136 && x < 184) {
                x = 184;  // room for the chandelier in front of the mirror
                continue;
            }
            int h = (m.rich ? 14 : 11) + hashNoise(x, by, seed) % (m.rich ? 5 : 8);
            int ramp = m.rich ? RichGlass[hashNoise(x, by, seed + 1) % 4]
                              : GlassRamps[hashNoise(x, by, seed + 1) % 8];
            int label = hashNoise(x, by, seed + 2) % 3 == 0 ? rc(RampCard, 13) : rc(RampCard, 9);
            if (m.rich) label = rc(RampGold, 12);
            drawBottle(c, x + 2, by, h, ramp, m.rich ? 5 : 7, label);
            x += m.rich ? 10 + hashNoise(x, by, seed + 3) % 4 : 5 + hashNoise(x, by, seed + 3) % 4;
            if (!m.rich && hashNoise(x, by, seed + 4) % 9 == 0) x += 6;  // a gap now and then
        }
        // the board itself
        fillRect(c, left, by, right - left + 1, 3, rc(m.trimRamp, m.rich ? 9 : 7));
        hLine(c, left, right, by, rc(m.trimRamp, m.rich ? 14 : 11));
        hLine(c, left, right, by + 3, rc(m.trimRamp, 1));
    }
}

// The counter across the middle of the room.
void drawCounter(Canvas& c, const LobbyMood& m) {
    int x0 = 54, x1 = 266;
    if (m.rich) {
        // dark polished wood with a marble top and a brass foot rail
        fillWood(c, x0, 111, x1, 146, 1.5, 4.5, 21, true);
        for (int x = x0 + 18; x < x1; x += 36) {
            fillRect(c, x, 114, 20, 28, rc(RampWood, 2));
            bevelFrame(c, x, 114, x + 19, 141, RampGold, false, 1);
        }
        fillShaded(c, x0 - 3, 90, x1 - x0 + 7, 8, RampSteel, [&](int x, int y) {
            return 12.0 - (y - 90) * 0.9 + (smoothNoise(x, y, 5, 4) - 0.5) * 4.0;
        });
        hLine(c, x0, x1, 143, rc(RampGold, 12));
        hLine(c, x0, x1, 144, rc(RampGold, 7));
    } else {
        fillWood(c, x0, 111, x1, 146, 3.0, 6.5, 23, true);
        for (int x = x0; x <= x1; x += 14) vLine(c, x, 112, 146, rc(RampWood, 2));
        fillWood(c, x0 - 3, 90, x1 + 3, 97, 6.0, 10.0, 27);
        hLine(c, x0 - 3, x1 + 3, 90, rc(RampWood, 13));
    }
    // the padded arm rest along the counter's edge: dark leather, calm enough for a message
    fillShaded(c, x0 - 3, 98, x1 - x0 + 7, 13, m.rich ? RampPurple : RampWood, [&](int x, int y) {
        double t = (y - 98) / 12.0;
        double l = 3.2 - 2.0 * t * t + (t < 0.2 ? 0.6 : 0.0);
        return l + ((x - x0) % 24 == 0 ? -0.8 : 0.0);
    });
    hLine(c, x0 - 3, x1 + 3, 97, rc(RampWood, 1));
    hLine(c, x0 - 3, x1 + 3, 111, rc(RampWood, 0));
    hLine(c, x0, x1, 146, rc(RampWood, 0));
    // glasses and a bottle on the counter
    for (int gx : {88, 150, 214}) {
        fillRect(c, gx, 84, 5, 6, rc(RampSteel, 10));
        fillRect(c, gx + 1, 87, 3, 3, rc(RampCopper, 11));
        vLine(c, gx, 84, 89, rc(RampSteel, 14));
    }
    drawBottle(c, 236, 90, 16, m.rich ? RampFelt : RampCopper, 7, rc(RampCard, 13));
}

// Ellie waits at the left, under a small sconce; her framed picture is her hot-spot, the caption
// stands above it.
void drawEllieSpot(Canvas& c, const LobbyMood& m) {
    lightPool(c, 0, 84, 53, 160, 27, 112, 34, 46, 3.0);
    screenTextCentred(c, ScreenSmall, "ELLIE", 27, 92, rc(RampCopper, 14), 16);
    if (ArtLeaveOutHotSpots) return;
    const HotSpot& s = LobbySpots[LobbyEllie];
    fillRect(c, s.x0, s.y0, spotWidth(s), spotHeight(s), rc(m.rich ? RampPurple : RampBlue, 2));
    gradientV(c, s.x0 + 1, s.y0 + 1, spotWidth(s) - 2, spotHeight(s) - 2,
              m.rich ? RampPurple : RampBlue, 5.0, 2.0);
    drawEllie(c, s.x0 + 5, s.y0 + 1, spotWidth(s) - 10, spotHeight(s) - 2);
    frameRect(c, s.x0, s.y0, spotWidth(s), spotHeight(s), rc(m.trimRamp, m.rich ? 11 : 8));
}

// The duel corner at the right, framed round its hot-spot: a sign, a little table and two dice.
void drawDuelCorner(Canvas& c, const LobbyMood& m) {
    lightPool(c, 266, 84, 319, 160, 295, 120, 32, 46, 3.0);
    if (ArtLeaveOutHotSpots) return;
    // sign
    fillRoundRect(c, 273, 101, 45, 15, 2, rc(RampWood, 1));
    fillRoundRect(c, 274, 102, 43, 13, 2, rc(m.rich ? RampGold : RampWood, m.rich ? 9 : 8));
    fillRect(c, 276, 104, 39, 9, rc(RampRed, 3));
    screenTextCentred(c, ScreenMid, "DUELL", 296, 105, rc(RampGold, 15), 16);
    // table top and leg
    fillEllipse(c, 295, 137, 21, 6, rc(RampWood, 2));
    shadedEllipse(c, 295, 136, 20, 5, m.rich ? RampSteel : RampFelt, 5.0, 11.0);
    fillRect(c, 293, 142, 5, 12, rc(RampWood, 3));
    fillRect(c, 286, 152, 19, 3, rc(RampWood, 4));
    // dice cup and dice
    fillRect(c, 278, 121, 11, 13, rc(RampWood, 4));
    gradientH(c, 279, 121, 9, 13, RampWood, 9.0, 3.0);
    hLine(c, 278, 288, 121, rc(RampWood, 12));
    drawDie(c, 290, 121, 12, 5);
    drawDie(c, 304, 125, 11, 3);
    const HotSpot& s = LobbySpots[LobbyDuel];
    frameRect(c, s.x0, s.y0, spotWidth(s), spotHeight(s), rc(m.trimRamp, m.rich ? 11 : 8));
}

// The player's plate at the front: name (eight letters from x 120) and money (seven digits
// from x 180), both at y 166, to x 221 and y 174 with their shadow; labelled above.
void drawPlayerPlate(Canvas& c, const LobbyMood& m) {
    fillRoundRect(c, 108, 152, 121, 26, 3, rc(m.trimRamp, 1));
    fillRoundRect(c, 109, 153, 119, 24, 3, rc(m.trimRamp, m.rich ? 9 : 7));
    textField(c, 111, 155, 225, 175, RampBlue, 0.4);
    int lab = rc(RampGold, 12);
    screenText(c, ScreenSmall, "NAME", 120, 158, lab, 16);
    screenText(c, ScreenSmall, "GELD", 180, 158, lab, 16);
    vLine(c, 175, 157, 172, rc(RampBlue, 4));
}

void drawButtons(Canvas& c, const LobbyMood& m) {
    fillRect(c, 0, 178, 320, 22, rc(m.trimRamp, 1));
    hLine(c, 0, 319, 178, rc(m.trimRamp, m.rich ? 11 : 8));
    ButtonStyle play = {RampFelt, 9.0, ColWhite, 16};
    ButtonStyle change = {m.buttonRamp, m.buttonFace, ColWhite, 16};
    ButtonStyle menu = {RampSteel, 6.0, ColWhite, 16};
    drawButton(c, LobbySpots[LobbyPlay], play, "SPIELEN", ScreenBold);
    drawButton(c, LobbySpots[LobbyChangeBar], change, "BAR WECHSELN", ScreenBold);
    drawButton(c, LobbySpots[LobbyMenu], menu, "MENÜ", ScreenBold);
}

void drawFloor(Canvas& c, const LobbyMood& m) {
    if (m.rich) {
        // a deep purple carpet with a gold diamond pattern
        fillShaded(c, 0, 146, 320, 32, RampPurple, [&](int x, int y) {
            int u = (x + (y - 146) * 2) % 16, v = (x - (y - 146) * 2 + 320) % 16;
            double base = 2.0 + (y - 146) * 0.08;
            return (u == 0 || v == 0) ? base + 3.0 : base;
        });
    } else {
        // planks, lit from the counter
        fillWood(c, 0, 146, 319, 177, 2.0, 5.0, 33);
        for (int y = 150; y < 178; y += 6) hLine(c, 0, 319, y, rc(RampWood, 1));
    }
}

void drawWall(Canvas& c, const LobbyMood& m) {
    if (m.rich)
        fillCurtain(c, 0, 0, 319, 146, RampRed, 1.5, 7.0, 14);
    else {
        // plank wall of blue-stained wood
        fillShaded(c, 0, 0, 320, 146, RampBlue, [&](int x, int y) {
            double grain = smoothNoise(x / 3, y, 6, 41) - 0.5;
            double l = 3.2 + grain * 1.6 - (x % 18 == 0 ? 1.5 : 0.0);
            return l;
        });
    }
    // the back bar: a mirror-dark recess behind the shelves
    fillRect(c, 56, 40, 209, 50, rc(m.rich ? RampPurple : RampBlue, 1));
    if (m.rich) {
        // a smoked mirror with diagonal glints
        fillShaded(c, 57, 41, 207, 48, RampSteel, [](int x, int y) {
            int d = (x + y * 2) % 53;
            return 3.0 + (y - 41) * 0.03 + (d < 3 ? 2.5 : d < 5 ? 1.2 : 0.0);
        });
    } else {
        gradientV(c, 57, 41, 207, 48, RampSteel, 1.0, 3.0);
    }
    bevelFrame(c, 55, 39, 265, 90, m.trimRamp, false, 2);
}

// A chandelier hanging in the middle of the back bar: gold arms, crystal drops, candle flames.
void drawChandelier(Canvas& c, int cx, int y) {
    vLine(c, cx, y, y + 4, rc(RampGold, 8));
    fillEllipse(c, cx, y + 7, 3, 3, rc(RampGold, 10));
    putPixel(c, cx - 1, y + 6, rc(RampGold, 15));
    for (int side = -1; side <= 1; side += 2)
        for (int k = 1; k <= 3; ++k) {
            int ax = cx + side * k * 5;
            int ay = y + 9 + (k == 3 ? -2 : k == 2 ? 0 : 1);
            drawLine(c, cx, y + 8, ax, ay, rc(RampGold, 9));
            fillRect(c, ax - 1, ay - 3, 2, 3, rc(RampCard, 14));  // candle
            putPixel(c, ax, ay - 5, ColLamp);
            putPixel(c, ax - 1, ay - 4, rc(RampGold, 15));
            putPixel(c, ax, ay + 2, rc(RampSteel, 15));          // a crystal drop
            putPixel(c, ax, ay + 3, rc(RampSteel, 11));
        }
    for (int k = -2; k <= 2; ++k) {
        putPixel(c, cx + k * 3, y + 12, rc(RampSteel, 15));
        putPixel(c, cx + k * 3, y + 13, rc(RampSteel, 10));
    }
    putPixel(c, cx, y + 15, rc(RampSteel, 15));
}

// A gilded wall lamp with a small flame.
void drawSconce(Canvas& c, int cx, int y) {
    fillRect(c, cx - 1, y, 3, 6, rc(RampGold, 9));
    hLine(c, cx - 3, cx + 3, y + 5, rc(RampGold, 11));
    fillRect(c, cx - 1, y - 4, 3, 4, rc(RampCard, 14));
    putPixel(c, cx, y - 6, ColLamp);
    putPixel(c, cx, y - 5, rc(RampGold, 15));
}

// The plain bar's neon: "BIER" left of the name sign, a cocktail glass right of it.
void drawNeonBeer(Canvas& c) {
    int glow = rc(RampBlue, 6), tube = rc(RampBlue, 15);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) screenText(c, ScreenMid, "BIER", 66 + dx, 24 + dy, glow);
    screenText(c, ScreenMid, "BIER", 66, 24, tube);
    int pink = rc(RampNeon, 14), pinkGlow = rc(RampNeon, 5);
    const int glass[][4] = {{254, 21, 266, 21}, {254, 21, 260, 28}, {266, 21, 260, 28},
                            {260, 28, 260, 34}, {256, 35, 264, 35}};
    for (const auto& l : glass) drawLine(c, l[0] + 1, l[1] + 1, l[2] + 1, l[3] + 1, pinkGlow);
    for (const auto& l : glass) drawLine(c, l[0], l[1], l[2], l[3], pink);
    putPixel(c, 263, 19, rc(RampFelt, 14));  // the olive
}

void drawLobby(Canvas& c, const LobbyMood& m) {
    drawWall(c, m);
    drawShelves(c, m);
    if (m.rich) {
        lightPool(c, 0, 0, 319, 146, 160, 40, 120, 70, 2.5);
        drawChandelier(c, 160, 40);
        drawSconce(c, 78, 46);
        drawSconce(c, 242, 46);
    } else {
        lightPool(c, 0, 0, 319, 146, 100, 50, 70, 60, 2.5);
        lightPool(c, 0, 0, 319, 146, 220, 50, 70, 60, 2.5);
        drawNeonBeer(c);
    }
    drawCounter(c, m);
    drawFloor(c, m);
    drawStakeStrip(c, m);
    drawNameSign(c, m);
    drawSeatCorner(c, 1, m);
    drawSeatCorner(c, 269, m);
    drawEllieSpot(c, m);
    drawDuelCorner(c, m);
    drawPlayerPlate(c, m);
    drawButtons(c, m);
}

void drawPlainLobby(Canvas& c) {
    drawLobby(c, {false, RampBlue, RampWood, RampWood, 8.0});
}

void drawRichLobby(Canvas& c) {
    drawLobby(c, {true, RampRed, RampGold, RampRed, 8.0});
}

}  // namespace

ART_PICTURE("POK8.RPK", drawPlainLobby);
ART_PICTURE("POK9.RPK", drawRichLobby);
