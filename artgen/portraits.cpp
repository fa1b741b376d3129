// The portrait sheet "POK7.RPK": the player, the twelve characters and Ellie, head and shoulders.
#include "artgen/art.h"

#include <algorithm>
#include <cmath>

namespace {

// Corners on the sheet, by character (the player first).
const int SheetX[13] = {5, 0, 50, 100, 150, 200, 250, 0, 50, 100, 150, 200, 250};
const int SheetY[13] = {146, 0, 0, 0, 0, 0, 0, 52, 52, 52, 52, 52, 52};

enum HairStyle { HairShort, HairMessy, HairSlick, HairReceding, HairLong, HairBob, HairPonytail, HairBun, HairPixie, HairWavy };
enum Beard { BeardNone, BeardStubble, BeardMoustache, BeardGoatee, BeardFull };
enum Clothes { ClothTShirt, ClothOpenShirt, ClothSuitTie, ClothTuxedo, ClothLeather, ClothDress, ClothStraps, ClothDenim, ClothGown };
enum Mouth { MouthNeutral, MouthSmile, MouthSmirk, MouthTough };
enum Extra {
    ExtraNone = 0, ExtraFlatCap = 1, ExtraCowboyHat = 2, ExtraSunglasses = 4, ExtraCigar = 8,
    ExtraHoops = 16, ExtraPearls = 32, ExtraDiamonds = 64, ExtraGoldChain = 128, ExtraScar = 256,
    ExtraFur = 512, ExtraFreckles = 1024, ExtraWrinkles = 2048, ExtraStuds = 4096, ExtraCheck = 8192
};

struct Look {
    bool female;
    double skin;       // lit skin level (ramp SKIN)
    int rx, ry;        // half width and half height of the face
    double chin;       // exponent of the lower face: low = pointed chin, high = square jaw
    int hairRamp;
    double hairLevel;  // middle level of the hair
    int hair;          // HairStyle
    int beard;         // Beard
    int eyeColour;
    int clothes;       // Clothes
    int clothRamp;
    double clothLevel;
    int shirtRamp;     // shirt, tie or trim
    double shirtLevel;
    int mouth;         // Mouth
    int extras;        // Extra bits
    int bgRamp;
    double bgLevel;
};

// The faces: each fits its name, and the guests of the dearer bars look richer and harder.
const Look Looks[13] = {
    // the player: a plain guest in a grey jacket, seen straight on
    {false, 10.5, 10, 13, 2.4, RampHair, 7, HairShort, BeardNone, ColEyeBlue, ClothSuitTie, RampSteel, 8, RampBlue, 11, MouthNeutral, ExtraNone, RampSteel, 4},
    // JOHNNY: young, blond and cheerful in a denim jacket
    {false, 11, 10, 13, 2.2, RampHair, 12, HairMessy, BeardNone, ColEyeBlue, ClothDenim, RampBlue, 9, RampCard, 14, MouthSmile, ExtraFreckles, RampBlue, 5},
    // JOSEF: an old regular with a flat cap and a grey moustache
    {false, 9.5, 10, 13, 2.6, RampSteel, 10, HairShort, BeardMoustache, ColEyeBlue, ClothOpenShirt, RampWood, 7, RampCopper, 11, MouthNeutral, ExtraFlatCap | ExtraWrinkles | ExtraCheck, RampBlue, 4},
    // MARK: dark slick hair, stubble, leather jacket
    {false, 10, 10, 13, 2.8, RampHair, 2.5, HairSlick, BeardStubble, ColEyeGreen, ClothLeather, RampWood, 3.5, RampCard, 13, MouthSmirk, ExtraNone, RampRed, 4},
    // JENNY: blond ponytail, red top
    {true, 11.5, 9, 13, 1.8, RampHair, 13, HairPonytail, BeardNone, ColEyeBlue, ClothStraps, RampRed, 10, RampRed, 10, MouthSmile, ExtraStuds, RampRed, 5},
    // TINA: black bob, purple dress, gold hoops
    {true, 11, 9, 13, 1.8, RampHair, 1.5, HairBob, BeardNone, ColEyeGreen, ClothDress, RampPurple, 9, RampPurple, 9, MouthSmirk, ExtraHoops, RampPurple, 4},
    // PETE: bald crown, goatee, loud shirt and a gold chain
    {false, 9, 11, 13, 2.6, RampHair, 3, HairReceding, BeardGoatee, ColEyeGreen, ClothOpenShirt, RampCopper, 8, RampCopper, 9, MouthSmirk, ExtraGoldChain, RampPurple, 3},
    // BOB: big cattle man under a cowboy hat
    {false, 9.5, 11, 13, 3.0, RampHair, 6, HairShort, BeardMoustache, ColEyeBlue, ClothSuitTie, RampWood, 8, RampRed, 9, MouthNeutral, ExtraCowboyHat | ExtraWrinkles, RampCopper, 3},
    // LILLY: long black waves, green eyes, emerald dress and pearls
    {true, 11.5, 9, 13, 1.7, RampHair, 2, HairWavy, BeardNone, ColEyeGreen, ClothDress, RampFelt, 10, RampFelt, 10, MouthSmile, ExtraPearls, RampRed, 3},
    // SUE: a black crop, dark glasses, black leather
    {true, 10.5, 9, 13, 2.0, RampHair, 1.5, HairPixie, BeardNone, ColEyeBlue, ClothLeather, RampSteel, 3, RampSteel, 9, MouthTough, ExtraSunglasses | ExtraStuds, RampSteel, 5},
    // TOM: slicked black hair, a scar, dark suit and red tie
    {false, 9.5, 10, 13, 3.0, RampHair, 1.5, HairSlick, BeardStubble, ColEyeBlue, ClothSuitTie, RampSteel, 3.5, RampRed, 9, MouthTough, ExtraScar, RampSteel, 3},
    // JACK: silver hair, dinner jacket, cigar
    {false, 10, 10, 13, 2.8, RampSteel, 11, HairSlick, BeardNone, ColEyeBlue, ClothTuxedo, RampSteel, 2, RampCard, 14, MouthSmirk, ExtraCigar | ExtraWrinkles, RampGold, 4},
    // KATE: dark hair put up, diamonds and a white fur
    {true, 11.5, 9, 13, 1.8, RampHair, 5, HairBun, BeardNone, ColEyeBlue, ClothGown, RampPurple, 3, RampPurple, 5, MouthSmirk, ExtraDiamonds | ExtraFur, RampRed, 4},
};

// Ellie: red hair, green eyes, freckles, a green top.
const Look EllieLook = {true, 11.5, 9, 13, 1.8, RampCopper, 9, HairLong, BeardNone, ColEyeGreen, ClothStraps, RampFelt, 10, RampFelt, 10, MouthSmile, ExtraFreckles, RampBlue, 4};

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

struct Geometry {
    int cx, cy;  // middle of the face
    int top;     // top row of the head
    int chinY;   // lowest row of the chin
};

// Is (x, y) on the face? A round top and a lower half whose shape the chin exponent sets.
bool onFace(const Look& L, const Geometry& g, int x, int y) {
    double dx = std::fabs(x + 0.5 - (g.cx + 0.5)) / (L.rx + 0.5);
    double dy = (y + 0.5 - (g.cy + 0.5)) / (L.ry + 0.5);
    if (dy <= 0) return dx * dx + dy * dy <= 1.0;
    return std::pow(dx, 2.0) + std::pow(dy, L.chin) <= 1.0;
}

// ---------------------------------------------------------------------------------------------
// Background and body

void drawBackground(Canvas& p, const Look& L, int h) {
    // A soft light behind the head on a dark ground, dithered, with a hint of the bar behind:
    // wooden planks in blue, velvet folds in red and gold, brushed steel, a warm glow.
    fillShaded(p, 0, 0, p.w, h, L.bgRamp, [&](int x, int y) {
        double dx = (x - p.w * 0.38) / 34.0, dy = (y - 16) / 40.0;
        double d = std::sqrt(dx * dx + dy * dy);
        double level = L.bgLevel + 3.0 * clamp01(1.0 - d) - (y > 40 ? 0.5 : 0);
        switch (L.bgRamp) {
        case RampBlue: level -= (x % 9 == 0) ? 1.2 : 0; break;
        case RampRed:
        case RampGold: level += 1.1 * std::sin(x * 0.55 + std::sin(y * 0.08) * 0.8) - 0.3; break;
        case RampSteel: level += ((x + y) % 7 == 0) ? 0.8 : 0; break;
        default: break;
        }
        return level;
    });
}

int shoulderHalf(const Look& L, int y) {
    double full = L.female ? 19.5 : 23.5;
    double t = clamp01((y - 37) / (L.female ? 10.0 : 9.0));
    return int(6 + (full - 6) * std::sqrt(t));
}

void drawBody(Canvas& p, const Look& L, const Geometry& g, int h) {
    int cx = g.cx;
    int bodyTop = 38;
    // Neck, in the shadow of the chin.
    int neck = L.female ? 4 : 5;
    fillShaded(p, cx - neck, g.chinY - 3, neck * 2 + 1, bodyTop + 4 - (g.chinY - 3), RampSkin, [&](int x, int y) {
        double l = L.skin - 2.0 - (y < g.chinY + 3 ? 1.5 : 0) + (x < cx ? 0.6 : -0.6);
        return l;
    });
    // The clothes: round shoulders, lit from the left; tall figures go on below (drawLowerBody).
    int shouldersEnd = h > 60 ? 53 : h;
    for (int y = bodyTop; y < shouldersEnd; ++y) {
        int hw = shoulderHalf(L, y);
        for (int x = cx - hw; x <= cx + hw; ++x) {
            double t = double(x - (cx - hw)) / (2 * hw + 1);
            double edge = (x == cx - hw || x == cx + hw || y == bodyTop) ? -2.0 : 0;
            double fold = (smoothNoise(x * 2, y, 5, L.clothRamp * 7 + int(L.clothLevel)) - 0.5) * 1.6;
            double level = L.clothLevel + 2.0 - t * 4.0 + edge + fold;
            putPixel(p, x, y, ditherRamp(L.clothRamp, level, x, y));
        }
    }
    auto skinAt = [&](int x, int y, double extra) {
        putPixel(p, x, y, ditherRamp(RampSkin, L.skin - 1.5 + extra - (x > cx ? 1.0 : 0), x, y));
    };
    switch (L.clothes) {
    case ClothTShirt:
    case ClothDenim: {
        // a white shirt in a round neckline; for denim an open jacket over it
        int shirtHw = L.clothes == ClothDenim ? 7 : 0;
        if (L.clothes == ClothDenim)
            for (int y = bodyTop; y < h; ++y)
                for (int x = cx - shirtHw - (y - bodyTop) / 3; x <= cx + shirtHw + (y - bodyTop) / 3; ++x)
                    putPixel(p, x, y, ditherRamp(L.shirtRamp, L.shirtLevel - (x > cx ? 1.5 : 0), x, y));
        fillEllipse(p, cx, bodyTop, 5, 2, rampColour(RampSkin, int(L.skin - 3)));
        if (L.clothes == ClothDenim) {
            drawLine(p, cx - 8, bodyTop, cx - 11, h - 1, rampColour(L.clothRamp, int(L.clothLevel) - 3));
            drawLine(p, cx + 8, bodyTop, cx + 11, h - 1, rampColour(L.clothRamp, int(L.clothLevel) - 4));
            // copper buttons and stitching on the jacket
            putPixel(p, cx - 13, 46, rampColour(RampGold, 11));
            putPixel(p, cx + 13, 46, rampColour(RampGold, 9));
            hLine(p, cx - 19, cx - 13, 44, rampColour(L.clothRamp, int(L.clothLevel) + 3));
        }
        break;
    }
    case ClothOpenShirt: {
        // open collar, a V of skin, the shirt's pattern
        for (int y = bodyTop; y < h; ++y)
            for (int x = cx - 30; x <= cx + 30; ++x)
                if (getPixel(p, x, y) >= RampBase + L.clothRamp * 16 && getPixel(p, x, y) < RampBase + L.clothRamp * 16 + 16) {
                    bool mark = (L.extras & ExtraCheck) ? (x % 5 == 0 || y % 5 == 0)
                                                        : ((x / 2 + y / 2) % 4 == 0) && ((x / 2 - y / 2 + 64) % 4 == 0);
                    if (mark) putPixel(p, x, y, rampColour(L.shirtRamp, int(L.shirtLevel) + ((L.extras & ExtraCheck) ? -3 : 3) - (x > cx ? 2 : 0)));
                }
        for (int y = bodyTop; y < bodyTop + 9; ++y) {
            int hw = 5 - (y - bodyTop) / 2;
            for (int x = cx - hw; x <= cx + hw; ++x) skinAt(x, y, 0);
        }
        int lc[] = {cx - 6, bodyTop - 1, cx - 1, bodyTop + 7, cx - 9, bodyTop + 4};
        int rc[] = {cx + 6, bodyTop - 1, cx + 1, bodyTop + 7, cx + 9, bodyTop + 4};
        fillPolygon(p, lc, 3, rampColour(L.clothRamp, int(L.clothLevel) + 3));
        fillPolygon(p, rc, 3, rampColour(L.clothRamp, int(L.clothLevel) + 1));
        break;
    }
    case ClothSuitTie:
    case ClothTuxedo: {
        // white shirt in the V of the lapels, then the tie or the bow
        int shirtLevel = 14;
        for (int y = bodyTop; y < h; ++y) {
            int hw = std::max(0, 6 - (y - bodyTop) * 6 / 14);
            for (int x = cx - hw; x <= cx + hw; ++x)
                putPixel(p, x, y, ditherRamp(RampCard, shirtLevel - (x > cx ? 1.5 : 0) - (y < bodyTop + 2 ? 2 : 0), x, y));
        }
        // lapels: a darker or satin edge along the V
        int lapel = L.clothes == ClothTuxedo ? rampColour(RampSteel, 6) : rampColour(L.clothRamp, int(L.clothLevel) - 2);
        drawLine(p, cx - 7, bodyTop, cx - 1, h - 1, lapel);
        drawLine(p, cx + 7, bodyTop, cx + 1, h - 1, lapel);
        drawLine(p, cx - 8, bodyTop + 1, cx - 11, bodyTop + 7, lapel);
        drawLine(p, cx + 8, bodyTop + 1, cx + 11, bodyTop + 7, lapel);
        if (L.clothes == ClothSuitTie) {
            int knot[] = {cx - 2, bodyTop, cx + 2, bodyTop, cx + 1, bodyTop + 3, cx - 1, bodyTop + 3};
            fillPolygon(p, knot, 4, rampColour(L.shirtRamp, int(L.shirtLevel)));
            int tie[] = {cx - 1, bodyTop + 3, cx + 1, bodyTop + 3, cx + 2, h - 2, cx, h, cx - 2, h - 2};
            fillPolygon(p, tie, 5, rampColour(L.shirtRamp, int(L.shirtLevel) - 1));
            vLine(p, cx - 1, bodyTop + 4, h - 3, rampColour(L.shirtRamp, int(L.shirtLevel) + 2));
        } else {
            int bowL[] = {cx, bodyTop + 2, cx - 5, bodyTop - 1, cx - 5, bodyTop + 5};
            int bowR[] = {cx, bodyTop + 2, cx + 5, bodyTop - 1, cx + 5, bodyTop + 5};
            fillPolygon(p, bowL, 3, rampColour(RampSteel, 1));
            fillPolygon(p, bowR, 3, rampColour(RampSteel, 1));
            fillRect(p, cx - 1, bodyTop + 1, 2, 3, rampColour(RampSteel, 3));
            putPixel(p, cx, bodyTop + 7, rampColour(RampSteel, 2));   // studs
            putPixel(p, cx, bodyTop + 10, rampColour(RampSteel, 2));
            // a red carnation
            fillRect(p, cx - 15, bodyTop + 4, 2, 2, rampColour(RampRed, 9));
            putPixel(p, cx - 15, bodyTop + 4, rampColour(RampRed, 13));
            putPixel(p, cx - 13, bodyTop + 6, rampColour(RampFelt, 9));
        }
        break;
    }
    case ClothLeather: {
        // high collar, a zip, shine on the shoulders; a shirt at the throat
        for (int y = bodyTop; y < h; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x)
                if (std::abs(x - cx) <= 3 - (y - bodyTop) / 5)
                    putPixel(p, x, y, ditherRamp(L.shirtRamp, L.shirtLevel - (x > cx ? 1.5 : 0), x, y));
        int lc[] = {cx - 5, bodyTop - 2, cx - 3, bodyTop + 8, cx - 12, bodyTop + 3};
        int rc[] = {cx + 5, bodyTop - 2, cx + 3, bodyTop + 8, cx + 12, bodyTop + 3};
        fillPolygon(p, lc, 3, rampColour(L.clothRamp, int(L.clothLevel) + 2));
        fillPolygon(p, rc, 3, rampColour(L.clothRamp, int(L.clothLevel)));
        drawLine(p, cx - 5, bodyTop - 2, cx - 12, bodyTop + 3, rampColour(L.clothRamp, int(L.clothLevel) + 5));
        vLine(p, cx + 4, bodyTop + 8, h - 1, rampColour(RampSteel, 10));
        for (int y = bodyTop + 9; y < h; y += 2) putPixel(p, cx + 5, y, rampColour(RampSteel, 7));
        // shine
        drawLine(p, cx - 20, bodyTop + 7, cx - 16, bodyTop + 4, rampColour(L.clothRamp, int(L.clothLevel) + 6));
        drawLine(p, cx + 14, bodyTop + 4, cx + 17, bodyTop + 6, rampColour(L.clothRamp, int(L.clothLevel) + 3));
        break;
    }
    case ClothDress:
    case ClothStraps:
    case ClothGown: {
        // bare shoulders and neckline; the dress from the bust down, thin straps
        int neckline = L.clothes == ClothGown ? 47 : 45;
        for (int y = bodyTop; y < shouldersEnd; ++y) {
            int hw = shoulderHalf(L, y);
            for (int x = cx - hw; x <= cx + hw; ++x) {
                bool dress = y >= neckline - (std::abs(x - cx) < 3 ? 0 : (std::abs(x - cx) < 8 ? 1 : 2));
                if (L.clothes == ClothStraps) dress = y >= 44 - (std::abs(x - cx) > 5 ? 1 : 0);
                if (!dress) {
                    double edge = (x == cx - hw || x == cx + hw) ? -1.5 : 0;
                    double t = double(x - (cx - hw)) / (2 * hw + 1);
                    putPixel(p, x, y, ditherRamp(RampSkin, L.skin - 0.5 - t * 3.0 + edge, x, y));
                }
            }
        }
        // collar bones
        hLine(p, cx - 7, cx - 3, bodyTop + 2, rampColour(RampSkin, int(L.skin) - 2));
        hLine(p, cx + 3, cx + 7, bodyTop + 2, rampColour(RampSkin, int(L.skin) - 3));
        if (L.clothes != ClothGown) {
            int strap = rampColour(L.clothRamp, int(L.clothLevel) - 1);
            drawLine(p, cx - 11, bodyTop + 1, cx - 9, 45, strap);
            drawLine(p, cx + 11, bodyTop + 1, cx + 9, 45, strap);
        }
        if (L.clothes == ClothDress) {
            // the shine of satin across the bust
            hLine(p, cx - 8, cx - 3, 47, rampColour(L.clothRamp, int(L.clothLevel) + 4));
        }
        break;
    }
    default:
        break;
    }
    if (L.extras & ExtraGoldChain) {
        for (int x = cx - 4; x <= cx + 4; ++x) {
            int y = bodyTop + 3 + (4 - std::abs(x - cx)) / 2;
            putPixel(p, x, y, rampColour(RampGold, (x & 1) ? 13 : 9));
        }
        putPixel(p, cx, bodyTop + 6, rampColour(RampGold, 14));
    }
    if (L.extras & ExtraPearls)
        for (int x = cx - 6; x <= cx + 6; x += 2) {
            int y = bodyTop + 2 + (6 - std::abs(x - cx)) / 2;
            putPixel(p, x, y, rampColour(RampCard, 15));
            putPixel(p, x + 1, y, rampColour(RampCard, 10));
        }
    if (L.extras & ExtraDiamonds) {
        for (int x = cx - 6; x <= cx + 6; ++x) {
            int y = bodyTop + 2 + (6 - std::abs(x - cx)) / 2;
            putPixel(p, x, y, (x & 1) ? ColWhite : rampColour(RampSteel, 11));
        }
        putPixel(p, cx, bodyTop + 6, rampColour(RampBlue, 14));
        putPixel(p, cx, bodyTop + 7, ColWhite);
    }
    if (L.extras & ExtraFur) {
        // a white fur over both shoulders
        for (int y = bodyTop + 1; y < h; ++y)
            for (int x = 0; x < p.w; ++x) {
                int hw = shoulderHalf(L, y);
                int dx = std::abs(x - cx);
                if (dx > hw + 1) continue;
                double n = hashNoise(x, y, 71) / 255.0;
                bool fur = dx >= 10 && dx <= hw + (n > 0.6 ? 1 : 0) && y < bodyTop + 12 + (n > 0.5 ? 1 : 0) - (dx - 10) / 4;
                if (fur) putPixel(p, x, y, ditherRamp(RampCard, 13.5 - (x > cx ? 2.5 : 0) + (n - 0.5) * 3, x, y));
            }
    }
}

// ---------------------------------------------------------------------------------------------
// Hair

// Hair shading: strands running down, lit from the upper left, darker at the outline.
void hairPixel(Canvas& p, const Look& L, const Geometry& g, int x, int y, bool edge) {
    double lx = double(x - g.cx) / (L.rx + 4), ly = double(y - g.top) / 30.0;
    double strand = (hashNoise(x, y / 4, 5) / 255.0 - 0.5) * 1.6 + (hashNoise(x, 0, 9) / 255.0 - 0.5) * 1.2;
    double level = L.hairLevel + 1.5 - lx * 1.8 - ly * 1.5 + strand - (edge ? 1.5 : 0);
    // a sheen band on glossy hair
    if ((L.hair == HairSlick || L.hair == HairBob || L.hair == HairWavy) && std::abs(y - (g.top + 4) + lx * 2) < 1.2)
        level += 2.5;
    int lo = L.hairRamp == RampHair ? 0 : 1;
    if (level < lo) level = lo;
    if (L.hairRamp == RampHair && L.hairLevel < 4) {
        // black hair stays black; its gloss is a cool grey, not brown
        if (level > 4.6) {
            putPixel(p, x, y, ditherRamp(RampSteel, std::min(6.0, level - 1.0), x, y));
            return;
        }
    }
    putPixel(p, x, y, ditherRamp(L.hairRamp, level, x, y));
}

// Fills the set pixels of a mask with hair.
void paintHairMask(Canvas& p, const Look& L, const Geometry& g, const std::vector<uint8_t>& m) {
    auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < p.w && y < p.h && m[size_t(y) * p.w + x]; };
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (at(x, y)) {
                bool edge = !at(x - 1, y) || !at(x + 1, y) || !at(x, y + 1) || !at(x, y - 1);
                hairPixel(p, L, g, x, y, edge);
            }
}

// Hair that lies behind the head and over the shoulders.
void drawHairBack(Canvas& p, const Look& L, const Geometry& g) {
    if (L.hair != HairLong && L.hair != HairWavy && L.hair != HairBob && L.hair != HairPonytail) return;
    std::vector<uint8_t> m(size_t(p.w) * p.h, 0);
    int cx = g.cx;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            int dx = std::abs(x - cx);
            bool in = false;
            if (L.hair == HairPonytail) {
                // a tail behind the head to the viewer's right
                double tx = x - (cx + L.rx + 2), ty = y - (g.cy + 6);
                in = (tx * tx) / 9.0 + (ty * ty) / 100.0 <= 1.0 && y > g.cy - 6;
            } else {
                int bottom = L.hair == HairBob ? g.chinY - 1 : 47;
                int wide = L.rx + (L.hair == HairBob ? 3 : 5);
                double ex = double(dx) / (wide + 0.5), ey = double(y - g.cy) / (L.ry + 3.5);
                bool top = y <= g.cy && ex * ex + ey * ey <= 1.0;
                bool sides = y > g.cy && y <= bottom && dx <= wide - (y > bottom - 3 ? (y - bottom + 3) : 0);
                if (L.hair == HairWavy) sides = sides && dx <= wide + int(std::sin(y * 0.7) * 1.5);
                in = top || sides;
                // leave the neck and the chest free
                if (y > g.cy + 4 && dx < L.rx - 2) in = false;
                if (L.hair == HairBob && y > g.cy + 2 && dx < L.rx) in = false;
            }
            if (in) m[size_t(y) * p.w + x] = 1;
        }
    paintHairMask(p, L, g, m);
}

// Hair over the top of the head and the forehead.
void drawHairFront(Canvas& p, const Look& L, const Geometry& g) {
    std::vector<uint8_t> m(size_t(p.w) * p.h, 0);
    int cx = g.cx;
    int forehead = g.cy - 7;  // the hairline in the middle
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            int dx = std::abs(x - cx);
            double ex = double(x - cx) / (L.rx + 1.5), ey = double(y - (g.cy - 1)) / (L.ry + 2.5);
            bool cap = ex * ex + ey * ey <= 1.0 && y <= g.cy;
            bool in = false;
            switch (L.hair) {
            case HairShort:
                in = cap && (y < forehead + dx * dx / 40 || (dx >= L.rx - 1 && y < g.cy));
                break;
            case HairMessy: {
                int jag = (hashNoise(x, 0, 3) % 3);
                in = (cap || (ex * ex + ey * ey <= 1.12 && y < g.cy - 8)) &&
                     (y < forehead + 1 + jag + dx * dx / 50 || (dx >= L.rx - 1 && y < g.cy - 1));
                break;
            }
            case HairSlick:
                in = cap && (y < forehead - 1 + dx * dx / 30 || (dx >= L.rx - 1 && y < g.cy - 2));
                break;
            case HairReceding:
                // only the sides and the back: a bald crown
                in = cap && dx >= L.rx - 2 && y > g.top + 5 && y < g.cy + 1;
                break;
            case HairPixie: {
                int jag = (hashNoise(x, 1, 4) % 2);
                in = cap && (y < forehead - 1 + jag + (x > cx ? (x - cx) / 2 : 0) || (dx >= L.rx - 1 && y < g.cy));
                break;
            }
            case HairBob:
                // a straight fringe down to the brows
                in = (cap || (dx <= L.rx + 3 && y <= g.cy && y > g.top)) && (y < g.cy - 5 || dx >= L.rx - 1);
                break;
            case HairLong:
            case HairWavy:
                // parted to one side, falling past the cheeks
                in = cap && (y < forehead - 2 + (x < cx - 2 ? (cx - x) / 2 : 0) + (x > cx + 3 ? 3 : 0) ||
                             dx >= L.rx - 1);
                break;
            case HairPonytail:
                in = cap && (y < forehead - 1 + dx * dx / 40 || (dx >= L.rx - 1 && y < g.cy - 2));
                break;
            case HairBun: {
                in = cap && (y < forehead - 1 + dx * dx / 30 || (dx >= L.rx - 1 && y < g.cy - 3));
                double bx = x - cx, by = y - (g.top - 3);
                if (bx * bx + by * by <= 22) in = true;
                break;
            }
            default:
                break;
            }
            if (in) m[size_t(y) * p.w + x] = 1;
        }
    paintHairMask(p, L, g, m);
    // the hair throws a soft shadow onto the forehead and temples
    for (int y = 0; y + 1 < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (m[size_t(y) * p.w + x] && !m[size_t(y + 1) * p.w + x] && onFace(L, g, x, y + 1) && y + 1 < g.cy - 2)
                putPixel(p, x, y + 1, ditherRamp(RampSkin, L.skin - 4.5, x, y + 1));
    if (L.hair == HairReceding) {
        // the shine on the bald crown
        putPixel(p, cx - 4, g.top + 2, rampColour(RampSkin, int(L.skin) + 3));
        putPixel(p, cx - 3, g.top + 2, rampColour(RampSkin, int(L.skin) + 3));
        putPixel(p, cx - 4, g.top + 3, rampColour(RampSkin, int(L.skin) + 2));
    }
    if (L.hair == HairPonytail) {
        // the band
        putPixel(p, cx + L.rx + 1, g.cy - 5, rampColour(RampRed, 10));
        putPixel(p, cx + L.rx + 2, g.cy - 5, rampColour(RampRed, 8));
    }
}

// ---------------------------------------------------------------------------------------------
// The face

void drawFace(Canvas& p, const Look& L, const Geometry& g) {
    int cx = g.cx, cy = g.cy;
    // ears
    for (int side = -1; side <= 1; side += 2) {
        int ex = cx + side * (L.rx + (side > 0 ? 0 : 0));
        shadedEllipse(p, ex, cy + 1, 2, 3, RampSkin, L.skin - 5, L.skin - 1);
    }
    // the face itself, lit from the upper left
    for (int y = g.top; y <= g.chinY; ++y)
        for (int x = cx - L.rx - 1; x <= cx + L.rx + 1; ++x) {
            if (!onFace(L, g, x, y)) continue;
            double nx = double(x - cx) / (L.rx + 0.5), ny = double(y - cy) / (L.ry + 0.5);
            double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny * 0.6));
            double light = -0.55 * nx - 0.25 * ny + 0.55 * nz;
            double level = L.skin - 3.2 + light * 5.0;
            // the cheek in shadow and the hollow under the cheekbone
            if (nx > 0.45 && ny > -0.1 && ny < 0.55) level -= 0.8;
            bool rim = !onFace(L, g, x + 1, y) || !onFace(L, g, x - 1, y) || !onFace(L, g, x, y + 1);
            if (rim) level -= 1.5;
            putPixel(p, x, y, ditherRamp(RampSkin, level, x, y));
        }
    int eyeY = cy - 1;
    int lEye = cx - 5, rEye = cx + 3;
    // brows and the shade of the sockets
    int browColour = L.hairRamp == RampHair ? rampColour(RampHair, int(std::min(L.hairLevel, 8.0)) - 1)
                                            : rampColour(L.hairRamp, int(L.hairLevel) - 4);
    if (L.hair == HairReceding || L.hairRamp == RampCard) browColour = rampColour(RampHair, 6);
    bool tough = L.mouth == MouthTough;
    for (int k = 0; k < 4; ++k) {
        int drop = tough ? (k >= 2 ? 1 : 0) : (k == 0 ? 1 : 0);
        int dropR = tough ? (k <= 1 ? 1 : 0) : (k == 3 ? 1 : 0);
        putPixel(p, lEye - 1 + k, eyeY - 3 + drop, browColour);
        putPixel(p, rEye - 1 + k, eyeY - 3 + dropR, browColour);
        if (!L.female) {
            putPixel(p, lEye - 1 + k, eyeY - 2 + drop, (k == 1 || k == 2) ? browColour : getPixel(p, lEye - 1 + k, eyeY - 2 + drop));
        }
    }
    for (int k = 0; k < 4; ++k) {
        putPixel(p, lEye - 1 + k, eyeY - 1, rampColour(RampSkin, int(L.skin) - 3));
        putPixel(p, rEye - 1 + k, eyeY - 1, rampColour(RampSkin, int(L.skin) - 4));
    }
    if (L.extras & ExtraSunglasses) {
        // dark glasses with a bridge and a glint
        int glass = rampColour(RampSteel, 1);
        fillRect(p, lEye - 2, eyeY - 1, 6, 3, glass);
        fillRect(p, rEye - 1, eyeY - 1, 6, 3, glass);
        hLine(p, lEye + 4, rEye - 2, eyeY - 1, rampColour(RampSteel, 8));
        putPixel(p, lEye - 1, eyeY - 1, rampColour(RampSteel, 12));
        putPixel(p, rEye, eyeY - 1, rampColour(RampSteel, 10));
        hLine(p, cx - L.rx, lEye - 3, eyeY - 1, rampColour(RampSteel, 5));
        hLine(p, rEye + 5, cx + L.rx, eyeY - 1, rampColour(RampSteel, 4));
    } else {
        // eyes: white, iris with its pupil, the lid line above
        for (int side = 0; side < 2; ++side) {
            int ex = side == 0 ? lEye : rEye;
            int lid = L.female ? rampColour(RampHair, 0) : rampColour(RampSkin, int(L.skin) - 6);
            putPixel(p, ex - 1, eyeY, rampColour(RampCard, 13));
            putPixel(p, ex, eyeY, L.eyeColour);
            putPixel(p, ex + 1, eyeY, rampColour(RampHair, 0));
            putPixel(p, ex + 2, eyeY, rampColour(RampCard, 11));
            putPixel(p, ex + 1, eyeY - 1, lid);
            putPixel(p, ex, eyeY - 1, lid);
            if (!tough) putPixel(p, ex - 1, eyeY - 1, lid);
            putPixel(p, ex + 2, eyeY - 1, lid);
            if (L.female) {
                putPixel(p, side == 0 ? ex - 2 : ex + 3, eyeY - 1, lid);  // lashes
                putPixel(p, ex - 1, eyeY - 1, lid);
            }
            // lower lid
            putPixel(p, ex, eyeY + 1, rampColour(RampSkin, int(L.skin) - 2));
            putPixel(p, ex + 1, eyeY + 1, rampColour(RampSkin, int(L.skin) - 2));
        }
    }
    // nose: a shadow down its right side, nostrils, light on the tip
    int shadow = rampColour(RampSkin, int(L.skin) - 4);
    vLine(p, cx + 1, eyeY + 1, cy + 4, rampColour(RampSkin, int(L.skin) - 2));
    putPixel(p, cx - 1, cy + 5, shadow);
    putPixel(p, cx + 2, cy + 5, shadow);
    putPixel(p, cx, cy + 5, rampColour(RampSkin, int(L.skin) - 2));
    putPixel(p, cx + 1, cy + 5, rampColour(RampSkin, int(L.skin) - 1));
    putPixel(p, cx, cy + 4, rampColour(RampSkin, int(L.skin) + 2));
    // cheeks
    // mouth
    int my = cy + 8;
    int lip = L.female ? ColLipstick : rampColour(RampSkin, int(L.skin) - 5);
    int lipLow = L.female ? rampColour(RampRed, 9) : rampColour(RampSkin, int(L.skin) - 2);
    int w0 = cx - 2, w1 = cx + 2;
    hLine(p, w0, w1, my, lip);
    if (L.female) hLine(p, w0 + 1, w1 - 1, my + 1, lipLow);
    else hLine(p, w0 + 1, w1 - 1, my + 1, lipLow);
    switch (L.mouth) {
    case MouthSmile:
        putPixel(p, w0 - 1, my - 1, lip);
        putPixel(p, w1 + 1, my - 1, lip);
        if (!L.female) hLine(p, w0, w1, my, rampColour(RampSkin, int(L.skin) - 6));
        break;
    case MouthSmirk:
        putPixel(p, w1 + 1, my - 1, lip);
        break;
    case MouthTough:
        putPixel(p, w0 - 1, my + 1, rampColour(RampSkin, int(L.skin) - 4));
        putPixel(p, w1 + 1, my + 1, rampColour(RampSkin, int(L.skin) - 4));
        break;
    default:
        break;
    }
    if (L.female) putPixel(p, cx - 1, my + 1, rampColour(RampRed, 12));  // light on the lip
    // chin
    putPixel(p, cx, g.chinY - 1, rampColour(RampSkin, int(L.skin) - 2));
    if (L.extras & ExtraFreckles)
        for (int i = 0; i < 8; ++i) {
            int fx = cx - 6 + (hashNoise(i, 1, 17) % 13), fy = cy + 1 + (hashNoise(i, 2, 17) % 3);
            if (std::abs(fx - cx) > 1) putPixel(p, fx, fy, rampColour(RampSkin, int(L.skin) - 4));
        }
    if (L.extras & ExtraWrinkles) {
        // lines beside the nose and across the brow
        putPixel(p, cx - 3, cy + 6, shadow);
        putPixel(p, cx - 4, cy + 7, shadow);
        putPixel(p, cx + 4, cy + 6, shadow);
        putPixel(p, cx + 5, cy + 7, shadow);
        hLine(p, cx - 3, cx + 2, eyeY - 6, rampColour(RampSkin, int(L.skin) - 3));
    }
    if (L.extras & ExtraScar) {
        drawLine(p, cx + 5, cy - 3, cx + 8, cy + 4, rampColour(RampRed, 8));
        putPixel(p, cx + 6, cy, rampColour(RampSkin, int(L.skin) + 2));
    }
    // beards
    auto beardPixel = [&](int x, int y, double d) {
        int ramp = L.hairRamp;
        double level = (ramp == RampHair ? std::min(L.hairLevel, 8.0) : L.hairLevel - 1) + d - (x > cx ? 1.5 : 0);
        putPixel(p, x, y, ditherRamp(ramp, level, x, y));
    };
    switch (L.beard) {
    case BeardStubble:
        for (int y = cy + 4; y <= g.chinY; ++y)
            for (int x = cx - L.rx; x <= cx + L.rx; ++x)
                if (onFace(L, g, x, y) && hashNoise(x, y, 23) < 90 && !(y >= my - 1 && y <= my + 1 && std::abs(x - cx) <= 2) &&
                    (y >= my - 2 || std::abs(x - cx) >= L.rx - 3))
                    putPixel(p, x, y, rampColour(RampSkin, int(L.skin) - 3 - (x > cx ? 1 : 0)));
        break;
    case BeardMoustache:
        for (int x = cx - 4; x <= cx + 4; ++x) {
            beardPixel(x, my - 1, 0.5);
            if (std::abs(x - cx) <= 3) beardPixel(x, my - 2, 1);
        }
        beardPixel(cx - 4, my, 0);
        beardPixel(cx + 4, my, -0.5);
        beardPixel(cx - 5, my + 1, 0);
        beardPixel(cx + 5, my + 1, -0.5);
        break;
    case BeardGoatee:
        for (int x = cx - 3; x <= cx + 3; ++x) beardPixel(x, my - 1, 0.5);
        for (int y = my + 2; y <= g.chinY + 1; ++y) {
            int hw = y >= g.chinY ? 1 : 2;
            for (int x = cx - hw; x <= cx + hw; ++x) beardPixel(x, y, 0);
        }
        break;
    case BeardFull:
        for (int y = cy + 3; y <= g.chinY + 1; ++y)
            for (int x = cx - L.rx; x <= cx + L.rx; ++x)
                if (onFace(L, g, x, y - 1) && !(y >= my && y <= my + 1 && std::abs(x - cx) <= 2)) beardPixel(x, y, 0);
        break;
    default:
        break;
    }
    if (L.extras & ExtraHoops) {
        drawEllipse(p, cx - L.rx - 1, cy + 7, 2, 3, rampColour(RampGold, 12));
        drawEllipse(p, cx + L.rx + 1, cy + 7, 2, 3, rampColour(RampGold, 9));
    }
    if (L.extras & (ExtraPearls | ExtraStuds)) {
        putPixel(p, cx - L.rx - 1, cy + 4, rampColour(L.extras & ExtraPearls ? RampCard : RampSteel, 15));
        putPixel(p, cx + L.rx + 1, cy + 4, rampColour(L.extras & ExtraPearls ? RampCard : RampSteel, 12));
    }
    if (L.extras & ExtraDiamonds) {
        vLine(p, cx - L.rx - 1, cy + 4, cy + 6, ColWhite);
        vLine(p, cx + L.rx + 1, cy + 4, cy + 6, rampColour(RampSteel, 12));
    }
    if (L.extras & ExtraCigar) {
        // a fat cigar from the corner of the mouth, with its glow and a curl of smoke
        drawLine(p, cx + 2, my, cx + 9, my + 2, rampColour(RampWood, 6));
        drawLine(p, cx + 2, my + 1, cx + 9, my + 3, rampColour(RampWood, 4));
        putPixel(p, cx + 5, my + 1, rampColour(RampGold, 11));  // the band
        putPixel(p, cx + 10, my + 2, rampColour(RampCopper, 14));
        putPixel(p, cx + 10, my + 3, rampColour(RampCopper, 11));
        putPixel(p, cx + 11, my, rampColour(RampSteel, 9));
        putPixel(p, cx + 12, my - 2, rampColour(RampSteel, 8));
        putPixel(p, cx + 11, my - 4, rampColour(RampSteel, 7));
        putPixel(p, cx + 12, my - 6, rampColour(RampSteel, 6));
    }
}

void drawHats(Canvas& p, const Look& L, const Geometry& g) {
    int cx = g.cx;
    if (L.extras & ExtraFlatCap) {
        // a tweed cap with its peak
        for (int y = g.top - 3; y <= g.top + 6; ++y)
            for (int x = cx - L.rx - 2; x <= cx + L.rx + 2; ++x) {
                double ex = double(x - cx) / (L.rx + 2.5), ey = double(y - (g.top + 6)) / 9.5;
                if (ex * ex + ey * ey > 1.0 || y > g.top + 6) continue;
                double level = 8.5 - ex * 2 - (y - g.top) * 0.15 + (((x + y) & 3) == 0 ? 1.5 : 0);
                putPixel(p, x, y, ditherRamp(RampWood, level, x, y));
            }
        for (int x = cx - L.rx - 1; x <= cx + L.rx + 1; ++x) {
            putPixel(p, x, g.top + 7, rampColour(RampWood, 4));
            putPixel(p, x, g.top + 8, rampColour(RampWood, 3));
        }
        hLine(p, cx - L.rx + 1, cx + L.rx - 1, g.top + 6, rampColour(RampWood, 7));
    }
    if (L.extras & ExtraCowboyHat) {
        // a wide brim and a dented crown with a band
        int brimY = g.top + 5;
        for (int y = brimY - 3; y <= brimY + 3; ++y)
            for (int x = cx - 22; x <= cx + 22; ++x) {
                double ex = double(x - cx) / 22.5, ey = double(y - brimY) / 3.5;
                if (ex * ex + ey * ey > 1.0) continue;
                double curl = std::fabs(ex) > 0.8 ? -1.0 : 0;
                putPixel(p, x, y + (std::fabs(ex) > 0.82 ? -1 : 0), ditherRamp(RampWood, 9 - ex * 2.5 + (y < brimY ? 1.5 : -1.5) + curl, x, y));
            }
        for (int y = g.top - 9; y <= brimY - 1; ++y)
            for (int x = cx - 10; x <= cx + 10; ++x) {
                int hw = 10 - (y < g.top - 6 ? (g.top - 6 - y) : 0);
                if (std::abs(x - cx) > hw) continue;
                if (y == g.top - 9 && std::abs(x - cx) < 3) continue;  // the dent
                double level = 10 - (x - cx) * 0.25 - (y - g.top) * 0.05;
                putPixel(p, x, y, ditherRamp(RampWood, level, x, y));
            }
        hLine(p, cx - 10, cx + 10, brimY - 2, rampColour(RampRed, 5));
        hLine(p, cx - 10, cx + 10, brimY - 1, rampColour(RampRed, 4));
        putPixel(p, cx - 6, brimY - 2, rampColour(RampGold, 12));
    }
}

// Below the shoulders of a tall figure: bare arms, the top to the waist, a skirt, the legs.
void drawLowerBody(Canvas& p, const Look& L, const Geometry& g) {
    int cx = g.cx;
    for (int y = 53; y < p.h; ++y) {
        double waist = clamp01((y - 53) / 20.0);
        int torso = int(std::lround(13 - 3 * waist + (y > 75 ? std::min(5.0, (y - 75) * 0.35) : 0)));
        int armOut = int(std::lround(19 - (y - 53) * 0.08));
        for (int x = 0; x < p.w; ++x) {
            int dx = std::abs(x - cx);
            double t = double(x - (cx - 20)) / 40.0;
            if (y < 75 && dx <= torso) {
                putPixel(p, x, y, ditherRamp(L.clothRamp, L.clothLevel + 2 - t * 4 - (dx == torso ? 2 : 0), x, y));
            } else if (y >= 75 && y < 112 && dx <= torso) {
                // the skirt, with a fold down the middle
                double level = 7.5 - t * 4 - (dx == torso ? 2 : 0) - (dx == 2 ? 1.5 : 0);
                putPixel(p, x, y, ditherRamp(RampBlue, level, x, y));
            } else if (y >= 112 && dx >= 2 && dx <= 7) {
                double level = L.skin - 1.5 - t * 3 - ((dx == 2 || dx == 7) ? 1.5 : 0);
                putPixel(p, x, y, ditherRamp(RampSkin, level, x, y));
            } else if (y < 92 && dx > torso && dx <= armOut && dx >= torso + 1) {
                // the arms, hands at their ends
                double level = L.skin - 0.5 - t * 3 - ((dx == armOut || dx == torso + 1) ? 1.5 : 0) - (y > 86 ? 1 : 0);
                putPixel(p, x, y, ditherRamp(RampSkin, level, x, y));
            }
        }
    }
    // a belt at the waist
    for (int x = cx - 10; x <= cx + 10; ++x) putPixel(p, x, 75, rampColour(RampWood, x == cx ? 12 : 4));
}

// One figure (head, shoulders and hair) on its background into p, which is 50 wide.
void drawFigure(Canvas& p, const Look& L, bool background) {
    Geometry g;
    g.cx = 25;
    g.cy = 22;
    g.top = g.cy - L.ry;
    g.chinY = g.cy + L.ry;
    if (background) drawBackground(p, L, p.h);
    drawHairBack(p, L, g);
    drawBody(p, L, g, p.h);
    if (p.h > 60) drawLowerBody(p, L, g);
    if (L.hair == HairLong || L.hair == HairWavy) {
        // the long hair falls in front of the shoulders
        Canvas over = makeCanvas(p.w, p.h, 0);
        drawHairBack(over, L, g);
        for (int y = 36; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                if (getPixel(over, x, y) > 0 && std::abs(x - g.cx) >= L.rx - 1) putPixel(p, x, y, getPixel(over, x, y));
    }
    drawFace(p, L, g);
    drawHairFront(p, L, g);
    drawHats(p, L, g);
}

void frame(Canvas& p) {
    frameRect(p, 0, 0, p.w, p.h, rampColour(RampGold, 6));
    hLine(p, 1, p.w - 2, 1, rampColour(RampSteel, 2));
}

void drawPortraitSheet(Canvas& c) {
    // a calm dark ground for the parts of the sheet no portrait covers
    fillShaded(c, 0, 0, 320, 200, RampBlue, [](int x, int y) {
        return 1.2 + smoothNoise(x, y, 24, 3) * 0.8;
    });
    for (int ch = 0; ch < 13; ++ch) drawPortrait(c, ch, SheetX[ch], SheetY[ch]);
    Canvas p = makeCanvas(PortraitW, PortraitH, ColNight);
    drawFigure(p, EllieLook, true);
    frame(p);
    replaceColour(p, 0, 0, p.w, p.h, 0, ColNight);
    blit(p, 0, 0, PortraitW, PortraitH, c, EllieSheetX, EllieSheetY);
}

}  // namespace

void drawPortrait(Canvas& c, int character, int x, int y) {
    if (character < 0 || character > 12) return;
    Canvas p = makeCanvas(PortraitW, PortraitH, ColNight);
    drawFigure(p, Looks[character], true);
    frame(p);
    // never colour 0 inside: the game pastes portraits opaquely
    replaceColour(p, 0, 0, p.w, p.h, 0, ColNight);
    blit(p, 0, 0, PortraitW, PortraitH, c, x, y);
}

void drawEllie(Canvas& c, int x, int y, int w, int h) {
    // Ellie is drawn 50 pixels wide, as tall as the box asks, and resampled into it; each target
    // pixel takes the palette colour nearest to the mean of what it covers, and stays clear
    // where the figure covers less than half of it.
    if (w < 1 || h < 1) return;
    double s = double(w) / PortraitW;
    int figH = std::max(PortraitH, int(std::ceil(h / s)));
    Canvas p = makeCanvas(PortraitW, figH, 0);
    drawFigure(p, EllieLook, false);
    const uint8_t* pal = gamePalette6();
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx) {
            int r = 0, gsum = 0, b = 0, opaque = 0, total = 0, last = 0;
            for (int sy = 0; sy < 3; ++sy)
                for (int sx = 0; sx < 3; ++sx) {
                    int px = int((tx + (sx + 0.5) / 3.0) / s), py = int((ty + (sy + 0.5) / 3.0) / s);
                    int v = getPixel(p, px, py);
                    ++total;
                    if (v <= 0) continue;
                    ++opaque;
                    last = v;
                    r += pal[v * 3];
                    gsum += pal[v * 3 + 1];
                    b += pal[v * 3 + 2];
                }
            if (opaque * 2 < total) continue;
            int colour = s >= 1.0 ? last : nearestColour(r / opaque, gsum / opaque, b / opaque, 1, 255);
            putPixel(c, x + tx, y + ty, colour);
        }
}

ART_PICTURE("POK7.RPK", drawPortraitSheet);
