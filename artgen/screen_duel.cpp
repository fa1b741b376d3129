// The dice duel: the offer in the saloon ("POK73.PIC"), the dice table ("POK70A.RPK") and the dice sheet ("POK71.RPK").
#include <cmath>

#include "artgen/lettering.h"
#include "artgen/screen_common.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Dice as little ivory cubes, drawn by turning a cube and painting its visible sides.

struct Vec3 {
    double x, y, z;
};

Vec3 turn(Vec3 p, double ax, double ay, double az) {
    // about x (tilts the top towards the viewer), then y, then z (in the picture plane)
    double y1 = p.y * std::cos(ax) - p.z * std::sin(ax);
    double z1 = p.y * std::sin(ax) + p.z * std::cos(ax);
    double x2 = p.x * std::cos(ay) + z1 * std::sin(ay);
    double z2 = -p.x * std::sin(ay) + z1 * std::cos(ay);
    double x3 = x2 * std::cos(az) - y1 * std::sin(az);
    double y3 = x2 * std::sin(az) + y1 * std::cos(az);
    return {x3, y3, z2};
}

// One side of the cube: its outward normal, the directions of its face coordinates, its pips.
struct DieSide {
    Vec3 n, e1, e2;
    int pips;
};

// Pip centres in face coordinates (-1..1, e1 to the right, e2 downwards).
int pipCentres(int pips, double out[6][2]) {
    const double a = 0.52;
    int n = 0;
    auto add = [&](double u, double v) {
        out[n][0] = u;
        out[n][1] = v;
        ++n;
    };
    switch (pips) {
    case 1: add(0, 0); break;
    case 2: add(-a, -a); add(a, a); break;
    case 3: add(-a, -a); add(0, 0); add(a, a); break;
    case 4: add(-a, -a); add(a, -a); add(-a, a); add(a, a); break;
    case 5: add(-a, -a); add(a, -a); add(0, 0); add(-a, a); add(a, a); break;
    default: add(-a, -a); add(a, -a); add(-a, 0); add(a, 0); add(-a, a); add(a, a); break;
    }
    return n;
}

// Draws a die turned by (ax, ay, az) showing front, top and right side values, fitted into the
// box (bx, by, bw, bh). Colour 0 around it is left alone.
void drawCube(Canvas& c, int bx, int by, int bw, int bh, int front, int top, int right, double ax,
              double ay, double az) {
    const DieSide base[6] = {
        {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, front},       {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}, 7 - front},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, top},          {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}, 7 - top},
        {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}, right},      {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}, 7 - right},
    };
    DieSide side[6];
    for (int i = 0; i < 6; ++i)
        side[i] = {turn(base[i].n, ax, ay, az), turn(base[i].e1, ax, ay, az),
                   turn(base[i].e2, ax, ay, az), base[i].pips};
    // the eight corners give the size on the picture; the nearest corner is where three sides meet
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9, nearZ = -1e9;
    for (int k = 0; k < 8; ++k) {
        Vec3 v = turn({k & 1 ? 1.0 : -1.0, k & 2 ? 1.0 : -1.0, k & 4 ? 1.0 : -1.0}, ax, ay, az);
        minX = std::fmin(minX, v.x);
        maxX = std::fmax(maxX, v.x);
        minY = std::fmin(minY, v.y);
        maxY = std::fmax(maxY, v.y);
        nearZ = std::fmax(nearZ, v.z);
    }
    double s = std::fmin(bw / (maxX - minX), bh / (maxY - minY));
    double cx = bx + bw / 2.0 - s * (minX + maxX) / 2.0;
    double cy = by + bh / 2.0 + s * (minY + maxY) / 2.0;
    int visible = 0;
    for (const DieSide& d : side) visible += d.n.z > 0.05;
    const Vec3 light = {-0.45, 0.62, 0.64};
    for (int y = by; y < by + bh; ++y)
        for (int x = bx; x < bx + bw; ++x) {
            double px = (x + 0.5 - cx) / s, py = -(y + 0.5 - cy) / s;
            for (const DieSide& d : side) {
                if (d.n.z <= 0.05) continue;
                double det = d.e1.x * d.e2.y - d.e2.x * d.e1.y;
                if (std::fabs(det) < 1e-6) continue;
                double qx = px - d.n.x, qy = py - d.n.y;
                double u = (qx * d.e2.y - d.e2.x * qy) / det;
                double v = (d.e1.x * qy - qx * d.e1.y) / det;
                if (std::fabs(u) > 1.0 || std::fabs(v) > 1.0) continue;
                // rounded corners, except where three sides meet in front
                const double k0 = 0.72;
                double cu = std::fabs(u) - k0, cv = std::fabs(v) - k0;
                if (cu > 0 && cv > 0) {
                    Vec3 corner = {d.n.x + (u > 0 ? d.e1.x : -d.e1.x) + (v > 0 ? d.e2.x : -d.e2.x),
                                   d.n.y + (u > 0 ? d.e1.y : -d.e1.y) + (v > 0 ? d.e2.y : -d.e2.y),
                                   d.n.z + (u > 0 ? d.e1.z : -d.e1.z) + (v > 0 ? d.e2.z : -d.e2.z)};
                    bool inner = visible == 3 && corner.z > nearZ - 1e-6;
                    if (!inner && cu * cu + cv * cv > (1 - k0) * (1 - k0)) break;
                }
                double lit = d.n.x * light.x + d.n.y * light.y + d.n.z * light.z;
                if (lit < 0) lit = 0;
                double level = 5.0 + 9.5 * lit;
                // the worn, rounded edges catch less light
                double edge = 1.0 - std::fmax(std::fabs(u), std::fabs(v));
                if (edge < 0.12) level -= (0.12 - edge) / 0.12 * 3.5;
                // a soft sheen towards the upper left of each side
                level += 0.8 * (-u - v) / 2.0;
                int col = ditherRamp(RampCard, level, x, y);
                double pc[6][2];
                int n = pipCentres(d.pips, pc);
                double r = d.pips == 1 ? 0.34 : 0.21;
                for (int i = 0; i < n; ++i) {
                    double du = u - pc[i][0], dv = v - pc[i][1];
                    double dist = std::sqrt(du * du + dv * dv);
                    if (dist < r) {
                        // a hollow: dark, lit on its lower right rim
                        bool rim = dist > r * 0.62 && du + dv > 0.05;
                        if (d.pips == 1)
                            col = rim ? rc(RampRed, 9) : ditherRamp(RampRed, 3.5 + 3.0 * lit, x, y);
                        else
                            col = rim ? rc(RampCard, 3) : ColInk;
                    }
                }
                putPixel(c, x, y, col);
                break;
            }
        }
    // a darker rim round the silhouette, so the die stands clear of the felt
    Canvas copy = c;
    for (int y = by; y < by + bh; ++y)
        for (int x = bx; x < bx + bw; ++x) {
            if (getPixel(copy, x, y) <= 0) continue;
            bool outer = getPixel(copy, x - 1, y) == 0 || getPixel(copy, x + 1, y) == 0 ||
                         getPixel(copy, x, y - 1) == 0 || getPixel(copy, x, y + 1) == 0;
            bool lower = getPixel(copy, x + 1, y) == 0 || getPixel(copy, x, y + 1) == 0;
            if (outer) putPixel(c, x, y, rc(RampCard, lower ? 1 : 4));
        }
}

// A shadow on the felt: the die's silhouette shifted by (dx, dy) under transparent pixels.
// A sparse shadow leaves every other pixel open, so it darkens whatever it falls on (the
// tumbling die also flies over the portraits).
void castShadow(Canvas& c, int bx, int by, int bw, int bh, int dx, int dy, bool sparse = false) {
    Canvas copy = c;
    for (int y = by; y < by + bh; ++y)
        for (int x = bx; x < bx + bw; ++x)
            if (getPixel(copy, x, y) == 0 && getPixel(copy, x - dx, y - dy) > 0 &&
                x - dx >= bx && y - dy >= by && (!sparse || (x + y) % 2 == 0))
                putPixel(c, x, y, sparse ? rc(RampFelt, 0) : rc(RampFelt, 1));
}

// A resting die face for value v in a 42 x 38 cell, seen from straight above so that only the
// face that counts shows pips: a rounded ivory square with a plain edge and a shadow to the
// lower right. The die is pasted at (170, 100), (220, 110) and (260, 120) and picked by clicks
// in x 168..210, 220..256, 262..298: the whole die keeps to cell columns 2..36 and rows 0..31.
void drawRestingDie(Canvas& c, int x, int y, int v) {
    const int fx = x + 2, fy = y, fw = 32, fh = 29;
    // the plain edge of the cube below and to the right of the face, then the face
    fillRoundRect(c, fx + 2, fy + 2, fw, fh, 5, rc(RampCard, 3));
    fillRoundRect(c, fx + 2, fy + 2, fw - 1, fh - 1, 5, rc(RampCard, 8));
    fillRoundRect(c, fx, fy, fw, fh, 5, rc(RampCard, 5));
    fillShaded(c, fx + 1, fy + 1, fw - 2, fh - 2, RampCard, [&](int px, int py) {
        if (getPixel(c, px, py) != rc(RampCard, 5)) return -1.0;
        return 15.0 - 2.0 * double(px - fx + py - fy) / double(fw + fh);
    });
    // the face's worn rim: lit along the top and left
    hLine(c, fx + 4, fx + fw - 5, fy + 1, ColBrightWhite);
    vLine(c, fx + 1, fy + 4, fy + fh - 5, rc(RampCard, 15));
    double pc[6][2];
    int n = pipCentres(v, pc);
    const int cx = fx + fw / 2, cy = fy + fh / 2;
    for (int i = 0; i < n; ++i) {
        int px = cx + int(std::lround(pc[i][0] * 16.0));
        int py = cy + int(std::lround(pc[i][1] * 15.0));
        if (v == 1) {
            fillCircle(c, px, py, 5, rc(RampRed, 4));
            fillCircle(c, px, py, 4, ColHueRed);
            putPixel(c, px + 2, py + 2, rc(RampRed, 11));
        } else {
            fillCircle(c, px, py, 3, ColInk);
            putPixel(c, px + 1, py + 2, rc(RampCard, 5));
            putPixel(c, px + 2, py + 1, rc(RampCard, 5));
        }
    }
    castShadow(c, x, y, 37, 32, 1, 1);
}

// A tumbling frame in a 42 x 43 cell, kept inside columns 1..40 so that the frame also looks
// right taken one column further on.
void drawTumblingDie(Canvas& c, int x, int y, int frame) {
    static const double Turns[5][3] = {
        {0.9, 0.5, 0.35}, {0.3, 1.1, -0.6}, {-0.7, 0.6, 0.8}, {1.2, -0.4, 0.15}, {0.5, 0.8, 1.2}};
    static const int Faces[5][3] = {{5, 1, 3}, {2, 4, 1}, {6, 3, 5}, {3, 1, 5}, {4, 2, 6}};
    drawCube(c, x + 2, y + 1, 34, 35, Faces[frame][0], Faces[frame][1], Faces[frame][2],
             Turns[frame][0], Turns[frame][1], Turns[frame][2]);
    // in the air: the shadow falls further away
    castShadow(c, x + 1, y, 40, 43, 4, 6, true);
}

// A digit slot of the duel's score rows, 23 x 24, empty.
void drawSlot(Canvas& c, int x, int y) {
    // solid rows, no dithering: the small faces are pasted over it anywhere and must match
    for (int r = 0; r < 24; ++r) hLine(c, x, x + 22, y + r, rc(RampWood, r < 8 ? 0 : r < 16 ? 1 : 2));
    hLine(c, x, x + 22, y, rc(RampWood, 0));
    vLine(c, x, y, y + 23, rc(RampWood, 0));
    hLine(c, x + 1, x + 22, y + 23, rc(RampWood, 7));
    vLine(c, x + 22, y + 1, y + 23, rc(RampWood, 6));
}

// The small die that fills a slot: a flat face seen from above.
void drawSmallFace(Canvas& c, int x, int y, int v) {
    drawSlot(c, x, y);
    fillRoundRect(c, x + 3, y + 3, 18, 19, 3, rc(RampWood, 0));  // its shadow in the slot
    fillRoundRect(c, x + 2, y + 2, 18, 19, 3, rc(RampCard, 6));
    fillShaded(c, x + 3, y + 3, 16, 17, RampCard, [&](int px, int py) {
        return 14.5 - 2.5 * double(px - x + py - y) / 36.0;
    });
    hLine(c, x + 4, x + 17, y + 2, rc(RampCard, 15));
    vLine(c, x + 2, y + 4, y + 18, rc(RampCard, 13));
    double pc[6][2];
    int n = pipCentres(v, pc);
    for (int i = 0; i < n; ++i) {
        int px = x + 11 + int(std::lround(pc[i][0] * 9.0));
        int py = y + 11 + int(std::lround(pc[i][1] * 9.0));
        if (v == 1) {
            fillCircle(c, px, py, 2, rc(RampRed, 5));
            putPixel(c, px - 1, py - 1, rc(RampRed, 10));
        } else {
            fillRect(c, px - 1, py - 1, 3, 3, ColInk);
            putPixel(c, px + 1, py + 1, rc(RampCard, 4));
        }
    }
}

// The opponent's choice: a brass arrow pointing down onto the die, 13 x 24.
void drawChoiceMarker(Canvas& c, int x, int y) {
    // the inside: a shaft five wide down to row 11, then the head narrowing to a point at row 22
    auto inside = [](int k, int r) {
        if (r < 0 || r > 22 || k < 0 || k > 12) return false;
        if (r <= 11) return r >= 1 && k >= 4 && k <= 8;
        int half = (22 - r) * 6 / 11;
        return k >= 6 - half && k <= 6 + half;
    };
    for (int r = 0; r < 24; ++r)
        for (int k = 0; k < 13; ++k) {
            int col = 0;
            if (inside(k, r)) {
                // lit from the left: a bright ridge, a darker right half
                int level = k < 6 ? 12 : k == 6 ? 15 : 7;
                col = rc(RampGold, level - r / 8);
            } else if (inside(k - 1, r) || inside(k + 1, r) || inside(k, r - 1) || inside(k, r + 1)) {
                col = rc(RampWood, 0);
            }
            if (col) putPixel(c, x + k, y + r, col);
        }
}

// ---------------------------------------------------------------------------------------------
// "POK71.RPK": the dice sheet on page 2.

void drawDiceSheet(Canvas& c) {
    clearCanvas(c, 0);
    for (int v = 1; v <= 6; ++v) drawRestingDie(c, 44 * (v - 1), 0, v);
    const int frameX[5] = {0, 44, 88, 132, 176};
    for (int f = 0; f < 5; ++f) drawTumblingDie(c, frameX[f], 39, f);
    for (int v = 1; v <= 6; ++v) drawSmallFace(c, 24 * v - 22, 85, v);
    drawChoiceMarker(c, 1, 110);
}

// ---------------------------------------------------------------------------------------------
// "POK70A.RPK": the green dice table of a duel round.

// A portrait place with its moulding and the dark name/money field beside it.
void duelSeat(Canvas& c, int portraitY, int fieldY) {
    fillRect(c, 1, portraitY, 50, 52, rc(RampBlue, 2));
    portraitFrame(c, 1, portraitY, 50, 52, RampGold);
    textField(c, 3, fieldY, 58, fieldY + 23, RampBlue, 0.4);
}

// A wooden rack holding one side's three digit slots.
void slotRack(Canvas& c, const int xs[3], int y) {
    int x0 = xs[0] - 6, x1 = xs[2] + 28;
    fillRoundRect(c, x0 + 2, y - 3, x1 - x0 + 1, 31, 3, rc(RampFelt, 0));  // shadow on the felt
    fillRoundRect(c, x0, y - 5, x1 - x0 + 1, 31, 3, rc(RampWood, 0));
    fillWood(c, x0 + 1, y - 4, x1 - 1, y + 24, 3.5, 7.5, y);
    hLine(c, x0 + 2, x1 - 2, y - 4, rc(RampWood, 11));
    for (int i = 0; i < 3; ++i) drawSlot(c, xs[i], y);
    // brass studs between the slots
    for (int i = 0; i < 2; ++i) {
        int sx = (xs[i] + 23 + xs[i + 1]) / 2;
        fillCircle(c, sx, y + 11, 2, rc(RampGold, 6));
        putPixel(c, sx - 1, y + 10, rc(RampGold, 14));
    }
}

// A faint dashed outline on the felt where a die comes to rest: around the die's face (cell
// columns 2..36, rows 0..31), inside the rows and columns that take the click on it.
void diePlace(Canvas& c, int x, int y) {
    if (ArtLeaveOutHotSpots) return;
    for (int i = 2; i <= 36; ++i)
        for (int j = 0; j <= 31; ++j) {
            bool border = i == 2 || i == 36 || j == 0 || j == 31;
            if (!border || ((i + j) / 3) % 2) continue;
            if ((i < 4 || i > 34) && (j < 2 || j > 29)) continue;
            int lv = rampLevelOf(getPixel(c, x + i, y + j), RampFelt);
            if (lv >= 0) putPixel(c, x + i, y + j, rc(RampFelt, lv + 3));
        }
}

void drawDuelTable(Canvas& c) {
    // the felt, lit from above where the dice tumble and come to rest
    fillFelt(c, 59, 0, 319, 199, 180, 95, 190, 10.0, 2.5);
    lightPool(c, 140, 95, 319, 165, 235, 128, 80, 34, 1.0);
    screenTitle(c, ScreenMid, "DUELL", 132, 10, 2, RampGold, 14.0, 6.0, rc(RampWood, 0));
    // the left wall: the two seats on dark wood
    fillWood(c, 0, 0, 58, 199, 1.5, 4.5, 37, true);
    vLine(c, 59, 0, 199, rc(RampWood, 0));
    vLine(c, 60, 0, 199, rc(RampWood, 8));
    duelSeat(c, 2, 67);
    duelSeat(c, 147, 117);
    screenText(c, ScreenSmall, "GEGNER", 8, 58, rc(RampGold, 12), 16);
    screenText(c, ScreenSmall, "DU", 8, 110, rc(RampGold, 12), 16);
    // the opponent's and the player's rows of digits
    const int top[3] = {65, 120, 176};
    const int bottom[3] = {69, 124, 180};
    slotRack(c, top, 52);
    slotRack(c, bottom, 169);
    // the calm strip for the result line
    fillRect(c, 61, 82, 259, 16, rc(RampFelt, 0));
    gradientV(c, 61, 83, 259, 14, RampBlue, 1.0, 0.3);
    hLine(c, 61, 319, 82, rc(RampGold, 8));
    hLine(c, 61, 319, 97, rc(RampGold, 5));
    // the printed line round the landing field of the dice
    for (int x = 156; x <= 312; ++x)
        for (int y = 99; y <= 162; ++y) {
            bool onLine = ((x == 156 || x == 312) && y > 103 && y < 158) ||
                          ((y == 99 || y == 162) && x > 160 && x < 308);
            int dx = x < 160 ? 160 - x : x > 308 ? x - 308 : 0;
            int dy = y < 103 ? 103 - y : y > 158 ? y - 158 : 0;
            if (dx && dy) onLine = std::lround(std::sqrt(double(dx * dx + dy * dy))) == 4;
            int lv = rampLevelOf(getPixel(c, x, y), RampFelt);
            if (onLine && lv >= 0) putPixel(c, x, y, rc(RampFelt, lv + 3));
        }
    // whose row is whose
    screenTextCentred(c, ScreenMid, "SEINE ZAHL", 112, 38, rc(RampCard, 14), 16);
    screenTextCentred(c, ScreenMid, "DEINE ZAHL", 112, 153, rc(RampCard, 14), 16);
    // where the three dice come to rest
    const int dice[3][2] = {{170, 100}, {220, 110}, {260, 120}};
    for (int i = 0; i < 3; ++i) diePlace(c, dice[i][0], dice[i][1]);
    // the plaque with rounds and stake: black, the one ground on which the blue and violet
    // figures with their black shadow read
    fillRoundRect(c, 252, 24, 68, 29, 3, rc(RampGold, 4));
    hLine(c, 254, 319, 24, rc(RampGold, 11));
    vLine(c, 252, 26, 50, rc(RampGold, 9));
    fillRect(c, 254, 26, 66, 25, 16);
    // a leather dice cup lying on its side under the plaque, its mouth to the right
    int cupX = 262, cupY = 56, cupW = 46;
    fillEllipse(c, cupX + 24, cupY + 22, 24, 4, rc(RampFelt, 1));
    fillShaded(c, cupX, cupY, cupW, 24, RampWood, [&](int x, int y) {
        double half = 7.0 + 4.5 * double(x - cupX) / cupW;
        double dy = y - (cupY + 11.5);
        if (std::fabs(dy) > half) return -1.0;
        return 7.5 - 4.5 * dy / half + (hashNoise(x / 3, y, 3) - 128) / 260.0;
    });
    for (int k = 0; k < 3; ++k) {
        int bx = cupX + 5 + 15 * k;
        int half = 7 + 9 * (bx - cupX) / (2 * cupW);
        vLine(c, bx, cupY + 12 - half, cupY + 11 + half, rc(RampGold, 8));
        vLine(c, bx + 1, cupY + 12 - half, cupY + 11 + half, rc(RampGold, 4));
    }
    fillEllipse(c, cupX + cupW, cupY + 11, 3, 11, rc(RampWood, 2));
    fillEllipse(c, cupX + cupW, cupY + 11, 2, 9, rc(RampWood, 0));
    // hint in the corner
    screenTextCentred(c, ScreenSmall, "WÜRFEL ANKLICKEN", 264, 172, rc(RampCard, 14), 16);
    screenTextCentred(c, ScreenSmall, "DIE KLEINERE ZAHL GEWINNT", 264, 180, rc(RampGold, 13), 16);
    // the padded rails of the dice table at the top and the bottom
    for (int y0 : {0, 194}) {
        fillShaded(c, 61, y0, 259, 6, RampWood, [&](int x, int y) {
            return 6.0 - std::fabs(y - y0 - 2.5) * 1.2 + ((x / 7) % 2 == 0 ? 0.6 : 0.0);
        });
        hLine(c, 61, 319, y0 == 0 ? 5 : 194, rc(RampWood, 0));
    }
}

// ---------------------------------------------------------------------------------------------
// "POK73.PIC": the offer of a duel in the saloon.

void drawSaloon(Canvas& c) {
    // a plank wall, warm under the lamp
    fillWood(c, 0, 0, 319, 129, 2.0, 6.5, 17, true);
    for (int x = 0; x < 320; x += 23) vLine(c, x, 0, 129, rc(RampWood, 0));
    lightPool(c, 0, 0, 319, 129, 160, 70, 150, 80, 2.5);
    // the wainscot and the floor
    fillWood(c, 0, 130, 319, 185, 1.5, 4.0, 23);
    hLine(c, 0, 319, 130, rc(RampWood, 10));
    hLine(c, 0, 319, 131, rc(RampWood, 1));
    // the title on a board nailed to the wall
    fillRoundRect(c, 78, 8, 164, 34, 3, rc(RampWood, 0));
    fillWood(c, 80, 10, 239, 39, 5.0, 9.0, 71);
    bevelFrame(c, 80, 10, 239, 39, RampWood, true, 2);
    for (int x : {85, 234})
        for (int y : {15, 34}) {
            putPixel(c, x, y, rc(RampSteel, 12));
            putPixel(c, x + 1, y + 1, rc(RampSteel, 4));
        }
    screenTitle(c, ScreenBold, "DUELL", 160, 14, 3, RampGold, 14.0, 6.0, rc(RampWood, 0));
    // a wanted poster on the left and a clock on the right
    fillRect(c, 22, 28, 40, 52, rc(RampCard, 9));
    fillShaded(c, 23, 29, 38, 50, RampCard, [](int x, int y) {
        return 11.5 - 0.04 * (y - 29) + (hashNoise(x, y, 2) - 128) / 180.0;
    });
    screenTextCentred(c, ScreenSmall, "GESUCHT", 42, 32, rc(RampWood, 1));
    fillRect(c, 29, 40, 26, 24, rc(RampWood, 7));
    fillEllipse(c, 42, 50, 7, 8, rc(RampWood, 4));
    fillRect(c, 35, 57, 15, 7, rc(RampWood, 3));
    screenTextCentred(c, ScreenSmall, lettering("1000 .-", "$1000"), 42, 68, rc(RampRed, 4));
    fillCircle(c, 278, 52, 18, rc(RampWood, 1));
    fillCircle(c, 278, 52, 16, rc(RampGold, 7));
    fillCircle(c, 278, 52, 14, rc(RampCard, 13));
    for (int h = 0; h < 12; ++h) {
        double a = h * 3.14159265 / 6.0;
        putPixel(c, 278 + int(std::lround(std::sin(a) * 12)), 52 - int(std::lround(std::cos(a) * 12)),
                 rc(RampWood, 1));
    }
    drawLine(c, 278, 52, 278, 42, rc(RampWood, 0));  // high noon
    drawLine(c, 278, 52, 279, 45, rc(RampWood, 0));
    // the round table with its felt top
    fillEllipse(c, 160, 168, 118, 18, rc(RampWood, 0));
    fillRect(c, 150, 168, 20, 18, rc(RampWood, 2));
    fillEllipse(c, 160, 146, 128, 32, rc(RampWood, 1));
    fillEllipse(c, 160, 144, 126, 30, rc(RampWood, 6));
    fillShaded(c, 38, 116, 244, 56, RampFelt, [](int x, int y) {
        double dx = (x - 160) / 118.0, dy = (y - 143) / 26.0;
        double d = dx * dx + dy * dy;
        if (d > 1.0) return -1.0;
        return 10.0 - 6.0 * d + (hashNoise(x, y, 13) - 128) / 300.0;
    });
    // the lamp over the table
    vLine(c, 160, 43, 60, rc(RampSteel, 3));
    const int shade[] = {136, 82, 184, 82, 170, 62, 150, 62};
    const int inner[] = {140, 80, 180, 80, 168, 64, 152, 64};
    fillPolygon(c, shade, 4, rc(RampFelt, 3));
    fillPolygon(c, inner, 4, rc(RampFelt, 6));
    hLine(c, 136, 184, 82, rc(RampGold, 9));
    fillEllipse(c, 160, 84, 9, 2, ColLamp);
    // the dice cup, three dice thrown, a bottle and two glasses
    fillShaded(c, 86, 118, 30, 30, RampWood, [](int x, int y) {
        double t = (y - 118) / 30.0, half = 12.0 + 3.0 * t;
        if (std::fabs(x - 101.0) > half) return -1.0;
        return 9.0 - 7.0 * std::fabs(x - 96.0) / 15.0;
    });
    fillEllipse(c, 101, 118, 12, 3, rc(RampWood, 1));
    fillEllipse(c, 101, 147, 15, 3, rc(RampWood, 3));
    for (int y : {124, 140}) hLine(c, 88, 114, y, rc(RampGold, 8));
    // three dice thrown, seen from above so that each shows one clear face, their shadows on
    // the felt
    const int thrown[3][3] = {{136, 131, 3}, {160, 139, 5}, {186, 129, 1}};
    for (const auto& t : thrown) {
        fillRoundRect(c, t[0] + 2, t[1] + 3, 16, 15, 2, rc(RampFelt, 1));
        drawDie(c, t[0], t[1], 16, t[2]);
    }
    drawBottle(c, 232, 146, 36, RampFelt, 5, rc(RampCard, 13));
    for (int gx : {212, 254}) {
        fillRect(c, gx, 136, 10, 12, rc(RampSteel, 10));
        fillRect(c, gx + 1, 140, 8, 7, rc(RampCopper, 10));
        vLine(c, gx + 1, 137, 146, rc(RampSteel, 15));
    }
    // the backs of the two chairs facing each other across the table
    for (int side = 0; side < 2; ++side) {
        int x0 = side == 0 ? 4 : 284;
        for (int post : {x0, x0 + 27}) {
            fillShaded(c, post, 96, 5, 90, RampWood, [&](int x, int) { return 7.0 - 1.5 * (x - post); });
            fillRect(c, post, 94, 5, 3, rc(RampWood, 8));
        }
        fillShaded(c, x0 + 2, 100, 28, 10, RampWood, [&](int, int y) { return 8.0 - 0.5 * (y - 100); });
        hLine(c, x0 + 2, x0 + 29, 109, rc(RampWood, 1));
        for (int k = 1; k <= 3; ++k) {
            int sx = x0 + 1 + 7 * k;
            fillRect(c, sx, 110, 3, 54, rc(RampWood, 5));
            vLine(c, sx, 110, 163, rc(RampWood, 8));
            vLine(c, sx + 2, 110, 163, rc(RampWood, 2));
        }
        fillRect(c, x0 + 2, 162, 28, 5, rc(RampWood, 4));
        hLine(c, x0 + 2, x0 + 29, 162, rc(RampWood, 7));
    }
    // the dark strip for the barman's answer
    fillRect(c, 0, 184, 320, 16, rc(RampWood, 0));
    gradientV(c, 0, 186, 320, 14, RampBlue, 0.8, 0.1);
    hLine(c, 0, 319, 185, rc(RampGold, 6));
    // the question, on the wall under the title
    screenTextCentred(c, ScreenMid, "DREI WÜRFE, DREI ZIFFERN", 160, 90, ColCream, 16);
    screenTextCentred(c, ScreenMid, "WER WAGT EIN DUELL MIT MIR ?", 160, 100, rc(RampGold, 13), 16);
}

}  // namespace

ART_PICTURE("POK71.RPK", drawDiceSheet);
ART_PICTURE("POK70A.RPK", drawDuelTable);
ART_PICTURE("POK73.PIC", drawSaloon);
