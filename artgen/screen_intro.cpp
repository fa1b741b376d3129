// The intro's logo pictures and the four title pictures, each set in a palette of its own.
//
// The intro (LGO0, LGO2) and the title (PT0..PT3) are shown before the game palette is loaded,
// so they carry palettes of their own: the first 56 colours are the standard VGA ones, 0 stays
// black and 255 white, and 56..247 are the ramps below, 16 levels each, dark to light.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "artgen/art.h"
#include "artgen/screen_common.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The two palettes

struct Rgb {
    double r, g, b;
};

// Ramps of the intro palette (the logo and its starry background).
enum IntroRamp : int { ISky = 0, IChrome, IGold, IFire, ICyan, IStone, IMagenta, IPlanet };
// Ramps of the title palette (street, bar door, table, lettering).
enum TitleRamp : int {
    TSky = 0, TBrick, TStone, TLamp, TNeonPink, TNeonBlue, TFelt, TWood, TGold, TCard, TRed, TChrome
};

// 16 levels: lo at 0, mid at 8, hi at 15.
void setRamp(uint8_t* pal, int ramp, Rgb lo, Rgb mid, Rgb hi) {
    for (int i = 0; i < 16; ++i) {
        Rgb a = i < 8 ? lo : mid, b = i < 8 ? mid : hi;
        double u = i < 8 ? i / 8.0 : (i - 8) / 7.0;
        uint8_t* p = pal + (RampBase + ramp * 16 + i) * 3;
        p[0] = uint8_t(a.r + (b.r - a.r) * u + 0.5);
        p[1] = uint8_t(a.g + (b.g - a.g) * u + 0.5);
        p[2] = uint8_t(a.b + (b.b - a.b) * u + 0.5);
    }
}

// The standard colours of the game palette below 56, its extras above the ramps, 255 white.
void basePalette(uint8_t* pal) {
    std::memcpy(pal, gamePalette6(), 768);
    pal[0] = pal[1] = pal[2] = 0;
    pal[765] = pal[766] = pal[767] = 63;
    // The wheel's first two blues as VGA has them: the game lightens them for its prints only.
    const uint8_t blues[6] = {0, 0, 63, 16, 0, 63};
    std::memcpy(pal + 32 * 3, blues, sizeof blues);
}

const uint8_t* introPalette6() {
    static uint8_t pal[768];
    static bool built = false;
    if (built) return pal;
    basePalette(pal);
    setRamp(pal, ISky, {0, 0, 3}, {5, 3, 18}, {18, 10, 36});
    setRamp(pal, IChrome, {3, 5, 12}, {26, 32, 46}, {63, 63, 63});
    setRamp(pal, IGold, {12, 5, 0}, {50, 34, 6}, {63, 63, 44});
    setRamp(pal, IFire, {14, 0, 2}, {63, 22, 0}, {63, 63, 44});
    setRamp(pal, ICyan, {0, 5, 14}, {6, 34, 54}, {50, 63, 63});
    setRamp(pal, IStone, {2, 2, 4}, {20, 20, 26}, {50, 50, 58});
    setRamp(pal, IMagenta, {8, 0, 12}, {40, 8, 44}, {63, 44, 63});
    setRamp(pal, IPlanet, {0, 1, 6}, {4, 14, 34}, {30, 48, 63});
    built = true;
    return pal;
}

const uint8_t* titlePalette6() {
    static uint8_t pal[768];
    static bool built = false;
    if (built) return pal;
    basePalette(pal);
    setRamp(pal, TSky, {0, 0, 3}, {4, 4, 15}, {16, 14, 32});
    setRamp(pal, TBrick, {5, 2, 2}, {30, 12, 8}, {54, 32, 24});
    setRamp(pal, TStone, {2, 2, 4}, {16, 16, 22}, {44, 44, 52});
    setRamp(pal, TLamp, {20, 8, 0}, {56, 40, 10}, {63, 63, 48});
    setRamp(pal, TNeonPink, {14, 0, 8}, {58, 8, 38}, {63, 52, 63});
    setRamp(pal, TNeonBlue, {0, 3, 16}, {8, 34, 63}, {50, 63, 63});
    setRamp(pal, TFelt, {0, 5, 2}, {5, 30, 12}, {30, 58, 32});
    setRamp(pal, TWood, {7, 3, 1}, {34, 17, 7}, {58, 42, 26});
    setRamp(pal, TGold, {12, 5, 0}, {54, 40, 8}, {63, 63, 46});
    setRamp(pal, TCard, {16, 16, 20}, {46, 46, 48}, {63, 63, 60});
    setRamp(pal, TRed, {12, 0, 0}, {50, 4, 6}, {63, 42, 38});
    setRamp(pal, TChrome, {3, 5, 12}, {28, 32, 44}, {63, 63, 63});
    built = true;
    return pal;
}

int nearestIn(const uint8_t* pal, int r, int g, int b) {
    int best = 1, bestD = 1 << 30;
    for (int j = 1; j < 256; ++j) {
        int dr = r - pal[j * 3], dg = g - pal[j * 3 + 1], db = b - pal[j * 3 + 2];
        int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestD) {
            bestD = d;
            best = j;
        }
    }
    return best;
}

// A drawing made in the game palette (the shared cards) moved into one of ours; 0 stays 0.
void intoPalette(Canvas& c, const uint8_t* own) {
    const uint8_t* game = gamePalette6();
    int map[256];
    map[0] = 0;
    for (int i = 1; i < 256; ++i) map[i] = nearestIn(own, game[i * 3], game[i * 3 + 1], game[i * 3 + 2]);
    for (uint8_t& v : c.px) v = uint8_t(map[v]);
}

// ---------------------------------------------------------------------------------------------
// Drawing helpers

double clamp01(double t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

// A soft glow of a ramp around a point, dithered into what is there.
void glow(Canvas& c, double cx, double cy, double radius, int ramp, double top, double strength = 1.0) {
    int x0 = int(cx - radius) - 1, x1 = int(cx + radius) + 1;
    int y0 = int(cy - radius) - 1, y1 = int(cy + radius) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / radius;
            if (d >= 1) continue;
            double t = 1 - d;
            int old = getPixel(c, x, y);
            if (old < 0) continue;
            int lit = ditherRamp(ramp, top * t, x, y);
            putPixel(c, x, y, ditherPick(old, lit, clamp01(t * 1.6 * strength), x, y));
        }
}

// Text as a mask (1 where a letter is) on a canvas of the picture's size.
Canvas textMask(int font, const char* text, int cx, int y, int scale) {
    Canvas m = makeCanvas(320, 200, 0);
    screenText(m, font, text, cx - screenTextWidth(font, text, scale) / 2, y, 1, -1, scale);
    return m;
}

// Letters from a mask: a drop shadow, an outline, then the fill, whose level comes from the
// row inside the letters (t 0 at the top, 1 at the bottom) and the pixel.
void paintLetters(Canvas& c, const Canvas& m, int top, int rows, int ramp,
                  const std::function<double(double, int, int)>& level, int outline, int shadow) {
    auto on = [&](int x, int y) { return getPixel(m, x, y) == 1; };
    if (shadow >= 0)
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x)
                if (on(x, y)) fillRect(c, x + 2, y + 2, 2, 2, shadow);
    if (outline >= 0)
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x)
                if (on(x, y)) fillRect(c, x - 1, y - 1, 3, 3, outline);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            if (!on(x, y)) continue;
            double t = clamp01(double(y - top) / double(rows > 1 ? rows - 1 : 1));
            double l = level(t, x, y);
            if (!on(x - 1, y) || !on(x, y - 1)) l += 2.5;   // lit upper left edge
            if (!on(x + 1, y) || !on(x, y + 1)) l -= 1.5;   // shaded lower right edge
            putPixel(c, x, y, ditherRamp(ramp, l, x, y));
        }
}

// Chrome: bright sky reflection above, a dark horizon line, the lighter ground below.
double chromeLevel(double t, int, int) {
    if (t < 0.48) return 15.0 - t * 18.0;
    if (t < 0.56) return 3.0;
    return 6.0 + (t - 0.56) * 14.0;
}

// Glowing tubes: a halo of the ramp round the mask, then the tube itself, white-hot inside.
void neonText(Canvas& c, const Canvas& m, int ramp, int halo) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (getPixel(m, x, y) == 1) continue;
            int best = 99;
            for (int dy = -halo; dy <= halo; ++dy)
                for (int dx = -halo; dx <= halo; ++dx)
                    if (getPixel(m, x + dx, y + dy) == 1) {
                        int d = dx * dx + dy * dy;
                        if (d < best) best = d;
                    }
            if (best == 99) continue;
            double d = std::sqrt(double(best)) / (halo + 1);
            if (d >= 1) continue;
            double t = 1 - d;
            int old = getPixel(c, x, y);
            putPixel(c, x, y, ditherPick(old, ditherRamp(ramp, 3 + 6 * t, x, y), clamp01(t * 1.3), x, y));
        }
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (getPixel(m, x, y) != 1) continue;
            bool inner = getPixel(m, x - 1, y) == 1 && getPixel(m, x + 1, y) == 1 &&
                         getPixel(m, x, y - 1) == 1 && getPixel(m, x, y + 1) == 1;
            putPixel(c, x, y, rampColour(ramp, inner ? 15 : 12));
        }
}

// Stars: sparse points, a few brighter with a cross of light.
void stars(Canvas& c, int x0, int y0, int x1, int y1, int ramp, int seed, int density) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int n = hashNoise(x, y, seed);
            if (n >= density) continue;
            int bright = hashNoise(x, y, seed + 1);
            if (bright > 246) {
                putPixel(c, x, y, 255);
                putPixel(c, x - 1, y, rampColour(ramp, 11));
                putPixel(c, x + 1, y, rampColour(ramp, 11));
                putPixel(c, x, y - 1, rampColour(ramp, 11));
                putPixel(c, x, y + 1, rampColour(ramp, 11));
            } else {
                putPixel(c, x, y, rampColour(ramp, 7 + bright % 8));
            }
        }
}

// A card of the shared deck, moved into the title palette.
Canvas titleCard(int code) {
    Canvas card = cardPicture(code);
    intoPalette(card, titlePalette6());
    return card;
}

// ---------------------------------------------------------------------------------------------
// The intro: the company logo band, the caption, the starry background

constexpr int BandX = 0;
constexpr int CometX = 58, CometY = 19;

// The logo band on colour 0, 320 x 40: a comet streaking in from the left and the chrome name.
void drawLogoBand(Canvas& c) {
    // The tail: a widening stream of fire and dust behind the head, brightest along its core.
    for (int x = 0; x < CometX; ++x) {
        double dist = CometX - x;
        double cy = CometY + dist * 0.10;
        double hw = 2.0 + dist * 0.17;
        double fade = 1.0 - dist / (CometX + 8.0);
        for (int y = int(cy - hw) - 1; y <= int(cy + hw) + 1; ++y) {
            double off = std::fabs(y - cy) / hw;
            if (off >= 1) continue;
            double core = (1 - off) * fade;
            if (hashNoise(x, y, 71) > 255 * (0.35 + 0.65 * core)) continue;
            putPixel(c, x, y, ditherRamp(IFire, 2 + 13 * core * core, x, y));
        }
    }
    // sparks falling off the tail
    for (int i = 0; i < 26; ++i) {
        int x = hashNoise(i, 3, 9) % CometX;
        int y = CometY + (CometX - x) / 10 + (hashNoise(i, 5, 9) % 15) - 7;
        putPixel(c, x, y, rampColour(IFire, 8 + hashNoise(i, 7, 9) % 8));
    }
    // The head: a white-hot ball in a yellow corona.
    for (int y = CometY - 10; y <= CometY + 10; ++y)
        for (int x = CometX - 10; x <= CometX + 10; ++x) {
            double d = std::sqrt(double((x - CometX) * (x - CometX) + (y - CometY) * (y - CometY)));
            if (d > 10) continue;
            if (d > 7 && bayer4(x, y) > (10 - d) * 5) continue;
            putPixel(c, x, y, d < 3 ? 255 : ditherRamp(IFire, 16 - d * 1.05, x, y));
        }
    // The name in chrome, with a gold underline and a small line of type below it.
    const char* name = "KOMET SOFT";
    const int scale = 3, top = 5, rows = 7 * scale;
    const int cx = 200;
    Canvas m = textMask(ScreenBold, name, cx, top, scale);
    paintLetters(c, m, top, rows, IChrome, chromeLevel, rampColour(IChrome, 0), -1);
    int w = screenTextWidth(ScreenBold, name, scale);
    int x0 = cx - w / 2, x1 = cx + w / 2;
    for (int x = x0; x <= x1; ++x) {
        double t = 1.0 - std::fabs(x - cx) / (w / 2.0);
        putPixel(c, x, top + rows + 3, ditherRamp(IGold, 6 + 9 * t, x, 0));
        putPixel(c, x, top + rows + 4, ditherRamp(IGold, 3 + 7 * t, x, 1));
    }
    // a glint on the first letter
    int gx = x0 + 2, gy = top + 2;
    for (int k = -3; k <= 3; ++k) {
        putPixel(c, gx + k, gy, k == 0 ? 255 : rampColour(IChrome, 14 - std::abs(k)));
        putPixel(c, gx, gy + k, k == 0 ? 255 : rampColour(IChrome, 14 - std::abs(k)));
    }
    (void)BandX;
}

// The caption piece, 100 x 16 at (0, 155): gold capitals between two small stars.
void drawCaption(Canvas& c) {
    const char* text = "PRÄSENTIERT";
    const int top = 159, rows = 7;
    Canvas m = textMask(ScreenBold, text, 50, top, 1);
    paintLetters(c, m, top, rows, IGold, [](double t, int, int) { return 14.0 - t * 7.0; },
                 rampColour(IGold, 0), -1);
    for (int side = 0; side < 2; ++side) {
        int sx = side == 0 ? 4 : 95, sy = 162;
        for (int k = -3; k <= 3; ++k) {
            putPixel(c, sx + k, sy, rampColour(ICyan, 14 - 2 * std::abs(k)));
            putPixel(c, sx, sy + k, rampColour(ICyan, 14 - 2 * std::abs(k)));
        }
        putPixel(c, sx, sy, 255);
    }
}

bool writeLgo0(const std::string& path, int) {
    Canvas c = makeCanvas(320, 200, 0);
    drawLogoBand(c);
    drawCaption(c);
    return writeRpk(path, c, introPalette6());
}

// The intro's second part: the night sky over a planet's rim, the logo where it stopped.
bool writeLgo2(const std::string& path, int) {
    Canvas c = makeCanvas(320, 200, 0);
    // sky: deep at the top, a violet haze towards the horizon
    fillShaded(c, 0, 0, 320, 200, ISky, [](int x, int y) {
        return 0.4 + 7.5 * (y / 199.0) * (y / 199.0) + 1.2 * smoothNoise(x, y, 24, 3);
    });
    stars(c, 0, 0, 319, 150, IChrome, 17, 6);
    // no stars where the caption stops, so that it reads cleanly
    fillShaded(c, 128, 126, 114, 26, ISky, [](int x, int y) {
        return 0.4 + 7.5 * (y / 199.0) * (y / 199.0) + 1.2 * smoothNoise(x, y, 24, 3);
    });
    // a faint band of the galaxy across the sky
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 320; ++x) {
            double d = std::fabs(y - (20 + x * 0.32)) / 26.0;
            if (d >= 1) continue;
            double t = (1 - d) * smoothNoise(x, y, 10, 8);
            if (t > 0.35) putPixel(c, x, y, ditherPick(getPixel(c, x, y), ditherRamp(IMagenta, 2 + 4 * t, x, y), t, x, y));
        }
    // the planet: a dark globe whose rim catches the light of a sun behind it
    const double pcx = 160, pcy = 610, pr = 450;
    for (int y = 150; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            double d = std::sqrt((x - pcx) * (x - pcx) + (y - pcy) * (y - pcy));
            if (d > pr + 10) continue;
            if (d > pr) {
                double t = 1 - (d - pr) / 10.0;
                putPixel(c, x, y, ditherPick(getPixel(c, x, y), ditherRamp(ICyan, 4 + 8 * t, x, y), t, x, y));
                continue;
            }
            double depth = pr - d;
            double lit = 13.0 - depth * 0.7 - std::fabs(x - 160) * 0.02;
            double cloud = smoothNoise(x * 2, y * 5, 16, 21);
            putPixel(c, x, y, ditherRamp(IPlanet, lit + 3.5 * cloud - 1.5, x, y));
        }
    for (int x = 0; x < 320; ++x) {
        double d0 = pcy - std::sqrt(pr * pr - (x - pcx) * (x - pcx));
        int y = int(d0 + 0.5);
        double t = 1.0 - std::fabs(x - 160) / 200.0;
        putPixel(c, x, y, t > 0.5 ? 255 : rampColour(ICyan, 10 + int(8 * t)));
    }
    // the sun's glare just behind the rim
    glow(c, 160, 164, 34, ICyan, 10, 0.6);
    glow(c, 160, 163, 14, IChrome, 15, 1.0);
    // the logo band where the first slide left it
    Canvas band = makeCanvas(320, 40, 0);
    drawLogoBand(band);
    blitTransparent(band, 0, 0, 320, 40, c, 0, 65);
    return writeRpk(path, c, introPalette6());
}

// ---------------------------------------------------------------------------------------------
// The title pictures

// Windows of a building: rows and columns of small panes, some lit.
void windows(Canvas& c, int x0, int y0, int x1, int y1, int seed) {
    for (int y = y0 + 4; y + 4 < y1; y += 8)
        for (int x = x0 + 3; x + 4 < x1; x += 7) {
            int n = hashNoise(x, y, seed);
            if (n < 110) {
                fillRect(c, x, y, 4, 5, rampColour(TSky, 1));
                continue;
            }
            for (int yy = y; yy < y + 5; ++yy)
                for (int xx = x; xx < x + 4; ++xx)
                    putPixel(c, xx, yy, ditherRamp(TLamp, n > 200 ? 12 - (yy - y) : 7 - (yy - y) * 0.8, xx, yy));
            if (n % 3 == 0) vLine(c, x + 1, y, y + 4, rampColour(TLamp, 4));  // window cross
        }
}

// A street lamp: pole from (x, y) down to the street at by, a lantern glowing at the top.
void streetLamp(Canvas& c, int x, int y, int by) {
    fillRect(c, x - 1, y, 3, by - y, rampColour(TStone, 1));
    vLine(c, x - 1, y, by, rampColour(TStone, 4));
    fillRect(c, x - 3, by - 4, 7, 4, rampColour(TStone, 2));
    hLine(c, x - 1, x + 8, y, rampColour(TStone, 3));
    glow(c, x + 8, y + 4, 24, TLamp, 8, 0.4);
    fillRect(c, x + 5, y + 1, 7, 2, rampColour(TStone, 2));
    fillRect(c, x + 6, y + 3, 5, 3, rampColour(TLamp, 15));
    putPixel(c, x + 8, y + 4, 255);
}

// A neon sign of glowing tubes, text centred on cx.
void neonSign(Canvas& c, const char* text, int cx, int y, int scale, int ramp, int halo) {
    Canvas m = textMask(ScreenMid, text, cx, y, scale);
    neonText(c, m, ramp, halo);
}

// PT0: a night street of the city, lit windows, lamps, wet asphalt, a bar sign far down.
void drawPt0(Canvas& c) {
    fillShaded(c, 0, 0, 320, 200, TSky, [](int, int y) { return 1.0 + 7.0 * y / 130.0; });
    stars(c, 0, 0, 319, 70, TChrome, 31, 4);
    // the moon, a crescent high up on the right
    for (int y = 10; y < 40; ++y)
        for (int x = 250; x < 290; ++x) {
            double a = std::hypot(x - 268.0, y - 24.0), b = std::hypot(x - 275.0, y - 20.0);
            if (a <= 11 && b > 10) putPixel(c, x, y, ditherRamp(TChrome, 15 - (a / 11.0) * 4 - (x - 257) * 0.05, x, y));
        }
    glow(c, 268, 24, 24, TSky, 12, 0.35);
    // the skyline: a far row, then the near houses with lit windows
    for (int x = 0; x < 320;) {
        int w = 14 + hashNoise(x, 1, 3) % 22;
        int top = 70 + hashNoise(x, 2, 3) % 34;
        fillRect(c, x, top, w, 140 - top, rampColour(TSky, 2));
        for (int wy = top + 4; wy < 134; wy += 6)
            for (int wx = x + 2; wx < x + w - 2; wx += 4)
                if (hashNoise(wx, wy, 4) > 225) putPixel(c, wx, wy, rampColour(TLamp, 6));
        x += w;
    }
    struct House {
        int x0, x1, top, brick;
    };
    const House houses[] = {{0, 58, 48, 1}, {58, 104, 64, 0}, {104, 150, 40, 1},
                            {214, 262, 58, 0}, {262, 320, 34, 1}};
    for (const House& h : houses) {
        fillShaded(c, h.x0, h.top, h.x1 - h.x0, 140 - h.top, h.brick ? TBrick : TStone, [&](int x, int y) {
            return 1.2 + 2.0 * smoothNoise(x, y, 8, h.x0) + (x == h.x0 ? 1.5 : 0) - (y - h.top) * 0.004;
        });
        hLine(c, h.x0, h.x1 - 1, h.top, rampColour(h.brick ? TBrick : TStone, 5));
        fillRect(c, h.x0 - 1, h.top - 2, h.x1 - h.x0 + 2, 2, rampColour(TStone, 2));
        windows(c, h.x0 + 2, h.top + 4, h.x1 - 2, 122, h.x0 + 7);
    }
    // the street running into the distance between the houses, a gap at 150..214
    // pavements and asphalt
    fillShaded(c, 0, 140, 320, 10, TStone, [](int x, int y) { return 5.0 - (y - 140) * 0.2 + ((x / 12 + y) % 5 == 0 ? -1.5 : 0); });
    hLine(c, 0, 319, 149, rampColour(TStone, 8));
    fillShaded(c, 0, 150, 320, 50, TStone, [](int x, int y) {
        return 1.2 + (y - 150) * 0.05 + 1.2 * smoothNoise(x, y * 3, 6, 9);
    });
    // centre line, in perspective towards the gap
    for (int y = 152; y < 200; y += 9) {
        int w = 2 + (y - 150) / 6;
        fillRect(c, 182 - w / 2 + (y - 150) / 8, y, w, 2 + (y - 150) / 20, rampColour(TStone, 9));
    }
    // far down the street: a little bar with its neon sign
    fillRect(c, 164, 108, 36, 32, rampColour(TBrick, 2));
    fillShaded(c, 176, 124, 12, 16, TLamp, [](int, int y) { return 11.0 - (y - 124) * 0.4; });
    vLine(c, 182, 126, 139, rampColour(TLamp, 4));
    neonSign(c, "BAR", 182, 112, 1, TNeonPink, 4);
    // the lamps and their reflections on the wet street
    streetLamp(c, 40, 84, 150);
    streetLamp(c, 240, 92, 150);
    for (int lx : {48, 248, 182})
        for (int y = 152; y < 200; ++y) {
            double t = 1.0 - (y - 152) / 48.0;
            int half = 2 + (y - 152) / 10;
            for (int x = lx - half; x <= lx + half; ++x)
                if (hashNoise(x, y, 61) < 200 * t && (y % 3 != 0))
                    putPixel(c, x, y, ditherRamp(lx == 182 ? TNeonPink : TLamp, 4 + 6 * t, x, y));
        }
    // a car at the kerb, only its shape and tail lights
    fillRoundRect(c, 70, 162, 74, 18, 4, rampColour(TSky, 1));
    fillRoundRect(c, 86, 150, 40, 14, 4, rampColour(TSky, 1));
    fillRect(c, 90, 153, 14, 8, rampColour(TSky, 4));
    fillRect(c, 108, 153, 14, 8, rampColour(TSky, 4));
    fillRect(c, 70, 168, 4, 4, rampColour(TRed, 13));
    glow(c, 72, 170, 7, TRed, 9, 0.7);
    fillCircle(c, 86, 180, 6, 0);
    fillCircle(c, 128, 180, 6, 0);
    fillCircle(c, 86, 180, 2, rampColour(TStone, 6));
    fillCircle(c, 128, 180, 2, rampColour(TStone, 6));
}

// Bricks over a rectangle, mortar between, a few worn.
void brickWall(Canvas& c, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int row = (y - y0) / 6, shift = (row % 2) * 8;
            bool mortar = (y - y0) % 6 == 5 || (x + shift) % 16 == 15;
            double l = mortar ? 2.0 : 5.0 + 3.0 * smoothNoise(x / 16, row, 2, 12) + (hashNoise(x, y, 13) % 3) * 0.4;
            putPixel(c, x, y, ditherRamp(mortar ? TStone : TBrick, mortar ? 3.5 : l, x, y));
        }
}

// PT1: the bar's door in a brick wall under its blue neon sign, warm light in the window.
void drawPt1(Canvas& c) {
    brickWall(c, 0, 0, 319, 169);
    // darkness towards the top and the edges: the light comes from the door and the sign
    for (int y = 0; y < 170; ++y)
        for (int x = 0; x < 320; ++x) {
            double d = std::hypot((x - 160) / 1.5, (y - 95) * 1.0) / 150.0;
            double dim = 1.0 - clamp01((d - 0.2) * 1.5);
            dim *= dim;
            int old = getPixel(c, x, y);
            for (int ramp : {int(TBrick), int(TStone)}) {
                int l = rampLevelOf(old, ramp);
                if (l >= 0) putPixel(c, x, y, ditherRamp(ramp, l * dim, x, y));
            }
        }
    // the pavement
    fillShaded(c, 0, 170, 320, 30, TStone, [](int x, int y) {
        return 4.0 + (y - 170) * 0.12 + ((x + (y - 170) * 3) % 24 == 0 ? -2 : 0) - std::fabs(x - 160) / 60.0;
    });
    // the door frame, the door with its panels, the lit window and the brass handle
    fillRect(c, 118, 62, 84, 110, rampColour(TStone, 6));
    fillRect(c, 120, 64, 80, 108, rampColour(TStone, 2));
    fillWood(c, 124, 68, 195, 171, 3.0, 8.0, 77, true);
    for (int px : {130, 163})
        for (int py : {112, 142}) {
            bevelFrame(c, px, py, px + 26, py + 24, TWood, false, 2);
        }
    // the window of the door: warm light, the shape of a lamp and a guest behind the glass
    fillRect(c, 130, 76, 60, 30, rampColour(TWood, 1));
    fillShaded(c, 132, 78, 56, 26, TLamp, [](int x, int y) { return 13.0 - std::hypot(x - 160.0, y - 84.0) * 0.22; });
    fillEllipse(c, 172, 102, 11, 8, rampColour(TLamp, 4));
    fillCircle(c, 172, 90, 5, rampColour(TLamp, 4));
    fillRect(c, 164, 84, 17, 2, rampColour(TLamp, 4));
    fillRect(c, 167, 80, 11, 4, rampColour(TLamp, 4));
    vLine(c, 160, 78, 103, rampColour(TWood, 2));
    hLine(c, 132, 187, 90, rampColour(TWood, 2));
    fillCircle(c, 190, 130, 3, rampColour(TGold, 12));
    putPixel(c, 189, 129, rampColour(TGold, 15));
    // light from the door window on the pavement
    for (int y = 172; y < 200; ++y)
        for (int x = 100; x < 220; ++x) {
            double t = 1.0 - std::fabs(x - 160) / (40.0 + (y - 172) * 1.8) - (y - 172) / 40.0;
            if (t > 0) putPixel(c, x, y, ditherPick(getPixel(c, x, y), ditherRamp(TLamp, 3 + 5 * t, x, y), t * 1.2, x, y));
        }
    // the step in front of the door
    fillRect(c, 112, 170, 96, 5, rampColour(TStone, 8));
    hLine(c, 112, 207, 170, rampColour(TStone, 11));
    // the neon sign above: the first bar of the career
    fillRect(c, 56, 12, 208, 40, rampColour(TSky, 0));
    frameRect(c, 56, 12, 208, 40, rampColour(TStone, 3));
    neonSign(c, "BLUE RIVER", 160, 16, 2, TNeonBlue, 5);
    neonSign(c, "BAR", 160, 38, 1, TNeonPink, 4);
    // the sign's blue light on the bricks just below it
    for (int y = 52; y < 62; ++y)
        for (int x = 60; x < 260; ++x) {
            int old = getPixel(c, x, y);
            if (rampLevelOf(old, TBrick) >= 4 && bayer4(x, y) < 12 - (y - 52))
                putPixel(c, x, y, rampColour(TNeonBlue, 3 + rampLevelOf(old, TBrick) / 3));
        }
    // a poster beside the door
    fillRect(c, 226, 88, 54, 64, rampColour(TCard, 12));
    frameRect(c, 226, 88, 54, 64, rampColour(TCard, 6));
    screenTextCentred(c, ScreenMid, "POKER", 253, 93, rampColour(TRed, 9));
    screenTextCentred(c, ScreenSmall, "HEUTE NACHT", 253, 103, rampColour(TStone, 2));
    // a big red heart on the poster
    fillCircle(c, 247, 120, 6, rampColour(TRed, 9));
    fillCircle(c, 259, 120, 6, rampColour(TRed, 9));
    const int tip[6] = {241, 122, 265, 122, 253, 137};
    fillPolygon(c, tip, 3, rampColour(TRed, 9));
    fillCircle(c, 246, 118, 2, rampColour(TRed, 13));
    screenTextCentred(c, ScreenSmall, "AB 21 UHR", 253, 142, rampColour(TStone, 2));
    // a wall lamp on the left, its glow on the bricks
    glow(c, 80, 100, 30, TLamp, 8, 0.6);
    fillRect(c, 76, 96, 9, 9, rampColour(TGold, 5));
    fillRect(c, 78, 98, 5, 5, rampColour(TLamp, 15));
}

// A small card seen on the table, face down: white rim, red lattice; edgeOnly draws only the
// rim (the deck's lower cards).
void smallBack(Canvas& c, int x, int y, bool edgeOnly) {
    fillRect(c, x + 2, y + 2, 22, 30, rampColour(TFelt, 1));
    fillRoundRect(c, x, y, 22, 30, 2, rampColour(TCard, 13));
    frameRoundRect(c, x, y, 22, 30, 2, rampColour(TCard, 5));
    if (edgeOnly) return;
    for (int yy = y + 3; yy < y + 27; ++yy)
        for (int xx = x + 3; xx < x + 19; ++xx)
            putPixel(c, xx, yy, (xx - x + yy - y) % 4 == 0 || (xx - x - (yy - y) + 40) % 4 == 0
                                    ? rampColour(TRed, 11) : rampColour(TRed, 6));
    hLine(c, x + 1, x + 20, y + 1, rampColour(TCard, 15));
}

// PT2: the table under its lamp, felt, cards, chips and a glass; the dark room behind.
void drawPt2(Canvas& c) {
    // the room: dark wood panelling with shelves of bottles catching a little light
    // (the lamp's cone lights the middle of the wall, the corners stay in the dark)
    auto cone = [](int x, int y) {
        double half = 40 + (y - 21) * 0.9;
        return y < 21 ? 0.0 : clamp01(1.0 - std::fabs(x - 160) / half) * clamp01((y - 10) / 40.0);
    };
    fillShaded(c, 0, 0, 320, 111, TWood, [&](int x, int y) {
        double grain = smoothNoise(x * 4, y / 2, 6, 41);
        double panel = (x % 40 == 0) ? -0.8 : 0.0;
        return 0.3 + 1.6 * grain + panel + 3.5 * cone(x, y);
    });
    for (int sy : {34, 70}) {
        for (int x = 0; x < 320; ++x) {
            double l = 2 + 5 * cone(x, sy);
            putPixel(c, x, sy, ditherRamp(TWood, l + 3, x, sy));
            putPixel(c, x, sy + 1, ditherRamp(TWood, l, x, sy + 1));
            putPixel(c, x, sy + 2, ditherRamp(TWood, l - 1.5, x, sy + 2));
        }
        for (int bx = 8; bx < 312; bx += 17 + hashNoise(bx, sy, 1) % 9) {
            int h = 14 + hashNoise(bx, sy, 2) % 10;
            int ramp = (bx / 17) % 3 == 0 ? TFelt : ((bx / 17) % 3 == 1 ? TLamp : TRed);
            double lit = cone(bx, sy - 10);
            fillRect(c, bx, sy - h, 7, h, rampColour(ramp, 1 + int(3 * lit)));
            fillRect(c, bx + 2, sy - h - 5, 3, 5, rampColour(ramp, 1 + int(3 * lit)));
            vLine(c, bx + 1, sy - h + 2, sy - 2, rampColour(ramp, 4 + int(6 * lit)));
            fillRect(c, bx + 1, sy - h + 7, 5, 4, rampColour(TCard, 3 + int(6 * lit)));
        }
    }
    // the lamp over the table and its cone of light
    vLine(c, 160, 0, 3, rampColour(TStone, 4));
    for (int y = 3; y <= 20; ++y) {
        int half = y < 8 ? 12 + y : 14 + (y - 3) * 46 / 17;
        for (int x = 160 - half; x <= 160 + half; ++x) {
            double u = double(x - 160) / half;  // -1 .. 1 across the shade
            double l = y < 8 ? 4 + 6 * (1 - std::fabs(u + 0.3)) : 3 + 8 * (1 - std::fabs(u + 0.35)) - (y - 8) * 0.15;
            putPixel(c, x, y, ditherRamp(y < 8 ? TGold : TFelt, l, x, y));
        }
    }
    hLine(c, 120, 200, 20, rampColour(TLamp, 15));
    for (int x = 136; x <= 184; x += 6) putPixel(c, x, 20, 255);
    // the table: a wide oval of felt in a padded wooden rim
    fillEllipse(c, 160, 158, 172, 62, rampColour(TWood, 2));
    fillShaded(c, 0, 96, 320, 104, TWood, [](int x, int y) {
        double d = std::hypot((x - 160) / 172.0, (y - 158) / 62.0);
        if (d > 1) return -1.0;
        return 4.0 + 6.0 * (1 - std::fabs(y - 104) / 16.0) * (d > 0.93 ? 1 : 0) + 3 * smoothNoise(x, y, 5, 3);
    });
    fillShaded(c, 0, 100, 320, 100, TFelt, [](int x, int y) {
        double d = std::hypot((x - 160) / 160.0, (y - 160) / 54.0);
        if (d > 1) return -1.0;
        double light = 1.0 - std::hypot((x - 160) / 150.0, (y - 150) / 60.0);
        return 3.0 + 9.0 * clamp01(light) + ((hashNoise(x, y, 7) & 7) == 0 ? 0.8 : 0);
    });
    // the printed line on the felt
    drawEllipse(c, 160, 162, 128, 36, rampColour(TGold, 7));
    // chips: stacks on the left, a few loose ones
    drawChipStack(c, 52, 168, 9, 6, TRed, 9);
    drawChipStack(c, 72, 174, 9, 4, TNeonBlue, 8);
    drawChipStack(c, 58, 186, 9, 8, TCard, 12);
    drawChipTop(c, 96, 186, 7, TGold, 10);
    // the glass of whisky on the right
    fillEllipse(c, 268, 178, 12, 4, rampColour(TFelt, 1));
    fillRect(c, 257, 156, 22, 22, rampColour(TChrome, 6));
    fillRect(c, 259, 164, 18, 13, rampColour(TLamp, 8));
    fillEllipse(c, 268, 164, 9, 2, rampColour(TLamp, 12));
    vLine(c, 259, 157, 176, rampColour(TChrome, 13));
    fillEllipse(c, 268, 156, 11, 3, rampColour(TChrome, 10));
    fillEllipse(c, 268, 156, 9, 2, rampColour(TChrome, 5));
    // the deck in the middle, three hands dealt face down round it
    for (int k = 4; k >= 0; --k) smallBack(c, 149 + k, 118 - k, k > 0);
    for (int i = 0; i < 5; ++i) {
        smallBack(c, 52 + i * 7, 124 + i * 2, false);     // the left seat
        smallBack(c, 240 - i * 7, 124 + i * 2, false);    // the right seat
        smallBack(c, 124 + i * 12, 160, false);           // the player's place
    }
}

// PT3: the title lettering and a hand of cards, on colour 0 so that the table shows through.
void drawPt3(Canvas& c) {
    clearCanvas(c, 0);
    // The title: the game's name in big gold letters with a chrome line beneath.
    const int scale = 4, top = 13, rows = 7 * scale;
    Canvas m = textMask(ScreenBold, "BAR POKER", 160, top, scale);
    paintLetters(c, m, top, rows, TGold, [](double t, int x, int) {
        return 15.0 - t * 9.0 + 0.6 * std::sin(x * 0.15);
    }, rampColour(TWood, 0), 0);
    // sparkles on the gold
    const int width = screenTextWidth(ScreenBold, "BAR POKER", scale), left = 160 - width / 2;
    const int sparkle[3][2] = {{left + 3, top + 2}, {left + width / 2 + 20, top + 3}, {left + width - 2, top + 26}};
    for (const auto& s : sparkle)
        for (int k = -4; k <= 4; ++k) {
            putPixel(c, s[0] + k, s[1], k == 0 ? 255 : rampColour(TGold, 15 - std::abs(k)));
            putPixel(c, s[0], s[1] + k, k == 0 ? 255 : rampColour(TGold, 15 - std::abs(k)));
        }
    const int sub = top + rows + 8;
    Canvas m2 = textMask(ScreenMid, "KÖNIG DER SECHS BARS", 160, sub, 2);
    paintLetters(c, m2, sub, 14, TChrome, chromeLevel, rampColour(TChrome, 0), 0);
    // the road of the career in small type, on a dark ribbon
    const int rib = sub + 21;
    fillRect(c, 36, rib, 248, 11, rampColour(TSky, 1));
    hLine(c, 36, 283, rib, rampColour(TGold, 8));
    hLine(c, 36, 283, rib + 10, rampColour(TGold, 5));
    screenTextCentred(c, ScreenSmall, "VON DER BLUE RIVER BAR BIS ZUM RED SNOW CLUB", 160, rib + 3,
                      rampColour(TCard, 15), 0);
    // A fanned hand at the bottom: the royal flush in hearts.
    const int hand[5] = {34, 38, 42, 46, 50};
    for (int i = 0; i < 5; ++i) {
        Canvas card = titleCard(hand[i]);
        int x = 66 + i * 34, y = 108 + std::abs(i - 2) * 4;
        blitTransparent(card, 0, 0, CardW, CardH, c, x, y);
    }
    // the maker's line under the cards
    screenText(c, ScreenSmall, "(C) 1993 KOMET SOFT", 4, 192, rampColour(TCard, 11), 0);
}

bool writeTitle(const std::string& path, int n) {
    Canvas c = makeCanvas(320, 200, 0);
    if (n == 0) drawPt0(c);
    else if (n == 1) drawPt1(c);
    else if (n == 2) drawPt2(c);
    else drawPt3(c);
    return writeRpk(path, c, titlePalette6());
}

}  // namespace

ART_FILE("LGO0.RPK", writeLgo0, 0);
ART_FILE("LGO2.RPK", writeLgo2, 0);
ART_FILE("PT0.RPK", writeTitle, 0);
ART_FILE("PT1.RPK", writeTitle, 1);
ART_FILE("PT2.RPK", writeTitle, 2);
ART_FILE("PT3.RPK", writeTitle, 3);
