// Picture files: the run-length decoder, RPK pictures with their palette, raw PIC pictures.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "media/pages.h"
#include "media/picture.h"
#include "platform/services/paths.h"
#include "tests/temp_files.h"

namespace {

using Bytes = std::vector<uint8_t>;

class PictureTest : public TempFilesTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TempFilesTest::SetUp());
        setDataFolder("");
        for (int p = 0; p <= 5; ++p) std::memset(Pages[p], 0x11 * p + 1, PageSize);
        for (int i = 0; i < 768; ++i) PaletteBuffer[i] = static_cast<uint8_t>(i % 64);
        std::memcpy(paletteBefore, PaletteBuffer, 768);
    }
    // An RPK file: 128 header bytes, the codes, the 768 palette bytes.
    static Bytes rpk(const Bytes& codes, const Bytes& palette) {
        Bytes out(128, 0xAB);
        out.insert(out.end(), codes.begin(), codes.end());
        out.insert(out.end(), palette.begin(), palette.end());
        return out;
    }
    // Codes that fill the whole page with value v in runs of 50 (0xF2).
    static Bytes fullRuns(uint8_t v) {
        Bytes codes;
        for (int i = 0; i < PageSize / 50; ++i) {
            codes.push_back(0xF2);
            codes.push_back(v);
        }
        return codes;
    }
    uint8_t paletteBefore[768];
};

TEST_F(PictureTest, DecoderCodes) {
    struct Case {
        Bytes codes;
        Bytes pixels;
    };
    const Case cases[] = {
        {{0x41, 0xC3, 0x07, 0xC0}, {0x41, 7, 7, 7, 0xC0}},  // 0xC0 is a single pixel
        {{0xC1, 0x00, 0x00}, {0, 0}},
        {{0xFF, 0x05}, Bytes(63, 5)},
        {{0x12, 0xC2}, {0x12}},  // a run without its value byte ends the data
    };
    for (const Case& c : cases) {
        uint8_t dst[PageSize];
        std::memset(dst, 0x99, PageSize);
        const long n = decodePicture(c.codes.data(), static_cast<long>(c.codes.size()), dst);
        ASSERT_EQ(n, static_cast<long>(c.pixels.size()));
        EXPECT_EQ(std::memcmp(dst, c.pixels.data(), c.pixels.size()), 0);
        // Fewer than 64,000 pixels: the rest of the page stays as it was.
        EXPECT_EQ(dst[n], 0x99);
        EXPECT_EQ(dst[PageSize - 1], 0x99);
    }
}

TEST_F(PictureTest, RunsStopAtTheLastPixel) {
    // 1,280 runs of 50 end exactly at pixel 64,000; the single pixel after them is not read.
    Bytes codes = fullRuns(3);
    codes.push_back(0x44);
    uint8_t dst[PageSize];
    EXPECT_EQ(decodePicture(codes.data(), static_cast<long>(codes.size()), dst), PageSize);
    EXPECT_EQ(dst[PageSize - 1], 3);

    // A run that would reach past pixel 64,000 is cut there.
    codes.assign(1, 0x07);
    for (int i = 0; i < PageSize / 63 + 1; ++i) {
        codes.push_back(0xFF);
        codes.push_back(9);
    }
    EXPECT_EQ(decodePicture(codes.data(), static_cast<long>(codes.size()), dst), PageSize);
    EXPECT_EQ(dst[0], 7);
    EXPECT_EQ(dst[PageSize - 1], 9);
}

TEST_F(PictureTest, LoadPictureWithPalette) {
    Bytes palette(768);
    const uint8_t raw[] = {255, 254, 5, 4, 128, 0};
    const uint8_t scaled[] = {63, 62, 1, 0, 31, 0};
    for (int i = 0; i < 768; ++i) palette[i] = raw[i % 6];
    Bytes codes = fullRuns(42);
    codes.push_back(0x00);  // a marker byte between the data and the palette
    const std::string path = write("A.RPK", rpk(codes, palette));

    loadPicture(5, 2, path.c_str(), 1);
    for (int i = 0; i < PageSize; ++i) ASSERT_EQ(Pages[2][i], 42);
    for (int i = 0; i < 768; ++i) ASSERT_EQ(PaletteBuffer[i], scaled[i % 6]) << i;
    // The compressed data sits at the start of the source page.
    EXPECT_EQ(Pages[5][0], 0xF2);
    EXPECT_EQ(Pages[5][1], 42);
    EXPECT_EQ(Pages[5][codes.size()], 0x11 * 5 + 1);
    EXPECT_EQ(Pages[3][0], 0x11 * 3 + 1);

    std::memcpy(paletteBefore, PaletteBuffer, 768);
    const std::string other = write("B.RPK", rpk(fullRuns(43), Bytes(768, 0)));
    loadPicture(5, 2, other.c_str(), 0);
    EXPECT_EQ(Pages[2][100], 43);
    EXPECT_EQ(std::memcmp(paletteBefore, PaletteBuffer, 768), 0);
}

TEST_F(PictureTest, UnreadablePicturesChangeNothing) {
    uint8_t pages[6][PageSize];
    std::memcpy(pages, Pages, sizeof pages);
    const std::string tooShort = write("S.RPK", Bytes(895, 0xC5));
    const std::string missing = folder + "/NONE.RPK";
    for (const std::string& name : {tooShort, missing}) {
        loadPicture(5, 1, name.c_str(), 1);
        loadRawPicture(1, missing.c_str());
        EXPECT_EQ(std::memcmp(pages, Pages, sizeof pages), 0) << name;
        EXPECT_EQ(std::memcmp(paletteBefore, PaletteBuffer, 768), 0) << name;
    }
}

TEST_F(PictureTest, ShortDataLeavesTheRestOfThePage) {
    const std::string path = write("H.RPK", rpk({0xC4, 0x20}, Bytes(768, 255)));
    loadPicture(5, 3, path.c_str(), 1);
    EXPECT_EQ(Pages[3][3], 0x20);
    EXPECT_EQ(Pages[3][4], 0x11 * 3 + 1);
    EXPECT_EQ(PaletteBuffer[0], 63);
}

TEST_F(PictureTest, CompressedDataIsReadUpToOnePage) {
    // 70,000 single-pixel codes: only the first 64,000 reach the source page.
    Bytes codes(70000);
    for (size_t i = 0; i < codes.size(); ++i) codes[i] = static_cast<uint8_t>(i < 64000 ? i % 192 : 0x77);
    const std::string path = write("L.RPK", rpk(codes, Bytes(768, 51)));
    loadPicture(5, 1, path.c_str(), 1);
    EXPECT_EQ(Pages[1][PageSize - 1], (PageSize - 1) % 192);
    EXPECT_EQ(PaletteBuffer[767], 12);  // 51 * 63 / 255 = 12.6
}

TEST_F(PictureTest, RawPictures) {
    Bytes full(PageSize + 100);
    for (size_t i = 0; i < full.size(); ++i) full[i] = static_cast<uint8_t>(i * 3);
    const std::string big = write("F.PIC", full);
    loadRawPicture(4, big.c_str());
    EXPECT_EQ(std::memcmp(Pages[4], full.data(), PageSize), 0);
    EXPECT_EQ(Pages[5][0], 0x11 * 5 + 1);  // bytes past 64,000 are not read

    const std::string small = write("P.PIC", Bytes(10, 0xEE));
    loadRawPicture(3, small.c_str());
    EXPECT_EQ(Pages[3][9], 0xEE);
    EXPECT_EQ(Pages[3][10], 0x11 * 3 + 1);
    EXPECT_EQ(std::memcmp(paletteBefore, PaletteBuffer, 768), 0);
}

TEST_F(PictureTest, PicturesAreFoundInTheDataFolder) {
    // Not in the current folder: the data folder is tried next.
    write("MEDIAFALLBACK.RPK", rpk(fullRuns(77), Bytes(768, 255)));
    write("MEDIAFALLBACK.PIC", Bytes(PageSize, 78));
    setDataFolder(folder.c_str());
    loadPicture(5, 2, "MEDIAFALLBACK.RPK", 1);
    loadRawPicture(3, "MEDIAFALLBACK.PIC");
    setDataFolder("");
    EXPECT_EQ(Pages[2][PageSize - 1], 77);
    EXPECT_EQ(PaletteBuffer[0], 63);
    EXPECT_EQ(Pages[3][PageSize - 1], 78);
}

TEST_F(PictureTest, LoadingTheSamePictureAgainGivesTheSamePixels) {
    // The same file loaded twice, another in between, a short one after: each page shows exactly
    // what its own file decodes to, however often a picture was loaded before.
    Bytes mixed = fullRuns(9);
    mixed[1] = 0x42;  // the first run differs from the rest
    const std::string a = write("AGAIN_A.RPK", rpk(mixed, Bytes(768, 0)));
    const std::string b = write("AGAIN_B.RPK", rpk(fullRuns(5), Bytes(768, 0)));
    const std::string shortOne = write("AGAIN_S.RPK", rpk(Bytes{0xC3, 0x07}, Bytes(768, 0)));
    loadPicture(5, 4, a.c_str(), 0);
    EXPECT_EQ(Pages[4][0], 0x42);
    EXPECT_EQ(Pages[4][PageSize - 1], 9);
    std::memset(Pages[4], 1, PageSize);
    loadPicture(5, 4, a.c_str(), 0);
    EXPECT_EQ(Pages[4][49], 0x42);
    EXPECT_EQ(Pages[4][50], 9);
    EXPECT_EQ(Pages[4][PageSize - 1], 9);
    loadPicture(5, 3, b.c_str(), 0);
    EXPECT_EQ(Pages[3][0], 5);
    std::memset(Pages[4], 2, PageSize);
    loadPicture(5, 4, shortOne.c_str(), 0);
    EXPECT_EQ(Pages[4][2], 7);
    EXPECT_EQ(Pages[4][3], 2);  // a short picture leaves the rest of the page
    loadPicture(5, 4, shortOne.c_str(), 0);
    EXPECT_EQ(Pages[4][3], 2);
}

TEST_F(PictureTest, ADataFileIsReadOnceAndLaterLoadsTakeItFromMemory) {
    setDataFolder(folder.c_str());
    write("KEPT.RPK", rpk(fullRuns(21), Bytes(768, 255)));
    write("KEPT.PIC", Bytes(PageSize, 31));
    loadPicture(5, 2, "KEPT.RPK", 1);
    loadRawPicture(3, "KEPT.PIC");
    EXPECT_EQ(Pages[2][PageSize - 1], 21);
    // Changed or gone on disk: the run goes on with the files as they were first read.
    write("KEPT.RPK", rpk(fullRuns(22), Bytes(768, 0)));
    std::remove((folder + "/KEPT.PIC").c_str());
    for (int p = 2; p <= 3; ++p) std::memset(Pages[p], 1, PageSize);
    loadPicture(5, 2, "KEPT.RPK", 1);
    loadRawPicture(3, "KEPT.PIC");
    EXPECT_EQ(Pages[2][PageSize - 1], 21);
    EXPECT_EQ(Pages[3][PageSize - 1], 31);
    EXPECT_EQ(PaletteBuffer[767], 63);
    // A file that could not be opened is looked for again, and read when it is there.
    loadPicture(5, 4, "LATER.RPK", 0);
    EXPECT_EQ(Pages[4][0], 0x11 * 4 + 1);
    write("LATER.RPK", rpk(fullRuns(23), Bytes(768, 0)));
    loadPicture(5, 4, "LATER.RPK", 0);
    EXPECT_EQ(Pages[4][0], 23);
    // Another data folder (or language) forgets what was read.
    setDataFolder(folder.c_str());
    loadPicture(5, 2, "KEPT.RPK", 0);
    EXPECT_EQ(Pages[2][0], 22);
}

}  // namespace
