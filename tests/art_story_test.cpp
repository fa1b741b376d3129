// The story pictures: bail-outs, lost career, caught-out and career won load, and POK12's panels.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "media/pages.h"
#include "media/picture.h"
#include "platform/services/paths.h"
#include "tests/art_helpers.h"

namespace {

// Shown with the game palette.
const char* const StoryPictures[] = {
    "POK10.RPK", "POK11.RPK", "POK12.RPK", "POK13.RPK", "POK20.RPK",  "POK21.RPK",
    "POK22.RPK", "POK23.RPK", "POK24.RPK", "POK80.RPK", "POK82.RPK",  "POK81.RPK",
    "POK83.RPK", "POK84.RPK", "POK98.RPK", "POK98A.RPK", "POK98B.RPK", "POK98C.RPK",
    "POK98D.RPK"};
// The finale, with its own palette.
const char* const FinalePictures[] = {"POK98E.RPK", "POK98F.RPK"};

// The four panels the first bail-out cuts out of POK12: x, y, width, height.
struct Panel {
    int x, y, w, h;
};
const Panel Pok12Panels[4] = {{0, 3, 142, 95}, {145, 0, 174, 98}, {0, 97, 176, 97}, {180, 96, 140, 99}};

class ArtStory : public ArtPictureTest {
protected:
    // Loads a picture into page 4 as the game does (its data through page 5); false when the
    // page was not wholly rewritten (two fillers must give the same picture).
    bool load(const char* name, int withPalette = 0) {
        std::memset(Pages[4], 0xEE, PageSize);
        loadPicture(5, 4, dataPath(name).c_str(), withPalette);
        std::vector<uint8_t> first(Pages[4], Pages[4] + PageSize);
        std::memset(Pages[4], 0x11, PageSize);
        loadPicture(5, 4, dataPath(name).c_str(), withPalette);
        return std::memcmp(first.data(), Pages[4], PageSize) == 0 && first[0] != 0xEE;
    }
};

TEST_F(ArtStory, EveryStoryPictureLoadsWithTheGamePaletteAndShowsAScene) {
    forBothLanguages([&] {
        std::vector<uint8_t> table = readAll("POK2.RPK");
        ASSERT_GT(table.size(), 896u);
        for (const char* name : StoryPictures) {
            SCOPED_TRACE(name);
            std::vector<uint8_t> bytes = readAll(name);
            ASSERT_GT(bytes.size(), 896u);
            EXPECT_LE(bytes.size() - 896, 64000u);
            EXPECT_EQ(bytes[0], 10);
            EXPECT_EQ(bytes[bytes.size() - 769], 0x0C);
            EXPECT_EQ(0, std::memcmp(bytes.data() + bytes.size() - 768, table.data() + table.size() - 768, 768));
            ASSERT_TRUE(load(name));
            // a drawn scene, not a flat card with a word on it
            EXPECT_GE(distinctColours(Box{0, 0, 319, 199}), 20);
        }
    });
}

TEST_F(ArtStory, TheFinaleCarriesItsOwnPaletteWithBlackAndWhiteKept) {
    forBothLanguages([&] {
        std::vector<uint8_t> table = readAll("POK2.RPK");
        std::vector<uint8_t> fireworks = readAll("POK98E.RPK");
        std::vector<uint8_t> last = readAll("POK98F.RPK");
        ASSERT_GT(table.size(), 896u);
        ASSERT_GT(fireworks.size(), 896u);
        ASSERT_GT(last.size(), 896u);
        const uint8_t* own = fireworks.data() + fireworks.size() - 768;
        EXPECT_NE(0, std::memcmp(own, table.data() + table.size() - 768, 768));
        // the last picture is shown with the fireworks' palette, so it carries the same one
        EXPECT_EQ(0, std::memcmp(own, last.data() + last.size() - 768, 768));
        for (const char* name : FinalePictures) {
            SCOPED_TRACE(name);
            std::memset(PaletteBuffer, 0x2A, sizeof PaletteBuffer);
            ASSERT_TRUE(load(name, 1));
            EXPECT_EQ(PaletteBuffer[0] + PaletteBuffer[1] + PaletteBuffer[2], 0);
            EXPECT_EQ(PaletteBuffer[765], 63);
            EXPECT_EQ(PaletteBuffer[766], 63);
            EXPECT_EQ(PaletteBuffer[767], 63);
            for (int i = 0; i < 768; ++i) ASSERT_LE(PaletteBuffer[i], 63) << i;
            EXPECT_GE(distinctColours(Box{0, 0, 319, 199}), 40);
        }
    });
}

// The last picture's royal flush in hearts keeps the colours of the game's cards in the finale
// palette: red hearts on white faces, not copper on cream with green edges.
TEST_F(ArtStory, TheFinalesRoyalFlushKeepsRedHeartsOnWhiteCards) {
    forBothLanguages([&] {
        std::memset(PaletteBuffer, 0x2A, sizeof PaletteBuffer);
        loadPicture(5, 4, dataPath("POK98F.RPK").c_str(), 1);
        std::memcpy(palette, PaletteBuffer, sizeof palette);
        // the most frequent colour of a small box of the page
        auto commonest = [&](const Box& b) {
            int count[256] = {0};
            for (int y = b.y0; y <= b.y1; ++y)
                for (int x = b.x0; x <= b.x1; ++x) ++count[pixel(x, y)];
            int best = 0;
            for (int i = 1; i < 256; ++i)
                if (count[i] > count[best]) best = i;
            return best;
        };
        // the middle of the ace's big heart, and the face of the ace above it
        const int heart = commonest(Box{216, 128, 224, 136});
        const uint8_t* h = palette + 3 * heart;
        EXPECT_GE(h[0], 40) << "heart colour " << heart;
        EXPECT_LE(h[1] * 4, h[0]) << "heart colour " << heart << " is not red";
        EXPECT_LE(h[2] * 4, h[0]) << "heart colour " << heart << " is not red";
        const int face = commonest(Box{208, 104, 232, 112});
        const uint8_t* f = palette + 3 * face;
        EXPECT_GE(std::min({f[0], f[1], f[2]}), 56) << "face colour " << face;
        EXPECT_LE(std::max({f[0], f[1], f[2]}) - std::min({f[0], f[1], f[2]}), 4) << "face colour " << face << " is tinted";
    });
}

TEST_F(ArtStory, Pok12HoldsFourDistinctPanelsInTheRectanglesTheGameCuts) {
    forBothLanguages([&] {
        ASSERT_TRUE(load("POK12.RPK"));
        for (int i = 0; i < 4; ++i) {
            const Panel& p = Pok12Panels[i];
            SCOPED_TRACE(i);
            // a picture inside
            EXPECT_GE(distinctColours(Box{p.x + 3, p.y + 3, p.x + p.w - 4, p.y + p.h - 4}), 24);
            // a black rim all round, so that the neighbouring panels' overlapping rows cut
            // cleanly and each panel stands alone on the black screen
            for (int x = p.x; x < p.x + p.w; ++x) {
                ASSERT_EQ(pixel(x, p.y), 0) << x;
                ASSERT_EQ(pixel(x, p.y + p.h - 1), 0) << x;
            }
            for (int y = p.y; y < p.y + p.h; ++y) {
                ASSERT_EQ(pixel(p.x, y), 0) << y;
                ASSERT_EQ(pixel(p.x + p.w - 1, y), 0) << y;
            }
        }
        // no two panels are the same picture: their top-left corners differ in most pixels
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                int differ = 0;
                for (int y = 3; y < 90; ++y)
                    for (int x = 3; x < 136; ++x)
                        differ += pixel(Pok12Panels[a].x + x, Pok12Panels[a].y + y) !=
                                  pixel(Pok12Panels[b].x + x, Pok12Panels[b].y + y);
                EXPECT_GT(differ, 87 * 133 / 2) << a << " " << b;
            }
    });
}

}  // namespace
