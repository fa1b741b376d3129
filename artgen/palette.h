// The game palette: the fixed VGA colours and the named shading ramps every picture is drawn with.
#pragma once
#include <cstdint>

// The shading ramps: 16 entries each, dark (level 0) to light (level 15), at 56 + 16 * ramp.
enum Ramp : int {
    RampFelt = 0,    // green table felt
    RampWood = 1,    // warm brown wood, leather
    RampSkin = 2,    // skin tones
    RampHair = 3,    // black 0..4, browns 5..10, blond 11..15
    RampSteel = 4,   // grey-blue steel, chrome, glass
    RampGold = 5,    // brass and gold
    RampRed = 6,     // red velvet, hearts and diamonds
    RampBlue = 7,    // night blue
    RampPurple = 8,  // purple, violet
    RampCard = 9,    // card white and cream with its shadows
    RampCopper = 10, // copper, red hair, whisky, lamp glow
    RampNeon = 11,   // pink neon
    RampCount = 12
};
constexpr int RampBase = 56;
constexpr int RampLevels = 16;

// Single extra colours after the ramps.
enum ExtraColour : int {
    ColNight = 248,     // deepest blue-black
    ColLamp = 249,      // warm lamp glow
    ColEyeBlue = 250,
    ColEyeGreen = 251,
    ColLipstick = 252,
    ColInk = 253,       // the card's black ink, a touch softer than 0
    ColCream = 254,     // warm white
    ColWhite = 255
};

// Fixed colours of the first 56 entries that the drawings refer to by name.
enum FixedColour : int {
    ColBlack = 0, ColDarkBlue = 1, ColDarkGreen = 2, ColDarkCyan = 3, ColDarkRed = 4,
    ColDarkMagenta = 5, ColBrown = 6, ColLightGrey = 7, ColDarkGrey = 8, ColLightBlue = 9,
    ColLightGreen = 10, ColLightCyan = 11, ColLightRed = 12, ColLightMagenta = 13,
    ColYellow = 14, ColBrightWhite = 15,
    ColGreyRamp = 16,   // 16 black .. 31 white
    ColHueBlue = 32, ColHueMagenta = 36, ColHueRed = 40, ColHueOrange = 42, ColHueYellow = 44,
    ColHueGreen = 48, ColHueCyan = 52
};

// Colour index of a ramp's level; levels outside 0..15 are held at the ends.
int rampColour(int ramp, int level);

// The whole palette, 256 entries of red, green, blue with 6-bit components (0..63).
const uint8_t* gamePalette6();
// The same as the 8-bit components an RPK file carries: each v as (v * 255 + 62) / 63, so
// that the game's v * 63 / 255 gives v back.
void gamePalette8(uint8_t out[768]);

// The palette entry nearest to a 6-bit colour (squared distance), searching from..to inclusive.
int nearestColour(int r, int g, int b, int from = 1, int to = 255);
