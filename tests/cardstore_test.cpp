// The card store: card files in memory, the 16,000-byte limit, checked and clipped card drawing,
// the memory manager's start-up checks and the failed mapping.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "media/cardstore.h"
#include "media/ems.h"
#include "media/pages.h"
#include "platform/services/console.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/services/paths.h"
#include "tests/temp_files.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Picture {
    int offset;   // where the picture starts in the file
    int w, h;     // stored as bytes (a width of 0x80 reads as -128)
    uint8_t colour;
};

// A card file with a three-entry table; picture pixels are colour, with a 0 in the top-left
// corner so that transparency shows.
Bytes pemFile(size_t size, const std::vector<Picture>& pictures) {
    Bytes f(size, 0);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        f[2 * i] = static_cast<uint8_t>(p.offset & 0xFF);
        f[2 * i + 1] = static_cast<uint8_t>(p.offset >> 8);
        if (static_cast<size_t>(p.offset) + 2 > size) continue;
        f[p.offset] = static_cast<uint8_t>(p.w);
        f[p.offset + 1] = static_cast<uint8_t>(p.h);
        const int w = static_cast<int8_t>(p.w), h = static_cast<int8_t>(p.h);
        for (int k = 0; k < w * h && p.offset + 2 + k < static_cast<int>(size); ++k)
            f[p.offset + 2 + k] = k == 0 ? 0 : p.colour;
    }
    return f;
}

class CardStoreTest : public TempFilesTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TempFilesTest::SetUp());
        setDataFolder("");
        emsManager = EmsAlwaysReady;
        for (int p = 0; p <= 5; ++p) std::memset(Pages[p], 9, PageSize);
    }
    void TearDown() override {
        TempFilesTest::TearDown();
        emsManager = EmsAlwaysReady;
    }
    // The bounding box of the pixels that differ from the background 9 (empty: w = 0).
    static void changedBox(int page, int& x0, int& y0, int& w, int& h) {
        int x1 = -1, y1 = -1;
        x0 = 320;
        y0 = 200;
        for (int i = 0; i < PageSize; ++i) {
            if (pageData(page)[i] == 9) continue;
            const int x = i % 320, y = i / 320;
            if (x < x0) x0 = x;
            if (y < y0) y0 = y;
            if (x > x1) x1 = x;
            if (y > y1) y1 = y;
        }
        w = x1 < 0 ? 0 : x1 - x0 + 1;
        h = y1 < 0 ? 0 : y1 - y0 + 1;
    }
};

TEST_F(CardStoreTest, TheNineteenFileNames) {
    EXPECT_STREQ(CardFileName[0], "2KPH.PEM");
    EXPECT_STREQ(CardFileName[10], "9HKA10K.PEM");
    EXPECT_STREQ(CardFileName[18], "J3R12.PEM");
}

TEST_F(CardStoreTest, DrawsWithColourZeroTransparent) {
    const std::string path = write("A.PEM", pemFile(200, {{6, 4, 3, 21}, {20, 2, 2, 22}, {30, 1, 1, 23}}));
    loadCardFile(5, 0, path.c_str());
    drawCardImage(5, 0, 0, 2, 100, 50);
    const uint8_t* p = Pages[2];
    EXPECT_EQ(p[50 * 320 + 100], 9);  // the picture's colour 0 keeps the page's colour
    EXPECT_EQ(p[50 * 320 + 101], 21);
    EXPECT_EQ(p[52 * 320 + 103], 21);
    int x0, y0, w, h;
    changedBox(2, x0, y0, w, h);
    EXPECT_EQ(x0, 100);
    EXPECT_EQ(y0, 50);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 3);

    // Drawing the same picture again at the same place changes nothing more.
    uint8_t once[PageSize];
    std::memcpy(once, Pages[2], PageSize);
    drawCardImage(5, 0, 0, 2, 100, 50);
    EXPECT_EQ(std::memcmp(once, Pages[2], PageSize), 0);
}

TEST_F(CardStoreTest, OnlyTheFirstSixteenThousandBytesAreKept) {
    // In a 20,000-byte file a picture ending exactly at byte 16,000 is drawn; one needing a
    // byte past it is not, although the file holds that byte.
    const std::string fits = write("FIT.PEM", pemFile(20000, {{15990, 4, 2, 31}}));
    const std::string past = write("PAST.PEM", pemFile(20000, {{15991, 4, 2, 32}}));
    loadCardFile(7, 0, fits.c_str());
    drawCardImage(7, 0, 0, 3, 10, 10);
    EXPECT_EQ(Pages[3][11 * 320 + 13], 31);
    std::memset(Pages[3], 9, PageSize);
    loadCardFile(7, 0, past.c_str());
    drawCardImage(7, 0, 0, 3, 10, 10);
    int x0, y0, w, h;
    changedBox(3, x0, y0, w, h);
    EXPECT_EQ(w, 0);
}

TEST_F(CardStoreTest, PicturesPointingPastTheFileDrawNothing) {
    struct Case {
        Bytes file;
        int index;
    };
    const Case cases[] = {
        {pemFile(11, {{6, 2, 2, 40}}), 0},                   // pixels past the file's end
        {pemFile(40, {{6, 2, 2, 40}}), 30},                  // table entry past the file
        {pemFile(40, {{6, 2, 2, 40}}), -1},                  // no such entry
        {pemFile(40, {{6, 2, 2, 40}, {39, 1, 1, 41}}), 1},   // width and height past the file
        {pemFile(40, {{6, 0, 3, 40}}), 0},                   // width 0
        {pemFile(40, {{6, 0x80, 2, 40}}), 0},                // width -128
        {pemFile(40, {{6, 2, 0xFF, 40}}), 0},                // height -1
        {pemFile(40, {{6, 3, 3, 0}}), 0},                    // every pixel transparent
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = write(("C" + std::to_string(n++) + ".PEM").c_str(), c.file);
        std::memset(Pages[4], 9, PageSize);
        loadCardFile(3, 0, path.c_str());
        drawCardImage(3, 0, c.index, 4, 50, 50);
        int x0, y0, w, h;
        changedBox(4, x0, y0, w, h);
        EXPECT_EQ(w, 0) << "case " << n - 1;
    }
}

TEST_F(CardStoreTest, PicturesAreClippedAtThePageEdges) {
    const std::string path = write("W.PEM", pemFile(400, {{6, 10, 6, 50}}));
    loadCardFile(4, 0, path.c_str());
    drawCardImage(4, 0, 0, 1, 315, 197);
    drawCardImage(4, 0, 0, 1, -5, -3);
    int x0, y0, w, h;
    changedBox(2, x0, y0, w, h);
    EXPECT_EQ(w, 0);  // nothing spilled into the next page
    changedBox(0, x0, y0, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(Pages[1][199 * 320 + 319], 50);
    EXPECT_EQ(Pages[1][197 * 320 + 316], 50);
    EXPECT_EQ(Pages[1][198 * 320 + 0], 9);  // no wrap into the next row
    EXPECT_EQ(Pages[1][2 * 320 + 4], 50);
    EXPECT_EQ(Pages[1][3 * 320 + 0], 9);
}

TEST_F(CardStoreTest, MissingFileKeepsWhatThePageHeld) {
    const std::string path = write("K.PEM", pemFile(100, {{6, 3, 3, 60}}));
    loadCardFile(6, 0, path.c_str());
    loadCardFile(6, 0, (folder + "/NONE.PEM").c_str());
    drawCardImage(6, 0, 0, 5, 0, 0);
    EXPECT_EQ(Pages[5][1], 60);
}

TEST_F(CardStoreTest, ManagerChecksAndTheirMessages) {
    struct Case {
        EmsManager manager;
        int row;
        const char* message;
        bool waits;
    };
    const Case cases[] = {
        {{false, 0x40, 32, 32, true, true, 0, 0}, 2, "EMS-TREIBER NICHT GEFUNDEN", false},
        {{true, 0, 32, 32, true, true, 0, 0}, 3, "EMS-VERSION FEHLER AUFGETRETEN", true},
        {{true, 0x40, 29, 32, true, true, 0, 0}, 4, "EMS-SEITEN zuwenig oder FEHLER    29", true},
        {{true, 0x40, -1, 32, true, true, 0, 0}, 4, "EMS-SEITEN zuwenig oder FEHLER    -1", true},
        {{true, 0x40, 40, 25, true, true, 0, 0}, 4, "EMS-SEITEN zuwenig FREI oder FEHLER    25", true},
        {{true, 0x40, 32, 32, false, true, 0, 0}, 5, "EMS-PAGEFRAME FEHLER", true},
        {{true, 0x40, 32, 32, true, false, 0, 0}, 5, "EMS-ALLOC-FEHLER", true},
    };
    for (const Case& c : cases) {
        platformReset();
        headlessQueueKey('x');
        emsManager = c.manager;
        EXPECT_EQ(emsInit(), 0) << c.message;
        EXPECT_FALSE(emsReady());
        EXPECT_EQ(consoleRow(c.row), c.message);
        for (int row = 1; row <= 25; ++row) {
            if (row != c.row) {
                EXPECT_EQ(consoleRow(row), "") << c.message << " row " << row;
            }
        }
        EXPECT_EQ(scriptPending(), c.waits ? 0 : 1) << c.message;
    }

    platformReset();
    emsManager = EmsAlwaysReady;
    EXPECT_EQ(emsInit(), 1);
    EXPECT_TRUE(emsReady());
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(consoleRow(row), "");
    }
    EXPECT_EQ(emsRelease(), 0);
    EXPECT_FALSE(emsReady());

    emsManager.releaseStatus = 0x80;
    EXPECT_EQ(emsInit(), 1);
    EXPECT_EQ(emsRelease(), 0x80);
}

// Reports the text screen's first row and the exit status, then ends the test's child process.
void reportExit(int status) {
    std::fprintf(stderr, "row 1: %s\n", consoleRow(1).c_str());
    std::fflush(stderr);
    std::_Exit(status);
}

TEST_F(CardStoreTest, FailedMappingEndsWithExitCodeOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            platformReset();
            headlessQueueKey('x');
            headlessOnExit(reportExit);
            emsManager.mapStatus = 0x8A;
            drawCardImage(0, 0, 0, 5, 0, 0);
        },
        ::testing::ExitedWithCode(1), "row 1: EMS-MAP-FEHLER\n");
    EXPECT_EXIT(
        {
            platformReset();
            headlessOnExit(reportExit);
            loadCardFile(CardStorePages, 0, "X.PEM");
        },
        ::testing::ExitedWithCode(1), "row 1: EMS-MAP-FEHLER\n");
}

}  // namespace
