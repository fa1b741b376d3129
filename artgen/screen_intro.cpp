// The intro's logo pictures and the four title pictures, each set in a palette of its own.
#include "artgen/art.h"

namespace {

const uint8_t* introPalette6() { return gamePalette6(); }  // TODO own palette

bool writeLgo0(const std::string& path, int) {
    Canvas c = makeCanvas(320, 200, 0);
    fillRect(c, 0, 0, 320, 40, 15);
    fillRect(c, 0, 155, 100, 16, 14);
    return writeRpk(path, c, introPalette6());
}
bool writeLgo2(const std::string& path, int) {
    Canvas c = makeCanvas(320, 200, 1);
    return writeRpk(path, c, introPalette6());
}
bool writeTitle(const std::string& path, int n) {
    Canvas c = makeCanvas(320, 200, n == 3 ? 0 : 1 + n);
    if (n == 3) fillRect(c, 0, 0, 320, 40, 14);
    return writeRpk(path, c, introPalette6());
}

}  // namespace

ART_FILE("LGO0.RPK", writeLgo0, 0);
ART_FILE("LGO2.RPK", writeLgo2, 0);
ART_FILE("PT0.RPK", writeTitle, 0);
ART_FILE("PT1.RPK", writeTitle, 1);
ART_FILE("PT2.RPK", writeTitle, 2);
ART_FILE("PT3.RPK", writeTitle, 3);
