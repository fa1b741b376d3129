// The game palette: VGA standard colours, the twelve shading ramps and the extras.
#include "artgen/palette.h"

namespace {

struct Rgb {
    int r, g, b;
};

// Each ramp is spread evenly through five key colours, dark to light.
const Rgb RampKeys[RampCount][5] = {
    {{1, 6, 3}, {4, 16, 8}, {9, 28, 13}, {16, 40, 20}, {30, 52, 32}},        // felt
    {{6, 3, 1}, {19, 9, 3}, {34, 18, 8}, {48, 32, 16}, {60, 48, 30}},         // wood
    {{16, 8, 5}, {34, 19, 12}, {48, 31, 21}, {58, 43, 32}, {63, 55, 45}},     // skin
    {{3, 2, 2}, {14, 8, 4}, {28, 16, 7}, {44, 32, 14}, {62, 54, 30}},         // hair
    {{4, 5, 7}, {16, 18, 22}, {30, 33, 38}, {45, 48, 53}, {61, 62, 63}},      // steel
    {{10, 6, 0}, {28, 18, 3}, {46, 34, 8}, {58, 49, 20}, {63, 61, 44}},       // gold
    {{8, 0, 1}, {24, 2, 4}, {40, 5, 8}, {54, 14, 14}, {63, 38, 34}},          // red
    {{1, 2, 8}, {4, 8, 21}, {9, 17, 36}, {20, 31, 52}, {42, 50, 63}},         // blue
    {{6, 1, 8}, {17, 5, 23}, {30, 11, 39}, {44, 24, 54}, {58, 44, 63}},       // purple
    {{18, 18, 20}, {32, 32, 34}, {46, 46, 46}, {57, 56, 52}, {63, 63, 59}},   // card
    {{10, 3, 1}, {28, 9, 3}, {45, 18, 5}, {57, 32, 12}, {63, 50, 30}},        // copper
    {{10, 0, 8}, {30, 2, 22}, {50, 8, 40}, {63, 26, 54}, {63, 50, 63}},       // neon
};

const Rgb Extras[7] = {
    {2, 2, 6},     // night
    {63, 58, 40},  // lamp
    {12, 30, 52},  // eye blue
    {10, 34, 16},  // eye green
    {48, 4, 12},   // lipstick
    {6, 6, 8},     // ink
    {63, 62, 55},  // cream
};

const Rgb Ega[16] = {
    {0, 0, 0}, {0, 0, 42}, {0, 42, 0}, {0, 42, 42}, {42, 0, 0}, {42, 0, 42}, {42, 21, 0},
    {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63}, {63, 21, 21},
    {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};

const int GreyRamp[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};

// One step of the VGA hue wheel: 0, 16, 31, 47, 63.
const int HueStep[5] = {0, 16, 31, 47, 63};

uint8_t Palette[768];
bool built = false;

void set(int i, int r, int g, int b) {
    Palette[i * 3] = uint8_t(r);
    Palette[i * 3 + 1] = uint8_t(g);
    Palette[i * 3 + 2] = uint8_t(b);
}

void build() {
    for (int i = 0; i < 16; ++i) set(i, Ega[i].r, Ega[i].g, Ega[i].b);
    for (int i = 0; i < 16; ++i) set(16 + i, GreyRamp[i], GreyRamp[i], GreyRamp[i]);
    // The hue wheel: blue, up red to magenta, down blue to red, up green to yellow, down red to
    // green, up blue to cyan, down green back towards blue; four steps each.
    for (int i = 0; i < 24; ++i) {
        int seg = i / 4, k = i % 4;
        int up = HueStep[k], down = HueStep[4 - k];
        int r = 0, g = 0, b = 0;
        switch (seg) {
        case 0: r = up; g = 0; b = 63; break;
        case 1: r = 63; g = 0; b = down; break;
        case 2: r = 63; g = up; b = 0; break;
        case 3: r = down; g = 63; b = 0; break;
        case 4: r = 0; g = 63; b = up; break;
        default: r = 0; g = down; b = 63; break;
        }
        set(32 + i, r, g, b);
    }
    // The wheel's first two blues are the ink of the duel's stake and the card-draw's pot, on
    // black: lightened so that they read there (no picture of the game palette paints with them).
    set(32, 20, 32, 63);
    set(33, 36, 28, 63);
    for (int ramp = 0; ramp < RampCount; ++ramp) {
        for (int level = 0; level < RampLevels; ++level) {
            // level 0..15 over four key intervals
            int pos = level * 4 * 100 / 15;  // 0..400
            int seg = pos / 100;
            if (seg > 3) seg = 3;
            int f = pos - seg * 100;
            const Rgb& a = RampKeys[ramp][seg];
            const Rgb& b = RampKeys[ramp][seg + 1];
            set(RampBase + ramp * RampLevels + level, a.r + (b.r - a.r) * f / 100,
                a.g + (b.g - a.g) * f / 100, a.b + (b.b - a.b) * f / 100);
        }
    }
    for (int i = 0; i < 7; ++i) set(248 + i, Extras[i].r, Extras[i].g, Extras[i].b);
    set(255, 63, 63, 63);
    built = true;
}

}  // namespace

int rampColour(int ramp, int level) {
    if (level < 0) level = 0;
    if (level > RampLevels - 1) level = RampLevels - 1;
    return RampBase + ramp * RampLevels + level;
}

const uint8_t* gamePalette6() {
    if (!built) build();
    return Palette;
}

void gamePalette8(uint8_t out[768]) {
    const uint8_t* p = gamePalette6();
    for (int i = 0; i < 768; ++i) out[i] = uint8_t((p[i] * 255 + 62) / 63);
}

int nearestColour(int r, int g, int b, int from, int to) {
    const uint8_t* p = gamePalette6();
    int best = from, bestDist = 1 << 30;
    for (int i = from; i <= to; ++i) {
        if (i == 32 || i == 33) continue;  // the lightened blues are ink for the game's prints only
        int dr = p[i * 3] - r, dg = p[i * 3 + 1] - g, db = p[i * 3 + 2] - b;
        int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}
