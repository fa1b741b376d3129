// Shared pieces of the screen pictures: the two label faces, buttons, panels, textures, chips.
#include "artgen/screen_common.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "artgen/lettering.h"

namespace {

// One glyph: rows of '#' and '.', all of the same width.
struct Glyph {
    // The value nextChar returns, so capitals, digits and punctuation only; an umlaut has no entry
    // of its own because walkText adds the dots over the base letter.
    int code;
    // Small glyphs fill just the first five entries and leave the last two null, so a loop must
    // stop at the font's own row count. The width is read from the first row and applied to the
    // others, so a shorter row would be read past its end.
    const char* rows[7];
};

// The small face: 5 rows.
const Glyph SmallGlyphs[] = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"#", "#", "#", "#", "#"}},
    {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#..#", "#.#.", "##..", "#.#.", "#..#"}},  // four wide: in three it reads as H
    {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "#.#", ".##"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {'V', {"#.#", "#.#", "#.#", ".#.", ".#."}},
    {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
    {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}},
    {'1', {".#", "##", ".#", ".#", ".#"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}},
    {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}},
    {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}},
    {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}},
    {'9', {"###", "#.#", "###", "..#", "##."}},
    {'.', {".", ".", ".", ".", "#"}},
    {',', {"..", "..", "..", ".#", "#."}},
    {':', {".", "#", ".", "#", "."}},
    {'!', {"#", "#", "#", ".", "#"}},
    {'?', {"##.", "..#", ".#.", "...", ".#."}},
    {'-', {"...", "...", "###", "...", "..."}},
    {'+', {"...", ".#.", "###", ".#.", "..."}},
    {'/', {"..#", "..#", ".#.", "#..", "#.."}},
    {'<', {"..#", ".#.", "#..", ".#.", "..#"}},
    {'>', {"#..", ".#.", "..#", ".#.", "#.."}},
    {'(', {".#", "#.", "#.", "#.", ".#"}},
    {')', {"#.", ".#", ".#", ".#", "#."}},
    {'\'', {"#", "#", ".", ".", "."}},
    {'$', {".##", "##.", ".#.", ".##", "##."}},  // an S with the bar through it
};

// The middle face: 7 rows.
const Glyph MidGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"####", "#...", "#...", "###.", "#...", "#...", "####"}},
    {'F', {"####", "#...", "#...", "###.", "#...", "#...", "#..."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"#", "#", "#", "#", "#", "#", "#"}},
    {'J', {"..##", "...#", "...#", "...#", "#..#", "#..#", ".##."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#...", "#...", "#...", "#...", "#...", "#...", "####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'.', {".", ".", ".", ".", ".", ".", "#"}},
    {',', {"..", "..", "..", "..", "..", ".#", "#."}},
    {':', {".", ".", "#", ".", ".", "#", "."}},
    {'!', {"#", "#", "#", "#", "#", ".", "#"}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'-', {"....", "....", "....", "####", "....", "....", "...."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'/', {"....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."}},
    {'<', {"...#", "..#.", ".#..", "#...", ".#..", "..#.", "...#"}},
    {'>', {"#...", ".#..", "..#.", "...#", "..#.", ".#..", "#..."}},
    {'(', {"..#", ".#.", "#..", "#..", "#..", ".#.", "..#"}},
    {')', {"#..", ".#.", "..#", "..#", "..#", ".#.", "#.."}},
    {'\'', {"#", "#", ".", ".", ".", ".", "."}},
};

const int SmallRows = 5;
const int MidRows = 7;

// Every font other than ScreenSmall searches the middle table; ScreenBold text is diverted to
// drawLabel and labelWidth before it gets here. The result is null for a code without a glyph, and
// walkText depends on that to skip it.
const Glyph* findGlyph(int font, int code) {
    const Glyph* table = font == ScreenSmall ? SmallGlyphs : MidGlyphs;
    int n = font == ScreenSmall ? int(sizeof SmallGlyphs / sizeof SmallGlyphs[0])
                                : int(sizeof MidGlyphs / sizeof MidGlyphs[0]);
    for (int i = 0; i < n; ++i)
        if (table[i].code == code) return &table[i];
    return nullptr;
}

// Next character of a UTF-8 text: capitals with umlauts come back as their base letter with
// umlaut set; lower case letters are shown as capitals.
int nextChar(const char*& p, bool& umlaut) {
    umlaut = false;
    unsigned char b = static_cast<unsigned char>(*p);
    // The end of the text is reported without advancing, so a further call stays on the
    // terminator.
    if (b == 0) return 0;
    ++p;
    // The check on the following byte keeps a lone 0xC3 at the end from carrying the pointer past
    // the terminator; it is then returned as it is and finds no glyph.
    if (b == 0xC3 && *p) {
        unsigned char n = static_cast<unsigned char>(*p++);
        umlaut = true;
        switch (n) {
        case 0x84: case 0xA4: return 'A';
        case 0x96: case 0xB6: return 'O';
        case 0x9C: case 0xBC: return 'U';
        // Any other letter with this lead byte, a sharp s for instance, shows as a question mark,
        // and the flag is cleared so that no dots appear above it.
        default: umlaut = false; return '?';
        }
    }
    if (b >= 'a' && b <= 'z') return b - 32;
    // Bytes of other multi-byte sequences come back one at a time; they match no glyph, so
    // walkText drops them.
    return b;
}

// The same for both bitmap faces. No letter gap is added beside a space, so two words stand
// exactly three columns apart.
int spaceWidth(int) { return 3; }

// Walks a text, calling plot for each set pixel (unscaled glyph coordinates from the text's
// origin); returns the width.
template <class Plot>
int walkText(int font, const char* text, Plot plot) {
    // x is the pen, width the right edge of the last glyph drawn. Leading spaces therefore count
    // towards the width and trailing ones do not.
    int x = 0, width = 0;
    const char* p = text;
    bool first = true;
    while (*p) {
        bool umlaut = false;
        int ch = nextChar(p, umlaut);
        // A tilde is a narrow space of two columns instead of three. Either kind sets first again,
        // which suppresses the letter gap before the next glyph.
        if (ch == ' ' || ch == '~') {
            x += ch == '~' ? 2 : spaceWidth(font);
            first = true;
            continue;
        }
        const Glyph* g = findGlyph(font, ch);
        // An unknown character takes no room and leaves first alone, so its neighbours close up as
        // if it were not there.
        if (!g) continue;
        // One empty column between letters: in the small face "AB" puts A in columns 0 to 2 and B
        // in 4 to 6, a width of 7.
        if (!first) x += 1;
        first = false;
        int rows = font == ScreenSmall ? SmallRows : MidRows;
        int w = int(std::strlen(g->rows[0]));
        for (int r = 0; r < rows; ++r)
            for (int k = 0; k < w; ++k)
                if (g->rows[r][k] == '#') plot(x + k, r);
        // The dots sit over the outer columns of the letter with one empty row beneath them, so
        // text with umlauts reaches two units above its y. Callers must leave that room.
        if (umlaut) {
            plot(x, -2);
            plot(x + w - 1, -2);
        }
        x += w;
        width = x;
    }
    return width;
}

// The text in the kit's code page: UTF-8 capitals with umlauts become their CP437 codes.
std::string toCodePage(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        unsigned char b = static_cast<unsigned char>(*p);
        // The second byte is looked at before it is consumed, so a text ending in 0xC3 still stops
        // at its terminator.
        if (b == 0xC3 && p[1]) {
            unsigned char n = static_cast<unsigned char>(*++p);
            // Small and capital umlauts both map to the capital's code. screenText looks for
            // exactly these three codes when it places the dots, so the two lists must stay in
            // step.
            out += n == 0x84 || n == 0xA4 ? char(0x8E) : n == 0x96 || n == 0xB6 ? char(0x99)
                 : n == 0x9C || n == 0xBC ? char(0x9A) : '?';
            continue;
        }
        // The heavy face has no narrow space, so a tilde becomes an ordinary one. Lower case
        // letters pass through unchanged here, unlike in nextChar.
        out += *p == '~' ? ' ' : *p;
    }
    return out;
}

// ScreenBold counts as seven rows, like the middle face; the vertical centring of buttons and
// titles rests on this.
int rowsOf(int font) { return font == ScreenSmall ? SmallRows : MidRows; }

}  // namespace

int screenTextWidth(int font, const char* text, int scale) {
    // Measuring goes through lettering just as drawing does, so that centring uses the words that
    // will really be drawn.
    text = lettering(text);
    if (font == ScreenBold) return labelWidth(FontBold, toCodePage(text).c_str(), scale);
    // The walk runs with a plotter that does nothing, so measured and drawn widths cannot drift
    // apart. The width is in glyph units until it is scaled: "AB" in the small face at scale 2
    // gives 14.
    return walkText(font, text, [](int, int) {}) * scale;
}

// Null means no logging. While it points to a list, each screenText call adds an entry, including
// those made into the temporary masks of screenTitle and feltLettering; the stored canvas address
// tells these apart.
std::vector<DrawnLabel>* ArtLabelLog = nullptr;

// Draws with (x, y) as the top left of the letters and returns the x where the text ends. A
// negative shadow colour means no shadow, which the mask users need to get one clean colour.
int screenText(Canvas& c, int font, const char* text, int x, int y, int colour, int shadow,
               int scale) {
    // The non-bold path hands this result to screenTextWidth, which applies lettering again, so a
    // second pass must leave the width as it is.
    text = lettering(text);
    if (ArtLabelLog) ArtLabelLog->push_back({&c, font, text, x, y, colour, shadow, scale});
    if (font == ScreenBold) {
        // umlauts as the full capital with two heavy dots above it
        std::string base = toCodePage(text);
        // For each umlaut, the distance from x to the left edge of its dots, already scaled.
        std::vector<int> dots;
        for (size_t i = 0; i < base.size(); ++i) {
            unsigned char ch = static_cast<unsigned char>(base[i]);
            if (ch == 0x8E || ch == 0x99 || ch == 0x9A) {
                // Measuring the text before the umlaut plus an X brings in the letter gap; taking
                // off six columns then leads back to the letter's left edge. Earlier umlauts have
                // already been replaced by base letters here, so the prefix is measured as it will
                // be drawn.
                dots.push_back(labelWidth(FontBold, (base.substr(0, i) + "X").c_str(), scale) -
                               6 * scale);
                base[i] = ch == 0x8E ? 'A' : ch == 0x99 ? 'O' : 'U';
            }
        }
        // Two square dots at columns 0 and 4, each two units wide, span six units. They start
        // three units above y and are two high, leaving one unit clear above the letter.
        auto drawDots = [&](int dx, int dy, int col) {
            for (int d : dots)
                for (int k : {0, 4})
                    fillRect(c, x + dx + d + k * scale, y + dy - 3 * scale, 2 * scale, 2 * scale,
                             col);
        };
        // Shadow first, then colour, because the two overlap by one unit in each direction and the
        // coloured dot has to win.
        if (shadow >= 0) drawDots(scale, scale, shadow);
        drawDots(0, 0, colour);
        return drawLabel(c, FontBold, base.c_str(), x, y, colour, shadow, scale);
    }
    // Each glyph unit becomes a square of scale by scale pixels. The whole text is drawn once per
    // colour, so no letter's shadow can fall on its neighbour's strokes.
    auto draw = [&](int dx, int dy, int col) {
        walkText(font, text, [&](int gx, int gy) {
            fillRect(c, x + dx + gx * scale, y + dy + gy * scale, scale, scale, col);
        });
    };
    if (shadow >= 0) draw(scale, scale, shadow);
    draw(0, 0, colour);
    return x + screenTextWidth(font, text, scale);
}

void screenTextCentred(Canvas& c, int font, const char* text, int cx, int y, int colour,
                       int shadow, int scale) {
    // The shadow is not part of the width. Halving rounds down: a width of 7 about cx 100 starts
    // at 97 and fills 97 to 103.
    int w = screenTextWidth(font, text, scale);
    screenText(c, font, text, cx - w / 2, y, colour, shadow, scale);
}

void screenTitle(Canvas& c, int font, const char* text, int cx, int y, int scale, int ramp,
                 double lo, double hi, int outline) {
    int w = screenTextWidth(font, text, scale);
    // The letters are first drawn into a mask and then copied in three full passes. Doing all
    // steps letter by letter would let one letter's outline cover the face of the one before.
    int x = cx - w / 2;
    int rows = rowsOf(font) * scale;
    Canvas mask = makeCanvas(w + 4 * scale + 4, rows + 6 * scale + 4, 0);
    // At scale 2 oy is 6, and the heavy face's dots, which start 3 * 2 = 6 rows above the text,
    // land just on the mask's row 0.
    int ox = 2, oy = 2 + 2 * scale;  // room for the outline and the umlaut dots
    // Colour 1 without a shadow, so a mask pixel is either 1 for a letter or 0 for none; the tests
    // below rely on it.
    screenText(mask, font, text, ox, oy, 1, -1, scale);
    // Drop shadow, outline, then the filled letters.
    for (int my = 0; my < mask.h; ++my)
        for (int mx = 0; mx < mask.w; ++mx) {
            if (getPixel(mask, mx, my) != 1) continue;
            int px = x - ox + mx, py = y - oy + my;
            // Each letter pixel darkens a 2 by 2 block one step down and right, so the shadow
            // reaches two pixels beyond the letter and still shows past the one-pixel outline.
            fillRect(c, px + 1, py + 1, 2, 2, 0);
        }
    for (int my = 0; my < mask.h; ++my)
        for (int mx = 0; mx < mask.w; ++mx) {
            if (getPixel(mask, mx, my) != 1) continue;
            int px = x - ox + mx, py = y - oy + my;
            // A 3 by 3 block round each pixel widens the letter by one pixel on every side. The
            // letter itself is covered too, which is why the face has to come last.
            fillRect(c, px - 1, py - 1, 3, 3, outline);
        }
    for (int my = 0; my < mask.h; ++my)
        for (int mx = 0; mx < mask.w; ++mx) {
            if (getPixel(mask, mx, my) != 1) continue;
            int px = x - ox + mx, py = y - oy + my;
            // Runs from 0 on the top letter row to 1 on the bottom one. Umlaut dots lie above the
            // top row and come out negative, so the clamp gives them the top level.
            double t = double(my - oy) / double(rows > 1 ? rows - 1 : 1);
            if (t < 0) t = 0;
            if (t > 1) t = 1;
            // With lo 14, hi 6 and 14 rows, as in the offer's title, the top row gets 14 and the
            // bottom row 6. lo belongs to the top, whether or not it is the darker end.
            double level = lo + (hi - lo) * t;
            // a bright bevel on the upper left edge of every stroke
            if (getPixel(mask, mx - 1, my) != 1 || getPixel(mask, mx, my - 1) != 1)
                level += 2.5;
            putPixel(c, px, py, ditherRamp(ramp, level, px, py));
        }
}

// ---------------------------------------------------------------------------------------------

void bevelFrame(Canvas& c, int x0, int y0, int x1, int y1, int ramp, bool raised, int width) {
    // Each pass moves one pixel inwards and softens the contrast: a raised frame goes 13, 11 on
    // the lit side and 2, 3 on the dark side. Above a width of 7 the falling level would drop
    // below 0.
    for (int i = 0; i < width; ++i) {
        int hiCol = rc(ramp, raised ? 13 - i * 2 : 3 + i);
        int loCol = rc(ramp, raised ? 2 + i : 12 - i * 2);
        hLine(c, x0 + i, x1 - i, y0 + i, hiCol);
        vLine(c, x0 + i, y0 + i, y1 - i, hiCol);
        // The lower and right edges come last and so own the two corners they share with the upper
        // and left edges.
        hLine(c, x0 + i, x1 - i, y1 - i, loCol);
        vLine(c, x1 - i, y0 + i, y1 - i, loCol);
    }
}

void textField(Canvas& c, int x0, int y0, int x1, int y1, int ramp, double level) {
    // The corners are inclusive while fillShaded takes a size, hence the + 1. The level rises by
    // just under 0.6 down the field.
    fillShaded(c, x0, y0, x1 - x0 + 1, y1 - y0 + 1, ramp,
               [&](int, int y) { return level + 0.6 * double(y - y0) / double(y1 - y0 + 1); });
    // Dark above and left, lighter below and right, makes the field look sunken; drawButton has it
    // the other way round.
    hLine(c, x0, x1, y0, rc(ramp, 0));
    vLine(c, x0, y0, y1, rc(ramp, 0));
    hLine(c, x0 + 1, x1, y1, rc(ramp, 5));
    vLine(c, x1, y0 + 1, y1, rc(ramp, 5));
}

void drawButton(Canvas& c, int x0, int y0, int x1, int y1, const ButtonStyle& s,
                const char* label, int font) {
    // With the flag set neither face nor label is drawn, and the background painted earlier stays
    // visible in the button's place.
    if (ArtLeaveOutHotSpots) return;
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // dark outline with cut corners, the face a soft vertical gradient, a bevel inside
    fillRoundRect(c, x0, y0, w, h, 2, rc(s.ramp, 0) == 0 ? 16 : rc(s.ramp, 0));
    // The face falls by about four levels from top to bottom. For face 9 and height 16 the first
    // row inside the outline gets 10.75 and the last one 7.5.
    fillShaded(c, x0 + 1, y0 + 1, w - 2, h - 2, s.ramp, [&](int, int y) {
        double t = double(y - y0) / double(h);
        return s.face + 2.0 - 4.0 * t;
    });
    // The edges are taken from the same face level: 9 gives 14 and 13 on the lit sides, 4 and 5 on
    // the dark ones. A face below 5 would ask for a negative level.
    hLine(c, x0 + 2, x1 - 2, y0 + 1, rc(s.ramp, int(s.face + 5)));
    vLine(c, x0 + 1, y0 + 2, y1 - 2, rc(s.ramp, int(s.face + 4)));
    hLine(c, x0 + 2, x1 - 2, y1 - 1, rc(s.ramp, int(s.face - 5)));
    vLine(c, x1 - 1, y0 + 2, y1 - 2, rc(s.ramp, int(s.face - 4)));
    if (!label || !*label) return;
    // one or two lines, centred
    char lines[2][64] = {{0}, {0}};
    // n is the current line and k the write position in it. A second line break ends the loop, so
    // text after it is dropped.
    int n = 0, k = 0;
    for (const char* p = label; *p && n < 2; ++p) {
        if (*p == '\n') {
            ++n;
            k = 0;
            continue;
        }
        // Stopping at 63 characters leaves the last byte of the zeroed buffer as the terminator;
        // the rest of a longer line is cut off.
        if (k < 63) lines[n][k++] = *p;
    }
    // A label that merely ends in a line break still counts as one line and stays centred.
    int count = lines[1][0] ? 2 : 1;
    int rows = rowsOf(font);
    int gap = 2;
    // Two middle-face lines take 2 * 7 + 2 = 16 rows. commaTail's caller in the card-draw offer
    // repeats the centring sum below as (16 - 7 + 2) / 2, so a change here must be made there too,
    // or the tail misses the comma.
    int total = count * rows + (count - 1) * gap;
    // the heavy face sits a pixel lower: its umlaut dots need the room above
    int ty = y0 + (h - total + (font == ScreenBold ? 2 : 1)) / 2;
    int cx = x0 + w / 2;
    for (int i = 0; i < count; ++i)
        screenTextCentred(c, font, lines[i], cx, ty + i * (rows + gap), s.text, s.textShadow);
}

void drawButton(Canvas& c, const HotSpot& spot, const ButtonStyle& s, const char* label, int font,
                int dx, int dy) {
    // The offset moves both corners, so the size stays that of the spot.
    drawButton(c, spot.x0 + dx, spot.y0 + dy, spot.x1 + dx, spot.y1 + dy, s, label, font);
}

void drawInactiveButton(Canvas& c, const HotSpot& spot, const char* label, int font) {
    drawInactiveButton(c, spot.x0, spot.y0, spot.x1, spot.y1, label, font);
}

// The lighting is reversed against drawButton, dark above and light below, so the button looks
// pressed in and dead. The label is drawn as a single line; line breaks are not split here.
void drawInactiveButton(Canvas& c, int x0, int y0, int x1, int y1, const char* label, int font) {
    if (ArtLeaveOutHotSpots) return;
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    fillRoundRect(c, x0, y0, w, h, 2, 18);
    fillShaded(c, x0 + 1, y0 + 1, w - 2, h - 2, RampSteel,
               [&](int x, int y) { return 4.0 + ((x + y) % 4 == 0 ? 0.8 : 0.0); });
    hLine(c, x0 + 1, x1 - 1, y0 + 1, rc(RampSteel, 2));
    vLine(c, x0 + 1, y0 + 1, y1 - 1, rc(RampSteel, 2));
    hLine(c, x0 + 2, x1 - 1, y1 - 1, rc(RampSteel, 7));
    vLine(c, x1 - 1, y0 + 2, y1 - 1, rc(RampSteel, 7));
    if (label && *label) {
        int rows = rowsOf(font);
        screenTextCentred(c, font, label, x0 + w / 2, y0 + (h - rows + 1) / 2, rc(RampSteel, 11),
                          rc(RampSteel, 1));
    }
}

// ---------------------------------------------------------------------------------------------

void fillWood(Canvas& c, int x0, int y0, int x1, int y1, double lo, double hi, int seed,
              bool vertical) {
    fillShaded(c, x0, y0, x1 - x0 + 1, y1 - y0 + 1, RampWood, [&](int x, int y) {
        // u runs along the grain and v across it, so one formula serves both directions; swapping
        // them turns the boards upright.
        int u = vertical ? y : x, v = vertical ? x : y;
        // grain: wavy bands along u, fine streaks, a few knots of darker rings
        double wave = std::sin(v * 0.9 + std::sin(u * 0.045 + seed) * 2.2 +
                               smoothNoise(u, v, 16, seed) * 3.0);
        // Dividing u by 6 holds the noise steady for six pixels along the grain, which draws it
        // out into streaks.
        double streak = smoothNoise(u / 6, v, 2, seed + 7);
        // The wave adds at most 0.28 either way about the middle and the streaks a little more.
        // The clamp then keeps the result between lo and hi.
        double t = 0.5 + 0.28 * wave + 0.3 * (streak - 0.5);
        if (t < 0) t = 0;
        if (t > 1) t = 1;
        return lo + (hi - lo) * t;
    });
}

void fillFelt(Canvas& c, int x0, int y0, int x1, int y1, int cx, int cy, int radius,
              double centre, double edge) {
    fillShaded(c, x0, y0, x1 - x0 + 1, y1 - y0 + 1, RampFelt, [&](int x, int y) {
        // Vertical distance counts 1.25 times, which flattens the pool: it reaches as far at 80
        // pixels up or down as at 100 sideways.
        double dx = x - cx, dy = (y - cy) * 1.25;
        double d = std::sqrt(dx * dx + dy * dy) / radius;
        if (d > 1.4) d = 1.4;
        // The fall is quadratic: from centre 9.5 to edge 2.5, half the radius gives about 8.1. The
        // edge level is reached at d of about 1.1, and farther out the next line holds it there.
        // That limit assumes a centre at least as bright as the edge.
        double level = centre + (edge - centre) * (d * d / 1.96 * 1.6);
        if (level < edge) level = edge;
        // the nap: a faint random speckle
        level += (hashNoise(x, y, 11) - 128) / 256.0 * 0.9;
        // The nap was added after the limit, so the evenly dim rim is speckled as well.
        return level;
    });
}

void fillCurtain(Canvas& c, int x0, int y0, int x1, int y1, int ramp, double lo, double hi,
                 int fold) {
    fillShaded(c, x0, y0, x1 - x0 + 1, y1 - y0 + 1, ramp, [&](int x, int y) {
        // One full wave is fold pixels wide, so fold must not be 0. The inner sine shifts it
        // sideways by up to two pixels with the height, which makes the folds sway.
        double s = std::sin((x + std::sin(y * 0.05) * 2.0) * 6.2832 / fold);
        double t = 0.5 + 0.5 * s;
        // Squaring pushes the middle tones down, 0.5 to 0.25, leaving narrow lit ridges between
        // broad dark folds.
        t = t * t;
        return lo + (hi - lo) * t;
    });
}

// ---------------------------------------------------------------------------------------------

void drawChipTop(Canvas& c, int cx, int cy, int r, int ramp, int level) {
    // The shadow goes first; the chip covers all of it but a rim at the lower right.
    fillCircle(c, cx + 1, cy + 1, r, 16);
    shadedEllipse(c, cx, cy, r, r, ramp, level - 4, level + 3);
    // edge marks: six white notches round the rim
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees, turned by 0.3 so that no notch falls on an axis. For r 8 the first
        // lands at (cx + 7, cy + 2).
        double a = i * 3.14159265 / 3.0 + 0.3;
        int ex = cx + int(std::lround(std::cos(a) * (r - 1)));
        int ey = cy + int(std::lround(std::sin(a) * (r - 1)));
        putPixel(c, ex, ey, rc(RampCard, 14));
        if (r > 6) {
            int ix = cx + int(std::lround(std::cos(a) * (r - 2)));
            int iy = cy + int(std::lround(std::sin(a) * (r - 2)));
            putPixel(c, ix, iy, rc(RampCard, 12));
        }
    }
    // The inner ring keeps a radius of at least 2, and chips of radius 4 or less have none.
    if (r > 4) drawCircle(c, cx, cy, r - 3 > 2 ? r - 3 : 2, rc(ramp, level - 3));
}

// by is the foot of the stack and rx half its width. n should be at least 1, since the top face
// after the loop is drawn whatever n is.
void drawChipStack(Canvas& c, int cx, int by, int rx, int n, int ramp, int level) {
    int ry = rx / 2 > 1 ? rx / 2 : 1;
    for (int i = 0; i < n; ++i) {
        // Chips are laid from the bottom up, two pixels apart, so each covers the one below except
        // for its edge. With by 66, rx 9 and n 5, ry is 4 and the centres run from 62 up to 54.
        int y = by - ry - i * 2;
        // The darker ellipse one pixel lower remains visible as the chip's edge once the lighter
        // one is laid over it.
        fillEllipse(c, cx, y + 1, rx, ry, rc(ramp, level - 5));
        fillEllipse(c, cx, y, rx, ry, rc(ramp, level - 1));
        // white stripes on the edge
        putPixel(c, cx - rx + 1, y + 1, rc(RampCard, 13));
        putPixel(c, cx, y + ry, rc(RampCard, 13));
        putPixel(c, cx + rx - 1, y + 1, rc(RampCard, 13));
    }
    // The same centre as the last chip of the loop, 66 - 4 - 8 = 54 in that example; a change to
    // the spacing has to be made in both places.
    int ty = by - ry - (n - 1) * 2;
    fillEllipse(c, cx, ty, rx - 1, ry > 1 ? ry - 1 : 1, rc(ramp, level + 1));
    if (rx > 3) putPixel(c, cx - rx / 2, ty, rc(ramp, level + 4));
}

void drawDie(Canvas& c, int x, int y, int s, int pips) {
    fillRoundRect(c, x + 1, y + 1, s, s, 2, 16);
    fillRoundRect(c, x, y, s, s, 2, rc(RampCard, 6));
    fillRoundRect(c, x, y, s - 1, s - 1, 2, rc(RampCard, 14));
    fillShaded(c, x + 2, y + 2, s - 4, s - 4, RampCard,
               [&](int px, int py) { return 15.0 - 3.0 * (px - x + py - y) / (2.0 * s); });
    // A quarter and the middle of the side; the pip positions are built from these, so they follow
    // the size of the die.
    int q = s / 4, m = s / 2;
    // (px, py) is relative to the die. From side 14 on, a single pip is a red disc and others are
    // 2 by 2 blocks; a smaller die has room for just one pixel each.
    auto pip = [&](int px, int py) {
        if (s >= 14 && pips == 1) {
            fillCircle(c, x + px, y + py, 2, ColHueRed);
            putPixel(c, x + px + 1, y + py + 1, rc(RampRed, 4));
        } else if (s >= 14) {
            fillRect(c, x + px - 1, y + py - 1, 2, 2, ColInk);
        } else {
            putPixel(c, x + px - 1, y + py - 1, rc(RampRed, 4));
        }
    };
    // The blocks begin one pixel before their position, which is why the near side uses a + 1. For
    // s 16 the positions 5, 8 and 11 fill columns 4-5, 7-8 and 10-11, even about the middle.
    int a = q, b = s - q - 1;
    switch (pips) {
    case 1: pip(m, m); break;
    case 2: pip(a + 1, a + 1); pip(b, b); break;
    case 3: pip(a + 1, a + 1); pip(m, m); pip(b, b); break;
    case 4: pip(a + 1, a + 1); pip(b, a + 1); pip(a + 1, b); pip(b, b); break;
    case 5: pip(a + 1, a + 1); pip(b, a + 1); pip(m, m); pip(a + 1, b); pip(b, b); break;
    // Six, and also any value outside 1 to 5.
    default:
        pip(a + 1, a + 1); pip(b, a + 1); pip(a + 1, m); pip(b, m); pip(a + 1, b); pip(b, b);
        break;
    }
}

// by is the row just below the bottle and h its full height, cap included. label is a colour, and
// a negative one leaves the label out, as does a body of five rows or fewer.
void drawBottle(Canvas& c, int cx, int by, int h, int ramp, int level, int label) {
    int bodyW = h / 3 < 3 ? 3 : h / 3;
    int bodyH = h * 3 / 5;
    // The 2 makes room for the shoulder line and the cap: h 20 gives a body of 12 and a neck of 6,
    // and the cap's top row lies at by - 20.
    int neckH = h - bodyH - 2;
    int x0 = cx - bodyW / 2;
    // body with a highlight stripe on the left
    fillShaded(c, x0, by - bodyH, bodyW, bodyH, ramp, [&](int x, int) {
        // From 0 at the left edge towards 1 at the right, so the body goes from three levels
        // brighter to nearly three darker.
        double t = double(x - x0) / double(bodyW);
        return level + 3.0 - 6.0 * t;
    });
    hLine(c, x0 + 1, x0 + bodyW - 2, by - bodyH - 1, rc(ramp, level));
    vLine(c, x0 + 1, by - bodyH + 1, by - 2, rc(ramp, level + 6));
    // neck and cap
    int nx = cx - (bodyW > 4 ? 1 : 0);
    fillRect(c, nx, by - bodyH - 1 - neckH, bodyW > 4 ? 2 : 1, neckH, rc(ramp, level - 1));
    // The cap's lower row falls on the neck's first row, so it has to be drawn after the neck.
    fillRect(c, nx, by - bodyH - 2 - neckH, bodyW > 4 ? 2 : 1, 2, rc(RampGold, 9));
    // label
    if (label >= 0 && bodyH > 5)
        fillRect(c, x0 + 1, by - bodyH + bodyH / 3, bodyW - 2, bodyH / 3, label);
}

void lightPool(Canvas& c, int x0, int y0, int x1, int y1, int cx, int cy, int rx, int ry,
               double amount) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // The light is added to what is already on the canvas, so the background must be
            // painted first, and a second pool over the same place adds up.
            int col = getPixel(c, x, y);
            // Colours outside the ramps have no levels to raise and stay as they are.
            if (col < RampBase || col >= RampBase + RampCount * RampLevels) continue;
            // The colour is split into ramp and level so that only the level changes: lit wood
            // stays wood and lit felt stays felt.
            int ramp = (col - RampBase) / RampLevels;
            int level = (col - RampBase) % RampLevels;
            double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
            // The squared distance in units of the radii, 1 on the rim of the ellipse; no root is
            // needed.
            double d = dx * dx + dy * dy;
            if (d >= 1.0) continue;
            // Full strength in the middle, fading to nothing at the rim. Halfway out d is 0.25, so
            // an amount of 1.5 still adds 1.125.
            double add = amount * (1.0 - d);
            putPixel(c, x, y, ditherRamp(ramp, level + add, x, y));
        }
}

void portraitFrame(Canvas& c, int x, int y, int w, int h, int ramp) {
    // a two-pixel moulding around the rectangle x..x+w-1, y..y+h-1, clipped by the canvas
    for (int i = 1; i <= 2; ++i) {
        // The inner ring is the brighter one, 12 and 4, the outer one 5 and 2, which rounds the
        // moulding off.
        int col = rc(ramp, i == 1 ? 12 : 5);
        // Both rings lie outside the rectangle, so the picture area stays untouched. For x 1 the
        // inner ring is in column 0 and the outer one falls off the canvas.
        hLine(c, x - i, x + w - 1 + i, y - i, col);
        vLine(c, x - i, y - i, y + h - 1 + i, col);
        int dark = rc(ramp, i == 1 ? 4 : 2);
        hLine(c, x - i, x + w - 1 + i, y + h - 1 + i, dark);
        vLine(c, x + w - 1 + i, y - i, y + h - 1 + i, dark);
    }
}

// Returns the level within the given ramp, or -1 if the colour belongs to something else. The felt
// helpers use the -1 to pass over pixels that are not felt.
int rampLevelOf(int colour, int ramp) {
    int base = RampBase + ramp * RampLevels;
    if (colour < base || colour >= base + RampLevels) return -1;
    return colour - base;
}

void feltLettering(Canvas& c, int font, const char* text, int cx, int y, int scale, int lift) {
    // As large as the canvas, so mask and canvas share the same coordinates.
    Canvas mask = makeCanvas(c.w, c.h, 0);
    screenTextCentred(mask, font, text, cx, y, 1, -1, scale);
    for (int py = 0; py < c.h; ++py)
        for (int px = 0; px < c.w; ++px) {
            if (getPixel(mask, px, py) != 1) continue;
            // The letters tint the cloth rather than paint on it, so the felt has to be there
            // first and its shading shows through them.
            int lv = rampLevelOf(getPixel(c, px, py), RampFelt);
            // Upper and left edges of a stroke are raised one level more: with lift 1, felt of
            // level 6 becomes 7 inside a stroke and 8 on these edges.
            bool edge = getPixel(mask, px - 1, py) != 1 || getPixel(mask, px, py - 1) != 1;
            if (lv >= 0) putPixel(c, px, py, rc(RampFelt, lv + (edge ? lift + 1 : lift)));
        }
}
