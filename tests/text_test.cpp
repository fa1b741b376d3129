// The font and text drawing: glyph bits, centring, numbers, backgrounds, clipping, the typed shadow.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/record.h"
#include "media/input.h"
#include "media/pages.h"
#include "platform/os/os.h"
#include "media/text.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/services/paths.h"

namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memcpy(savedFont, Font, sizeof Font);
        std::memset(Font, 0, sizeof Font);
        for (int p = 0; p <= 5; ++p) std::memset(Pages[p], 9, PageSize);
        setDataFolder("");
    }
    void TearDown() override { std::memcpy(Font, savedFont, sizeof Font); }
    // A glyph whose whole 5 x 8 area is set.
    static void solidGlyph(int c) { std::memset(Font + c * 8, 0x1F, 8); }
    // Leftmost and rightmost changed column of a page (colour 9 is the untouched background).
    static void changedColumns(int page, int& first, int& last) {
        first = -1;
        last = -1;
        for (int x = 0; x < 320; ++x) {
            for (int y = 0; y < 200; ++y) {
                if (pageData(page)[y * 320 + x] != 9) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
            }
        }
    }
    uint8_t at(int page, int x, int y) { return pageData(page)[y * 320 + x]; }
    uint8_t savedFont[2048];
};

TEST_F(TextTest, FontBitsRunFromTheLeftEdge) {
    Font['T' * 8 + 2] = 0x05;  // columns 0 and 2 of row 2
    Font[200 * 8 + 7] = 0x80;  // glyphs above 127 are their own
    EXPECT_TRUE(fontPixel('T', 2, 0));
    EXPECT_FALSE(fontPixel('T', 2, 1));
    EXPECT_TRUE(fontPixel('T', 2, 2));
    EXPECT_FALSE(fontPixel('T', 1, 0));
    EXPECT_TRUE(fontPixel(200, 7, 7));
    EXPECT_FALSE(fontPixel(200 - 128, 7, 7));
}

TEST_F(TextTest, CentringAndNumberPlacement) {
    solidGlyph('A');
    solidGlyph('B');
    for (const char* c = "-0123456789"; *c; ++c) solidGlyph(*c);
    struct Case {
        const char* text;  // nullptr: a number drawn right-aligned
        int32_t value;
        int x, first, last;
    };
    const Case cases[] = {
        {"AB", 0, -1, 154, 164},
        {"A B", 0, -1, 151, 164},  // centred as 18 pixels, drawn 15 wide
        {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 0, -1, 0, 319},
        {"AB", 0, 17, 17, 27},
        {nullptr, -250, 100, 76, 98},
        {nullptr, 0, 100, 94, 98},
        {nullptr, 123456, 20, 0, 34},  // too wide for its right edge: starts at 0
    };
    for (const Case& c : cases) {
        SetUp();
        solidGlyph('A');
        solidGlyph('B');
        for (const char* d = "-0123456789"; *d; ++d) solidGlyph(*d);
        if (c.text) drawText(3, c.text, c.x, 50, 1, -1);
        else drawNumberRight(3, c.value, c.x, 50, 1, -1);
        int first, last;
        changedColumns(3, first, last);
        EXPECT_EQ(first, c.first) << (c.text ? c.text : "number") << " " << c.value;
        EXPECT_EQ(last, c.last) << (c.text ? c.text : "number") << " " << c.value;
    }
    SetUp();
    solidGlyph('-');
    solidGlyph('7');
    drawNumber(2, -7, -3, 10, 1, -1);  // drawNumber neither centres nor aligns; it clips
    int first, last;
    changedColumns(2, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 7);
}

TEST_F(TextTest, TransparentAndPaintedBackground) {
    Font['X' * 8] = 0x01;  // one pixel, top-left
    drawText(1, "X", 10, 20, 200, -1);
    drawText(2, "X", 10, 20, 200, 7);
    for (int y = 18; y < 30; ++y) {
        for (int x = 8; x < 18; ++x) {
            const bool glyph = x >= 10 && x < 15 && y >= 20 && y < 28;
            const bool set = x == 10 && y == 20;
            EXPECT_EQ(at(1, x, y), set ? 200 : 9) << x << "," << y;
            EXPECT_EQ(at(2, x, y), set ? 200 : glyph ? 7 : 9) << x << "," << y;
        }
    }
    // A space paints nothing, even with a background.
    SetUp();
    drawText(2, " ", 10, 20, 200, 7);
    int first, last;
    changedColumns(2, first, last);
    EXPECT_EQ(first, -1);
}

TEST_F(TextTest, TextIsClippedAtThePageEdges) {
    solidGlyph('W');
    drawText(1, "W", 318, 0, 1, 2);
    EXPECT_EQ(at(1, 318, 0), 1);
    EXPECT_EQ(at(1, 319, 7), 1);
    EXPECT_EQ(at(1, 0, 1), 9);  // nothing wraps into the next row
    drawText(0, "WWW", 10, 196, 1, 2);
    EXPECT_EQ(at(0, 10, 199), 1);
    for (int i = 0; i < PageSize; ++i) ASSERT_EQ(Pages[1][i] == 9 || i % 320 >= 318, true) << i;
    drawText(4, "W", 400, 300, 1, 2);
    drawText(4, "W", 100, -8, 1, 2);
    int first, last;
    changedColumns(4, first, last);
    EXPECT_EQ(first, -1);
}

TEST_F(TextTest, TypedShadowFollowsTheVisitingOrder) {
    // Pixels (column, row): (0,0), (1,1), (0,2) and (4,0).
    Font['S' * 8 + 0] = 0x11;
    Font['S' * 8 + 1] = 0x02;
    Font['S' * 8 + 2] = 0x01;
    for (int bg : {-1, 7}) {
        SetUp();
        Font['S' * 8 + 0] = 0x11;
        Font['S' * 8 + 1] = 0x02;
        Font['S' * 8 + 2] = 0x01;
        // Centred between 100 and 120: x = 100 + (20 - 6) / 2 = 107.
        typeTextShadow("S", 100, 120, 50, 5, bg);
        const int x = 107, y = 50;
        EXPECT_EQ(at(0, x + 0, y + 0), 5);
        EXPECT_EQ(at(0, x + 1, y + 1), 5);  // shadow of (0,0) overwritten by its own pixel
        EXPECT_EQ(at(0, x + 2, y + 2), bg < 0 ? 0 : bg);
        EXPECT_EQ(at(0, x + 1, y + 3), bg < 0 ? 0 : bg);
        EXPECT_EQ(at(0, x + 5, y + 1), 0);  // in the gap column the shadow stays
        EXPECT_EQ(at(0, x + 3, y + 5), bg < 0 ? 9 : bg);
        EXPECT_EQ(at(0, x - 1, y), 9);
    }
}

TEST_F(TextTest, FontFiles) {
    const std::string folder = osMakeTempFolder("font");
    ASSERT_FALSE(folder.empty());
    auto write = [&](const char* name, size_t n, uint8_t v) {
        std::string path = folder + "/" + name;
        std::vector<uint8_t> data(n, v);
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(data.data(), 1, n, f);
        std::fclose(f);
        return path;
    };
    const std::string full = write("FULL.FNT", 3000, 0x21);
    const std::string shortFile = write("SHORT.FNT", 10, 0x42);
    std::memset(Font, 0x77, sizeof Font);
    loadFont((folder + "/NONE.FNT").c_str());
    EXPECT_EQ(Font[0], 0x77);
    loadFont(full.c_str());
    EXPECT_EQ(Font[0], 0x21);
    EXPECT_EQ(Font[2047], 0x21);
    loadFont(shortFile.c_str());
    EXPECT_EQ(Font[9], 0x42);
    EXPECT_EQ(Font[10], 0x21);  // the rest stays as it was
    std::remove(full.c_str());
    std::remove(shortFile.c_str());
    rmdir(folder.c_str());
}

TEST_F(TextTest, TypingTakesFiveMillisecondsPerColumn) {
    platformReset();
    solidGlyph('K');
    const uint32_t start = headlessClock();
    typeText("KKKKKKKKKK", 20, 30, 4, -1);
    EXPECT_EQ(headlessClock() - start, 250u);
    EXPECT_EQ(at(0, 20, 30), 4);
    EXPECT_EQ(at(0, 20 + 9 * 6 + 4, 37), 4);
    typeText("K K", 20, 60, 4, -1);  // a space waits 5 ms as well
    EXPECT_EQ(headlessClock() - start, 305u);

    // Centred typing sits 8 pixels right of the centre position: (320 - 12) / 2 + 8 = 162.
    SetUp();
    solidGlyph('K');
    typeText("KK", -1, 100, 4, -1);
    int first, last;
    changedColumns(0, first, last);
    EXPECT_EQ(first, 162);
}

// Types keys into inputText at right edge 200, row 150, at most 8 characters.
class TextInputTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        platformReset();
        mouseReset();
        copyText(TextBuffer, TextLen, "OLD");
    }
    // Each element: a character code, or a negative number for an extended key's scan code.
    void type(std::initializer_list<int> keys) {
        for (int k : keys) {
            if (k < 0) headlessQueueExtendedKey(-k);
            else headlessQueueKey(k);
        }
        inputText(200, 150, 8);
        EXPECT_EQ(scriptPending(), 0);
    }
};

constexpr int Enter = 13, Escape = 27, Backspace = 8, Delete = -0x53;

TEST_F(TextInputTest, TypedSequences) {
    struct Case {
        std::initializer_list<int> keys;
        const char* text;
    };
    const Case cases[] = {
        {{'a', 'b', ' ', 'c', Enter}, "AB_C"},
        {{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', Enter}, "ABCDEFGH"},  // nine keep eight
        {{'a', 'b', Delete, Enter}, ""},
        {{'a', 'b', Delete, 'x', Enter}, "X"},
        {{'a', 'b', 'c', Escape}, ""},
        {{'a', 'b', 'c', Backspace, Enter}, "AB"},
        {{Backspace, 'q', Enter}, "Q"},
        {{'0', '9', 'Z', '`', Enter}, "09Z`"},
        {{':', '@', '[', '_', '{', '~', '!', '/', 'k', Enter}, "K"},  // refused keys
        {{'m', -0x4B, -0x48, 0, 0, 'n', Enter}, "MN"},  // other extended keys, scan code 0
        {{Enter}, ""},
        // The PC's umlauts and sharp s are spelled out, the other accented letters plain.
        {{'j', 0x94, 'r', 'g', Enter}, "JOERG"},
        {{0x8E, 0x99, 0x9A, 0xE1, Enter}, "AEOEUESS"},
        {{0x84, 0x81, 0x91, 0x92, Enter}, "AEUEAEAE"},
        {{'r', 'e', 'n', 0x82, ' ', 0x80, 0xA4, Enter}, "RENE_CN"},
        {{'s', 'c', 'h', 'r', 0x94, 'd', 'e', 'r', Enter}, "SCHROEDE"},  // eight, as typed letters
        {{'a', 'b', 'c', 'd', 'e', 'f', 'g', 0x9A, 'x', Enter}, "ABCDEFGU"},  // the vowel where one place is left
        {{'j', 0x94, Backspace, Enter}, "JO"},  // Backspace takes the last letter shown
        {{0xE0, 0xE2, 0xF8, 0xB0, 0xFF, 0x7F, 'k', Enter}, "K"},  // other signs of the code page stay refused
    };
    for (const Case& c : cases) {
        SetUp();
        type(c.keys);
        EXPECT_STREQ(TextBuffer, c.text);
    }
}

TEST_F(TextInputTest, TextGrowsLeftOfTheMarker) {
    solidGlyph('A');
    solidGlyph('<');
    std::memset(Pages[0], 150, PageSize);
    mouseShow();
    type({'a', 'a', Enter});
    EXPECT_FALSE(headlessCursorVisible());  // the cursor stays hidden
    // Page 1 holds the screen as it was; the screen shows the text and the marker.
    EXPECT_EQ(at(1, 190, 150), 150);
    EXPECT_EQ(at(0, 187, 150), 150);
    EXPECT_EQ(at(0, 188, 150), 255);
    EXPECT_EQ(at(0, 193, 157), 150);  // the cells' empty columns
    EXPECT_EQ(at(0, 199, 157), 150);
    EXPECT_EQ(at(0, 202, 150), 3);  // the marker at xRight + 2, in the third blink colour
    EXPECT_EQ(at(0, 201, 150), 150);
}

TEST_F(TextInputTest, MarkerBlinksThroughTwoHundredAndOneColours) {
    // Every look at the keyboard moves the marker to the next colour: 1, 2, .., 200, then 0.
    solidGlyph('<');
    struct Case {
        int refused;  // keys that change nothing before Enter
        int colour;   // the marker's colour as Enter is read
    };
    const Case cases[] = {{0, 1}, {198, 199}, {199, 200}, {200, 0}, {201, 1}};
    for (const Case& c : cases) {
        SetUp();
        solidGlyph('<');
        for (int i = 0; i < c.refused; ++i) headlessQueueKey(':');
        headlessQueueKey(Enter);
        inputText(200, 150, 8);
        EXPECT_EQ(at(0, 202, 150), c.colour) << c.refused;
        EXPECT_EQ(scriptPending(), 0);
    }
}

}  // namespace
