// The card pictures: 52 playing cards, three jokers and two backs, written as the nineteen card files.
#include "artgen/art.h"
#include "artgen/lettering.h"

#include <cmath>

namespace {

const char* const CardFiles[19] = {
    "2KPH.PEM", "2KA3KP.PEM", "3HKA4K.PEM", "4PHKA.PEM", "5KPH.PEM", "5KA6KP.PEM", "6HKA7K.PEM",
    "7PHKA.PEM", "8KPH.PEM", "8KA9KP.PEM", "9HKA10K.PEM", "10PHKA.PEM", "BKPH.PEM", "BKADKP.PEM",
    "DHKAKOK.PEM", "KOPHKA.PEM", "ASSKPH.PEM", "ASSKAJ12.PEM", "J3R12.PEM"};

enum Suit { Clubs = 1, Spades = 2, Hearts = 3, Diamonds = 4 };

bool isRed(int suit) { return suit == Hearts || suit == Diamonds; }

// Colours of the card face.
const int Face = 255;            // the white of the card
const int Ink = ColInk;          // black print (colour 0 would be transparent)
int edgeColour() { return rampColour(RampCard, 6); }
int redInk() { return rampColour(RampRed, 10); }
int suitInk(int suit) { return isRed(suit) ? redInk() : Ink; }

// ---------------------------------------------------------------------------------------------
// Index: the rank in a narrow bold face, 9 rows high, and the small suit under it.

struct RankGlyph {
    char rank;
    const char* rows[9];
};

const RankGlyph RankGlyphs[] = {
    {'2', {".###.", "##.##", "...##", "...##", "..##.", ".##..", "##...", "##...", "#####"}},
    {'3', {".###.", "##.##", "...##", "...##", "..##.", "...##", "...##", "##.##", ".###."}},
    {'4', {"...##", "..###", ".####", "##.##", "##.##", "#####", "...##", "...##", "...##"}},
    {'5', {"#####", "##...", "##...", "####.", "...##", "...##", "...##", "##.##", ".###."}},
    {'6', {".###.", "##.##", "##...", "####.", "##.##", "##.##", "##.##", "##.##", ".###."}},
    {'7', {"#####", "...##", "...##", "..##.", "..##.", ".##..", ".##..", ".##..", ".##.."}},
    {'8', {".###.", "##.##", "##.##", "##.##", ".###.", "##.##", "##.##", "##.##", ".###."}},
    {'9', {".###.", "##.##", "##.##", "##.##", ".####", "...##", "...##", "##.##", ".###."}},
    {'1', {".##", "###", ".##", ".##", ".##", ".##", ".##", ".##", ".##"}},
    {'0', {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."}},
    {'B', {"####.", "##.##", "##.##", "##.##", "####.", "##.##", "##.##", "##.##", "####."}},
    {'D', {"####.", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", "####."}},
    {'K', {"##.##", "##.##", "##.#.", "####.", "###..", "####.", "##.#.", "##.##", "##.##"}},
    {'A', {".###.", "##.##", "##.##", "##.##", "#####", "##.##", "##.##", "##.##", "##.##"}},
    {'J', {"..###", "...##", "...##", "...##", "...##", "...##", "##.##", "##.##", ".###."}},
    {'Q', {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", "##.#.", ".##.#"}},
};

// Draws one rank glyph with its top-left at (x, y); returns its width.
int drawRankGlyph(Canvas& c, char rank, int x, int y, int colour) {
    for (const RankGlyph& g : RankGlyphs) {
        if (g.rank != rank) continue;
        int w = 0;
        for (int r = 0; r < 9; ++r)
            for (int k = 0; g.rows[r][k]; ++k) {
                if (g.rows[r][k] == '#') putPixel(c, x + k, y + r, colour);
                if (k + 1 > w) w = k + 1;
            }
        return w;
    }
    return 0;
}

// The small suits of the index, 7 x 7.
const char* const SmallSuit[5][7] = {
    {},
    {"..###..", "..###..", "##.#.##", "#######", "##.#.##", "...#...", "..###.."},  // clubs
    {"...#...", "..###..", ".#####.", "#######", "#######", "##.#.##", "..###.."},  // spades
    {".##.##.", "#######", "#######", "#######", ".#####.", "..###..", "...#..."},  // hearts
    {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."},  // diamonds
};

void drawSmallSuit(Canvas& c, int suit, int x, int y, int colour) {
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 7; ++k)
            if (SmallSuit[suit][r][k] == '#') putPixel(c, x + k, y + r, colour);
}

// Index of a playing card into the top-left strip (columns 1..9, rows 3..19).
void drawIndex(Canvas& c, int rank, int suit, int x0) {
    int colour = suitInk(suit);
    if (rank == 10) {
        drawRankGlyph(c, '1', x0 + 1, 3, colour);
        drawRankGlyph(c, '0', x0 + 5, 3, colour);
    } else {
        // the German jack, queen and king are Bube, Dame, König
        static const char Ranks[] = "??23456789?BDKA";
        static const char EnglishRanks[] = "??23456789?JQKA";
        drawRankGlyph(c, (ArtEnglish ? EnglishRanks : Ranks)[rank], x0 + 3, 3, colour);
    }
    drawSmallSuit(c, suit, x0 + 2, 14, colour);
}

// ---------------------------------------------------------------------------------------------
// Suit symbols of any size, from their outlines: u, v run -1..1 across the box, v downwards.

bool heartAt(double u, double v) {
    double x = u * 1.18, y = -v * 1.16 + 0.16;
    double a = x * x + y * y - 1;
    return a * a * a - x * x * y * y * y <= 0;
}

bool stemAt(double u, double v, double top) {
    if (v < top || v > 1.0) return false;
    double t = (v - top) / (1.0 - top);
    return std::fabs(u) <= 0.07 + 0.42 * t * t;
}

bool suitAt(int suit, double u, double v) {
    switch (suit) {
    case Hearts:
        return heartAt(u, v);
    case Diamonds: {
        double a = std::fabs(u) / 0.86, b = std::fabs(v);
        return std::pow(a, 0.92) + std::pow(b, 0.92) <= 1.0;
    }
    case Spades: {
        // An upside-down heart on a flared stem.
        // a pointed top widening into two round lobes, on a flared stem
        auto in = [&](double cx, double cy, double r) {
            return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r;
        };
        if (in(-0.45, 0.10, 0.44) || in(0.45, 0.10, 0.44)) return true;
        if (v >= -1.0 && v <= 0.12 && std::fabs(u) <= 0.9 * std::pow((v + 1.0) / 1.12, 0.85)) return true;
        return stemAt(u, v, 0.30);
    }
    case Clubs: {
        auto in = [&](double cx, double cy, double r) {
            return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r;
        };
        if (in(0, -0.50, 0.40) || in(-0.50, 0.12, 0.40) || in(0.50, 0.12, 0.40) || in(0, 0.0, 0.24))
            return true;
        return stemAt(u, v, 0.22);
    }
    default:
        return false;
    }
}

// A w x h mask of the suit (4 x 4 samples per pixel, half covered counts).
// Pips of the usual size, drawn by hand where the outline alone gives a muddy shape.
const char* const SpadePip[10] = {"....##....", "...####...", "..######..", ".########.", "##########",
                                  "##########", "##########", ".##.##.##.", "....##....", "..######.."};
const char* const ClubPip[10] = {"...####...", "..######..", "..######..", "...####...", ".##.##.##.",
                                 "##########", "##########", ".##.##.##.", "....##....", "..######.."};

std::vector<uint8_t> suitMask(int suit, int w, int h) {
    std::vector<uint8_t> m(size_t(w) * h, 0);
    if (w == 10 && h == 10 && (suit == Spades || suit == Clubs)) {
        const char* const* rows = suit == Spades ? SpadePip : ClubPip;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) m[size_t(y) * w + x] = rows[y][x] == '#';
        return m;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    double u = ((x + (sx + 0.5) / 4.0) / w) * 2 - 1;
                    double v = ((y + (sy + 0.5) / 4.0) / h) * 2 - 1;
                    if (suitAt(suit, u, v)) ++hits;
                }
            m[size_t(y) * w + x] = hits >= 8;
        }
    return m;
}

// A shaded suit symbol at (x, y), w x h; upside down when flipped. Lit from the upper left.
void drawSuit(Canvas& c, int suit, int x, int y, int w, int h, bool flipped) {
    std::vector<uint8_t> m = suitMask(suit, w, h);
    auto at = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < w && py < h && m[size_t(py) * w + px];
    };
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            if (!at(px, py)) continue;
            double u = double(px) / (w - 1), v = double(py) / (h - 1);
            // Light from the upper left of the card, whichever way the pip stands.
            double light = 1.0 - (u + v) * 0.5;
            bool rim = !at(px + 1, py) || !at(px, py + 1);
            bool shine = !at(px - 1, py) || !at(px, py - 1);
            int colour;
            if (isRed(suit)) {
                double level = 8.5 + light * 3.5;
                if (rim) level = 7;
                else if (shine && light > 0.55) level = 12.5;
                colour = ditherRamp(RampRed, level, px, py);
            } else {
                colour = Ink;
                if (shine && light > 0.55) colour = rampColour(RampSteel, 5);
                else if (!rim && light > 0.78) colour = rampColour(RampSteel, 2);
            }
            int tx = flipped ? x + w - 1 - px : x + px;
            int ty = flipped ? y + h - 1 - py : y + py;
            putPixel(c, tx, ty, colour);
        }
}

// ---------------------------------------------------------------------------------------------
// The card blank and the pip faces

Canvas blankCard(int faceColour) {
    Canvas c = makeCanvas(CardW, CardH, 0);
    fillRoundRect(c, 0, 0, CardW, CardH, 3, edgeColour());
    fillRoundRect(c, 1, 1, CardW - 2, CardH - 2, 2, faceColour);
    return c;
}

// Copies the top index strips, turned by 180 degrees, to the bottom corners.
void mirrorIndexToBottom(Canvas& c) {
    for (int y = 2; y < 21; ++y)
        for (int x = 1; x < CardW - 1; ++x) {
            if (x > 10 && x < CardW - 11) continue;
            int v = getPixel(c, x, y);
            putPixel(c, CardW - 1 - x, CardH - 1 - y, v);
        }
}

void drawBothIndices(Canvas& c, int rank, int suit) {
    drawIndex(c, rank, suit, 0);
    drawIndex(c, rank, suit, CardW - 11);
    mirrorIndexToBottom(c);
}

const int PipW = 10, PipH = 10;
const int ColLeft = 14, ColMid = 25, ColRight = 36;

void pip(Canvas& c, int suit, int col, int top) {
    // Pips of the lower half stand upside down, as on printed cards.
    bool flipped = top + PipH / 2.0 > CardH / 2.0;
    drawSuit(c, suit, col, top, PipW, PipH, flipped);
}

void drawPips(Canvas& c, int rank, int suit) {
    const int T0 = 8, T1 = 25, T2 = 41, T3 = 58, Mid = 33;
    auto pair = [&](int top) {
        pip(c, suit, ColLeft, top);
        pip(c, suit, ColRight, top);
    };
    switch (rank) {
    case 2: pip(c, suit, ColMid, T0); pip(c, suit, ColMid, T3); break;
    case 3: pip(c, suit, ColMid, T0); pip(c, suit, ColMid, Mid); pip(c, suit, ColMid, T3); break;
    case 4: pair(T0); pair(T3); break;
    case 5: pair(T0); pair(T3); pip(c, suit, ColMid, Mid); break;
    case 6: pair(T0); pair(Mid); pair(T3); break;
    case 7: pair(T0); pair(Mid); pair(T3); pip(c, suit, ColMid, 20); break;
    case 8: pair(T0); pair(Mid); pair(T3); pip(c, suit, ColMid, 20); pip(c, suit, ColMid, 46); break;
    case 9: pair(T0); pair(T1); pair(T2); pair(T3); pip(c, suit, ColMid, Mid); break;
    case 10: pair(T0); pair(T1); pair(T2); pair(T3); pip(c, suit, ColMid, 16); pip(c, suit, ColMid, 50); break;
    default: break;
    }
}

void drawAce(Canvas& c, int suit) {
    // A big symbol with a thin ring of its colour around it for the ace of spades.
    int w = suit == Diamonds ? 32 : 30, h = suit == Diamonds ? 40 : 32;
    int x = (CardW - w) / 2, y = (CardH - h) / 2;
    if (suit == Spades) {
        drawEllipse(c, CardW / 2, CardH / 2, 20, 22, rampColour(RampGold, 8));
        drawEllipse(c, CardW / 2, CardH / 2, 18, 20, rampColour(RampGold, 11));
    }
    drawSuit(c, suit, x, y, w, h, false);
}

// ---------------------------------------------------------------------------------------------
// Court cards: the upper half of the figure is drawn, the lower half is the same turned round.

struct Dress {
    int main;    // ramp of the robe
    int second;  // ramp of the sleeves, hat or cape
};

Dress dressOf(int suit) {
    switch (suit) {
    case Clubs: return {RampBlue, RampRed};
    case Spades: return {RampPurple, RampGold};
    case Hearts: return {RampRed, RampBlue};
    default: return {RampGold, RampRed};
    }
}

int shade(int ramp, int level) { return rampColour(ramp, level); }

// One half figure in a 36 x 34 canvas (colour 0 = the card white shows).
Canvas courtHalf(int rank, int suit) {
    Canvas h = makeCanvas(36, 34, 0);
    Dress d = dressOf(suit);
    int skin = RampSkin;
    const int cx = 18;  // the figure's middle line is between columns 17 and 18
    // Shoulders and robe: round shoulders from the neck to the cut, the robe in the middle,
    // sleeves of the second colour at the sides, an ink outline.
    {
        auto half = [](int y) { return std::min(17.5, 6.0 + 12.5 * std::sqrt(std::max(0.0, (y - 16) / 9.0))); };
        for (int y = 17; y < 34; ++y) {
            double hw = half(y);
            for (int x = 0; x < 36; ++x) {
                double dx = std::fabs(x + 0.5 - 18.0);
                if (dx > hw) continue;
                bool outline = dx > hw - 1.0 || (y == 17);
                bool sleeve = dx > 9.0 - (y - 19) * 0.08;
                bool seam = !outline && std::fabs(dx - (9.0 - (y - 19) * 0.08)) < 0.5;
                double t = x / 35.0;
                int colour;
                if (outline || seam) colour = Ink;
                else if (sleeve) colour = ditherRamp(d.second, 11.0 - t * 5.0, x, y);
                else colour = ditherRamp(d.main, 11.5 - t * 5.5, x, y);
                putPixel(h, x, y, colour);
            }
        }
        // trim down the middle in gold, with buttons
        vLine(h, cx - 1, 19, 33, shade(RampGold, 12));
        vLine(h, cx, 19, 33, shade(RampGold, 9));
        for (int y = 21; y < 34; y += 4) {
            putPixel(h, cx - 3, y, shade(RampGold, 12));
            putPixel(h, cx + 2, y, shade(RampGold, 10));
        }
        // a gold cuff band across each sleeve
        for (int x = 0; x < 36; ++x) {
            double dx = std::fabs(x + 0.5 - 18.0);
            if (dx > 10 && dx < half(30) - 1) putPixel(h, x, 30, shade(RampGold, x < 18 ? 12 : 9));
        }
    }
    // Neck and collar.
    fillRect(h, cx - 3, 14, 6, 4, shade(skin, 8));
    if (rank == 13) {
        // ermine collar of the king
        fillRoundRect(h, cx - 8, 16, 16, 4, 1, Face);
        frameRoundRect(h, cx - 8, 16, 16, 4, 1, Ink);
        putPixel(h, cx - 5, 17, Ink);
        putPixel(h, cx - 1, 18, Ink);
        putPixel(h, cx + 3, 17, Ink);
    } else if (rank == 12) {
        // the queen's lace collar and necklace
        for (int x = cx - 7; x <= cx + 6; ++x) putPixel(h, x, 17 + ((x & 1) ? 1 : 0), Face);
        hLine(h, cx - 7, cx + 6, 16, Face);
        for (int x = cx - 3; x <= cx + 2; ++x) putPixel(h, x, 18 + (x == cx - 3 || x == cx + 2 ? 0 : 1), shade(RampGold, 13));
    } else {
        // a white shirt collar for the jack
        int col[] = {cx - 5, 16, cx, 19, cx + 5, 16, cx + 5, 18, cx, 21, cx - 5, 18};
        fillPolygon(h, col, 6, Face);
        drawLine(h, cx - 5, 18, cx, 21, Ink);
        drawLine(h, cx + 5, 18, cx, 21, Ink);
    }
    // Head: an oval face lit from the left.
    shadedEllipse(h, cx, 9, 5, 6, skin, 6.5, 12.5);
    drawEllipse(h, cx, 9, 5, 6, shade(skin, 4));
    // eyes, brows, nose, mouth
    putPixel(h, cx - 3, 8, Ink);
    putPixel(h, cx + 2, 8, Ink);
    putPixel(h, cx - 2, 8, Face);
    putPixel(h, cx + 1, 8, Face);
    hLine(h, cx - 3, cx - 2, 7, shade(RampHair, 3));
    hLine(h, cx + 1, cx + 2, 7, shade(RampHair, 3));
    putPixel(h, cx, 10, shade(skin, 5));
    putPixel(h, cx - 1, 11, shade(skin, 5));
    if (rank == 13) {
        // king: full beard and moustache, grey-white; crown with three points and jewels
        int beard[] = {cx - 5, 10, cx - 3, 12, cx + 3, 12, cx + 5, 10, cx + 5, 13, cx + 2, 17, cx - 2, 17, cx - 5, 13};
        fillPolygon(h, beard, 8, shade(RampCard, 12));
        for (int y = 11; y < 17; ++y)
            for (int x = cx - 5; x <= cx + 5; ++x)
                if (getPixel(h, x, y) == shade(RampCard, 12) && ((x + y) % 3 == 0))
                    putPixel(h, x, y, shade(RampCard, 9));
        hLine(h, cx - 2, cx + 1, 12, shade(RampCard, 9));  // moustache
        putPixel(h, cx - 1, 13, shade(RampRed, 8));
        putPixel(h, cx, 13, shade(RampRed, 8));
        // three points with pearls on a jewelled band
        int crown[] = {cx - 6, 6, cx - 6, 1, cx - 4, 3, cx - 1, 0, cx, 0, cx + 3, 3, cx + 5, 1, cx + 5, 6};
        fillPolygon(h, crown, 8, shade(RampGold, 11));
        vLine(h, cx - 1, 1, 3, shade(RampGold, 14));
        hLine(h, cx - 6, cx + 5, 5, shade(RampGold, 7));
        hLine(h, cx - 6, cx + 5, 4, shade(RampGold, 13));
        putPixel(h, cx - 6, 0, ColWhite);
        putPixel(h, cx - 1, -1, ColWhite);
        putPixel(h, cx + 5, 0, ColWhite);
        putPixel(h, cx - 4, 4, shade(RampRed, 11));
        putPixel(h, cx - 1, 4, shade(RampBlue, 12));
        putPixel(h, cx + 2, 4, shade(RampRed, 11));
        // hair at the temples
        vLine(h, cx - 6, 5, 10, shade(RampCard, 11));
        vLine(h, cx + 5, 5, 10, shade(RampCard, 10));
        // the sword on his right (the viewer's left), blade up over the shoulder
        vLine(h, 4, 3, 26, shade(RampSteel, 13));
        vLine(h, 5, 3, 26, shade(RampSteel, 9));
        putPixel(h, 4, 2, shade(RampSteel, 14));
        hLine(h, 1, 8, 27, shade(RampGold, 11));
        vLine(h, 4, 28, 31, shade(RampWood, 6));
        vLine(h, 5, 28, 31, shade(RampWood, 4));
        fillRect(h, 3, 30, 4, 2, shade(skin, 10));  // the fist
    } else if (rank == 12) {
        // queen: long dark hair, red lips, a small crown
        Canvas& q = h;
        int hairL[] = {cx - 6, 3, cx - 5, 2, cx - 4, 5, cx - 5, 14, cx - 8, 17, cx - 8, 6};
        int hairR[] = {cx + 5, 3, cx + 4, 2, cx + 3, 5, cx + 4, 14, cx + 7, 17, cx + 7, 6};
        int hairTone = suit == Hearts || suit == Clubs ? 9 : 3;
        fillPolygon(q, hairL, 6, shade(RampHair, hairTone + 1));
        fillPolygon(q, hairR, 6, shade(RampHair, hairTone));
        hLine(q, cx - 5, cx + 4, 3, shade(RampHair, hairTone + 1));
        hLine(q, cx - 4, cx + 3, 4, shade(RampHair, hairTone));
        putPixel(q, cx - 1, 12, ColLipstick);
        putPixel(q, cx, 12, ColLipstick);
        int crown[] = {cx - 4, 4, cx - 4, 1, cx - 2, 2, cx - 1, 0, cx, 0, cx + 1, 2, cx + 3, 1, cx + 3, 4};
        fillPolygon(q, crown, 8, shade(RampGold, 12));
        hLine(q, cx - 4, cx + 3, 3, shade(RampGold, 8));
        putPixel(q, cx - 1, 2, shade(RampRed, 12));
        // a rose held before her shoulder
        fillCircle(q, 6, 21, 2, shade(RampRed, 11));
        putPixel(q, 5, 20, shade(RampRed, 14));
        putPixel(q, 7, 22, shade(RampRed, 7));
        drawLine(q, 6, 24, 9, 31, shade(RampFelt, 8));
        putPixel(q, 8, 27, shade(RampFelt, 12));
        putPixel(q, 9, 26, shade(RampFelt, 12));
        fillRect(q, 8, 29, 3, 3, shade(skin, 10));
    } else {
        // jack: a brimmed cap with a feather, short hair, the halberd
        int hairTone = suit == Spades || suit == Diamonds ? 12 : 7;
        fillRect(h, cx - 5, 4, 11, 3, shade(RampHair, hairTone));
        vLine(h, cx - 6, 5, 9, shade(RampHair, hairTone));
        vLine(h, cx + 5, 5, 9, shade(RampHair, hairTone - 1));
        int cap[] = {cx - 8, 5, cx - 5, 0, cx + 5, 0, cx + 8, 5};
        fillPolygon(h, cap, 4, shade(d.second, 9));
        hLine(h, cx - 8, cx + 7, 4, shade(d.second, 6));
        hLine(h, cx - 4, cx + 4, 1, shade(d.second, 12));
        drawLine(h, cx + 3, 1, cx + 10, -3, shade(RampCard, 14));  // feather
        drawLine(h, cx + 4, 2, cx + 11, -1, shade(RampCard, 11));
        hLine(h, cx - 1, cx, 12, shade(RampSkin, 4));  // mouth
        // the halberd at his side
        vLine(h, 30, 0, 31, shade(RampWood, 8));
        vLine(h, 31, 0, 31, shade(RampWood, 5));
        int axe[] = {32, 3, 35, 1, 35, 9, 32, 7};
        fillPolygon(h, axe, 4, shade(RampSteel, 11));
        putPixel(h, 30, -1, shade(RampSteel, 13));
        putPixel(h, 30, 0, shade(RampSteel, 13));
        fillRect(h, 29, 27, 4, 3, shade(skin, 10));
    }
    return h;
}

void drawCourt(Canvas& c, int rank, int suit) {
    // The frame of the picture, the two halves and the line between them.
    const int fx = 12, fy = 4, fw = 36, fh = 68;
    Canvas half = courtHalf(rank, suit);
    blitTransparent(half, 0, 0, 36, 34, c, fx, fy);
    blitRotated(half, c, fx, fy + 34);
    hLine(c, fx, fx + fw - 1, fy + 34, rampColour(RampGold, 9));
    frameRect(c, fx - 1, fy - 1, fw + 2, fh + 2, suitInk(suit));
    // A small suit in the free upper corner of each half.
    drawSmallSuit(c, suit, rank == 11 ? fx + 2 : fx + 27, fy + 2, suitInk(suit));
    Canvas mark = makeCanvas(7, 7, 0);
    drawSmallSuit(mark, suit, 0, 0, suitInk(suit));
    blitRotated(mark, c, rank == 11 ? fx + fw - 9 : fx + 2, fy + fh - 9);
}

// ---------------------------------------------------------------------------------------------
// Jokers and backs

void drawJoker(Canvas& c, int which) {
    // A jester with a three-pointed cap; each of the three in other colours.
    const int capRamps[3][2] = {{RampRed, RampFelt}, {RampPurple, RampGold}, {RampBlue, RampRed}};
    int a = capRamps[which][0], b = capRamps[which][1];
    // the word down the left and right strips
    const char* word = "JOKER";
    Canvas strip = makeCanvas(7, 46, 0);
    for (int i = 0; i < 5; ++i) {
        char s[2] = {word[i], 0};
        drawLabel(strip, FontBold, s, 0, i * 9, suitInk(which == 1 ? Spades : Hearts));
    }
    blitTransparent(strip, 0, 0, 7, 46, c, 2, 4);
    blitRotated(strip, c, CardW - 9, CardH - 50);
    const int cx = 30;
    // collar of points
    for (int i = 0; i < 7; ++i) {
        int x = cx - 15 + i * 5;
        int tri[] = {x - 3, 46, x + 3, 46, x, 54};
        fillPolygon(c, tri, 3, rampColour(i % 2 ? a : b, 10));
    }
    // body
    int body[] = {cx - 14, 54, cx + 14, 54, cx + 17, 70, cx - 17, 70};
    fillPolygon(c, body, 4, rampColour(a, 9));
    int half[] = {cx, 54, cx + 14, 54, cx + 17, 70, cx, 70};
    fillPolygon(c, half, 4, rampColour(b, 9));
    // face: white paint, arched brows, a wink of colour round the eyes, a wide grin
    shadedEllipse(c, cx, 38, 8, 9, RampCard, 9, 15);
    drawEllipse(c, cx, 38, 8, 9, rampColour(RampCard, 6));
    for (int side = -1; side <= 1; side += 2) {
        int ex = cx + side * 3 - (side > 0 ? 0 : 1);
        putPixel(c, ex - 1, 33, Ink);
        putPixel(c, ex, 32, Ink);
        putPixel(c, ex + 1, 33, Ink);
        putPixel(c, ex, 34, rampColour(a, 11));
        putPixel(c, ex, 35, Ink);
        putPixel(c, ex + 1, 35, Face);
        putPixel(c, ex, 36, rampColour(a, 11));
    }
    fillCircle(c, cx, 39, 1, rampColour(RampRed, 11));
    putPixel(c, cx - 1, 38, rampColour(RampRed, 14));
    putPixel(c, cx - 6, 40, rampColour(RampRed, 12));
    putPixel(c, cx + 6, 40, rampColour(RampRed, 12));
    // grin with teeth
    hLine(c, cx - 4, cx + 4, 42, Ink);
    putPixel(c, cx - 5, 41, Ink);
    putPixel(c, cx + 5, 41, Ink);
    hLine(c, cx - 3, cx + 3, 43, Face);
    hLine(c, cx - 2, cx + 2, 44, rampColour(RampRed, 7));
    putPixel(c, cx - 3, 44, Ink);
    putPixel(c, cx + 3, 44, Ink);
    // cap with three points and bells
    int left[] = {cx - 9, 32, cx - 2, 24, cx - 20, 18, cx - 11, 27};
    int mid[] = {cx - 6, 30, cx + 6, 30, cx, 9};
    int right[] = {cx + 9, 32, cx + 2, 24, cx + 20, 18, cx + 11, 27};
    fillPolygon(c, left, 4, rampColour(a, 10));
    fillPolygon(c, right, 4, rampColour(a, 8));
    fillPolygon(c, mid, 3, rampColour(b, 10));
    hLine(c, cx - 9, cx + 9, 30, rampColour(RampGold, 12));
    hLine(c, cx - 9, cx + 9, 31, rampColour(RampGold, 9));
    shadedEllipse(c, cx - 20, 18, 2, 2, RampGold, 8, 15);
    shadedEllipse(c, cx + 20, 18, 2, 2, RampGold, 8, 15);
    shadedEllipse(c, cx, 9, 2, 2, RampGold, 8, 15);
}

// Backs: a white margin, a frame and a dithered pattern inside, an emblem in the middle.
void drawBack(Canvas& c, int design) {
    int ramp = design == 1 ? RampBlue : RampRed;
    fillRect(c, 4, 4, CardW - 8, CardH - 8, rampColour(ramp, 7));
    for (int y = 4; y < CardH - 4; ++y)
        for (int x = 4; x < CardW - 4; ++x) {
            int colour;
            if (design == 1) {
                // a diamond lattice with light threads
                int a = (x + y) % 8, b = (x - y + 256) % 8;
                double level = 6;
                if (a == 0 || b == 0) level = 11;
                else if (a == 4 && b == 4) level = 9;
                else level = 5 + ((a + b) % 8 < 4 ? 1.5 : 0);
                colour = ditherRamp(ramp, level, x, y);
            } else {
                // interlaced rings
                int gx = (x - 4) % 10, gy = (y - 4) % 10;
                int dx = gx - 5, dy = gy - 5;
                int d2 = dx * dx + dy * dy;
                double level = 6;
                if (d2 >= 9 && d2 <= 16) level = 12;
                else if (d2 < 4) level = 9;
                else if (gx == 0 || gy == 0) level = 4;
                colour = ditherRamp(ramp, level, x, y);
            }
            putPixel(c, x, y, colour);
        }
    frameRect(c, 3, 3, CardW - 6, CardH - 6, rampColour(ramp, 4));
    frameRect(c, 5, 5, CardW - 10, CardH - 10, rampColour(ramp, 13));
    // emblem: an oval medallion with the four suits
    int cx = CardW / 2, cy = CardH / 2;
    fillEllipse(c, cx, cy, 14, 17, rampColour(ramp, 3));
    drawEllipse(c, cx, cy, 14, 17, rampColour(RampGold, 12));
    drawEllipse(c, cx, cy, 12, 15, rampColour(RampGold, 8));
    Canvas mark = makeCanvas(7, 7, 0);
    drawSmallSuit(c, Spades, cx - 4, cy - 11, rampColour(RampGold, 13));
    drawSmallSuit(c, Hearts, cx - 10, cy - 3, rampColour(RampGold, 13));
    drawSmallSuit(c, Diamonds, cx + 3, cy - 3, rampColour(RampGold, 13));
    drawSmallSuit(c, Clubs, cx - 4, cy + 5, rampColour(RampGold, 13));
}

bool writeCardFile(const std::string& path, int file) {
    return writePem(path, cardPicture(file * 3), cardPicture(file * 3 + 1), cardPicture(file * 3 + 2));
}

struct Registrar {
    Registrar() {
        for (int i = 0; i < 19; ++i) registerFile(CardFiles[i], writeCardFile, i);
    }
} registrar;

}  // namespace

Canvas cardPicture(int code) {
    if (code >= 55) {
        Canvas c = blankCard(Face);
        drawBack(c, code == 55 ? 1 : 2);
        return c;
    }
    Canvas c = blankCard(Face);
    if (code >= 52) {
        drawJoker(c, code - 52);
        return c;
    }
    int rank = code / 4 + 2, suit = code % 4 + 1;
    drawBothIndices(c, rank, suit);
    if (rank <= 10) drawPips(c, rank, suit);
    else if (rank == 14) drawAce(c, suit);
    else drawCourt(c, rank, suit);
    return c;
}

void drawCard(Canvas& c, int code, int x, int y) {
    Canvas card = cardPicture(code);
    blitTransparent(card, 0, 0, CardW, CardH, c, x, y);
}
