// The text screen: rows of code page 437 characters, printed to stdout in UTF-8 row by row.
#include "platform/services/console.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace {

constexpr int Columns = 80;
constexpr int Rows = 25;

// Unicode of the code page 437 characters 0x80..0xFF.
const uint16_t UpperHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The text screen, in one record: consoleClear begins afresh.
struct ConsoleState {
    // Code page 437 bytes, row by row and counted from 0, with no terminator at a row's end.
    char screen[Rows][Columns] = {};
    bool dirty[Rows] = {};
    int printedRows = 0;  // rows of this text screen already on stdout
    // Until this is set, the screen holds zero bytes instead of blanks.
    bool cleared = false;
};

ConsoleState console;

// The functions that read or write the screen call this first. Blanks matter: consoleRow trims
// only spaces, and a zero byte would end its string early.
void ensureCleared() {
    if (console.cleared) return;
    std::memset(console.screen, ' ', sizeof console.screen);
    std::memset(console.dirty, 0, sizeof console.dirty);
    console.cleared = true;
}

// Three bytes are the longest form needed, as the table's values stay below 0x10000. The full
// block 0x2588 becomes E2 96 88.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string cp437ToUtf8(const char* text) {
    std::string out;
    // Read as unsigned, since a signed char from 0x80 up would be negative and miss the table.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        appendUtf8(out, *p < 0x80 ? *p : UpperHalf[*p - 0x80]);
    return out;
}

// At the end of the text it returns 0 without advancing; a character with no counterpart also
// gives 0, but *text has moved past it. Example: C3 A4 gives 3 << 6 | 0x24 = 0xE4, found at index
// 4 of the table, so 0x84.
int utf8ToCp437(const char** text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(*text);
    if (*p == 0) return 0;
    uint32_t cp = *p++;
    int more = 0;
    if (cp >= 0xF0) { cp &= 0x07; more = 3; }
    else if (cp >= 0xE0) { cp &= 0x0F; more = 2; }
    else if (cp >= 0xC0) { cp &= 0x1F; more = 1; }
    else if (cp >= 0x80) { *text = reinterpret_cast<const char*>(p); return 0; }  // stray byte
    for (; more > 0; --more) {
        // The byte that breaks a sequence is not consumed, so the next call starts with it. The
        // terminating zero fails this test too, which keeps the reading inside the text.
        if ((*p & 0xC0) != 0x80) { *text = reinterpret_cast<const char*>(p); return 0; }
        cp = (cp << 6) | (*p++ & 0x3F);
    }
    *text = reinterpret_cast<const char*>(p);
    return unicodeToCp437(cp);
}

int unicodeToCp437(uint32_t cp) {
    if (cp == 0) return 0;
    if (cp < 0x80) return static_cast<int>(cp);
    if (cp == 0x1E9E) return 0xE1;  // the capital sharp s: the code page has only the one
    for (int i = 0; i < 128; ++i)
        if (UpperHalf[i] == cp) return 0x80 + i;
    return 0;
}

// Column and row count from 1. A column below 1 starts at the left edge, text past column 80 is
// cut off, and a row outside 1..25 is ignored. An empty text still marks its row, so the next
// flush prints down to it.
void consolePrintAt(int column, int row, const char* text) {
    ensureCleared();
    if (row < 1 || row > Rows || !text) return;
    int x = column < 1 ? 0 : column - 1;
    for (const char* p = text; *p && x < Columns; ++p, ++x) console.screen[row - 1][x] = *p;
    console.dirty[row - 1] = true;
}

std::string consoleRow(int row) {
    ensureCleared();
    if (row < 1 || row > Rows) return std::string();
    int len = Columns;
    while (len > 0 && console.screen[row - 1][len - 1] == ' ') --len;
    // One byte more than a row, for the terminator of a row filled to column 80.
    char line[Columns + 1];
    std::memcpy(line, console.screen[row - 1], static_cast<size_t>(len));
    line[len] = 0;
    return cp437ToUtf8(line);
}

void consoleFlush() {
    ensureCleared();
    // Stays 0 when nothing was written, and then no row is printed.
    int last = 0;
    for (int r = 0; r < Rows; ++r)
        if (console.dirty[r]) last = r + 1;
    // Rows below the ones already printed come in order, empty rows as empty lines; a row
    // written again after it was printed is printed once more.
    for (int r = 1; r <= last; ++r) {
        // With 3 rows printed and only row 6 written, rows 4 and 5 go out as empty lines before
        // it. If row 2 is written later, it alone is printed again, below them.
        if (r <= console.printedRows && !console.dirty[r - 1]) continue;
        std::string line = consoleRow(r);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    // Only ever raised: a reprint of row 2 must not make rows 3 to 6 count as unprinted.
    if (last > console.printedRows) console.printedRows = last;
    std::memset(console.dirty, 0, sizeof console.dirty);
    std::fflush(stdout);
}

// Rows not yet flushed are dropped, and printedRows returns to 0, so the next flush counts its
// rows from the top again.
void consoleClear() {
    console = ConsoleState{};
    ensureCleared();
}
