// The bitmap font and text: drawing strings and numbers, typing them out, and reading typed text.
#include "media/text.h"

#include <cstdio>
#include <cstring>

#include "game/record.h"
#include "media/input.h"
#include "media/pages.h"
#include "platform/platform.h"

uint8_t Font[2048];

namespace {

constexpr int GlyphW = 5;
constexpr int GlyphH = 8;
constexpr int CellW = 6;
constexpr int SpaceW = 3;
constexpr int TypeDelay = 5;  // ms per typed column and per space
constexpr int InputMax = 31;
constexpr int BlinkLast = 200;  // the marker's last colour before 0 again

// Sets one pixel of a page; positions outside the page are dropped.
inline void putPixel(uint8_t* d, int x, int y, int colour) {
    if (x < 0 || x >= ScreenW || y < 0 || y >= ScreenH) return;
    d[y * ScreenW + x] = static_cast<uint8_t>(colour);
}

// Column k of a glyph, rows 0..7: set pixels in fg, the others in bg unless bg is transparent.
// With shadow, every set pixel also darkens the pixel one down and to the right.
void drawGlyphColumn(uint8_t* d, int c, int k, int x, int y, int fg, int bg, bool shadow) {
    for (int r = 0; r < GlyphH; ++r) {
        if (fontPixel(c, r, k)) {
            putPixel(d, x + k, y + r, fg);
            if (shadow) putPixel(d, x + k + 1, y + r + 1, 0);
        } else if (bg >= 0) {
            putPixel(d, x + k, y + r, bg);
        }
    }
}

// Draws the string from x without centring into 320x200 pixels; mask 127 takes every code modulo 128.
void drawStringInto(uint8_t* d, const char* text, int x, int y, int fg, int bg, int mask) {
    for (const char* p = text; *p; ++p) {
        const int c = static_cast<uint8_t>(*p) & mask;
        if (c == ' ') {
            x += SpaceW;
            continue;
        }
        for (int k = 0; k < GlyphW; ++k) drawGlyphColumn(d, c, k, x, y, fg, bg, false);
        x += CellW;
    }
}

void drawString(int page, const char* text, int x, int y, int fg, int bg, int mask) {
    uint8_t* d = pageData(page);
    drawStringInto(d, text, x, y, fg, bg, mask);
    if (d == Pages[0]) displayScreenChanged();
}

// Types the string onto the screen column by column, 5 ms before every column and every space.
void typeString(const char* text, int x, int y, int fg, int bg, bool shadow) {
    uint8_t* d = Pages[0];
    for (const char* p = text; *p; ++p) {
        const int c = static_cast<uint8_t>(*p);
        if (c == ' ') {
            pause(TypeDelay);
            x += SpaceW;
            continue;
        }
        for (int k = 0; k < GlyphW; ++k) {
            pause(TypeDelay);
            drawGlyphColumn(d, c, k, x, y, fg, bg, shadow);
            displayScreenChanged();
        }
        x += CellW;
    }
}

int formatNumber(char* out, int size, int32_t value) {
    return std::snprintf(out, size, "%ld", static_cast<long>(value));
}

// The letters of the PC's code page that a name spells out in A..Z: the umlauts and the sharp s
// as German writes them without (AE OE UE SS), the other accented letters as their plain letter.
struct SpelledLetter {
    uint8_t code;
    char letters[3];
};
constexpr SpelledLetter SpelledLetters[] = {
    {0x80, "C"},  {0x81, "UE"}, {0x82, "E"},  {0x83, "A"},  {0x84, "AE"}, {0x85, "A"},  {0x86, "A"},
    {0x87, "C"},  {0x88, "E"},  {0x89, "E"},  {0x8A, "E"},  {0x8B, "I"},  {0x8C, "I"},  {0x8D, "I"},
    {0x8E, "AE"}, {0x8F, "A"},  {0x90, "E"},  {0x91, "AE"}, {0x92, "AE"}, {0x93, "O"},  {0x94, "OE"},
    {0x95, "O"},  {0x96, "U"},  {0x97, "U"},  {0x98, "Y"},  {0x99, "OE"}, {0x9A, "UE"}, {0xA0, "A"},
    {0xA1, "I"},  {0xA2, "O"},  {0xA3, "U"},  {0xA4, "N"},  {0xA5, "N"},  {0xE1, "SS"},
};

// The typed-text filter: puts the characters a key adds to the text into out (at most two) and
// returns how many; 0 when the key is refused.
int filterKey(int c, char* out) {
    for (const SpelledLetter& s : SpelledLetters)
        if (s.code == c) {
            const int n = s.letters[1] ? 2 : 1;
            std::memcpy(out, s.letters, static_cast<size_t>(n));
            return n;
        }
    if ((c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x5F)) return 0;
    if (c == 0x20) {
        out[0] = '_';
        return 1;
    }
    if (c <= 0x2F || c >= 0x7B) return 0;
    out[0] = static_cast<char>(c >= 0x61 && c <= 0x7A ? c - 0x20 : c);
    return 1;
}

}  // namespace

void drawTextInto(uint8_t* pixels, const char* text, int x, int y, int fg, int bg) {
    drawStringInto(pixels, text, x, y, fg, bg, 0xFF);
}

void textReset() { std::memset(Font, 0, sizeof Font); }

void loadFont(const char* fileName) {
    // Reads what the file holds, up to 2,048 bytes; a missing file leaves the font as it was.
    fileReadAt(fileName, true, 0, Font, sizeof Font);
}

bool fontPixel(int character, int row, int column) {
    if (row < 0 || row >= 8 || column < 0 || column >= 8) return false;
    return (Font[(character & 255) * 8 + row] >> column) & 1;
}

void drawText(int page, const char* text, int x, int y, int fg, int bg) {
    const int len = static_cast<int>(std::strlen(text));
    if (x < 0) {
        // Centred on the screen, every character counted as a full cell.
        x = (ScreenW - CellW * len) / 2;
        if (x < 0) x = 0;
    }
    drawString(page, text, x, y, fg, bg, 255);
}

void drawNumberRight(int page, int32_t value, int xRight, int y, int fg, int bg) {
    char digits[16];
    const int len = formatNumber(digits, sizeof digits, value);
    int x = xRight - CellW * len;
    if (x < 0) x = 0;
    drawString(page, digits, x, y, fg, bg, 127);
}

void drawNumber(int page, int32_t value, int x, int y, int fg, int bg) {
    char digits[16];
    formatNumber(digits, sizeof digits, value);
    drawString(page, digits, x, y, fg, bg, 127);
}

void drawTextShadowed(int page, const char* text, int x, int y, int colour) {
    drawText(page, text, x + 1, y + 1, 0, -1);
    drawText(page, text, x, y, colour, -1);
}

void drawNumberShadowed(int page, int32_t value, int x, int y, int colour) {
    drawNumber(page, value, x + 1, y + 1, 0, -1);
    drawNumber(page, value, x, y, colour, -1);
}

void typeText(const char* text, int x, int y, int fg, int bg) {
    const int len = static_cast<int>(std::strlen(text));
    if (x < 0) {
        x = (ScreenW - CellW * len) / 2;
        if (x < 0) x = 0;
        x += 8;
    }
    typeString(text, x, y, fg, bg, false);
}

void typeTextShadow(const char* text, int x1, int x2, int y, int fg, int bg) {
    const int len = static_cast<int>(std::strlen(text));
    int offset = (x2 - x1 - CellW * len) / 2;
    if (offset < 0) offset = 0;
    typeString(text, x1 + offset, y, fg, bg, true);
}

void inputText(int xRight, int y, int maxLen) {
    if (maxLen > InputMax) maxLen = InputMax;
    if (maxLen < 0) maxLen = 0;
    char text[InputMax + 1] = {0};
    int len = 0;
    int blink = 0;

    mouseHide();
    grabScreen(1);  // the clean background for every redraw
    inputTextWanted(true);
    for (;;) {
        // Redraw: the text grows to the left of the fixed right edge, the marker right of it.
        text[len] = 0;
        copyPage(1, 5);
        drawText(5, text, xRight - CellW * len, y, 255, -1);
        drawText(5, "<", xRight + 2, y, 0, -1);
        showPage(5);

        bool redraw = false;
        while (!redraw) {
            // The marker blinks through the colours while no key is waiting.
            blink = blink + 1;
            if (blink > BlinkLast) blink = 0;
            drawText(0, "<", xRight + 2, y, blink, -1);
            inputMarkerDrawn("<", xRight + 2, y, blink, BlinkLast);
            if (!keyWaiting()) {
                inputFoundNoKey();  // the marker's colour depends on it
                pause(TypeDelay);
                continue;
            }
            int c = keyRead();
            if (c != 0) inputTakenKey(c, 0);  // the key as the entry took it, for a replay
            if (c == 0) {
                const int scan = keyRead();
                inputTakenKey(0, scan);
                if (scan == 0x53) {  // Delete empties the field
                    len = 0;
                    redraw = true;
                    continue;
                }
                if (scan != 0) continue;  // other extended keys are ignored
                c = 0;                    // scan code 0 counts as character 0 (refused below)
            }
            if (c == 8) {
                if (len > 0) {
                    --len;
                    redraw = true;
                }
                continue;
            }
            if (c == 13) {
                text[len] = 0;
                copyText(TextBuffer, TextLen, text);
                inputTextWanted(false);
                return;
            }
            if (c == 27) {
                TextBuffer[0] = 0;
                inputTextWanted(false);
                return;
            }
            // A spelled-out letter takes as many places as are left: the name keeps at most maxLen.
            char added[2];
            const int n = filterKey(c, added);
            for (int i = 0; i < n && len < maxLen; ++i) {
                text[len++] = added[i];
                redraw = true;
            }
        }
    }
}
