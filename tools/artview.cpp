// artview: turns the game's data files (RPK, PIC, PEM, FNT) into PNG pictures, one file or a contact sheet.
//
//   artview FILE OUT.png [SCALE [X Y W H]]   one file, or a part of it (PIC and PEM use the
//                                            palette of POK2.RPK beside it)
//   artview --sheet FOLDER OUT.png [SCALE]   every data file of the folder on one sheet
//   artview --cards FOLDER OUT.png [SCALE]   all 57 card pictures, and hands laid as at the table
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>

#include "platform/services/png.h"

namespace {

// Pixels lie row by row without padding, so pixel (x, y) is px[y * w + x]. Each decoder sets w and
// h and sizes px to match, and the drawing code relies on that.
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> px;  // palette indices
};

// Returns an empty vector both for a file that can't be opened and for one without bytes, so
// callers test for emptiness or a minimum size instead of an error code.
std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> data;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return data;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    std::fclose(f);
    return data;
}

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return s;
}

// Gives the text after the last dot in capitals, so "x.pem" and "X.PEM" compare equal. A name
// without a dot gives an empty string, which matches none of the known kinds.
std::string extOf(const std::string& name) {
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : upper(name.substr(dot + 1));
}

// Only the forward slash counts as a separator. A bare file name gives ".", so the palette files
// are then looked for in the current directory.
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The palette an RPK file carries, as 8-bit components the way the game reads them (6-bit
// values shown at full scale).
bool rpkPalette(const std::vector<uint8_t>& d, uint8_t pal[768]) {
    // 896 is the 128 bytes that decodeRpk skips at the front plus the 768 palette bytes at the
    // end. A missing file arrives here as an empty vector and fails the same test, leaving pal
    // untouched.
    if (d.size() < 896) return false;
    for (int i = 0; i < 768; ++i) {
        // Both divisions round down, so nearby values fall together: 128 becomes 31 and then 125,
        // while 255 becomes 63 and returns to 255.
        int v6 = d[d.size() - 768 + i] * 63 / 255;
        pal[i] = uint8_t(v6 * 255 / 63);
    }
    return true;
}

// The last resort when no palette can be found: index i shows as grey level i, so the picture's
// shapes stay visible.
void greyPalette(uint8_t pal[768]) {
    for (int i = 0; i < 256; ++i) pal[i * 3] = pal[i * 3 + 1] = pal[i * 3 + 2] = uint8_t(i);
}

// Unpacks run-length data between the 128-byte header and the trailing palette into 320 x 200
// pixels. Runs may cross row ends, since n counts through the whole picture. If the data ends
// early, the remaining pixels stay 0 and the result still counts as a success.
bool decodeRpk(const std::vector<uint8_t>& d, Image& img) {
    if (d.size() < 896) return false;
    img.w = 320;
    img.h = 200;
    img.px.assign(64000, 0);
    size_t end = d.size() - 768, i = 128;
    long n = 0;
    while (n < 64000 && i < end) {
        uint8_t b = d[i++];
        // A byte above 0xC0 is a run: its low six bits are the count and the next byte the colour,
        // so C5 07 gives five pixels of colour 7. Exactly 0xC0 is a plain pixel, and colours above
        // it can only appear as the value of a run, such as C1 FF for one pixel of 255.
        if (b > 0xC0) {
            if (i >= end) break;
            uint8_t v = d[i++];
            // The test on n cuts a run that would go past the last pixel, which keeps the write
            // inside px.
            for (int k = 0; k < (b & 0x3F) && n < 64000; ++k) img.px[n++] = v;
        } else {
            img.px[n++] = b;
        }
    }
    return true;
}

// The file is taken as bare pixels, one byte each. A short file is filled up with colour 0, bytes
// after the first 64000 are ignored, and only an empty file fails.
bool decodePic(const std::vector<uint8_t>& d, Image& img) {
    img.w = 320;
    img.h = 200;
    img.px.assign(64000, 0);
    std::copy(d.begin(), d.begin() + std::min<size_t>(d.size(), 64000), img.px.begin());
    return !d.empty();
}

// The pictures of a card file side by side, 4 pixels apart, on colour 0.
bool decodePem(const std::vector<uint8_t>& d, Image& img) {
    struct Pic {
        int w, h;
        size_t at;
    };
    std::vector<Pic> pics;
    // Offsets and pixels must all lie within the first 16000 bytes, or within the file if it is
    // shorter. loadCards applies the same limit.
    size_t limit = std::min<size_t>(d.size(), 16000);
    for (int i = 0; i < 3; ++i) {
        if (size_t(2 * i + 2) > limit) return false;
        // The file starts with three 16-bit offsets, low byte first: 06 00 points to byte 6, just
        // behind this table. At each offset stand one byte of width, one of height, and then the
        // pixels row by row.
        size_t off = d[2 * i] | (d[2 * i + 1] << 8);
        if (off + 2 > limit) return false;
        int w = d[off], h = d[off + 1];
        // Checked before anything is copied, so the loops below can read d without tests of their
        // own. One bad picture rejects the whole file.
        if (w < 1 || w > 127 || h < 1 || h > 127 || off + 2 + size_t(w) * h > limit) return false;
        pics.push_back({w, h, off + 2});
    }
    // Starting at 4 and adding width + 4 for each picture leaves a margin on both sides: three
    // pictures 60 wide give 4 + 3 * 64 = 196. The height is that of the tallest picture plus 4
    // rows above and below.
    img.w = 4;
    img.h = 0;
    for (const Pic& p : pics) {
        img.w += p.w + 4;
        img.h = std::max(img.h, p.h + 8);
    }
    img.px.assign(size_t(img.w) * img.h, 0);
    int x = 4;
    for (const Pic& p : pics) {
        for (int y = 0; y < p.h; ++y)
            for (int k = 0; k < p.w; ++k) img.px[size_t(y + 4) * img.w + x + k] = d[p.at + size_t(y) * p.w + k];
        x += p.w + 4;
    }
    return true;
}

// All 256 glyphs, 16 to a row, in colour 255 on colour 0 with a grid in colour 8.
bool decodeFnt(const std::vector<uint8_t>& d, Image& img) {
    // 256 glyphs of 8 bytes each, one byte for each row of a glyph.
    if (d.size() < 2048) return false;
    // Cells are 8 wide and 10 high. The extra column and row take the ends of the grid lines,
    // because the loops below run up to and including 8 and 10; without them the last cells would
    // write outside the picture.
    img.w = 16 * 8 + 1;
    img.h = 16 * 10 + 1;
    img.px.assign(size_t(img.w) * img.h, 0);
    for (int c = 0; c < 256; ++c) {
        int gx = (c % 16) * 8, gy = (c / 16) * 10;
        for (int y = 0; y <= 10; ++y) img.px[size_t(gy + y) * img.w + gx] = 8;
        for (int x = 0; x <= 8; ++x) img.px[size_t(gy) * img.w + gx + x] = 8;
        // Bit 0 is the leftmost pixel and only the low five bits are drawn, so a row byte of 0x11
        // lights the first and the last column. The glyph covers columns 2 to 6 and rows 1 to 8 of
        // its cell and so never touches the grid.
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 5; ++k)
                if (d[c * 8 + r] & (1 << k)) img.px[size_t(gy + 1 + r) * img.w + gx + 2 + k] = 255;
    }
    return true;
}

// Loads any data file; pal receives the colours to show it with.
bool loadAny(const std::string& path, Image& img, uint8_t pal[768]) {
    // The extension alone picks the decoder. On false, pal may or may not have been filled, so a
    // caller that goes on must set its own colours.
    std::vector<uint8_t> d = readFile(path);
    if (d.empty()) return false;
    std::string ext = extOf(path);
    uint8_t game[768];
    std::vector<uint8_t> pok2 = readFile(folderOf(path) + "/POK2.RPK");
    if (!rpkPalette(pok2, game)) {
        // Without the table picture, the palette of any RPK of the folder serves.
        std::vector<uint8_t> other = readFile(folderOf(path) + "/POK7.RPK");
        if (!rpkPalette(other, game)) greyPalette(game);
    }
    if (ext == "RPK") {
        if (!decodeRpk(d, img)) return false;
        // The result needs no test: decodeRpk has already refused data shorter than the same 896
        // bytes.
        rpkPalette(d, pal);
        return true;
    }
    std::memcpy(pal, game, 768);
    if (ext == "PIC") return decodePic(d, img);
    if (ext == "PEM") return decodePem(d, img);
    if (ext == "FNT") {
        if (!decodeFnt(d, img)) return false;
        // Overrides just the three indices decodeFnt uses: dark grey for the grid, white for the
        // glyphs, black behind them. The font thus looks the same whatever palette was found.
        pal[8 * 3] = pal[8 * 3 + 1] = pal[8 * 3 + 2] = 80;
        pal[255 * 3] = pal[255 * 3 + 1] = pal[255 * 3 + 2] = 255;
        pal[0] = pal[1] = pal[2] = 0;
        return true;
    }
    return false;
}

struct Rgb {
    int w = 0, h = 0;
    std::vector<uint8_t> px;  // r, g, b
};

// An index is one byte, so index * 3 + k reaches 767 at most and stays within the palette.
Rgb toRgb(const Image& img, const uint8_t pal[768]) {
    Rgb out;
    out.w = img.w;
    out.h = img.h;
    out.px.resize(size_t(img.w) * img.h * 3);
    for (size_t i = 0; i < img.px.size(); ++i)
        for (int k = 0; k < 3; ++k) out.px[i * 3 + k] = pal[img.px[i] * 3 + k];
    return out;
}

// Enlarges by whole pixels and writes through the game's PNG writer.
bool writePng(const std::string& path, const Rgb& img, int scale) {
    // Each target pixel reads the source pixel at its position divided by scale, so at scale 2
    // columns 6 and 7 both copy column 3. The scale must be at least 1, which main ensures.
    int w = img.w * scale, h = img.h * scale;
    std::vector<uint8_t> big(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                big[(size_t(y) * w + x) * 3 + k] = img.px[(size_t(y / scale) * img.w + x / scale) * 3 + k];
    return pngWriteRgb(path.c_str(), big.data(), w, h);
}

// A tiny label for the contact sheet: the file name in a 3x5 face of digits and capitals.
void drawName(Rgb& img, int x, int y, const std::string& text) {
    // Each entry is the character, a space, and 15 cells of three to a row, so row r starts at
    // position 2 + r * 3. "1" reads 010, 110, 010, 010, 111 from top to bottom.
    static const char* const Face[] = {
        "0 111101101101111", "1 010110010010111", "2 111001111100111", "3 111001111001111",
        "4 101101111001001", "5 111100111001111", "6 111100111101111", "7 111001001001001",
        "8 111101111101111", "9 111101111001111", "A 010101111101101", "B 110101110101110",
        "C 111100100100111", "D 110101101101110", "E 111100110100111", "F 111100110100100",
        "G 111100101101111", "H 101101111101101", "I 111010010010111", "J 001001001101111",
        "K 101101110101101", "L 100100100100111", "M 101111111101101", "N 110101101101101",
        "O 111101101101111", "P 111101111100100", "Q 111101101111011", "R 110101110101101",
        "S 111100111001111", "T 111010010010010", "U 101101101101111", "V 101101101101010",
        "W 101101111111101", "X 101101010101101", "Y 101101010010010", "Z 111001010100111",
        ". 000000000000010", "_ 000000000000111"};
    // A character without an entry in the face draws nothing but still moves x on by 4, leaving a
    // gap of its width.
    for (char ch : upper(text)) {
        for (const char* g : Face) {
            if (g[0] != ch) continue;
            for (int r = 0; r < 5; ++r)
                for (int k = 0; k < 3; ++k)
                    if (g[2 + r * 3 + k] == '1') {
                        int px = x + k, py = y + r;
                        // Clips at the edges of the image; without this a long name in the last
                        // column would run on into the next pixel row.
                        if (px < 0 || py < 0 || px >= img.w || py >= img.h) continue;
                        uint8_t* p = &img.px[(size_t(py) * img.w + px) * 3];
                        p[0] = p[1] = p[2] = 255;
                    }
        }
        x += 4;
    }
}

int contactSheet(const std::string& folder, const std::string& out, int scale) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* e = readdir(dir)) {
            std::string n = e->d_name, ext = extOf(n);
            // The name is kept in its own spelling, since it is needed again to open the file;
            // only the comparison uses capitals.
            if (ext == "RPK" || ext == "PIC" || ext == "PEM" || ext == "FNT") names.push_back(n);
        }
        closedir(dir);
    }
    // A folder that can't be opened also ends here, with no names collected.
    if (names.empty()) {
        std::fprintf(stderr, "artview: no data files in %s\n", folder.c_str());
        return 1;
    }
    // Full pictures first, then the card files, then the font; by name within each kind.
    auto kind = [](const std::string& n) {
        std::string e = extOf(n);
        return e == "RPK" ? 0 : e == "PIC" ? 1 : e == "PEM" ? 2 : 3;
    };
    // readdir promises no order, so sorting makes the sheet repeatable. Names compare as text,
    // which puts 10PHKA.PEM before 2KPH.PEM.
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return kind(a) != kind(b) ? kind(a) < kind(b) : a < b;
    });
    // A tile holds a picture of up to 320 x 200 with a 2-pixel margin, and below it the 5-row
    // label, which starts 202 rows under the picture's top. Changing one of these sizes means
    // adjusting the copy limits and the label position too.
    const int cols = 4, tileW = 324, tileH = 212;
    std::vector<Rgb> tiles;
    for (const std::string& n : names) {
        Image img;
        uint8_t pal[768];
        if (!loadAny(folder + "/" + n, img, pal)) {
            std::fprintf(stderr, "artview: cannot read %s\n", n.c_str());
            // An unreadable file becomes a single black pixel instead of being skipped, so that
            // tiles[i] and names[i] keep belonging together. It still gets its label and is
            // included in the final count.
            img.w = img.h = 1;
            img.px.assign(1, 0);
            std::memset(pal, 0, sizeof pal);
        }
        tiles.push_back(toRgb(img, pal));
    }
    Rgb sheet;
    // Rounds up, so 9 files take (9 + 3) / 4 = 3 rows.
    int rows = int((tiles.size() + cols - 1) / cols);
    sheet.w = cols * tileW;
    sheet.h = rows * tileH;
    sheet.px.assign(size_t(sheet.w) * sheet.h * 3, 40);
    for (size_t i = 0; i < tiles.size(); ++i) {
        int tx = int(i % cols) * tileW + 2, ty = int(i / cols) * tileH + 2;
        const Rgb& t = tiles[i];
        // Cuts each tile to its space. This matters for card files, whose three pictures can reach
        // 4 + 3 * 131 = 397 pixels in width.
        for (int y = 0; y < std::min(t.h, 200); ++y)
            for (int x = 0; x < std::min(t.w, 320); ++x)
                for (int k = 0; k < 3; ++k)
                    sheet.px[(size_t(ty + y) * sheet.w + tx + x) * 3 + k] = t.px[(size_t(y) * t.w + x) * 3 + k];
        drawName(sheet, tx, ty + 202, names[i]);
    }
    if (!writePng(out, sheet, scale)) {
        std::fprintf(stderr, "artview: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("artview: %zu files on %s\n", names.size(), out.c_str());
    return 0;
}

// Card picture code (0..56) from the nineteen card files of a folder, as the card store holds them.
struct CardPic {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
};

// A picture's code is its file's place in Files times 3 plus its place in the file: code 8 is the
// third picture of 3HKA4K.PEM. The order of the list therefore fixes what cardSheet draws. One
// missing or damaged file fails the whole load, and cards is then only partly filled.
bool loadCards(const std::string& folder, std::vector<CardPic>& cards) {
    static const char* const Files[19] = {
        "2KPH.PEM", "2KA3KP.PEM", "3HKA4K.PEM", "4PHKA.PEM", "5KPH.PEM", "5KA6KP.PEM", "6HKA7K.PEM",
        "7PHKA.PEM", "8KPH.PEM", "8KA9KP.PEM", "9HKA10K.PEM", "10PHKA.PEM", "BKPH.PEM", "BKADKP.PEM",
        "DHKAKOK.PEM", "KOPHKA.PEM", "ASSKPH.PEM", "ASSKAJ12.PEM", "J3R12.PEM"};
    cards.assign(57, CardPic());
    for (int f = 0; f < 19; ++f) {
        std::vector<uint8_t> d = readFile(folder + "/" + Files[f]);
        size_t limit = std::min<size_t>(d.size(), 16000);
        for (int i = 0; i < 3; ++i) {
            if (size_t(2 * i + 2) > limit) return false;
            size_t off = d[2 * i] | (d[2 * i + 1] << 8);
            if (off + 2 > limit) return false;
            CardPic& c = cards[f * 3 + i];
            c.w = d[off];
            c.h = d[off + 1];
            // Must come before the copy, which takes w * h bytes unchecked. Unlike decodePem, a
            // width or height of 0 passes here and gives a picture that draws nothing.
            if (off + 2 + size_t(c.w) * c.h > limit) return false;
            c.px.assign(d.begin() + off + 2, d.begin() + off + 2 + size_t(c.w) * c.h);
        }
    }
    return true;
}

// Colour 0 is left out, so whatever lies beneath shows through there, and pixels outside img are
// dropped. The height comes from a single byte, so the default of 1000 rows means the whole
// picture.
void drawCardPic(Image& img, const CardPic& c, int x, int y, int maxRows = 1000) {
    for (int r = 0; r < std::min(c.h, maxRows); ++r)
        for (int k = 0; k < c.w; ++k) {
            uint8_t v = c.px[size_t(r) * c.w + k];
            int px = x + k, py = y + r;
            if (v && px >= 0 && py >= 0 && px < img.w && py < img.h) img.px[size_t(py) * img.w + px] = v;
        }
}

int cardSheet(const std::string& folder, const std::string& out, int scale) {
    std::vector<CardPic> cards;
    if (!loadCards(folder, cards)) {
        std::fprintf(stderr, "artview: card files of %s are missing or damaged\n", folder.c_str());
        return 1;
    }
    Image img;
    // Thirteen columns 64 apart and five rows 80 apart, then room for the row of hands and the
    // showdown strip. The strip ends at row 524 of 534.
    img.w = 13 * 64 + 4;
    img.h = 5 * 80 + 4 + 90 + 40;
    img.px.assign(size_t(img.w) * img.h, 2);  // on the dark green of a table
    // Four successive codes share a column: code 21 goes to column 5, row 1, at x = 324, y = 84.
    // The five codes from 52 on fill the fifth row.
    for (int code = 0; code < 52; ++code)
        drawCardPic(img, cards[code], 4 + (code / 4) * 64, 4 + (code % 4) * 80);
    for (int i = 52; i < 57; ++i) drawCardPic(img, cards[i], 4 + (i - 52) * 64, 4 + 4 * 80);
    // An opponent's fan (step 11), the reversed fan of the right seat, the player's row (step 32).
    int y = 4 + 5 * 80 + 6;
    const int hand[5] = {8, 21, 34, 43, 50};
    // Drawing order decides what stays visible: going left to right, each card covers the one
    // before except for its left 11 columns. The reversed loops start at the right, so the
    // leftmost card ends on top.
    for (int k = 0; k < 5; ++k) drawCardPic(img, cards[hand[k]], 4 + k * 11, y);
    for (int k = 4; k >= 0; --k) drawCardPic(img, cards[hand[k]], 170 - (4 - k) * 11, y);
    for (int k = 0; k < 5; ++k) drawCardPic(img, cards[55], 250 + k * 11, y);
    for (int k = 4; k >= 0; --k) drawCardPic(img, cards[56], 420 - (4 - k) * 11, y);
    // The shifts by -1 here and +2 below only vary the cards shown; with these values the codes
    // stay within 0 to 56.
    for (int k = 0; k < 5; ++k) drawCardPic(img, cards[hand[k] - 1], 500 + k * 32, y);
    // The showdown strip: the upper 30 rows, 40 apart.
    y += 84;
    for (int k = 0; k < 5; ++k) drawCardPic(img, cards[hand[k] + 2], 4 + k * 40, y, 30);
    const int tens[5] = {32, 33, 34, 35, 44};
    for (int k = 0; k < 5; ++k) drawCardPic(img, cards[tens[k]], 250 + k * 40, y, 30);
    uint8_t pal[768];
    Image any;
    // Loaded only for its palette; the decoded pixels in any are not used.
    if (!loadAny(folder + "/2KPH.PEM", any, pal)) greyPalette(pal);
    if (!writePng(out, toRgb(img, pal), scale)) return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--sheet") == 0) {
        // atoi gives 0 for text that is no number, and max turns that, like a negative value, into
        // 1. Without the argument the scale is 2.
        int scale = argc >= 5 ? std::max(1, std::atoi(argv[4])) : 2;
        return contactSheet(argv[2], argv[3], scale);
    }
    if (argc >= 4 && std::strcmp(argv[1], "--cards") == 0) {
        int scale = argc >= 5 ? std::max(1, std::atoi(argv[4])) : 2;
        return cardSheet(argv[2], argv[3], scale);
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: artview FILE OUT.png [SCALE] | artview --sheet FOLDER OUT.png [SCALE]\n");
        return 2;
    }
    int scale = argc >= 4 ? std::max(1, std::atoi(argv[3])) : 2;
    Image img;
    uint8_t pal[768];
    if (!loadAny(argv[1], img, pal)) {
        std::fprintf(stderr, "artview: cannot read %s\n", argv[1]);
        return 1;
    }
    // The part applies only when X, Y, W and H are all given; with fewer, the whole picture is
    // written. They count in source pixels, before enlarging.
    if (argc >= 8) {
        // only the part asked for
        int x0 = std::atoi(argv[4]), y0 = std::atoi(argv[5]), w = std::atoi(argv[6]), h = std::atoi(argv[7]);
        Image part;
        part.w = std::max(1, w);
        part.h = std::max(1, h);
        // Whatever lies outside the source keeps index 0. With X = -10 and W = 20, the first ten
        // columns stay at 0 and the rest show source columns 0 to 9.
        part.px.assign(size_t(part.w) * part.h, 0);
        for (int y = 0; y < part.h; ++y)
            for (int x = 0; x < part.w; ++x)
                if (x0 + x >= 0 && y0 + y >= 0 && x0 + x < img.w && y0 + y < img.h)
                    part.px[size_t(y) * part.w + x] = img.px[size_t(y0 + y) * img.w + x0 + x];
        img = part;
    }
    if (!writePng(argv[2], toRgb(img, pal), scale)) {
        std::fprintf(stderr, "artview: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
