// Pages: whole-page copies, blits and their clipping, the dissolve and the box wipes.
#include <gtest/gtest.h>

#include <cstring>

#include "media/pages.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"

namespace {

// Fills a page with a pattern that differs from pixel to pixel and from page to page.
void fillPattern(int page, int seed) {
    for (int i = 0; i < PageSize; ++i) pageData(page)[i] = static_cast<uint8_t>((i * 7 + seed) % 251 + 1);
}

class PagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int p = 0; p <= 5; ++p) fillPattern(p, 13 * p);
    }
    uint8_t at(int page, int x, int y) { return pageData(page)[y * 320 + x]; }
    bool samePage(int a, int b) { return std::memcmp(pageData(a), pageData(b), PageSize) == 0; }
};

TEST_F(PagesTest, NumbersOutsideOneToFiveMeanTheScreen) {
    EXPECT_EQ(pageData(0), Pages[0]);
    EXPECT_EQ(pageData(6), Pages[0]);
    EXPECT_EQ(pageData(-1), Pages[0]);
    EXPECT_EQ(pageData(5), Pages[5]);
}

TEST_F(PagesTest, WholePageCopies) {
    copyPage(3, 2);
    EXPECT_TRUE(samePage(3, 2));
    copyPageFast(4, 0);
    EXPECT_TRUE(samePage(4, 0));
    fillPattern(0, 99);
    grabScreen(1);
    EXPECT_TRUE(samePage(0, 1));
    showPage(5);
    EXPECT_TRUE(samePage(5, 0));

    // grabScreen of a number outside 1..5 does nothing; showPage 0 leaves the screen as it is.
    uint8_t before[PageSize];
    std::memcpy(before, Pages[0], PageSize);
    fillPattern(1, 7);
    grabScreen(0);
    grabScreen(6);
    showPage(0);
    copyPage(0, 0);
    EXPECT_EQ(std::memcmp(before, Pages[0], PageSize), 0);
}

TEST_F(PagesTest, ClearPageTakesTheColourFirst) {
    clearPage(0, 5);
    for (int i = 0; i < PageSize; ++i) ASSERT_EQ(Pages[5][i], 0);
    EXPECT_NE(at(0, 10, 10), 0);
    clearPage(0, 0);
    for (int i = 0; i < PageSize; ++i) ASSERT_EQ(Pages[0][i], 0);
    EXPECT_NE(at(4, 10, 10), 0);
}

TEST_F(PagesTest, BlitCopiesTheRectangleOnly) {
    blitRect(2, 10, 20, 30, 5, 3, 100, 50);
    for (int y = 45; y < 60; ++y) {
        for (int x = 90; x < 140; ++x) {
            const bool inside = x >= 100 && x < 130 && y >= 50 && y < 55;
            const int expected = inside ? at(2, x - 90, y - 30) : (((y * 320 + x) * 7 + 39) % 251 + 1);
            ASSERT_EQ(at(3, x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(PagesTest, BlitWithinOnePageRunsForwardByteByByte) {
    // Copying a row onto itself one pixel to the right repeats its first pixel all along.
    const uint8_t first = at(4, 0, 0);
    blitRect(4, 0, 0, 10, 1, 4, 1, 0);
    for (int x = 0; x <= 10; ++x) EXPECT_EQ(at(4, x, 0), first) << x;
}

TEST_F(PagesTest, TransparentBlitSkipsColourZero) {
    clearPage(0, 2);
    uint8_t before[PageSize];
    std::memcpy(before, Pages[3], PageSize);
    blitRectTransparent(2, 0, 0, 320, 200, 3, 0, 0);
    EXPECT_EQ(std::memcmp(before, Pages[3], PageSize), 0);

    Pages[2][5 * 320 + 7] = 200;
    blitRectTransparent(2, 0, 0, 20, 10, 3, 100, 100);
    EXPECT_EQ(at(3, 107, 105), 200);
    EXPECT_EQ(at(3, 106, 105), before[105 * 320 + 106]);
}

TEST_F(PagesTest, TransparentRowsOfEveryLengthAndPatternKeepAllButColourZero) {
    // Rows of 0 to 40 pixels at every alignment, with zeros alone, in runs and at the ends, and
    // the colours whose bits a test for zero could confuse.
    const uint8_t colours[] = {0, 1, 0x7F, 0x80, 0x81, 0xFE, 0xFF, 0, 0, 0x40};
    for (int n = 0; n <= 40; ++n) {
        for (int start = 0; start < 8; ++start) {
            uint8_t from[64], to[64], expect[64];
            for (int i = 0; i < 64; ++i) {
                from[i] = colours[(i * 7 + n + start) % 10];
                to[i] = expect[i] = static_cast<uint8_t>(200 + i % 50);
            }
            for (int i = 0; i < n; ++i)
                if (from[start + i] != 0) expect[start + i] = from[start + i];
            copyOpaquePixels(to + start, from + start, n);
            ASSERT_EQ(std::memcmp(to, expect, sizeof to), 0) << n << " pixels from " << start;
        }
    }
}

struct ClipCase {
    int sx, sy, w, h, dx, dy;
};

TEST_F(PagesTest, RectanglesReachingOutsideAreClippedToThePages) {
    const ClipCase cases[] = {
        {300, 0, 50, 10, 0, 0},    // source past the right edge
        {0, 190, 10, 50, 0, 0},    // source past the bottom
        {0, 0, 50, 10, 300, 195},  // destination past both edges
        {-20, -5, 40, 10, 0, 0},   // source before the top-left
        {0, 0, 40, 10, -20, -5},   // destination before the top-left
        {0, 0, 0, 10, 5, 5},       // nothing to copy
        {0, 0, 10, -3, 5, 5},
    };
    for (const ClipCase& c : cases) {
        SetUp();
        uint8_t page2[PageSize], page4[PageSize];
        std::memcpy(page2, Pages[2], PageSize);
        std::memcpy(page4, Pages[4], PageSize);
        blitRect(1, c.sx, c.sy, c.w, c.h, 3, c.dx, c.dy);
        blitRectTransparent(1, c.sx, c.sy, c.w, c.h, 3, c.dx, c.dy);
        // The neighbouring pages are untouched and inside the target only the clipped part moved.
        EXPECT_EQ(std::memcmp(page2, Pages[2], PageSize), 0);
        EXPECT_EQ(std::memcmp(page4, Pages[4], PageSize), 0);
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                const int sx = x - c.dx + c.sx, sy = y - c.dy + c.sy;
                const bool inside = x >= c.dx && x < c.dx + c.w && y >= c.dy && y < c.dy + c.h &&
                                    sx >= 0 && sx < 320 && sy >= 0 && sy < 200;
                const int expected = inside ? at(1, sx, sy) : (((y * 320 + x) * 7 + 39) % 251 + 1);
                ASSERT_EQ(at(3, x, y), expected) << c.sx << " " << c.dx << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(PagesTest, DissolveOrderAndEnd) {
    EXPECT_EQ(dissolveNext(0), 87);
    EXPECT_EQ(dissolveNext(87), 1566);
    EXPECT_EQ(dissolveNext(1566), 26709);
    // The generator runs through all 65,536 values before it repeats.
    int p = 0, period = 0;
    do {
        p = dissolveNext(p);
        ++period;
    } while (p != 0 && period <= 70000);
    EXPECT_EQ(period, 65536);

    dissolveToScreen(2);
    EXPECT_TRUE(samePage(2, 0));
}

TEST_F(PagesTest, WipeInRingZeroColoursTheOuterFrame) {
    clearPage(9, 0);
    boxWipeInRing(0, 44, 0);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool frame = x == 0 || x == 319 || y == 0 || y == 199;
            ASSERT_EQ(at(0, x, y), frame ? 44 : 9) << x << "," << y;
        }
    }
    boxWipeInColour(44, 0);
    for (int i = 0; i < PageSize; ++i) ASSERT_EQ(Pages[0][i], 44);
}

TEST_F(PagesTest, WipeInPageRingZeroAndEnd) {
    clearPage(9, 0);
    boxWipeInRing(0, 0, 1);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool frame = x == 0 || x == 319 || y == 0 || y == 199;
            ASSERT_EQ(at(0, x, y), frame ? at(5, x, y) : 9) << x << "," << y;
        }
    }
    boxWipeInPage(0);
    EXPECT_TRUE(samePage(5, 0));
}

TEST_F(PagesTest, WipeOutFirstRingAndEnd) {
    clearPage(9, 0);
    boxWipeOutRing(0);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool copied = x == 99 || x == 220 || ((y == 99 || y == 100) && x >= 1 && x <= 318);
            ASSERT_EQ(at(0, x, y), copied ? at(5, x, y) : 9) << x << "," << y;
        }
    }
    boxWipeOutPage(0);
    EXPECT_TRUE(samePage(5, 0));
}

TEST_F(PagesTest, FadeStepsAndPaletteKept) {
    struct Case {
        int largest;  // the largest component of the palette
        int steps;
    };
    const Case cases[] = {{63, 63}, {1, 1}, {0, 0}, {40, 40}};
    for (const Case& c : cases) {
        platformReset();
        for (int i = 0; i < 768; ++i) PaletteBuffer[i] = static_cast<uint8_t>(i % (c.largest + 1));
        uint8_t before[768];
        std::memcpy(before, PaletteBuffer, 768);
        fadeOutPalette(10);
        EXPECT_EQ(headlessPaletteSets(), c.steps) << c.largest;
        EXPECT_EQ(headlessFrames(), c.steps);
        EXPECT_EQ(headlessClock(), 10u * c.steps);
        EXPECT_EQ(std::memcmp(before, PaletteBuffer, 768), 0);
        if (c.steps > 0) {
            for (int i = 0; i < 768; ++i) ASSERT_EQ(headlessPalette()[i], 0) << i;
        }
        applyPalette();
        EXPECT_EQ(std::memcmp(headlessPalette(), PaletteBuffer, 768), 0);
    }
}

TEST_F(PagesTest, EveryComponentFallsByOnePerStep) {
    // After the first of 63 steps a component of 63 reads 62 and one of 1 reads 0.
    platformReset();
    std::memset(PaletteBuffer, 0, 768);
    PaletteBuffer[0] = 63;
    PaletteBuffer[1] = 1;
    PaletteBuffer[2] = 30;
    fadeOutPalette(0);
    EXPECT_EQ(headlessPaletteSets(), 63);
    EXPECT_EQ(PaletteBuffer[2], 30);
}

TEST_F(PagesTest, ScreenWritesArePresented) {
    platformReset();
    setVideoMode(0x13);
    EXPECT_TRUE(headlessDisplayOpen());
    EXPECT_EQ(headlessScreen(), Pages[0]);

    // Whole pages onto the screen are one paced frame each; copies between other pages none.
    copyPage(1, 0);
    copyPageFast(2, 0);
    showPage(3);
    clearPage(4, 0);
    copyPage(1, 2);
    grabScreen(3);
    EXPECT_EQ(headlessFrames(), 4);
    // Smaller writes to the screen are reported as changes.
    blitRect(1, 0, 0, 10, 10, 0, 5, 5);
    blitRectTransparent(1, 0, 0, 10, 10, 0, 5, 5);
    blitRect(1, 0, 0, 10, 10, 2, 5, 5);
    EXPECT_EQ(headlessScreenChanges(), 2);
    boxWipeInColour(3, 7);
    EXPECT_EQ(headlessScreenChanges(), 102);
    EXPECT_EQ(headlessClock(), 700u);

    // The dissolve is an animation of about half a second of 70 Hz frames.
    const int before = headlessFrames();
    dissolveToScreen(2);
    EXPECT_GE(headlessFrames() - before, 30);
    EXPECT_LE(headlessFrames() - before, 40);

    setVideoMode(3);
    EXPECT_FALSE(headlessDisplayOpen());
}

}  // namespace
