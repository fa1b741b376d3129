// The game font "C_Z88.FNT": 256 glyphs of 5 x 8 pixels.
#include "artgen/art.h"

namespace {

uint8_t Glyphs[2048];

bool writeFontFile(const std::string& path, int) { return writeFnt(path, gameFontGlyphs()); }

}  // namespace

// TODO: the glyphs
const uint8_t* gameFontGlyphs() { return Glyphs; }

ART_FILE("C_Z88.FNT", writeFontFile, 0);
