// The side games' pictures: card draw and dice duel load, show their buttons, keep text readable, and the dice sheet fits its table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "media/pages.h"
#include "media/picture.h"
#include "platform/services/paths.h"
#include "tests/art_helpers.h"

namespace {

const char* const SidePictures[] = {"POK60.RPK", "POK61.RPK",  "POK62.RPK", "POK65.RPK",
                                    "POK70A.RPK", "POK71.RPK"};

class ArtSides : public ArtPictureTest {
protected:
    void SetUp() override {
        ArtPictureTest::SetUp();
        useGamePalette();
    }
    // Whether two w x h blocks of page 4 differ anywhere.
    bool blocksDiffer(int ax, int ay, int bx, int by, int w, int h) const {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (pixel(ax + x, ay + y) != pixel(bx + x, by + y)) return true;
        return false;
    }
};

TEST_F(ArtSides, EveryPictureIsThereInTheGamesFormat) {
    forBothLanguages([&] {
        std::vector<uint8_t> table = readAll("POK2.RPK");
        ASSERT_GT(table.size(), 896u);
        for (const char* name : SidePictures) {
            SCOPED_TRACE(name);
            std::vector<uint8_t> bytes = readAll(name);
            ASSERT_GT(bytes.size(), 896u);
            EXPECT_LE(bytes.size() - 896, 64000u);
            EXPECT_EQ(bytes[0], 10);
            EXPECT_EQ(bytes[3], 8);
            EXPECT_EQ(bytes[bytes.size() - 769], 0x0C);
            EXPECT_EQ(0, std::memcmp(bytes.data() + bytes.size() - 768,
                                     table.data() + table.size() - 768, 768));
            // the whole page is decoded: loads over different fillers agree
            ASSERT_TRUE(load(name, 4, 0xEE));
            std::vector<uint8_t> first(Pages[4], Pages[4] + PageSize);
            ASSERT_TRUE(load(name, 4, 0x11));
            EXPECT_EQ(0, std::memcmp(first.data(), Pages[4], PageSize));
        }
        for (const char* name : {"POK73.PIC", "POK99.PIC"}) {
            EXPECT_EQ(readAll(name).size(), 64000u) << name;
            EXPECT_TRUE(load(name)) << name;
        }
    });
}

struct HotSpots {
    const char* picture;
    std::vector<Box> boxes;
};

TEST_F(ArtSides, EveryHotSpotShowsSomething) {
    forBothLanguages([&] {
        const HotSpots all[] = {
            {"POK99.PIC", boxesOf(OfferSpots, OfferSpotCount)},
            {"POK65.RPK", boxesOf(DrawDecisionSpots, DrawDecisionSpotCount)},
        };
        for (const HotSpots& h : all) {
            ASSERT_TRUE(load(h.picture)) << h.picture;
            for (const Box& b : h.boxes) {
                EXPECT_GE(distinctColours(b), 4) << h.picture << " " << b.x0 << "," << b.y0;
                int mid = pixel((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
                EXPECT_TRUE(pixel(b.x0, (b.y0 + b.y1) / 2) != mid ||
                            pixel(b.x1, (b.y0 + b.y1) / 2) != mid)
                    << h.picture << " " << b.x0 << "," << b.y0;
            }
        }
        // the places where the dice come to rest are marked on the felt
        ASSERT_TRUE(load("POK70A.RPK"));
        for (const Box& b : boxesOf(DuelDieSpots, DuelDieCount))
            EXPECT_GE(distinctColours(b), 4) << b.x0 << "," << b.y0;
        // the two offer buttons differ from each other, so yes and no are told apart
        ASSERT_TRUE(load("POK99.PIC"));
        EXPECT_TRUE(blocksDiffer(150, 93, 150, 114, 150, 10));
    });
}

struct TextPlaces {
    const char* picture;
    std::vector<Box> dark;        // white, light-green, blue and violet figures
    std::vector<Box> light = {};  // black figures
};

TEST_F(ArtSides, TextPlacesStayReadable) {
    forBothLanguages([&] {
        const TextPlaces all[] = {
            // name and rounds in white without a shadow
            {"POK99.PIC", {{10, 80, 58, 88}, {10, 120, 70, 128}}},
            // names and money, the pot, the rounds left
            {"POK65.RPK",
             {{10, 70, 58, 88}, {10, 120, 58, 138}, {159, 100, 180, 108}, {220, 170, 310, 178}}},
            // the price and the typed request
            {"POK62.RPK", {{10, 90, 90, 98}, {10, 110, 310, 118}}},
            // the result line in light green; the pot in blue with its shadow on black
            {"POK60.RPK", {{10, 70, 58, 88}, {10, 120, 58, 138}, {55, 95, 245, 103}, {264, 95, 301, 104}}},
            // the result line; rounds in violet and stake in blue with their shadow on black
            {"POK70A.RPK", {{10, 70, 58, 88}, {10, 120, 58, 138}, {61, 86, 310, 94}, {260, 30, 318, 49}}},
            {"POK73.PIC", {{0, 189, 319, 199}}},
        };
        for (const TextPlaces& t : all) {
            ASSERT_TRUE(load(t.picture)) << t.picture;
            for (const Box& b : t.dark)
                EXPECT_LE(brightest(b), 45) << t.picture << " dark " << b.x0 << "," << b.y0;
            for (const Box& b : t.light)
                EXPECT_GE(darkest(b), 35) << t.picture << " light " << b.x0 << "," << b.y0;
        }
    });
}

// A line typed across a band stays on it from its first letter to its last: under the widest of
// them the picture shows the band's few calm colours, no edge of a field or a column beside it.
TEST_F(ArtSides, TheResultLinesLieWhollyOnTheirBand) {
    forBothLanguages([&] {
        struct Line {
            const char* picture;
            Box under;  // the glyph cells of the widest line, with their shadow
        };
        const Line all[] = {
            // "SEI EIN KAMIKAZE - DU FEIGLING" between x 10 and 280 at y 95: from x 55
            {"POK60.RPK", {55, 95, 235, 103}},
            // "DER GEWINNER IST ... MMMMMMMM" between x 10 and 310 at y 86: from x 73
            {"POK70A.RPK", {73, 86, 247, 94}},
        };
        for (const Line& l : all) {
            ASSERT_TRUE(load(l.picture)) << l.picture;
            EXPECT_LE(distinctColours(l.under), 4) << l.picture;
        }
    });
}

// The dice sheet on page 2 and the table it is pasted onto.
class DiceSheet : public ArtSides {
protected:
    void SetUp() override {
        ArtSides::SetUp();
        ASSERT_TRUE(load("POK71.RPK", 2));
        std::memcpy(Pages[4], Pages[2], PageSize);
    }
};

TEST_F(DiceSheet, TheSixFacesDifferAndAreCutOutOfColourZero) {
    forBothLanguages([&] {
        for (int a = 1; a <= 6; ++a) {
            int ax = 44 * (a - 1);
            // the corners of a cell are transparent, its middle is the die
            EXPECT_EQ(pixel(ax, 0), 0) << a;
            EXPECT_EQ(pixel(ax + 41, 0), 0) << a;
            EXPECT_EQ(pixel(ax, 37), 0) << a;
            EXPECT_NE(pixel(ax + 20, 19), 0) << a;
            for (int b = a + 1; b <= 6; ++b)
                EXPECT_TRUE(blocksDiffer(ax, 0, 44 * (b - 1), 0, 42, 38)) << a << " and " << b;
        }
        for (int a = 1; a <= 6; ++a)
            for (int b = a + 1; b <= 6; ++b)
                EXPECT_TRUE(blocksDiffer(24 * a - 22, 85, 24 * b - 22, 85, 23, 24)) << a << " and " << b;
    });
}

TEST_F(DiceSheet, EachClickAreaLiesOnTheDieRestingThere) {
    forBothLanguages([&] {
        // die positions and click areas on the table; the face of value 4 stands for all
        const int pos[3][2] = {{170, 100}, {220, 110}, {260, 120}};
        const std::vector<Box> area = boxesOf(DuelDieSpots, DuelDieCount);
        for (int d = 0; d < 3; ++d) {
            int covered = 0, total = 0;
            for (int y = area[d].y0; y <= area[d].y1; ++y)
                for (int x = area[d].x0; x <= area[d].x1; ++x) {
                    int sx = x - pos[d][0] + 44 * 3, sy = y - pos[d][1];
                    ++total;
                    if (sx >= 44 * 3 && sx < 44 * 3 + 42 && sy >= 0 && sy < 38 && pixel(sx, sy) != 0)
                        ++covered;
                }
            EXPECT_GE(covered * 100, total * 70) << "die " << d;
        }
    });
}

TEST_F(DiceSheet, TumblingFramesStayInsideTheirCells) {
    forBothLanguages([&] {
        const int frameX[5] = {0, 44, 88, 132, 176};
        for (int f = 0; f < 5; ++f) {
            int drawn = 0;
            for (int y = 39; y < 82; ++y)
                for (int x = frameX[f]; x < frameX[f] + 42; ++x) drawn += pixel(x, y) != 0;
            EXPECT_GT(drawn, 600) << f;
            for (int a = f + 1; a < 5; ++a)
                EXPECT_TRUE(blocksDiffer(frameX[f], 39, frameX[a], 39, 42, 43)) << f << " and " << a;
        }
        // the last frame is taken one column further on: nothing of the frame is cut off there,
        // and the column it takes in is empty
        for (int y = 39; y < 82; ++y) {
            EXPECT_EQ(pixel(88, y), 0) << y;
            EXPECT_EQ(pixel(130, y), 0) << y;
        }
    });
}

TEST_F(DiceSheet, SmallFacesFitTheirSlotsAndTheMarkerIsCutOut) {
    forBothLanguages([&] {
        // the small faces are pasted opaquely: their rim matches the empty slots on the table
        ASSERT_TRUE(load("POK70A.RPK", 1));
        const int slots[6][2] = {{65, 52}, {120, 52}, {176, 52}, {69, 169}, {124, 169}, {180, 169}};
        for (const auto& s : slots)
            for (int v = 1; v <= 6; ++v) {
                int fx = 24 * v - 22;
                for (int i = 0; i < 23; ++i) {
                    EXPECT_EQ(pixel(fx + i, 85), pixel(s[0] + i, s[1], 1)) << s[0] << "," << s[1];
                    EXPECT_EQ(pixel(fx + i, 85 + 23), pixel(s[0] + i, s[1] + 23, 1));
                }
                for (int j = 0; j < 24; ++j) {
                    EXPECT_EQ(pixel(fx, 85 + j), pixel(s[0], s[1] + j, 1));
                    EXPECT_EQ(pixel(fx + 22, 85 + j), pixel(s[0] + 22, s[1] + j, 1));
                }
            }
        // the marker: solid in its middle, transparent in its upper corners
        EXPECT_EQ(pixel(1, 110), 0);
        EXPECT_EQ(pixel(13, 110), 0);
        EXPECT_NE(pixel(7, 115), 0);
        EXPECT_NE(pixel(7, 128), 0);
    });
}

}  // namespace
