// The story sequences: the three bail-outs, the lost career, the caught-out and the career won.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "artgen/lettering.h"
#include "artgen/screen_common.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Comic furniture: panel frames, caption boxes, speech bubbles, sound bursts.

// The black gutter round a panel and the thin cream line inside it. Two pixels of black, so
// that panels cut from one sheet with overlapping edges still meet on black.
void panelFrame(Canvas& p) {
    frameRect(p, 0, 0, p.w, p.h, ColBlack);
    frameRect(p, 1, 1, p.w - 2, p.h - 2, ColBlack);
    frameRect(p, 2, 2, p.w - 4, p.h - 4, ColCream);
}

// A caption box of up to three lines, top-left at (x, y), in the yellowed paper of old comics.
// Returns the bottom row.
int captionBox(Canvas& p, int x, int y, const char* a, const char* b = nullptr,
               const char* d = nullptr) {
    const char* lines[3] = {a, b, d};
    int n = 0, w = 0;
    for (const char* l : lines) {
        if (!l) break;
        ++n;
        w = std::max(w, screenTextWidth(ScreenMid, l));
    }
    int bw = w + 8, bh = n * 9 + 6;
    if (x < 0) x = (p.w - bw) / 2;  // centred
    fillRect(p, x + 2, y + 2, bw, bh, ColBlack);
    fillRect(p, x, y, bw, bh, rc(RampGold, 14));
    frameRect(p, x, y, bw, bh, ColInk);
    for (int i = 0; i < n; ++i) screenText(p, ScreenMid, lines[i], x + 4, y + 4 + i * 9, ColInk);
    return y + bh;
}

// A speech bubble round up to two lines centred on (cx, cy); its tail points at (tx, ty).
void speechBubble(Canvas& p, int cx, int cy, int tx, int ty, const char* a,
                  const char* b = nullptr, bool shout = false) {
    int w = screenTextWidth(ScreenMid, a);
    if (b) w = std::max(w, screenTextWidth(ScreenMid, b));
    int n = b ? 2 : 1;
    int rx = w / 2 + 9, ry = n * 5 + 6;
    // the tail: a narrow wedge from the rim to the speaker
    int tail[6] = {cx - 6, cy + ry / 2, cx + 6, cy + ry / 2, tx, ty};
    if (ty < cy) {
        tail[1] = tail[3] = cy - ry / 2;
    }
    int outline[6] = {tail[0] - 1, tail[1], tail[2] + 1, tail[3], tx, ty};
    fillPolygon(p, outline, 3, ColInk);
    if (shout) {
        // a jagged rim for a shout
        int xy[64];
        for (int i = 0; i < 32; ++i) {
            double a2 = i * 3.14159265 / 16;
            double k = (i & 1) ? 1.22 : 1.0;
            xy[i * 2] = cx + int(std::cos(a2) * (rx + 2) * k);
            xy[i * 2 + 1] = cy + int(std::sin(a2) * (ry + 2) * k);
        }
        fillPolygon(p, xy, 32, ColInk);
        for (int i = 0; i < 32; ++i) {
            double a2 = i * 3.14159265 / 16;
            double k = (i & 1) ? 1.22 : 1.0;
            xy[i * 2] = cx + int(std::cos(a2) * rx * k);
            xy[i * 2 + 1] = cy + int(std::sin(a2) * ry * k);
        }
        fillPolygon(p, xy, 32, ColWhite);
    } else {
        fillEllipse(p, cx, cy, rx + 1, ry + 1, ColInk);
        fillEllipse(p, cx, cy, rx, ry, ColWhite);
    }
    int inner[6] = {tail[0] + 1, tail[1], tail[2] - 1, tail[3], tx + (tx < cx ? 1 : -1),
                    ty + (ty > cy ? -2 : 2)};
    fillPolygon(p, inner, 3, ColWhite);
    int top = cy - n * 9 / 2 + 1;
    screenTextCentred(p, ScreenMid, a, cx, top, ColInk);
    if (b) screenTextCentred(p, ScreenMid, b, cx, top + 9, ColInk);
}

// A star-shaped burst behind a sound word, as comics print a bang.
void soundBurst(Canvas& p, int cx, int cy, int rx, int ry, int spikes, int fill, int rim,
                const char* word, int scale, int textColour, int seed) {
    int xy[96];
    int n = std::min(spikes * 2, 48);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            double a = i * 2 * 3.14159265 / n;
            double k = (i & 1) ? 0.55 + (hashNoise(i, seed, 7) % 20) / 100.0 : 1.0;
            int grow = pass == 0 ? 3 : 0;
            xy[i * 2] = cx + int(std::cos(a) * (rx + grow) * k);
            xy[i * 2 + 1] = cy + int(std::sin(a) * (ry + grow) * k);
        }
        fillPolygon(p, xy, n, pass == 0 ? rim : fill);
    }
    if (word) {
        word = lettering(word);
        int th = 7 * scale;
        int x = cx - screenTextWidth(ScreenBold, word, scale) / 2;
        drawLabelOutlined(p, FontBold, word, x, cy - th / 2, textColour, ColInk, scale);
    }
}

// Motion lines: short strokes fanning away from a point.
void motionLines(Canvas& p, int cx, int cy, int r0, int r1, double a0, double a1, int n,
                 int colour) {
    for (int i = 0; i < n; ++i) {
        double a = a0 + (a1 - a0) * i / std::max(1, n - 1);
        int rr = r0 + (i % 3) * 3;
        drawLine(p, cx + int(std::cos(a) * rr), cy + int(std::sin(a) * rr),
                 cx + int(std::cos(a) * r1), cy + int(std::sin(a) * r1), colour);
    }
}

// ---------------------------------------------------------------------------------------------
// Shaded shapes.

// A filled polygon shaded in a ramp, lit from the left: hi at the left edge, lo at the right.
void shadePolygon(Canvas& p, const int* xy, int n, int ramp, double lo, double hi) {
    int x0 = 9999, x1 = -9999, y0 = 9999, y1 = -9999;
    for (int i = 0; i < n; ++i) {
        x0 = std::min(x0, xy[i * 2]);
        x1 = std::max(x1, xy[i * 2]);
        y0 = std::min(y0, xy[i * 2 + 1]);
        y1 = std::max(y1, xy[i * 2 + 1]);
    }
    Canvas m = makeCanvas(p.w, p.h, 0);
    fillPolygon(m, xy, n, 1);
    double span = std::max(1, x1 - x0);
    for (int y = std::max(0, y0); y <= std::min(p.h - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(p.w - 1, x1); ++x) {
            if (!getPixel(m, x, y)) continue;
            bool rim = !getPixel(m, x + 1, y) || !getPixel(m, x - 1, y) || !getPixel(m, x, y + 1);
            double t = (x - x0) / span;
            double level = hi - (hi - lo) * t - (rim ? 1.5 : 0.0);
            putPixel(p, x, y, ditherRamp(ramp, level, x, y));
        }
}

// A thick stroke (a sleeve, a leg) from (x0, y0) to (x1, y1), width w, shaded across.
void limb(Canvas& p, int x0, int y0, int x1, int y1, int w, int ramp, double lo, double hi) {
    double dx = x1 - x0, dy = y1 - y0;
    double len = std::sqrt(dx * dx + dy * dy);
    if (len < 1) len = 1;
    double nx = -dy / len * w / 2.0, ny = dx / len * w / 2.0;
    int xy[8] = {int(x0 + nx), int(y0 + ny), int(x1 + nx), int(y1 + ny),
                 int(x1 - nx), int(y1 - ny), int(x0 - nx), int(y0 - ny)};
    shadePolygon(p, xy, 4, ramp, lo, hi);
}

// ---------------------------------------------------------------------------------------------
// People of the story, drawn in the comic's own simple style.

enum Mood : int { MoodCalm, MoodHappy, MoodSad, MoodAngry, MoodShocked };

struct Person {
    int hairRamp;       // -1 bald
    double hairLevel;
    int suitRamp;
    double suitLevel;   // middle level of the jacket
    int tie;            // tie colour, -1 none
    int trousersRamp;
    double trousersLevel;
    bool moustache;
    bool sunglasses;
    bool greySides;     // a bald crown with grey hair at the sides
    int hatRamp;        // -1 none; a fedora
    double hatLevel;
};

// The player: brown hair, grey suit, blue tie (as on his portrait).
const Person Player = {RampHair, 7.5, RampSteel, 7.0, ColLightBlue, RampSteel, 5.0,
                       false, false, false, -1, 0};
// The patron: an elderly gentleman in a cream suit with a silver moustache.
const Person Patron = {RampSteel, 12.0, RampCard, 11.0, ColDarkRed, RampCard, 9.5,
                       true, false, true, -1, 0};
// The patron at night in his purple dressing gown.
const Person PatronGown = {RampSteel, 12.0, RampPurple, 7.0, -1, RampPurple, 5.0,
                           true, false, true, -1, 0};
// The bouncer: bald, black suit, dark glasses.
const Person Bouncer = {-1, 0, RampSteel, 2.5, ColBlack, RampSteel, 1.5,
                        false, true, false, -1, 0};

// Where a figure's parts lie, from its head centre and head radius.
struct Build {
    int cx, cy, r;
    int shoulderY, waistY, footY;
    int shoulderHalf, waistHalf;
};

Build buildOf(int cx, int cy, int r) {
    Build b;
    b.cx = cx;
    b.cy = cy;
    b.r = r;
    b.shoulderY = cy + r + r / 3 + 1;
    b.waistY = b.shoulderY + r * 33 / 10;
    b.footY = b.waistY + r * 37 / 10;
    b.shoulderHalf = r * 17 / 10;
    b.waistHalf = r * 13 / 10;
    return b;
}

// The face: eyes, brows, nose and mouth after the mood.
void drawFace(Canvas& p, const Build& b, const Person& who, int mood) {
    int r = b.r, cx = b.cx, cy = b.cy;
    int ex = std::max(2, r * 35 / 100), ey = cy - r / 10;
    int ink = ColInk;
    for (int s = -1; s <= 1; s += 2) {
        int x = cx + s * ex;
        if (who.sunglasses) {
            fillRect(p, x - r / 4 - 1, ey - 1, r / 2 + 2, std::max(2, r / 4 + 1), ColInk);
            putPixel(p, x - r / 4, ey - 1, rc(RampSteel, 10));
            continue;
        }
        if (r >= 9) {
            fillRect(p, x - 1, ey - 1, 3, 2, ColWhite);
            fillRect(p, x, ey - 1, 1, 2, mood == MoodShocked ? ink : rc(RampBlue, 3));
            if (mood == MoodShocked) drawEllipse(p, x, ey - 1, 2, 2, ink);
        } else {
            putPixel(p, x, ey, ink);
            if (mood == MoodShocked) putPixel(p, x, ey - 1, ink);
        }
        // brows: angry slope down to the nose, sad up to the nose
        int by = ey - std::max(2, r / 4) - (mood == MoodShocked ? 1 : 0);
        int inner = by, outer = by;
        if (mood == MoodAngry) inner = by + std::max(1, r / 8);
        if (mood == MoodSad) inner = by - std::max(1, r / 8);
        int bw = std::max(2, r / 4);
        int colour = who.hairRamp < 0 ? rc(RampSkin, 3) : (who.greySides ? rc(RampSteel, 8) : rc(who.hairRamp, 3));
        if (s < 0)
            drawLine(p, x - bw, outer, x + 1, inner, colour);
        else
            drawLine(p, x - 1, inner, x + bw, outer, colour);
    }
    // nose
    vLine(p, cx + 1, ey + 1, ey + std::max(2, r / 4), rc(RampSkin, 6));
    putPixel(p, cx, ey + std::max(2, r / 4) + 1, rc(RampSkin, 5));
    // moustache
    int my = cy + r * 4 / 10;
    if (who.moustache) {
        int mw = std::max(3, r * 45 / 100);
        hLine(p, cx - mw, cx + mw, my - 1, rc(RampSteel, 13));
        hLine(p, cx - mw + 1, cx + mw - 1, my, rc(RampSteel, 11));
        putPixel(p, cx - mw - 1, my, rc(RampSteel, 12));
        putPixel(p, cx + mw + 1, my, rc(RampSteel, 12));
    }
    int mouthY = cy + r * 55 / 100;
    int mw = std::max(2, r * 3 / 10);
    switch (mood) {
    case MoodHappy:
        hLine(p, cx - mw + 1, cx + mw - 1, mouthY + 1, ink);
        putPixel(p, cx - mw, mouthY, ink);
        putPixel(p, cx + mw, mouthY, ink);
        if (r >= 10) hLine(p, cx - mw + 2, cx + mw - 2, mouthY, ColWhite);
        break;
    case MoodSad:
        hLine(p, cx - mw + 1, cx + mw - 1, mouthY, ink);
        putPixel(p, cx - mw, mouthY + 1, ink);
        putPixel(p, cx + mw, mouthY + 1, ink);
        break;
    case MoodAngry:
        fillRect(p, cx - mw, mouthY - 1, 2 * mw + 1, std::max(2, r / 6 + 1), ink);
        if (r >= 8) hLine(p, cx - mw + 1, cx + mw - 1, mouthY - 1 + (r >= 12 ? 1 : 0), ColWhite);
        break;
    case MoodShocked:
        fillEllipse(p, cx, mouthY + 1, std::max(1, r / 6), std::max(1, r / 5), ink);
        break;
    default:
        hLine(p, cx - mw + 1, cx + mw - 1, mouthY, rc(RampSkin, 3));
        break;
    }
}

void drawHead(Canvas& p, const Build& b, const Person& who, int mood) {
    int r = b.r, cx = b.cx, cy = b.cy;
    int rx = r * 85 / 100;
    // ears, neck, then the head
    fillEllipse(p, cx - rx, cy, std::max(1, r / 6), std::max(2, r / 4), rc(RampSkin, 6));
    fillEllipse(p, cx + rx, cy, std::max(1, r / 6), std::max(2, r / 4), rc(RampSkin, 5));
    fillRect(p, cx - r / 3, cy + r - 2, 2 * (r / 3) + 1, b.shoulderY - (cy + r) + 3, rc(RampSkin, 5));
    shadedEllipse(p, cx, cy, rx, r, RampSkin, 5.0, 12.5);
    // hair
    if (who.hairRamp >= 0) {
        int hr = who.hairRamp;
        for (int y = cy - r - 2; y <= cy + r / 5; ++y)
            for (int x = cx - rx - 2; x <= cx + rx + 2; ++x) {
                double dx = double(x - cx) / (rx + 1.5), dy = double(y - cy) / (r + 1.5);
                if (dx * dx + dy * dy > 1.0) continue;
                bool side = std::abs(x - cx) >= rx - std::max(1, r / 5);
                bool crown = y < cy - r * 45 / 100 + (x - cx) * (x - cx) / (3 * r + 1) - r / 10;
                if (who.greySides) {
                    if (!side || y < cy - r / 2) continue;  // bald on top
                } else if (!crown && !side) {
                    continue;
                } else if (side && !crown && y > cy - r / 6) {
                    continue;
                }
                double level = who.hairLevel - dx * 2.0 - (dy < -0.7 ? -1.0 : 0.0);
                putPixel(p, x, y, ditherRamp(hr, level, x, y));
            }
    }
    drawFace(p, b, who, mood);
    if (who.hatRamp >= 0) {
        int hy = cy - r * 6 / 10;
        fillEllipse(p, cx, hy, rx + r / 2, std::max(2, r / 5), rc(who.hatRamp, int(who.hatLevel) - 2));
        int crown[8] = {cx - rx + 1, hy, cx - rx + 3, cy - r - r / 2, cx + rx - 3, cy - r - r / 2, cx + rx - 1, hy};
        shadePolygon(p, crown, 4, who.hatRamp, who.hatLevel - 3, who.hatLevel + 2);
        hLine(p, cx - rx + 2, cx + rx - 2, hy - 2, ColInk);
        hLine(p, cx - rx + 2, cx + rx - 2, hy - 1, ColInk);
    }
}

// Where the hands go, relative to each shoulder, in head radii (x outwards from the body).
struct Pose {
    double lx, ly, rx, ry;
};
const Pose ArmsDown = {0.5, 3.2, 0.5, 3.2};
const Pose ArmsOut = {2.2, 1.6, 2.2, 1.6};       // palms up: empty hands
const Pose ArmsUp = {1.4, -2.6, 1.4, -2.6};      // cheering
const Pose GiveRight = {0.5, 3.2, 3.0, 0.6};     // the right hand (viewer's right) held out
const Pose GiveLeft = {3.0, 0.6, 0.5, 3.2};
const Pose RaiseRight = {0.5, 3.2, 1.2, -2.4};   // one fist up
const Pose PointLeft = {3.4, -0.4, 0.6, 3.1};

// A whole person on a clear canvas: head centre (cx, cy), head radius r.
void drawPersonBare(Canvas& p, int cx, int cy, int r, const Person& who, int mood,
                    const Pose& pose, bool legs) {
    Build b = buildOf(cx, cy, r);
    int armW = std::max(3, r * 7 / 10);
    // legs first, the jacket hangs over them
    if (legs) {
        int lw = r * 6 / 10 + 1;
        limb(p, cx - lw, b.waistY - 2, cx - lw - r / 5, b.footY, lw * 2 - 1, who.trousersRamp,
             who.trousersLevel - 2, who.trousersLevel + 2);
        limb(p, cx + lw, b.waistY - 2, cx + lw + r / 5, b.footY, lw * 2 - 1, who.trousersRamp,
             who.trousersLevel - 3, who.trousersLevel + 1);
        fillEllipse(p, cx - lw - r / 5 - r / 4, b.footY, lw + 1, std::max(1, r / 4), ColInk);
        fillEllipse(p, cx + lw + r / 5 + r / 4, b.footY, lw + 1, std::max(1, r / 4), ColInk);
    }
    // arms behind the jacket's edge
    int sL = cx - b.shoulderHalf + armW / 2, sR = cx + b.shoulderHalf - armW / 2;
    int sy = b.shoulderY + armW / 2;
    int hlx = sL - int(pose.lx * r), hly = sy + int(pose.ly * r);
    int hrx = sR + int(pose.rx * r), hry = sy + int(pose.ry * r);
    limb(p, sL, sy, hlx, hly, armW, who.suitRamp, who.suitLevel - 1, who.suitLevel + 3);
    limb(p, sR, sy, hrx, hry, armW, who.suitRamp, who.suitLevel - 3, who.suitLevel + 1);
    // the jacket
    int jacket[12] = {cx - b.shoulderHalf + 2, b.shoulderY,
                      cx + b.shoulderHalf - 2, b.shoulderY,
                      cx + b.shoulderHalf,     b.shoulderY + r / 2,
                      cx + b.waistHalf,        b.waistY + r / 3,
                      cx - b.waistHalf,        b.waistY + r / 3,
                      cx - b.shoulderHalf,     b.shoulderY + r / 2};
    shadePolygon(p, jacket, 6, who.suitRamp, who.suitLevel - 3, who.suitLevel + 3);
    // shirt and tie in the opening of the jacket
    int vd = r * 14 / 10;
    int shirt[6] = {cx - r / 2, b.shoulderY, cx + r / 2, b.shoulderY, cx, b.shoulderY + vd};
    fillPolygon(p, shirt, 3, who.suitRamp == RampCard ? ColWhite : rc(RampCard, 13));
    if (who.tie >= 0) {
        int tie[8] = {cx - 1, b.shoulderY, cx + 1, b.shoulderY, cx + r / 6 + 1, b.shoulderY + vd - 1,
                      cx - r / 6 - 1, b.shoulderY + vd - 1};
        fillPolygon(p, tie, 4, who.tie);
    }
    // lapels
    drawLine(p, cx - r / 2, b.shoulderY, cx, b.shoulderY + vd, rc(who.suitRamp, int(who.suitLevel) - 3));
    drawLine(p, cx + r / 2, b.shoulderY, cx, b.shoulderY + vd, rc(who.suitRamp, int(who.suitLevel) - 4));
    // hands
    int hand = std::max(2, r * 4 / 10);
    shadedEllipse(p, hlx, hly, hand, hand, RampSkin, 5.0, 11.0);
    shadedEllipse(p, hrx, hry, hand, hand, RampSkin, 5.0, 11.0);
    drawHead(p, b, who, mood);
}

// A whole person (or as much as fits) with the comic's dark outline round the figure.
void drawPerson(Canvas& p, int cx, int cy, int r, const Person& who, int mood, const Pose& pose,
                bool legs = true) {
    Canvas f = makeCanvas(p.w, p.h, 0);
    drawPersonBare(f, cx, cy, r, who, mood, pose, legs);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            int v = getPixel(f, x, y);
            if (v > 0) {
                putPixel(p, x, y, v);
            } else if (getPixel(f, x - 1, y) > 0 || getPixel(f, x + 1, y) > 0 ||
                       getPixel(f, x, y - 1) > 0 || getPixel(f, x, y + 1) > 0) {
                putPixel(p, x, y, ColInk);
            }
        }
}

// A gentleman's cigar held in the mouth corner, with a wisp of smoke.
void cigar(Canvas& p, int x, int y, int len) {
    hLine(p, x, x + len, y, rc(RampWood, 5));
    hLine(p, x, x + len, y + 1, rc(RampWood, 3));
    putPixel(p, x + len + 1, y, ColHueOrange);
    putPixel(p, x + len + 1, y + 1, ColDarkRed);
    for (int k = 0; k < 10; ++k)
        putPixel(p, x + len + 2 + int(std::sin(k * 0.9) * 2), y - 2 - k, rc(RampSteel, 10 - k / 2));
}

// A bundle of banknotes with a paper band, top-left at (x, y).
void banknotes(Canvas& p, int x, int y, int w, int h, bool band = true) {
    for (int k = 3; k >= 0; --k) {
        fillRect(p, x + k, y - k, w, h, rc(RampFelt, 4 + k));
        frameRect(p, x + k, y - k, w, h, rc(RampFelt, 2 + k));
    }
    fillShaded(p, x + 1, y + 1, w - 2, h - 2, RampFelt, [=](int px, int py) {
        return 9.5 - (px - x) * 2.0 / w + ((px + py) % 5 == 0 ? -1.0 : 0.0);
    });
    frameRect(p, x + 2, y + 2, w - 4, h - 4, rc(RampFelt, 5));
    // the value in dark ink in the corner, or the round watermark on small notes; the paper
    // band goes round the bundle over it
    if (w >= 30 && h >= 12)
        screenText(p, ScreenSmall, "1000", x + 4, y + 4, rc(RampFelt, 0));
    else
        fillEllipse(p, x + w / 2, y + h / 2, std::max(2, h / 4), std::max(2, h / 3), rc(RampFelt, 6));
    if (band) {
        fillRect(p, x + w / 2 - 3, y - 4, 7, h + 4, rc(RampGold, 12));
        vLine(p, x + w / 2 + 3, y - 4, y + h - 1, rc(RampGold, 6));
    }
}

// ---------------------------------------------------------------------------------------------
// Backdrops.

// A night sky from top to row y1: dark blue with a few stars, lighter towards the horizon.
void nightSky(Canvas& p, int y1, int seed) {
    gradientV(p, 0, 0, p.w, y1, RampBlue, 0.2, 3.8);
    for (int y = 0; y < y1 * 2 / 3; ++y)
        for (int x = 0; x < p.w; ++x)
            if (hashNoise(x, y, seed) > 252) putPixel(p, x, y, hashNoise(x, y, seed + 1) > 128 ? ColWhite : rc(RampBlue, 11));
}

void moon(Canvas& p, int cx, int cy, int r) {
    for (int k = 3; k >= 1; --k)
        lightPool(p, cx - r * 3, cy - r * 3, cx + r * 3, cy + r * 3, cx, cy, r + k * r / 2, r + k * r / 2, 0.8);
    shadedEllipse(p, cx, cy, r, r, RampCard, 9.0, 15.0);
    fillCircle(p, cx + r / 3, cy + r / 4, std::max(1, r / 5), rc(RampCard, 10));
    fillCircle(p, cx - r / 3, cy - r / 3, std::max(1, r / 6), rc(RampCard, 11));
}

// A row of tall houses against the sky, with lit and dark windows; bottom row by.
void skyline(Canvas& p, int by, int maxH, int seed, double level) {
    int x = -hashNoise(seed, 0, seed) % 20;
    int i = 0;
    while (x < p.w) {
        int w = 22 + hashNoise(i, seed, 3) % 26;
        int h = maxH / 2 + hashNoise(i, seed, 4) % (maxH / 2);
        fillRect(p, x, by - h, w, h, ditherRamp(RampBlue, level, x, by));
        fillShaded(p, x, by - h, w, h, RampBlue, [=](int px, int py) {
            return level + (px - x < 2 ? 0.6 : 0.0) + (py - (by - h)) * 0.004;
        });
        for (int wy = by - h + 4; wy < by - 6; wy += 7)
            for (int wx = x + 3; wx < x + w - 4; wx += 6)
                if (hashNoise(wx, wy, seed + 9) > 150)
                    fillRect(p, wx, wy, 3, 4, hashNoise(wx, wy, seed + 10) > 90 ? ColLamp : rc(RampGold, 10));
        if (hashNoise(i, seed, 5) > 170) {  // a water tank on the roof
            fillRect(p, x + w / 2 - 3, by - h - 6, 7, 6, ditherRamp(RampBlue, level - 0.5, x, by));
            vLine(p, x + w / 2 - 2, by - h - 6, by - h, ditherRamp(RampBlue, level - 1, x, by));
        }
        x += w + 1;
        ++i;
    }
}

// Wet pavement from row y0 to the bottom: dark, with the lights above mirrored in streaks.
void wetStreet(Canvas& p, int y0, int seed) {
    fillShaded(p, 0, y0, p.w, p.h - y0, RampSteel, [=](int x, int y) {
        return 1.5 + (y - y0) * 3.0 / std::max(1, p.h - y0) + (hashNoise(x / 3, y, seed) - 128) / 300.0;
    });
    hLine(p, 0, p.w - 1, y0, rc(RampSteel, 6));
    hLine(p, 0, p.w - 1, y0 + 1, rc(RampSteel, 4));
}

// A street lamp standing on row by, its lantern near the top; lights the ground below.
void streetLamp(Canvas& p, int x, int by, int h) {
    lightPool(p, x - 40, by - h, x + 40, by + 12, x, by, 34, 10, 3.5);
    lightPool(p, x - 30, by - h - 10, x + 30, by - h + 40, x, by - h + 6, 20, 24, 2.5);
    fillRect(p, x - 1, by - h + 8, 3, h - 8, rc(RampSteel, 3));
    vLine(p, x - 1, by - h + 8, by, rc(RampSteel, 5));
    fillRect(p, x - 3, by - 3, 7, 3, rc(RampSteel, 3));
    int lantern[8] = {x - 5, by - h + 9, x + 5, by - h + 9, x + 3, by - h + 1, x - 3, by - h + 1};
    fillPolygon(p, lantern, 4, ColLamp);
    hLine(p, x - 6, x + 6, by - h + 9, rc(RampSteel, 4));
    hLine(p, x - 4, x + 4, by - h, rc(RampSteel, 4));
}

// Rain: slanted streaks over the whole panel.
void rain(Canvas& p, int seed, int density) {
    for (int i = 0; i < density; ++i) {
        int x = hashNoise(i, 1, seed) * p.w / 256 + (hashNoise(i, 2, seed) & 3);
        int y = hashNoise(i, 3, seed) * p.h / 256 + (hashNoise(i, 4, seed) & 3);
        int col = (i & 1) ? rc(RampSteel, 9) : rc(RampBlue, 9);
        for (int k = 0; k < 5; ++k) putPixel(p, x - k / 2, y + k, col);
    }
}

// A brick wall in a rectangle (inclusive corners), in a ramp.
void brickWall(Canvas& p, int x0, int y0, int x1, int y1, int ramp, double level) {
    fillShaded(p, x0, y0, x1 - x0 + 1, y1 - y0 + 1, ramp, [=](int x, int y) {
        int row = (y - y0) / 6;
        int off = (row & 1) * 6;
        bool joint = (y - y0) % 6 == 5 || (x - x0 + off) % 12 == 11;
        if (joint) return level - 2.0;
        return level + (hashNoise((x - x0 + off) / 12, row, 51) - 128) / 180.0;
    });
}

// A neon sign's word, glowing.
void neonWord(Canvas& p, const char* word, int cx, int y, int scale, int ramp) {
    word = lettering(word);
    int w = screenTextWidth(ScreenBold, word, scale);
    lightPool(p, cx - w / 2 - 12, y - 10, cx + w / 2 + 12, y + 7 * scale + 10, cx, y + 7 * scale / 2,
              w / 2 + 10, 7 * scale + 4, 3.0);
    drawLabelOutlined(p, FontBold, word, cx - w / 2, y, rc(ramp, 15), rc(ramp, 7), scale);
}

// The front of a bar: brick, a door with a lit window, the neon sign above it.
void barFront(Canvas& p, int x0, int x1, int groundY, int doorX, const char* sign) {
    brickWall(p, x0, 0, x1, groundY - 1, RampCopper, 3.5);
    fillRect(p, doorX - 2, groundY - 62, 40, 62, rc(RampWood, 1));
    fillWood(p, doorX, groundY - 60, doorX + 35, groundY - 1, 2.0, 5.0, 7, true);
    fillRect(p, doorX + 8, groundY - 52, 20, 14, ColLamp);
    frameRect(p, doorX + 7, groundY - 53, 22, 16, rc(RampWood, 1));
    fillCircle(p, doorX + 30, groundY - 30, 1, rc(RampGold, 12));
    neonWord(p, sign, doorX + 17, groundY - 84, 2, RampNeon);
}

// An old-fashioned black limousine seen from the side; (x, by) its left end on the ground.
void limousine(Canvas& p, int x, int by, int len, bool windowOpen) {
    int h = len / 6;
    int body[16] = {x, by - 8, x + 6, by - h, x + len * 28 / 100, by - h - 2,
                    x + len * 36 / 100, by - h - h * 8 / 10, x + len * 74 / 100, by - h - h * 8 / 10,
                    x + len * 82 / 100, by - h - 2, x + len, by - h + 4, x + len, by - 8};
    shadePolygon(p, body, 8, RampSteel, 0.3, 3.2);
    fillRect(p, x, by - 10, len + 1, 5, rc(RampSteel, 1));
    // chrome line and bumpers
    hLine(p, x + 4, x + len - 2, by - h + 6, rc(RampSteel, 12));
    fillRect(p, x - 2, by - 10, 6, 3, rc(RampSteel, 13));
    fillRect(p, x + len - 3, by - 10, 6, 3, rc(RampSteel, 13));
    // windows
    int wy0 = by - h - h * 8 / 10 + 3, wy1 = by - h - 2;
    int w1[8] = {x + len * 38 / 100, wy0, x + len * 54 / 100, wy0, x + len * 54 / 100, wy1,
                 x + len * 32 / 100, wy1};
    int w2[8] = {x + len * 57 / 100, wy0, x + len * 72 / 100, wy0, x + len * 79 / 100, wy1,
                 x + len * 57 / 100, wy1};
    shadePolygon(p, w1, 4, RampBlue, 2.0, 6.0);
    if (windowOpen)
        fillPolygon(p, w2, 4, rc(RampRed, 2));
    else
        shadePolygon(p, w2, 4, RampBlue, 2.0, 6.0);
    // headlamp and wheels
    fillCircle(p, x + len - 2, by - h + 10, 2, ColLamp);
    for (int k = 0; k < 2; ++k) {
        int wx = x + (k ? len * 80 / 100 : len * 20 / 100);
        fillCircle(p, wx, by - 4, h * 5 / 10, ColInk);
        fillCircle(p, wx, by - 4, h * 3 / 10, rc(RampSteel, 11));
        fillCircle(p, wx, by - 4, h / 8, rc(RampSteel, 5));
    }
}

// A room of dark wood panels with a wainscot, walls to row y1.
void panelledRoom(Canvas& p, int y1) {
    fillWood(p, 0, 0, p.w - 1, y1, 2.0, 5.0, 33, true);
    for (int x = 8; x < p.w; x += 36) {
        frameRect(p, x, 10, 28, y1 - 24, rc(RampWood, 1));
        frameRect(p, x + 1, 11, 26, y1 - 26, rc(RampWood, 6));
    }
    hLine(p, 0, p.w - 1, y1, rc(RampWood, 8));
}

// A desk top seen from the front: its wooden top from y0, the front panel down to the bottom.
void desk(Canvas& p, int x0, int x1, int y0) {
    fillWood(p, x0, y0, x1, y0 + 5, 6.0, 10.0, 41);
    hLine(p, x0, x1, y0, rc(RampWood, 12));
    fillWood(p, x0 + 4, y0 + 6, x1 - 4, p.h - 1, 2.0, 5.0, 43);
    hLine(p, x0 + 4, x1 - 4, y0 + 6, rc(RampWood, 1));
}

// ---------------------------------------------------------------------------------------------
// The first bail-out: broke in the street, the limousine, four panels of the offer.

// Broke outside the bar at night, pockets turned out.
void drawPok10(Canvas& c) {
    nightSky(c, 120, 11);
    moon(c, 268, 30, 12);
    skyline(c, 132, 70, 5, 1.6);
    barFront(c, 0, 120, 160, 40, "BAR");
    wetStreet(c, 160, 3);
    streetLamp(c, 150, 165, 110);
    // the player, hands open and empty
    drawPerson(c, 214, 82, 11, Player, MoodSad, ArmsOut);
    // the turned-out pockets
    for (int s = -1; s <= 1; s += 2) {
        int px = 214 + s * 13;
        fillRoundRect(c, px - 3, 122, 7, 8, 2, rc(RampCard, 8));
        fillRoundRect(c, px - 2, 122, 5, 7, 2, ColCream);
    }
    // a moth flying out of a pocket
    putPixel(c, 196, 119, rc(RampCard, 6));
    putPixel(c, 195, 118, rc(RampCard, 9));
    putPixel(c, 197, 118, rc(RampCard, 9));
    rain(c, 21, 160);
    speechBubble(c, 268, 74, 228, 78, "KEIN EINZIGER", "DOLLAR MEHR ...");
    captionBox(c, 8, 8, "PLEITE! DIE LETZTE KARTE", "HAT ALLES GEKOSTET.");
    captionBox(c, -1, 180, "UND NIEMAND LEIHT EINEM VERLIERER GELD.");
    panelFrame(c);
}

// A long black car stops beside him; a voice from the back seat.
void drawPok11(Canvas& c) {
    nightSky(c, 110, 12);
    skyline(c, 128, 80, 8, 1.4);
    wetStreet(c, 128, 6);
    streetLamp(c, 36, 150, 110);
    // the patron's face in the open rear window, lit from inside
    limousine(c, 24, 176, 210, true);
    {
        Canvas inside = makeCanvas(c.w, c.h, 0);
        drawPerson(inside, 163, 135, 8, Patron, MoodCalm, ArmsDown, false);
        // only what lies inside the open window
        int wy0 = 176 - 35 - 28 + 3, wy1 = 176 - 35 - 2;
        for (int y = wy0; y <= wy1; ++y)
            for (int x = 24 + 210 * 57 / 100; x <= 24 + 210 * 79 / 100; ++x) {
                int v = getPixel(inside, x, y);
                if (v > 0 && getPixel(c, x, y) == rc(RampRed, 2)) putPixel(c, x, y, v);
            }
    }
    // the player steps back, startled
    drawPerson(c, 274, 88, 10, Player, MoodShocked, ArmsDown);
    motionLines(c, 274, 84, 15, 22, -2.6, -0.5, 5, ColWhite);
    rain(c, 22, 140);
    speechBubble(c, 150, 76, 160, 134, "DU BIST DOCH DER", "JUNGE VOM POKERTISCH?");
    captionBox(c, 8, 8, "DA HÄLT EINE LANGE", "SCHWARZE LIMOUSINE ...");
    panelFrame(c);
}

// The first panel of the offer: the patron on the red back seat, cigar in hand.
void offerPanelCar(Canvas& p) {
    fillCurtain(p, 0, 0, p.w - 1, p.h - 1, RampRed, 1.5, 5.0, 10);
    // the seat's buttoned upholstery
    for (int y = 14; y < p.h; y += 12)
        for (int x = 6 + ((y / 12) & 1) * 8; x < p.w; x += 16) putPixel(p, x, y, rc(RampRed, 0));
    // a small window with the passing street lights
    fillRoundRect(p, 92, 10, 44, 30, 4, rc(RampBlue, 1));
    for (int k = 0; k < 4; ++k) fillCircle(p, 100 + k * 10, 22 + (k & 1) * 6, 1, ColLamp);
    frameRoundRect(p, 92, 10, 44, 30, 4, rc(RampGold, 8));
    drawPerson(p, 36, 58, 14, Patron, MoodHappy, ArmsDown, false);
    cigar(p, 42, 67, 7);
    speechBubble(p, 96, 66, 56, 60, "ICH HAB DICH", "SPIELEN SEHEN.");
    captionBox(p, 6, 5, "IM FOND DES WAGENS ...");
    panelFrame(p);
}

// The second: the money held out.
void offerPanelMoney(Canvas& p) {
    gradientRadial(p, 0, 0, p.w, p.h, RampRed, p.w / 2, p.h / 2, 110, 6.0, 1.5);
    // a cream sleeve reaching in from the left, the hand, the bundle
    limb(p, -6, 86, 64, 62, 22, RampCard, 8.0, 13.0);
    fillRect(p, 58, 52, 8, 20, ColWhite);
    shadedEllipse(p, 74, 61, 10, 9, RampSkin, 5.0, 12.0);
    banknotes(p, 70, 44, 54, 24);
    banknotes(p, 76, 62, 54, 24);
    for (int k = 0; k < 3; ++k) fillEllipse(p, 76 + k * 2, 66 + k * 4, 4, 2, rc(RampSkin, 9 - k));
    motionLines(p, 100, 60, 36, 50, -0.9, 0.9, 7, rc(RampGold, 13));
    speechBubble(p, 100, 22, 96, 40, "1000 DOLLAR. FÜR DICH.");
    panelFrame(p);
}

// The third: the condition, face to face.
void offerPanelDeal(Canvas& p) {
    fillCurtain(p, 0, 0, p.w - 1, p.h - 1, RampRed, 1.0, 4.0, 12);
    drawPerson(p, 34, 54, 11, Patron, MoodAngry, GiveRight, false);
    drawPerson(p, 142, 54, 11, Player, MoodHappy, GiveLeft, false);
    // the handshake between them
    fillEllipse(p, 88, 78, 8, 6, ColInk);
    shadedEllipse(p, 88, 78, 7, 5, RampSkin, 5.0, 12.0);
    speechBubble(p, 88, 42, 46, 52, "GEWINN SIE MIR", "ZURÜCK, JUNGE!");
    captionBox(p, 6, 5, "EIN HANDSCHLAG ...");
    panelFrame(p);
}

// The fourth: back to the bar with new hope.
void offerPanelBack(Canvas& p) {
    nightSky(p, 60, 14);
    barFront(p, 0, p.w - 1, 86, 80, "BAR");
    wetStreet(p, 86, 9);
    drawPerson(p, 48, 44, 6, Player, MoodHappy, RaiseRight);
    motionLines(p, 48, 40, 10, 16, -2.4, -0.7, 4, ColWhite);
    captionBox(p, 6, 5, "ZURÜCK AN", "DEN TISCH!");
    panelFrame(p);
}

// The four panels on one sheet, each in the rectangle the game cuts out.
void drawPok12(Canvas& c) {
    struct Cut {
        int x, y, w, h;
        void (*draw)(Canvas&);
    };
    const Cut cuts[4] = {{0, 3, 142, 95, offerPanelCar},
                         {145, 0, 174, 98, offerPanelMoney},
                         {0, 97, 176, 97, offerPanelDeal},
                         {180, 96, 140, 99, offerPanelBack}};
    clearCanvas(c, ColBlack);
    for (const Cut& k : cuts) {
        Canvas p = makeCanvas(k.w, k.h, 0);
        k.draw(p);
        blit(p, 0, 0, k.w, k.h, c, k.x, k.y);
    }
}

// ---------------------------------------------------------------------------------------------
// The second and third bail-outs: the patron's office, the villa at midnight.

// A green banker's lamp on a desk, standing on row by.
void deskLamp(Canvas& p, int x, int by) {
    lightPool(p, x - 50, by - 40, x + 50, by + 30, x, by, 46, 18, 3.0);
    fillRect(p, x - 1, by - 14, 3, 14, rc(RampGold, 8));
    fillEllipse(p, x, by - 1, 8, 2, rc(RampGold, 6));
    int shade[8] = {x - 12, by - 14, x + 12, by - 14, x + 8, by - 22, x - 8, by - 22};
    shadePolygon(p, shade, 4, RampFelt, 4.0, 11.0);
    hLine(p, x - 11, x + 11, by - 13, ColLamp);
}

// The second time: the patron's office, a sigh and another bundle.
void drawPok13(Canvas& c) {
    panelledRoom(c, 130);
    // a window onto the night city
    fillRect(c, 196, 16, 100, 70, rc(RampWood, 1));
    {
        Canvas w = makeCanvas(94, 64, 0);
        nightSky(w, 64, 31);
        skyline(w, 64, 40, 13, 1.6);
        blit(w, 0, 0, 94, 64, c, 199, 19);
    }
    vLine(c, 246, 19, 82, rc(RampWood, 2));
    hLine(c, 199, 292, 50, rc(RampWood, 2));
    // the patron behind his desk, the visitor before it
    drawPerson(c, 96, 78, 16, Patron, MoodAngry, GiveRight, false);
    cigar(c, 104, 89, 7);
    desk(c, 20, 190, 142);
    deskLamp(c, 44, 142);
    banknotes(c, 120, 128, 40, 14);
    drawPerson(c, 258, 96, 10, Player, MoodSad, ArmsDown);
    speechBubble(c, 118, 34, 100, 58, "SCHON WIEDER PLEITE?", "NA GUT - NOCH EINMAL 1000.");
    captionBox(c, 8, 8, "DAS ZWEITE MAL ...");
    captionBox(c, 190, 178, "ER IST NICHT BEGEISTERT.");
    panelFrame(c);
}

// The patron's villa on its hill: a dark house with a few lit windows, fence and trees.
void villa(Canvas& p, int cx, int by, int w, int h) {
    int x0 = cx - w / 2, x1 = cx + w / 2;
    // the hill
    fillShaded(p, 0, by - 6, p.w, p.h - by + 6, RampFelt, [=](int x, int y) {
        double top = by - 6 + 10.0 * std::pow((x - cx) / double(p.w), 2) * 4;
        if (y < top) return -1.0;
        return 1.0 + (hashNoise(x / 2, y / 2, 71) - 128) / 200.0 + (y - top) * 0.01;
    });
    // the body of the house and its wings
    fillShaded(p, x0, by - h, w, h, RampSteel, [=](int x, int y) {
        return 2.4 + (x < cx ? 0.6 : 0.0) + ((y - (by - h)) % 9 == 0 ? -0.8 : 0.0);
    });
    int roof[6] = {x0 - 8, by - h, cx, by - h - h * 6 / 10, x1 + 8, by - h};
    shadePolygon(p, roof, 3, RampBlue, 0.5, 2.5);
    fillRect(p, x0 + w / 5, by - h - h * 6 / 10 - 2, 6, h / 2, rc(RampSteel, 2));  // chimney
    // a tower at one side
    fillShaded(p, x1 - 6, by - h - 24, 22, h + 24, RampSteel, [](int, int) { return 2.0; });
    int tower[6] = {x1 - 9, by - h - 24, x1 + 5, by - h - 46, x1 + 19, by - h - 24};
    shadePolygon(p, tower, 3, RampBlue, 0.5, 2.5);
    // windows: two rows, most dark, three lit
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 6; ++k) {
            int wx = x0 + 8 + k * (w - 16) / 6, wy = by - h + 8 + row * h / 2;
            bool lit = (row == 0 && k == 4) || (row == 1 && (k == 1 || k == 2));
            fillRect(p, wx, wy, 7, 10, lit ? ColLamp : rc(RampBlue, 1));
            vLine(p, wx + 3, wy, wy + 9, rc(RampSteel, 3));
            hLine(p, wx, wx + 6, wy + 4, rc(RampSteel, 3));
        }
    fillRect(p, x1 - 1, by - h - 14, 5, 8, ColLamp);
    // the door
    fillRect(p, cx - 6, by - 16, 13, 16, rc(RampWood, 3));
    fillRect(p, cx - 8, by - 18, 17, 2, rc(RampSteel, 5));
    // iron fence along the foot of the hill
    for (int x = 2; x < p.w; x += 5) vLine(p, x, p.h - 30, p.h - 12, ColInk);
    hLine(p, 0, p.w - 1, p.h - 27, ColInk);
    hLine(p, 0, p.w - 1, p.h - 15, ColInk);
    for (int x = 2; x < p.w; x += 5) putPixel(p, x, p.h - 31, ColInk);
}

// Dark poplars against the sky.
void poplar(Canvas& p, int x, int by, int h) {
    for (int y = by - h; y < by; ++y) {
        double t = double(y - (by - h)) / h;
        int half = int(2 + 9 * std::sin(t * 3.14159 * 0.85));
        for (int dx = -half; dx <= half; ++dx)
            if (hashNoise(x + dx, y, 81) > 40) putPixel(p, x + dx, y, ditherRamp(RampFelt, 0.8 + (dx < 0 ? 0.8 : 0.0), x + dx, y));
    }
}

// Midnight at the villa: shown before the third bail-out and after it.
void drawPok20(Canvas& c) {
    nightSky(c, 150, 41);
    moon(c, 60, 38, 16);
    // a thin cloud across the moon
    for (int x = 20; x < 130; ++x) {
        int y = 44 + int(std::sin(x * 0.07) * 2);
        hLine(c, x, x, y, rc(RampBlue, 5));
        if (x % 3) putPixel(c, x, y + 1, rc(RampBlue, 4));
    }
    poplar(c, 70, 152, 60);
    poplar(c, 88, 150, 48);
    poplar(c, 262, 150, 64);
    villa(c, 170, 150, 120, 44);
    captionBox(c, 8, 178, "MITTERNACHT. DIE VILLA DES GÖNNERS.");
    panelFrame(c);
}

// The front door of the villa, in stone, with a lantern.
void villaDoor(Canvas& p, int doorX, int doorW, int groundY, bool open) {
    brickWall(p, 0, 0, p.w - 1, groundY - 1, RampSteel, 4.0);
    // columns either side of the door
    for (int s = 0; s < 2; ++s) {
        int x = s ? doorX + doorW + 4 : doorX - 16;
        fillShaded(p, x, 10, 12, groundY - 10, RampCard, [=](int px, int) {
            return 10.0 - (px - x) * 0.5;
        });
        fillRect(p, x - 2, 8, 16, 4, rc(RampCard, 12));
    }
    fillRect(p, doorX - 4, groundY - 96, doorW + 8, 96, rc(RampWood, 1));
    if (open) {
        // the warm hall behind the open door
        fillShaded(p, doorX, groundY - 92, doorW, 92, RampGold, [=](int x, int y) {
            return 13.0 - std::abs(x - doorX - doorW / 2) * 0.08 - (groundY - y) * 0.01;
        });
        fillWood(p, doorX, groundY - 92, doorX + 8, groundY - 1, 3.0, 6.0, 17, true);
    } else {
        fillWood(p, doorX, groundY - 92, doorX + doorW / 2 - 1, groundY - 1, 2.5, 6.0, 15, true);
        fillWood(p, doorX + doorW / 2, groundY - 92, doorX + doorW - 1, groundY - 1, 2.0, 5.5, 16, true);
        vLine(p, doorX + doorW / 2, groundY - 92, groundY - 1, rc(RampWood, 0));
        for (int s = 0; s < 2; ++s) {
            int x = doorX + 6 + s * (doorW / 2);
            frameRect(p, x, groundY - 84, doorW / 2 - 12, 30, rc(RampWood, 1));
            frameRect(p, x, groundY - 46, doorW / 2 - 12, 34, rc(RampWood, 1));
        }
        // the brass knocker
        drawCircle(p, doorX + doorW / 2 - 6, groundY - 50, 4, rc(RampGold, 12));
        drawCircle(p, doorX + doorW / 2 + 6, groundY - 50, 4, rc(RampGold, 12));
    }
    // the steps
    fillRect(p, doorX - 22, groundY, doorW + 44, 4, rc(RampCard, 9));
    fillRect(p, doorX - 30, groundY + 4, doorW + 60, 4, rc(RampCard, 7));
    fillShaded(p, 0, groundY + 8, p.w, p.h - groundY - 8, RampSteel, [](int x, int y) {
        return 2.0 + ((x / 14 + y / 7) % 2 ? 0.5 : 0.0);
    });
}

// The third time: he knocks, late at night.
void drawPok21(Canvas& c) {
    villaDoor(c, 150, 76, 160, false);
    streetLamp(c, 262, 160, 70);
    drawPerson(c, 96, 86, 10, Player, MoodSad, GiveRight);
    soundBurst(c, 196, 70, 42, 22, 14, ColYellow, ColInk, "KLOPF! KLOPF!", 1, ColWhite, 3);
    captionBox(c, 8, 8, "ZUM DRITTEN MAL PLEITE ...");
    captionBox(c, 8, 180, "ER WAGT ES TROTZDEM.");
    panelFrame(c);
}

// The patron opens, in his dressing gown, not pleased.
void drawPok22(Canvas& c) {
    villaDoor(c, 110, 100, 190, true);
    drawPerson(c, 160, 122, 16, PatronGown, MoodAngry, PointLeft, false);
    // the gown's sash
    hLine(c, 140, 180, 176, rc(RampGold, 10));
    hLine(c, 140, 180, 177, rc(RampGold, 6));
    speechBubble(c, 112, 44, 146, 96, "DU SCHON WIEDER?!", "WEISST DU, WIE SPÄT ES IST?", true);
    captionBox(c, 8, 178, "DER GÖNNER IST NICHT ERFREUT.");
    panelFrame(c);
}

// Inside, under the lamp: the last bundle counted out on the table.
void drawPok23(Canvas& c) {
    panelledRoom(c, 120);
    // a portrait of the patron in oils on the wall
    fillRect(c, 30, 18, 44, 52, rc(RampGold, 6));
    fillRect(c, 33, 21, 38, 46, rc(RampRed, 2));
    {
        Canvas oil = makeCanvas(38, 46, 0);
        fillCurtain(oil, 0, 0, 37, 45, RampRed, 1.0, 3.0, 6);
        drawPerson(oil, 19, 18, 8, Patron, MoodCalm, ArmsDown, false);
        blit(oil, 0, 0, 38, 46, c, 33, 21);
    }
    drawPerson(c, 120, 84, 15, Patron, MoodAngry, GiveRight, false);
    // the table with its green cloth
    fillShaded(c, 0, 140, c.w, 60, RampFelt, [](int x, int y) {
        return 6.0 + (y - 140) * 0.03 - std::abs(x - 160) * 0.015;
    });
    hLine(c, 0, c.w - 1, 140, rc(RampFelt, 11));
    deskLamp(c, 250, 140);
    for (int k = 0; k < 5; ++k) banknotes(c, 120 + k * 8, 146 + (k & 1) * 3, 34, 14, k == 4);
    speechBubble(c, 200, 40, 138, 74, "DAS SIND DIE LETZTEN 1000.", "MEHR GIBT ES NICHT!");
    captionBox(c, 8, 178, "ZÄHNEKNIRSCHEND ZÄHLT ER ES HIN.");
    panelFrame(c);
}

// The door slams; he stands on the steps with the money.
void drawPok24(Canvas& c) {
    villaDoor(c, 150, 76, 160, false);
    soundBurst(c, 188, 52, 46, 26, 16, ColHueOrange, ColInk, "RUMMS!", 2, ColYellow, 9);
    drawPerson(c, 86, 86, 10, Player, MoodSad, GiveRight);
    banknotes(c, 112, 116, 24, 10);
    speechBubble(c, 240, 110, 226, 80, "UND KOMM JA", "NICHT WIEDER!");
    captionBox(c, 8, 8, "DIE ALLERLETZTE CHANCE.");
    panelFrame(c);
}

// ---------------------------------------------------------------------------------------------
// The lost career and the caught-out: the bridge in the rain, the long road, the bouncer.

// A small card flying through the air: white with a red or black pip.
void miniCard(Canvas& p, int x, int y, bool red) {
    fillRoundRect(p, x + 1, y + 1, 9, 13, 2, ColInk);
    fillRoundRect(p, x, y, 9, 13, 2, rc(RampCard, 14));
    frameRoundRect(p, x, y, 9, 13, 2, rc(RampCard, 6));
    int col = red ? rc(RampRed, 9) : ColInk;
    fillCircle(p, x + 4, y + 6, 2, col);
    putPixel(p, x + 4, y + 9, col);
    putPixel(p, x + 2, y + 2, col);
}

// The fourth time broke: alone on a bridge over the river in the rain.
void drawPok80(Canvas& c) {
    nightSky(c, 100, 51);
    skyline(c, 100, 50, 21, 1.2);
    // the river, with the lit windows mirrored in broken streaks
    fillShaded(c, 0, 100, c.w, 100, RampBlue, [](int x, int y) {
        return 1.2 + (y - 100) * 0.02 + ((x * 7 + y * 13) % 11 == 0 ? 0.8 : 0.0);
    });
    for (int y = 102; y < 150; y += 2)
        for (int x = 0; x < c.w; ++x)
            if (hashNoise(x / 3, y, 53) > 238) hLine(c, x, x + 2 + (hashNoise(x, y, 54) & 3), y, rc(RampGold, 9));
    streetLamp(c, 40, 156, 100);
    drawPerson(c, 190, 92, 12, Player, MoodSad, ArmsDown);
    // the stone balustrade in front of him
    fillShaded(c, 0, 150, c.w, 50, RampSteel, [](int x, int y) {
        if (y < 156) return 6.0 - (y - 150) * 0.3;
        if (y > 186) return 3.0;
        int k = x % 16;
        return (k < 3 || k > 12) ? 1.5 : 4.5 - std::abs(k - 8) * 0.25;
    });
    hLine(c, 0, c.w - 1, 150, rc(RampSteel, 10));
    rain(c, 61, 260);
    captionBox(c, 8, 8, "ZUM VIERTEN MAL PLEITE.");
    captionBox(c, 150, 178, "UND KEINE TÜR GEHT MEHR AUF.");
    panelFrame(c);
}

// The career is over: a small figure walks down an endless empty street.
void drawPok82(Canvas& c) {
    nightSky(c, 110, 57);
    // the road to the vanishing point
    fillShaded(c, 0, 110, c.w, 90, RampSteel, [](int x, int y) {
        double t = (y - 110) / 90.0;
        double half = 6 + t * 120;
        if (std::abs(x - 160) > half) return 1.5 + t * 2.0;
        return 2.0 + t * 3.0 + (std::abs(x - 160) < 1 + t * 4 && (int(std::log(t + 0.05) * 12) & 1) ? 6.0 : 0.0);
    });
    hLine(c, 0, c.w - 1, 110, rc(RampSteel, 4));
    // lamps shrinking into the distance on both sides
    for (int k = 6; k >= 0; --k) {
        double t = 1.0 / (1 + k * 0.7);
        int by = 110 + int(80 * t), h = int(96 * t);
        streetLamp(c, 160 - int(8 + 136 * t), by, h);
        streetLamp(c, 160 + int(8 + 136 * t), by, h);
    }
    drawPerson(c, 168, 120, 3, Player, MoodSad, ArmsDown);
    screenTitle(c, ScreenMid, "DIE KARRIERE", 160, 20, 3, RampRed, 14.0, 6.0, ColInk);
    screenTitle(c, ScreenMid, "IST VORBEI.", 160, 48, 3, RampRed, 14.0, 6.0, ColInk);
    captionBox(c, -1, 178, "ALLES BEGINNT VON VORN ...");
    panelFrame(c);
}

// A bar room for the catch: red velvet and a card table.
void barRoom(Canvas& p) {
    fillCurtain(p, 0, 0, p.w - 1, 140, RampRed, 1.5, 5.5, 14);
    fillShaded(p, 0, 140, p.w, 60, RampWood, [](int x, int y) {
        return 2.0 + (y - 140) * 0.04 + (smoothNoise(x, y, 7, 19) - 0.5);
    });
    // a green table at the left edge with chips
    fillEllipse(p, 20, 160, 70, 20, rc(RampWood, 3));
    fillEllipse(p, 20, 158, 64, 16, rc(RampFelt, 7));
    drawChipStack(p, 30, 160, 6, 4, RampGold, 10);
    drawChipStack(p, 50, 156, 6, 3, RampRed, 9);
}

// The third catch: the bouncer lifts him by the collar, the hidden cards fall out.
void drawPok81(Canvas& c) {
    barRoom(c);
    lightPool(c, 100, 0, 319, 199, 200, 90, 110, 100, 2.0);
    drawPerson(c, 236, 60, 19, Bouncer, MoodAngry, GiveLeft);
    // the player, lifted a little off the floor
    drawPerson(c, 150, 82, 11, Player, MoodShocked, ArmsUp);
    for (int k = 0; k < 5; ++k) miniCard(c, 118 + k * 11 - (k & 1) * 3, 150 + (k % 3) * 9 + (k == 2 ? 14 : 0), k & 1);
    motionLines(c, 150, 80, 22, 30, -2.6, -0.5, 6, ColWhite);
    soundBurst(c, 86, 62, 78, 34, 18, ColYellow, ColInk, "ERWISCHT!", 2, rc(RampRed, 10), 5);
    captionBox(c, 8, 8, "ZUM DRITTEN MAL BEIM SCHUMMELN ERTAPPT!");
    panelFrame(c);
}

// A figure turned by a quarter to lie along the air, so that he can fly out of a door.
void drawFlyingPlayer(Canvas& c, int x, int y) {
    Canvas f = makeCanvas(60, 110, 0);
    drawPerson(f, 30, 14, 10, Player, MoodShocked, ArmsUp);
    for (int fy = 0; fy < f.h; ++fy)
        for (int fx = 0; fx < f.w; ++fx) {
            int v = getPixel(f, fx, fy);
            if (v > 0) putPixel(c, x + (f.h - 1 - fy), y + fx, v);
        }
}

// Thrown out onto the street.
void drawPok83(Canvas& c) {
    nightSky(c, 160, 63);
    skyline(c, 160, 70, 41, 1.4);
    barFront(c, 0, 130, 160, 30, "BAR");
    // the door stands open; the bouncer fills it
    fillRect(c, 30, 98, 36, 62, ColLamp);
    drawPerson(c, 48, 112, 8, Bouncer, MoodAngry, ArmsOut);
    wetStreet(c, 160, 12);
    drawFlyingPlayer(c, 150, 104);
    motionLines(c, 150, 134, 2, 60, 2.8, 3.5, 6, ColWhite);
    // a hat and the last cards flutter after him
    miniCard(c, 120, 120, true);
    miniCard(c, 134, 96, false);
    soundBurst(c, 276, 132, 30, 18, 12, ColHueOrange, ColInk, "AUA!", 1, ColYellow, 8);
    speechBubble(c, 214, 40, 60, 104, "RAUS! UND LASS DICH HIER", "NIE WIEDER BLICKEN!", true);
    captionBox(c, 8, 178, "DER RUF IST RUINIERT.");
    panelFrame(c);
}

// Ellie leaves him, suitcase in hand.
void drawPok84(Canvas& c) {
    nightSky(c, 110, 67);
    skyline(c, 130, 80, 31, 1.4);
    wetStreet(c, 130, 14);
    streetLamp(c, 120, 150, 110);
    drawPerson(c, 70, 92, 10, Player, MoodSad, ArmsOut);
    drawEllie(c, 214, 46, 42, 116);
    // her suitcase
    fillRoundRect(c, 252, 146, 24, 16, 2, rc(RampWood, 5));
    frameRoundRect(c, 252, 146, 24, 16, 2, ColInk);
    hLine(c, 253, 274, 150, rc(RampWood, 3));
    frameRect(c, 259, 143, 10, 4, ColInk);
    speechBubble(c, 236, 28, 232, 48, "MIT EINEM FALSCHSPIELER?", "OHNE MICH!");
    captionBox(c, 8, 8, "AUCH ELLIE IST FORT.");
    captionBox(c, 8, 178, "ALLES BEGINNT VON VORN ...");
    panelFrame(c);
}

// ---------------------------------------------------------------------------------------------
// The career won: the newspaper, the party, the beaten rivals, the patron paid back, the drive.

// The player's portrait as a printed newspaper photo: the same picture in greys.
void newspaperPhoto(Canvas& c, int x, int y) {
    Canvas ph = makeCanvas(PortraitW, PortraitH, 0);
    drawPortrait(ph, 0, 0, 0);
    const uint8_t* pal = gamePalette6();
    for (int py = 0; py < ph.h; ++py)
        for (int px = 0; px < ph.w; ++px) {
            int v = getPixel(ph, px, py);
            int lum = (30 * pal[v * 3] + 59 * pal[v * 3 + 1] + 11 * pal[v * 3 + 2]) / 100;  // 0..63
            double level = 3.0 + lum * 12.5 / 63.0;
            int l = int(level + bayer4(px, py) / 16.0);
            putPixel(c, x + px * 2, y + py * 2, ColGreyRamp + std::min(15, l));
            putPixel(c, x + px * 2 + 1, y + py * 2, ColGreyRamp + std::min(15, int(level + bayer4(px * 2 + 1, py * 2) / 16.0)));
            putPixel(c, x + px * 2, y + py * 2 + 1, ColGreyRamp + std::min(15, int(level + bayer4(px * 2, py * 2 + 1) / 16.0)));
            putPixel(c, x + px * 2 + 1, y + py * 2 + 1, ColGreyRamp + std::min(15, int(level + bayer4(px * 2 + 1, py * 2 + 1) / 16.0)));
        }
    frameRect(c, x - 1, y - 1, PortraitW * 2 + 2, PortraitH * 2 + 2, ColInk);
}

// Rows of small print in a column.
void printColumn(Canvas& c, int x0, int x1, int y0, int y1, int seed) {
    for (int y = y0; y <= y1; y += 4) {
        int x = x0;
        int end = (hashNoise(y, seed, 2) > 220) ? x0 + (x1 - x0) / 2 : x1;
        while (x < end) {
            int w = 2 + hashNoise(x, y, seed) % 7;
            hLine(c, x, std::min(end, x + w), y, ColGreyRamp + 6);
            x += w + 2;
        }
    }
}

// The evening paper: the new king of poker on the front page.
void drawPok98(Canvas& c) {
    fillWood(c, 0, 0, 319, 199, 2.0, 5.5, 91);
    // the paper, a little shadow under it
    fillRect(c, 22, 12, 284, 184, ColBlack);
    fillShaded(c, 18, 8, 282, 184, RampCard, [](int x, int y) {
        return 13.2 - x * 0.006 + (hashNoise(x, y, 93) - 128) / 500.0;
    });
    int ink = ColInk;
    drawLabelCentred(c, FontBold, lettering("ABENDPOST"), 159, 12, ink, -1, 2);
    hLine(c, 24, 293, 29, ink);
    hLine(c, 24, 293, 31, ink);
    screenText(c, ScreenSmall, "EXTRABLATT", 26, 34, ink);
    screenText(c, ScreenSmall, "PREIS 20 PFENNIG", 293 - screenTextWidth(ScreenSmall, "PREIS 20 PFENNIG"), 34, ink);
    hLine(c, 24, 293, 41, ink);
    screenTextCentred(c, ScreenMid, "NEUER KÖNIG DES POKERS!", 159, 48, ink, -1, 2);
    newspaperPhoto(c, 28, 72);
    screenTextCentred(c, ScreenSmall, "DER SIEGER DER SAISON", 78, 180, ink);
    screenText(c, ScreenSmall, "REICHER ALS JEDER", 138, 74, ink);
    screenText(c, ScreenSmall, "ANDERE SPIELER", 138, 81, ink);
    printColumn(c, 138, 210, 90, 186, 3);
    screenText(c, ScreenSmall, "DIE BARS", 220, 74, ink);
    screenText(c, ScreenSmall, "TRAUERN", 220, 81, ink);
    printColumn(c, 220, 292, 90, 186, 4);
    vLine(c, 214, 72, 186, ColGreyRamp + 8);
    captionBox(c, 196, 150, "DIE GANZE STADT", "SPRICHT VON IHM!");
    panelFrame(c);
}

// A champagne glass standing on row by, or held up.
void champagneGlass(Canvas& p, int x, int by) {
    int bowl[8] = {x - 4, by - 18, x + 4, by - 18, x + 2, by - 10, x - 2, by - 10};
    fillPolygon(p, bowl, 4, rc(RampGold, 12));
    hLine(p, x - 4, x + 4, by - 18, ColWhite);
    vLine(p, x, by - 10, by - 2, rc(RampSteel, 12));
    hLine(p, x - 3, x + 3, by - 1, rc(RampSteel, 12));
    putPixel(p, x - 1, by - 15, ColWhite);
    putPixel(p, x + 1, by - 13, ColWhite);
}

// Confetti over the whole panel.
void confetti(Canvas& p, int seed, int n) {
    const int cols[6] = {ColYellow, ColLightRed, ColLightGreen, ColLightCyan, ColLightMagenta, ColWhite};
    for (int i = 0; i < n; ++i) {
        int x = hashNoise(i, 5, seed) * p.w / 256, y = hashNoise(i, 6, seed) * p.h / 256;
        int col = cols[hashNoise(i, 7, seed) % 6];
        putPixel(p, x, y, col);
        putPixel(p, x + 1, y + ((i & 1) ? 1 : 0), col);
    }
}

// Champagne at the bar with Ellie.
void drawPok98a(Canvas& c) {
    // the back bar: shelves of bottles behind the counter
    fillCurtain(c, 0, 0, 319, 120, RampPurple, 1.5, 4.5, 18);
    for (int s = 0; s < 2; ++s) {
        int by = 40 + s * 36;
        fillWood(c, 0, by, 319, by + 3, 5.0, 9.0, 95 + s);
        for (int k = 0; k < 14; ++k)
            drawBottle(c, 12 + k * 22 + (s * 9), by, 20 + (k % 3) * 3, k % 3 == 0 ? RampFelt : (k % 3 == 1 ? RampCopper : RampSteel), 7, k % 2 ? int(ColCream) : int(ColLightRed));
    }
    lightPool(c, 40, 0, 280, 199, 160, 100, 130, 90, 2.0);
    drawPerson(c, 116, 74, 12, Player, MoodHappy, RaiseRight);
    champagneGlass(c, 134, 56);
    drawEllie(c, 164, 58, 50, 92);
    champagneGlass(c, 170, 120);
    // the counter in front
    fillWood(c, 0, 150, 319, 199, 3.0, 8.0, 97);
    hLine(c, 0, 319, 150, rc(RampWood, 13));
    hLine(c, 0, 319, 151, rc(RampWood, 10));
    drawBottle(c, 260, 160, 34, RampFelt, 5, ColCream);
    for (int k = 0; k < 4; ++k) champagneGlass(c, 40 + k * 14, 168);
    soundBurst(c, 266, 96, 34, 20, 12, ColYellow, ColInk, "PLOPP!", 1, rc(RampRed, 9), 12);
    confetti(c, 41, 260);
    captionBox(c, 8, 8, "CHAMPAGNER FÜR ALLE!");
    speechBubble(c, 248, 34, 198, 66, "AUF DEN KÖNIG", "DES POKERS!");
    panelFrame(c);
}

// The twelve rivals, every one of them beaten.
void drawPok98b(Canvas& c) {
    fillCurtain(c, 0, 0, 319, 199, RampBlue, 1.0, 3.5, 20);
    screenTitle(c, ScreenMid, "ALLE GESCHLAGEN!", 160, 10, 2, RampGold, 14.0, 6.0, ColInk);
    for (int ch = 1; ch <= 12; ++ch) {
        int i = (ch - 1) % 6, row = (ch - 1) / 6;
        int x = 7 + i * 52, y = 38 + row * 62;
        fillRect(c, x + 2, y + 2, PortraitW, PortraitH, ColBlack);
        drawPortrait(c, ch, x, y);
        // crossed out in red ink
        for (int t = 0; t < 2; ++t) {
            drawLine(c, x + 4 + t, y + 6, x + PortraitW - 6 + t, y + PortraitH - 6, rc(RampRed, 10));
            drawLine(c, x + PortraitW - 6 + t, y + 6, x + 4 + t, y + PortraitH - 6, rc(RampRed, 10));
        }
    }
    captionBox(c, -1, 166, "KEINER IN DER STADT HAT MEHR GELD ALS ER.");
    panelFrame(c);
}

// The patron gets his money back, with interest.
void drawPok98c(Canvas& c) {
    panelledRoom(c, 130);
    drawPerson(c, 100, 78, 16, Patron, MoodHappy, ArmsUp, false);
    cigar(c, 108, 89, 7);
    desk(c, 20, 220, 142);
    deskLamp(c, 200, 142);
    // the open suitcase full of notes on the desk
    fillRect(c, 40, 104, 100, 36, rc(RampWood, 3));
    fillRect(c, 44, 108, 92, 30, rc(RampRed, 2));
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 4; ++k) banknotes(c, 46 + k * 22, 112 + row * 13, 20, 10, true);
    fillRect(c, 40, 138, 100, 4, rc(RampWood, 5));
    drawPerson(c, 264, 92, 11, Player, MoodHappy, GiveLeft);
    motionLines(c, 90, 120, 56, 70, -3.0, -0.2, 8, rc(RampGold, 13));
    speechBubble(c, 218, 32, 124, 58, "ALLES ZURÜCK - MIT ZINSEN!", "ICH WUSSTE ES DOCH!");
    captionBox(c, 8, 178, "DER GÖNNER BEKOMMT SEIN GELD ZURÜCK.");
    panelFrame(c);
}

// Morning: his own white limousine, and Ellie at his side.
void drawPok98d(Canvas& c) {
    gradientV(c, 0, 0, 320, 70, RampBlue, 6.0, 11.0);
    gradientV(c, 0, 70, 320, 60, RampCopper, 9.0, 14.0);
    // the rising sun behind the houses
    fillCircle(c, 240, 84, 26, rc(RampGold, 14));
    fillCircle(c, 240, 84, 22, ColCream);
    skyline(c, 134, 60, 71, 3.5);
    fillShaded(c, 0, 134, 320, 66, RampSteel, [](int x, int y) {
        return 6.0 + (y - 134) * 0.04 + (hashNoise(x / 2, y, 73) - 128) / 300.0;
    });
    hLine(c, 0, 319, 134, rc(RampSteel, 10));
    // his car, gleaming: the limousine in the cream of the card ramp
    Canvas car = makeCanvas(320, 200, 0);
    limousine(car, 110, 186, 196, false);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            int v = getPixel(car, x, y);
            if (v <= 0) continue;
            int lv = rampLevelOf(v, RampSteel);
            if (lv >= 0 && lv <= 4) v = ditherRamp(RampCard, 7.0 + lv * 1.8, x, y);
            putPixel(c, x, y, v);
        }
    drawPerson(c, 52, 96, 10, Player, MoodHappy, GiveRight);
    drawEllie(c, 72, 82, 36, 100);
    captionBox(c, 8, 8, "EIN NEUES LEBEN BEGINNT ...");
    speechBubble(c, 170, 48, 90, 84, "WOHIN, KÖNIG DES POKERS?", "DAHIN, WO DIE SONNE SCHEINT!");
    panelFrame(c);
}


// ---------------------------------------------------------------------------------------------
// The finale: fireworks over the city and the last picture, in a palette of their own (night
// violet, fire, gold, green and cyan sparks, lit windows). The game loads it with the fireworks
// and keeps it for the last picture. 0 stays black and 255 white.

// The finale palette's ramps: first index and number of entries, dark to light.
struct OwnRamp {
    int first, count;
};
constexpr OwnRamp OwnSky = {1, 47};      // deep night blue to violet glow
constexpr OwnRamp OwnRed = {48, 8};      // the hearts of the last picture's cards
constexpr OwnRamp OwnPaper = {56, 8};    // their faces and edges: greys to white
constexpr OwnRamp OwnFire = {64, 64};    // dark red, orange, yellow, near white
constexpr OwnRamp OwnGold = {128, 32};
constexpr OwnRamp OwnGreen = {160, 32};
constexpr OwnRamp OwnCyan = {192, 32};
constexpr OwnRamp OwnStone = {224, 16};  // the houses' dark walls
constexpr OwnRamp OwnLamp = {240, 15};   // lit windows

struct Key {
    int r, g, b;
};

// Spreads a ramp evenly through three key colours.
void setOwnRamp(uint8_t* pal, OwnRamp ramp, Key a, Key b, Key d) {
    for (int i = 0; i < ramp.count; ++i) {
        double t = ramp.count > 1 ? double(i) / (ramp.count - 1) : 0.0;
        Key lo = t < 0.5 ? a : b, hi = t < 0.5 ? b : d;
        double u = t < 0.5 ? t * 2 : (t - 0.5) * 2;
        uint8_t* p = pal + (ramp.first + i) * 3;
        p[0] = uint8_t(lo.r + (hi.r - lo.r) * u + 0.5);
        p[1] = uint8_t(lo.g + (hi.g - lo.g) * u + 0.5);
        p[2] = uint8_t(lo.b + (hi.b - lo.b) * u + 0.5);
    }
}

// The finale palette, 6-bit components.
const uint8_t* finalePalette6() {
    static uint8_t pal[768];
    static bool built = false;
    if (built) return pal;
    setOwnRamp(pal, OwnSky, {1, 1, 6}, {12, 6, 28}, {44, 18, 44});
    setOwnRamp(pal, OwnRed, {18, 0, 0}, {50, 3, 3}, {63, 30, 30});
    setOwnRamp(pal, OwnPaper, {22, 22, 24}, {44, 44, 46}, {63, 63, 63});
    setOwnRamp(pal, OwnFire, {14, 0, 0}, {63, 26, 0}, {63, 63, 46});
    setOwnRamp(pal, OwnGold, {12, 7, 0}, {56, 42, 10}, {63, 63, 50});
    setOwnRamp(pal, OwnGreen, {0, 10, 4}, {16, 56, 24}, {54, 63, 54});
    setOwnRamp(pal, OwnCyan, {0, 6, 18}, {16, 44, 63}, {54, 63, 63});
    setOwnRamp(pal, OwnStone, {2, 2, 5}, {9, 8, 16}, {26, 22, 36});
    setOwnRamp(pal, OwnLamp, {24, 16, 4}, {56, 46, 16}, {63, 62, 44});
    pal[255 * 3] = pal[255 * 3 + 1] = pal[255 * 3 + 2] = 63;
    built = true;
    return pal;
}

// A colour of a finale ramp for a fractional level 0..1, ordered-dithered between entries.
int ownColour(OwnRamp ramp, double t, int x, int y) {
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    double level = t * (ramp.count - 1);
    int base = int(level);
    if (base < ramp.count - 1 && (level - base) * 16.0 > bayer4(x, y)) ++base;
    return ramp.first + base;
}

// Writes a picture with the finale palette.
bool writeFinale(const std::string& path, const Canvas& c) {
    return writeRpk(path, c, finalePalette6());
}

// One firework: sparks along rays from (cx, cy), hot at the centre, fading along the rays.
void firework(Canvas& c, int cx, int cy, int radius, OwnRamp ramp, int rays, int seed) {
    // the glow it casts on the sky
    for (int y = cy - radius * 2; y <= cy + radius * 2; ++y)
        for (int x = cx - radius * 2; x <= cx + radius * 2; ++x) {
            int v = getPixel(c, x, y);
            if (v < OwnSky.first || v >= OwnSky.first + OwnSky.count) continue;
            double d = std::sqrt(double((x - cx) * (x - cx) + (y - cy) * (y - cy))) / (radius * 2.0);
            if (d >= 1) continue;
            double t = double(v - OwnSky.first) / (OwnSky.count - 1) + 0.25 * (1 - d) * (1 - d);
            putPixel(c, x, y, ownColour(OwnSky, t, x, y));
        }
    for (int k = 0; k < rays; ++k) {
        double a = k * 2 * 3.14159265 / rays + (hashNoise(k, seed, 1) - 128) / 900.0;
        double len = radius * (0.75 + hashNoise(k, seed, 2) / 1024.0);
        for (double s = radius * 0.15; s < len; s += 1.6) {
            double t = s / len;
            // the sparks droop a little as they fall
            int x = cx + int(std::cos(a) * s), y = cy + int(std::sin(a) * s + t * t * radius * 0.25);
            int col = ownColour(ramp, 1.0 - t * 0.8, x, y);
            putPixel(c, x, y, col);
            if (t > 0.85) putPixel(c, x, y + 1, ownColour(ramp, 0.3, x, y));
        }
        int ex = cx + int(std::cos(a) * len), ey = cy + int(std::sin(a) * len + radius * 0.25);
        putPixel(c, ex, ey, 255);
    }
    fillCircle(c, cx, cy, std::max(1, radius / 12), 255);
}

// The houses of the city, black against the lit sky, their windows warm.
void finaleSkyline(Canvas& c, int by, int seed) {
    int x = 0, i = 0;
    while (x < c.w) {
        int w = 16 + hashNoise(i, seed, 3) % 30;
        int h = 20 + hashNoise(i, seed, 4) % 34;
        if (i % 5 == 2) h += 22;  // a tower now and then
        for (int y = by - h; y < c.h; ++y)
            for (int px = x; px < x + w && px < c.w; ++px)
                putPixel(c, px, y, ownColour(OwnStone, 0.12 + (px - x < 2 ? 0.15 : 0.0) + (y - (by - h)) * 0.001, px, y));
        for (int wy = by - h + 4; wy < by - 4; wy += 6)
            for (int wx = x + 3; wx < x + w - 3; wx += 5)
                if (hashNoise(wx, wy, seed + 7) > 140)
                    fillRect(c, wx, wy, 2, 3, ownColour(OwnLamp, 0.4 + hashNoise(wx, wy, seed + 8) / 400.0, wx, wy));
        if (i % 5 == 2) vLine(c, x + w / 2, by - h - 10, by - h, ownColour(OwnStone, 0.3, x, by));
        x += w + 1;
        ++i;
    }
}

// The whole city celebrates: fireworks over the roofs, mirrored in the river.
bool writePok98e(const std::string& path, int) {
    Canvas c = makeCanvas(320, 200, 0);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 320; ++x) {
            double t = 0.05 + 0.55 * y / 150.0 + (hashNoise(x, y, 5) - 128) / 6000.0;
            putPixel(c, x, y, ownColour(OwnSky, t, x, y));
        }
    firework(c, 70, 46, 34, OwnFire, 30, 1);
    firework(c, 168, 30, 26, OwnGreen, 24, 2);
    firework(c, 250, 56, 40, OwnGold, 36, 3);
    firework(c, 124, 86, 20, OwnCyan, 20, 4);
    firework(c, 290, 22, 16, OwnFire, 16, 5);
    // rockets still climbing, with their trails
    for (int k = 0; k < 3; ++k) {
        int x = 30 + k * 110 + 20, y0 = 140 - k * 12;
        for (int y = y0; y < y0 + 26; ++y) putPixel(c, x + (y - y0) / 8, y, ownColour(OwnGold, 1.0 - (y - y0) / 26.0, x, y));
    }
    finaleSkyline(c, 150, 9);
    // the river: the sky and the fireworks mirrored, darker and broken by ripples
    for (int y = 160; y < 200; ++y) {
        int sy = 159 - (y - 160) * 2 - (hashNoise(y, 0, 11) % 3);
        for (int x = 0; x < 320; ++x) {
            int v = getPixel(c, x + (int(std::sin(y * 0.9) * 2)), std::max(0, sy));
            int out;
            if (v >= OwnSky.first && v < OwnSky.first + OwnSky.count)
                out = ownColour(OwnSky, (v - OwnSky.first) / 62.0 * 0.6, x, y);
            else if (v == 255 || v >= OwnFire.first)
                out = (y + x) % 3 ? v : ownColour(OwnSky, 0.3, x, y);
            else
                out = ownColour(OwnSky, 0.1, x, y);
            putPixel(c, x, y, out);
        }
    }
    hLine(c, 0, 319, 160, ownColour(OwnStone, 0.5, 0, 0));
    // the caption on gold paper, black letters
    const char* line = "DIE GANZE STADT FEIERT DEN NEUEN KÖNIG!";
    int w = screenTextWidth(ScreenMid, line) + 8;
    int x0 = (320 - w) / 2;
    fillRect(c, x0 + 2, 178 + 2, w, 15, 0);
    fillRect(c, x0, 178, w, 15, OwnGold.first + 30);
    frameRect(c, x0, 178, w, 15, 0);
    screenText(c, ScreenMid, line, x0 + 4, 182, 0);
    frameRect(c, 0, 0, 320, 200, 0);
    frameRect(c, 1, 1, 318, 198, 0);
    frameRect(c, 2, 2, 316, 196, OwnGold.first + 30);
    return writeFinale(path, c);
}

// The last picture: a crown over a royal flush in hearts, "ENDE" in gold. Drawn with the
// game's ramps and cards, then every colour taken to its nearest in the finale palette.
bool writePok98f(const std::string& path, int) {
    Canvas c = makeCanvas(320, 200, 0);
    // rays of light from behind the cards
    fillShaded(c, 0, 0, 320, 200, RampPurple, [](int x, int y) {
        double a = std::atan2(double(y - 120), double(x - 160));
        double d = std::sqrt(double((x - 160) * (x - 160) + (y - 120) * (y - 120)));
        double ray = (int((a + 3.2) * 18 / 3.14159) & 1) ? 2.5 : 0.0;
        return 1.0 + ray + std::max(0.0, 5.0 - d / 30.0);
    });
    confetti(c, 77, 300);
    // the royal flush, fanned
    static const int Ranks[5] = {10, 11, 12, 13, 14};
    for (int i = 0; i < 5; ++i) {
        int x = 70 + i * 30, y = 86 + (i == 2 ? 0 : (i == 1 || i == 3) ? 4 : 10);
        fillRect(c, x + 3, y + 3, CardW, CardH, ColNight);
        drawCard(c, 4 * (Ranks[i] - 2) + 2, x, y);
    }
    // the crown above them
    int crown[18] = {122, 80, 118, 50, 133, 64, 146, 40, 160, 60, 174, 40, 187, 64, 202, 50, 198, 80};
    fillPolygon(c, crown, 9, rc(RampGold, 3));
    {
        // the gold inside a dark rim, lit from above
        Canvas m = makeCanvas(320, 200, 0);
        fillPolygon(m, crown, 9, 1);
        for (int y = 38; y < 84; ++y)
            for (int x = 114; x < 208; ++x)
                if (getPixel(m, x, y) && getPixel(m, x - 1, y) && getPixel(m, x + 1, y) &&
                    getPixel(m, x, y - 1) && getPixel(m, x, y + 1))
                    putPixel(c, x, y, ditherRamp(RampGold, 14.0 - (y - 40) * 0.15 - std::abs(x - 160) * 0.04, x, y));
    }
    fillRect(c, 122, 76, 77, 5, rc(RampGold, 6));
    for (int k = 0; k < 5; ++k) {
        int jx = 130 + k * 15;
        fillCircle(c, jx, 72, 2, k % 2 ? rc(RampRed, 11) : ColLightCyan);
        putPixel(c, jx - 1, 71, ColWhite);
    }
    for (int k = 0; k < 4; ++k) fillCircle(c, crown[2 + k * 4], crown[3 + k * 4], 2, ColCream);
    screenTitle(c, ScreenBold, lettering("ENDE", "THE END"), 160, 4, 4, RampGold, 15.0, 7.0, ColBlack);
    // the caption
    const char* line = "DER KÖNIG DES POKERS - FÜR IMMER!";
    int w = screenTextWidth(ScreenMid, line) + 8;
    int x0 = (320 - w) / 2;
    fillRect(c, x0 + 2, 178 + 2, w, 15, ColBlack);
    fillRect(c, x0, 178, w, 15, rc(RampGold, 14));
    frameRect(c, x0, 178, w, 15, ColBlack);
    screenText(c, ScreenMid, line, x0 + 4, 182, ColBlack);
    frameRect(c, 0, 0, 320, 200, ColBlack);
    frameRect(c, 1, 1, 318, 198, ColBlack);
    frameRect(c, 2, 2, 316, 196, rc(RampGold, 14));
    // into the finale palette: each game colour to its nearest finale colour (0 and 255 stay)
    const uint8_t* game = gamePalette6();
    const uint8_t* own = finalePalette6();
    int map[256];
    for (int i = 0; i < 256; ++i) {
        int best = 0, bestD = 1 << 30;
        for (int j = 0; j < 256; ++j) {
            int dr = game[i * 3] - own[j * 3], dg = game[i * 3 + 1] - own[j * 3 + 1],
                db = game[i * 3 + 2] - own[j * 3 + 2];
            int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < bestD) {
                bestD = d;
                best = j;
            }
        }
        map[i] = best;
    }
    map[0] = 0;
    map[255] = 255;
    for (uint8_t& v : c.px) v = uint8_t(map[v]);
    return writeFinale(path, c);
}

}  // namespace

ART_PICTURE("POK10.RPK", drawPok10);
ART_PICTURE("POK11.RPK", drawPok11);
ART_PICTURE("POK12.RPK", drawPok12);
ART_PICTURE("POK13.RPK", drawPok13);
ART_PICTURE("POK20.RPK", drawPok20);
ART_PICTURE("POK21.RPK", drawPok21);
ART_PICTURE("POK22.RPK", drawPok22);
ART_PICTURE("POK23.RPK", drawPok23);
ART_PICTURE("POK24.RPK", drawPok24);
ART_PICTURE("POK80.RPK", drawPok80);
ART_PICTURE("POK81.RPK", drawPok81);
ART_PICTURE("POK82.RPK", drawPok82);
ART_PICTURE("POK83.RPK", drawPok83);
ART_PICTURE("POK84.RPK", drawPok84);
ART_PICTURE("POK98.RPK", drawPok98);
ART_PICTURE("POK98A.RPK", drawPok98a);
ART_PICTURE("POK98B.RPK", drawPok98b);
ART_PICTURE("POK98C.RPK", drawPok98c);
ART_PICTURE("POK98D.RPK", drawPok98d);
ART_FILE("POK98E.RPK", writePok98e, 0);
ART_FILE("POK98F.RPK", writePok98f, 0);
