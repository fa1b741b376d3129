// The window's own lettering in the game's font (the help card, the second game's note, the screenshot's sign): letters beyond ASCII, shadows, folders as the system writes them.
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/os.h"
#include "platform/platform.h"
#include "platform/services/console.h"
#include "platform/window/sdl_player.h"

namespace {

// The stand-in for a letter the font lacks (code page 437's small square), or '?' in a font
// without it.
constexpr unsigned char StandIn = 0xFE;

// Whether the game's font draws the code page 437 character (the blank always counts).
bool fontDraws(unsigned char code) {
    if (code == ' ') return true;
    const TextPainter paint = platformTextPainter();
    if (!paint || code < ' ') return false;
    static uint8_t cell[ScreenW * ScreenH];
    const char text[2] = {static_cast<char>(code), 0};
    for (int y = 0; y < SdlLetterH; ++y) std::memset(cell + y * ScreenW, 0, SdlLetterW);
    paint(cell, text, 0, 0, 1, -1);
    for (int y = 0; y < SdlLetterH; ++y)
        for (int x = 0; x < SdlLetterW; ++x)
            if (cell[y * ScreenW + x]) return true;
    return false;
}

}  // namespace

std::string sdlFontLetters(const std::string& utf8) {
    std::string letters;
    const unsigned char standIn = fontDraws(StandIn) ? StandIn : '?';
    for (const char* p = utf8.c_str(); *p;) {
        const int code = utf8ToCp437(&p);
        letters += static_cast<char>(code > 0 && fontDraws(static_cast<unsigned char>(code)) ? code : standIn);
    }
    return letters;
}

std::string sdlShownFolder(const char* path) { return sdlFontLetters(osShownPath(path)); }

std::vector<std::string> sdlBrokenPath(const std::string& letters, int width) {
    std::vector<std::string> lines;
    std::string rest = letters;
    // Broken after a separator where one is, else where the line is full.
    while (static_cast<int>(rest.size()) > width && lines.empty()) {
        size_t cut = rest.find_last_of("/\\", static_cast<size_t>(width - 1));
        cut = cut == std::string::npos || cut == 0 ? static_cast<size_t>(width) : cut + 1;
        lines.push_back(rest.substr(0, cut));
        rest = rest.substr(cut);
    }
    if (static_cast<int>(rest.size()) > width) rest = rest.substr(0, static_cast<size_t>(width - 3)) + "...";
    lines.push_back(rest);
    return lines;
}

void sdlLetter(uint8_t* ink, const std::string& letters, int x, int y, uint8_t colour) {
    const TextPainter paint = platformTextPainter();
    if (!paint) return;
    if (x < 0) {
        x = (ScreenW - SdlLetterW * static_cast<int>(letters.size())) / 2;
        if (x < 0) x = 0;
    }
    paint(ink, letters.c_str(), x + 1, y + 1, SdlInkShadow, -1);
    paint(ink, letters.c_str(), x, y, colour, -1);
}
