// The drawn font, card files and portrait sheet: they load with the game's loaders and keep the
// promises the table relies on (card size, readable fan strips, opaque portraits, one palette).
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "media/cardstore.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/services/paths.h"
#include "tests/art_helpers.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Reads two bytes low byte first, so 0x3F 0x01 gives 319. It checks no bounds: the caller must
// make sure that at + 1 lies inside the bytes.
int u16(const Bytes& b, size_t at) { return b[at] | (b[at + 1] << 8); }

// ---------------------------------------------------------------------------------------------
// Font

TEST(ArtFont, LoadsAndHoldsEveryCharacterTheGamePrints) {
    // A failed ASSERT inside the lambda returns from that call of the lambda only, not from the
    // test itself.
    forBothLanguages([&] {
        Bytes file = readAll("C_Z88.FNT");
        ASSERT_EQ(file.size(), 2048u);
        // Cleared first, so glyphs left by an earlier load cannot make the comparison below pass.
        std::memset(Font, 0, sizeof Font);
        setDataFolder("");
        loadFont(dataPath("C_Z88.FNT").c_str());
        ASSERT_EQ(0, std::memcmp(Font, file.data(), 2048));

        // The printable ASCII codes, then the code page 437 umlauts and sharp s. The space stays
        // out because a glyph without any pixel fails the check below; it is tested separately.
        std::vector<int> needed;
        for (int c = 0x21; c <= 0x7E; ++c) needed.push_back(c);
        for (int c : {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1}) needed.push_back(c);
        std::set<std::string> shapes;
        for (int c : needed) {
            std::string glyph(reinterpret_cast<const char*>(&Font[c * 8]), 8);
            bool any = false;
            for (int r = 0; r < 8; ++r) {
                // A row may use bits 0 to 4 only: 0x1F passes, while 0x20 already reaches a sixth
                // column.
                EXPECT_EQ(Font[c * 8 + r] & 0xE0, 0) << "glyph " << c << " row " << r << " past column 4";
                any = any || Font[c * 8 + r] != 0;
            }
            EXPECT_TRUE(any) << "glyph " << c << " is empty";
            // The set takes the glyph's eight row bytes as one key, and insert reports false when
            // an earlier character had the same eight.
            EXPECT_TRUE(shapes.insert(glyph).second) << "glyph " << c << " looks like another one";
        }
        // The space draws nothing; capitals and digits stand on row 6, leaving row 7 for descenders.
        for (int r = 0; r < 8; ++r) EXPECT_EQ(Font[' ' * 8 + r], 0);
        // Q is left out, so its tail may use row 7. The loop reads unsigned char because codes
        // such as 0x8E could be negative as plain char and would index before the start of the
        // font.
        std::string tall = "ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789\x8E\x99\x9A";
        for (unsigned char c : tall) {
            EXPECT_EQ(Font[c * 8 + 7], 0) << "capital " << int(c) << " uses the descender row";
            EXPECT_NE(Font[c * 8 + 6], 0) << "capital " << int(c) << " does not reach row 6";
        }
        for (unsigned char c : std::string("gjpqy")) EXPECT_NE(Font[c * 8 + 7], 0) << c;
    });
}

// ---------------------------------------------------------------------------------------------
// Card files

class ArtCards : public ::testing::Test {
protected:
    void SetUp() override {
        setDataFolder("");
        // A fatal failure in SetUp keeps the test body from running, so no test loads cards
        // without the store.
        ASSERT_EQ(emsInit(), 1);
    }
    // The card files of the language looked at, into the card store.
    void loadCards() {
        // File i goes to slot i. drawAlone counts on this when it turns a card code into a slot.
        for (int i = 0; i < CardFileCount; ++i) loadCardFile(i, 0, dataPath(CardFileName[i]).c_str());
    }
    // Draws card code `code` onto page 4 filled with a colour no card uses, at (0, 0).
    void drawAlone(int code) {
        // The fill must come before the drawing: whatever still holds the filler afterwards is
        // what the card left untouched. Three cards share a file, so code 55 is picture 1 of file
        // 18.
        std::memset(Pages[4], Sentinel, PageSize);
        drawCardImage(code / 3, 0, code % 3, 4, 0, 0);
    }
    uint8_t at(int x, int y) const { return Pages[4][y * 320 + x]; }
    // The pixels of a rectangle of the drawn card.
    std::string strip(int x0, int y0, int w, int h) const {
        // Copies the pixels row by row, so the result stays valid after the next drawAlone
        // overwrites page 4. Zero bytes are kept, since std::string compares by its length.
        std::string s;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) s.push_back(char(at(x, y)));
        return s;
    }
    // Any pixel equal to this counts as transparent, whether the card skipped it or drew this very
    // colour.
    static constexpr uint8_t Sentinel = 0;
};

TEST_F(ArtCards, EveryFileHoldsThreePicturesOfOneSize) {
    forBothLanguages([&] {
        loadCards();
        for (int i = 0; i < CardFileCount; ++i) {
            Bytes f = readAll(CardFileName[i]);
            ASSERT_FALSE(f.empty()) << CardFileName[i];
            EXPECT_LE(f.size(), size_t(CardFileLimit)) << CardFileName[i];
            for (int p = 0; p < 3; ++p) {
                // The file starts with three 16-bit offsets, at bytes 0, 2 and 4. Each leads to a
                // width byte, a height byte and 60 * 76 = 4560 pixels, so a picture takes 4562
                // bytes from its offset. The ASSERT comes before the reads at that offset to keep
                // them inside the file.
                size_t off = u16(f, 2 * p);
                ASSERT_LE(off + 2 + 60 * 76, f.size()) << CardFileName[i] << " picture " << p;
                EXPECT_EQ(f[off], 60) << CardFileName[i] << " picture " << p;
                EXPECT_EQ(f[off + 1], 76) << CardFileName[i] << " picture " << p;
            }
        }
    });
}

TEST_F(ArtCards, TransparentOnlyInTheRoundedCorners) {
    forBothLanguages([&] {
        loadCards();
        // Runs past the 52 playing cards, so the backs, 55 and 56, must have rounded corners too.
        for (int code = 0; code <= 56; ++code) {
            drawAlone(code);
            int clear = 0;
            for (int y = 0; y < 76; ++y)
                for (int x = 0; x < 60; ++x) {
                    if (at(x, y) != Sentinel) continue;
                    ++clear;
                    // Each corner is a 3 x 3 square: columns 0-2 or 57-59 together with rows 0-2
                    // or 73-75. A clear pixel at (2, 73) is allowed, one at (3, 0) is not.
                    bool corner = (x < 3 || x > 56) && (y < 3 || y > 72);
                    EXPECT_TRUE(corner) << "card " << code << " is transparent at " << x << "," << y;
                }
            EXPECT_GT(clear, 0) << "card " << code << " has square corners";
            EXPECT_EQ(at(0, 0), Sentinel) << code;
            // Column 60 and row 76 are the first ones beyond the card, so the filler must still be
            // there.
            EXPECT_EQ(at(60, 0), Sentinel) << code << " is wider than 60";
            EXPECT_EQ(at(0, 76), Sentinel) << code << " is taller than 76";
        }
    });
}

TEST_F(ArtCards, FanStripsTellEveryCardApart) {
    forBothLanguages([&] {
        loadCards();
        // An opponent's fan shows 11 columns of each covered card, the reversed fan the rightmost 11,
        // the showdown the upper 30 rows; in each view every playing card must look different.
        std::set<std::string> left, right, top, bottom;
        // The right strip starts at 60 - 11 = 49 and the lower rows at 76 - 30 = 46. Each view has
        // its own set, as a card must be unique within every view, not just in one of them.
        for (int code = 0; code < 52; ++code) {
            drawAlone(code);
            EXPECT_TRUE(left.insert(strip(0, 0, 11, 30)).second) << "left strip of " << code;
            EXPECT_TRUE(right.insert(strip(49, 0, 11, 30)).second) << "right strip of " << code;
            EXPECT_TRUE(top.insert(strip(0, 0, 60, 30)).second) << "upper rows of " << code;
            EXPECT_TRUE(bottom.insert(strip(0, 46, 60, 30)).second) << "lower rows of " << code;
        }
    });
}

TEST_F(ArtCards, SuitColourShowsInTheCornerStrip) {
    forBothLanguages([&] {
        loadCards();
        // Hearts and diamonds print their index in another colour than clubs and spades.
        auto inkOf = [&](int code) {
            drawAlone(code);
            std::set<uint8_t> colours;
            // The plain face colour is sampled below the index; every other colour in the index
            // area counts as ink. That area starts at row 3, below the rounded corner, whose
            // transparent pixels would otherwise be taken for ink.
            uint8_t face = at(5, 40);
            for (int y = 3; y < 21; ++y)
                for (int x = 1; x < 10; ++x)
                    if (at(x, y) != face) colours.insert(at(x, y));
            return colours;
        };
        for (int rank = 0; rank < 13; ++rank) {
            // Codes run rank by rank with four suits each, the first two sharing one ink and the
            // last two another. Rank 12 covers codes 48 to 51 and is reported as 14.
            std::set<uint8_t> clubs = inkOf(rank * 4), hearts = inkOf(rank * 4 + 2);
            // Without this, two black suits with no ink at all would match each other and still
            // differ from the hearts.
            ASSERT_FALSE(clubs.empty());
            ASSERT_FALSE(hearts.empty());
            EXPECT_EQ(clubs, inkOf(rank * 4 + 1)) << "rank " << rank + 2;
            EXPECT_EQ(hearts, inkOf(rank * 4 + 3)) << "rank " << rank + 2;
            EXPECT_NE(clubs, hearts) << "rank " << rank + 2;
        }
    });
}

TEST_F(ArtCards, TheTwoBacksDiffer) {
    forBothLanguages([&] {
        loadCards();
        drawAlone(55);
        std::string one = strip(0, 0, 60, 76);
        uint8_t middleOne = at(8, 20);
        drawAlone(56);
        EXPECT_NE(one, strip(0, 0, 60, 76));
        // Column 8 is among the 11 that a fan shows of a covered card, so the backs differ there
        // as well.
        EXPECT_NE(middleOne, at(8, 20));
    });
}

// ---------------------------------------------------------------------------------------------
// Full-screen pictures

// Every RPK of the data folder.
std::vector<std::string> rpkFiles() {
    // Returns bare names in directory order, and an empty list if the folder cannot be opened; the
    // caller asserts that it is not empty. The suffix test is case-sensitive.
    std::vector<std::string> names;
    if (DIR* dir = opendir(POKER_DATA_DIR)) {
        while (dirent* e = readdir(dir)) {
            // Copied at once, because the next readdir may overwrite the entry.
            std::string n = e->d_name;
            if (n.size() > 4 && n.substr(n.size() - 4) == ".RPK") names.push_back(n);
        }
        closedir(dir);
    }
    return names;
}

TEST(ArtPictures, EveryRpkIsAPcxPictureWithTheGamePalette) {
    forBothLanguages([&] {
        std::vector<std::string> names = rpkFiles();
        ASSERT_FALSE(names.empty());
        Bytes reference = readAll("POK7.RPK");
        ASSERT_GT(reference.size(), 896u);
        for (const std::string& n : names) {
            Bytes f = readAll(n);
            // 896 is the 128-byte header plus the 768-byte palette. A longer file has room for the
            // marker too, which keeps the fixed header and trailer reads below in bounds.
            ASSERT_GT(f.size(), 896u) << n;
            EXPECT_LE(f.size() - 896, 64000u) << n << ": compressed data too long for one page";
            // PCX header: manufacturer, version, encoding, 8 bits, window 0,0 - 319,199, one plane
            // of 320 bytes a line, colour palette.
            EXPECT_EQ(f[0], 10) << n;
            EXPECT_EQ(f[1], 5) << n;
            EXPECT_EQ(f[2], 1) << n;
            EXPECT_EQ(f[3], 8) << n;
            EXPECT_EQ(u16(f, 4), 0) << n;
            EXPECT_EQ(u16(f, 6), 0) << n;
            EXPECT_EQ(u16(f, 8), 319) << n;
            EXPECT_EQ(u16(f, 10), 199) << n;
            EXPECT_EQ(f[65], 1) << n;
            EXPECT_EQ(u16(f, 66), 320) << n;
            EXPECT_EQ(f[f.size() - 769], 0x0C) << n << ": no palette marker";
            // Runs stay within a line, as PCX readers expect, and the data ends at the marker.
            size_t i = 128;
            // Walks the run lengths without storing pixels. 0xC5 0x0E is a run of five pixels of
            // colour 14: i moves by 2 and x by 5. A run crossing the line's end leaves x above 320
            // and fails, as does data that gives out early and leaves x short.
            for (int y = 0; y < 200; ++y) {
                int x = 0;
                while (x < 320 && i < f.size() - 769) {
                    int n1 = 1;
                    if (f[i] > 0xC0) {
                        n1 = f[i] & 0x3F;
                        i += 2;
                    } else {
                        EXPECT_LT(f[i], 0xC0) << n << ": a literal 0xC0 reads as an empty run to PCX";
                        i += 1;
                    }
                    x += n1;
                }
                ASSERT_EQ(x, 320) << n << ": line " << y << " does not end at the line's end";
            }
            // Less means leftover data before the marker; more means the last run took the marker
            // as its colour.
            EXPECT_EQ(i, f.size() - 769) << n;
            // One palette for all: 0 black, 255 white, and the same as the portrait sheet's.
            const uint8_t* pal = &f[f.size() - 768];
            // The OR is 0 only if all three components are 0, and the AND below is 255 only if all
            // three are 255.
            EXPECT_EQ(pal[0] | pal[1] | pal[2], 0) << n;
            EXPECT_EQ(pal[765] & pal[766] & pal[767], 255) << n;
            // The finale and the intro and title pictures are shown with palettes of their own.
            static const char* const ownPalette[] = {"POK98E.RPK", "POK98F.RPK", "LGO0.RPK", "LGO2.RPK",
                                                     "PT0.RPK",    "PT1.RPK",    "PT2.RPK",  "PT3.RPK"};
            bool own = false;
            for (const char* o : ownPalette) own = own || n == o;
            if (!own) {
                // Pictures with their own palette skip only this comparison; the black and white
                // entries above bind them too.
                EXPECT_EQ(0, std::memcmp(pal, &reference[reference.size() - 768], 768)) << n;
            }
        }
    });
}

TEST(ArtPictures, PaletteSurvivesTheGamesConversion) {
    forBothLanguages([&] {
        // Standard colours come back exactly: 4 red 42,0,0; 14 yellow 63,63,21; 31 white; 40 red; the
        // lightened blue 32 of the prints.
        setDataFolder("");
        // No row below expects 42 in all three components, so an entry the load never wrote fails.
        std::memset(PaletteBuffer, 0x2A, sizeof PaletteBuffer);
        loadPicture(5, 1, dataPath("POK7.RPK").c_str(), 1);
        // Each row is a colour number and its red, green and blue on a scale of 0 to 63. Colour 14
        // is read from entries 42 to 44.
        const uint8_t expect[][4] = {{4, 42, 0, 0},   {6, 42, 21, 0}, {10, 21, 63, 21}, {14, 63, 63, 21},
                                     {16, 0, 0, 0},   {24, 28, 28, 28}, {31, 63, 63, 63}, {32, 20, 32, 63},
                                     {38, 63, 0, 31}, {40, 63, 0, 0},  {42, 63, 31, 0}, {255, 63, 63, 63}};
        for (const auto& e : expect)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(PaletteBuffer[e[0] * 3 + k], e[k + 1]) << "colour " << int(e[0]) << " component " << k;
    });
}

TEST(ArtPictures, PortraitsAreOpaqueAndDistinct) {
    forBothLanguages([&] {
        setDataFolder("");
        // Zeroed before loading, so portrait pixels the load does not write are counted as black
        // below.
        std::memset(Pages[3], 0, PageSize);
        loadPicture(5, 3, dataPath("POK7.RPK").c_str(), 0);
        // Top-left corners of 50 x 52 cells: portraits 1-6 along the top, 7-12 in the row beneath,
        // 0 and 13 side by side at y 146.
        const int px[14] = {5, 0, 50, 100, 150, 200, 250, 0, 50, 100, 150, 200, 250, 55};
        const int py[14] = {146, 0, 0, 0, 0, 0, 0, 52, 52, 52, 52, 52, 52, 146};
        std::set<std::string> faces;
        for (int c = 0; c < 14; ++c) {
            std::string face;
            int black = 0;
            for (int y = py[c]; y < py[c] + 52; ++y)
                for (int x = px[c]; x < px[c] + 50; ++x) {
                    uint8_t v = Pages[3][y * 320 + x];
                    if (v == 0) ++black;
                    face.push_back(char(v));
                }
            EXPECT_EQ(black, 0) << "portrait " << c << " has colour 0, which shows black";
            // One differing pixel is enough to make a portrait distinct here.
            EXPECT_TRUE(faces.insert(face).second) << "portrait " << c << " repeats another";
            // A face, not a flat field: many colours.
            EXPECT_GT(std::set<char>(face.begin(), face.end()).size(), 20u) << "portrait " << c;
        }
    });
}

}  // namespace
