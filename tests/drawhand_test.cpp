// Drawing hands: slot positions in both orders, gaps for empty slots, backs for hidden hands.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/record.h"
#include "media/cardstore.h"
#include "media/ems.h"
#include "media/pages.h"
#include "platform/os/os.h"
#include "platform/services/paths.h"
#include "rules/cards.h"
#include "rules/drawhand.h"

namespace {

// Draws hands of known cards on page 3 and reads single pixels back to tell which card, if any,
// lies at a spot. The fixture loads card files whose pictures are solid blocks, each in its own
// colour, so one pixel is enough to identify a picture. Each test fills a seat's hand and its
// face-up flag in the shared game record, draws, and compares pixels with the colour expected for
// the card code. Page 3 has to be refilled with 9 before a further drawing, or cards left from the
// last one could be taken for new ones.
constexpr int CardW = 8, CardH = 4;

// Colour of picture p of file f in the test card files: never 0 and never the background 9.
int pictureColour(int file, int picture) { return 100 + file * 3 + picture; }

class DrawHandTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = osMakeTempFolder("drawhand");
        ASSERT_FALSE(folder.empty());
        setDataFolder("");
        emsManager = EmsAlwaysReady;
        // Every picture is a solid 8 x 4 block in its own colour.
        for (int f = 0; f < CardFileCount; ++f) {
            // The file starts with three two-byte offsets, low byte first. Each picture follows as
            // a width byte, a height byte and 32 pixels, so the three begin at 6, 40 and 74 and
            // the high bytes can stay 0.
            std::vector<uint8_t> data(6);
            for (int p = 0; p < 3; ++p) {
                const int offset = 6 + p * (2 + CardW * CardH);
                data[2 * p] = static_cast<uint8_t>(offset);
                data[2 * p + 1] = 0;
                data.push_back(CardW);
                data.push_back(CardH);
                data.insert(data.end(), CardW * CardH, static_cast<uint8_t>(pictureColour(f, p)));
            }
            const std::string path = folder + "/" + CardFileName[f];
            FILE* out = std::fopen(path.c_str(), "wb");
            ASSERT_NE(out, nullptr);
            std::fwrite(data.data(), 1, data.size(), out);
            std::fclose(out);
            loadCardFile(f, 0, path.c_str());
            // Each file goes as soon as it is loaded, because rmdir below removes only an empty
            // folder.
            std::remove(path.c_str());
        }
        rmdir(folder.c_str());
        resetGameRecord();
        std::memset(Pages[3], 9, PageSize);
    }
    static int colourAt(int x, int y) { return Pages[3][y * 320 + x]; }
    // The colour a card code is drawn in.
    static int cardColour(int code) { return pictureColour(CardTable[code].file, CardTable[code].picture); }
    std::string folder;
};

TEST_F(DrawHandTest, NormalAndReversedOrder) {
    const uint8_t hand[5] = {0, 17, 30, 51, 52};
    std::memcpy(game.hand[1], hand, 5);
    game.faceUp[1] = 1;
    struct Case {
        int x, step, reverse;
        int slotX[5];
    };
    // Slot s is expected at x + s * step, or reversed at x - (4 - s) * step: with x 100 and step
    // 10, slot 0 lies at 100 - 40 = 60. The steps are wider than a card, so no card hides another.
    const Case cases[] = {
        {20, 10, 0, {20, 30, 40, 50, 60}},
        {100, 10, 1, {60, 70, 80, 90, 100}},   // anchored at its right end
        {200, -12, 0, {200, 188, 176, 164, 152}},
    };
    for (const Case& c : cases) {
        std::memset(Pages[3], 9, PageSize);
        drawHand(1, 3, c.x, 40, c.step, c.reverse);
        for (int s = 0; s < 5; ++s) {
            EXPECT_EQ(colourAt(c.slotX[s] + 1, 41), cardColour(hand[s])) << c.x << " slot " << s;
        }
    }
}

TEST_F(DrawHandTest, OverlapFollowsTheOrder) {
    const uint8_t hand[5] = {3, 4, 5, 6, 7};
    std::memcpy(game.hand[0], hand, 5);
    game.faceUp[0] = 1;
    // With a step of 4 each card covers half of its neighbour: later slots lie on top.
    drawHand(0, 3, 20, 40, 4, 0);
    EXPECT_EQ(colourAt(25, 41), cardColour(hand[1]));
    std::memset(Pages[3], 9, PageSize);
    // Reversed, the lower slots lie on top.
    drawHand(0, 3, 40, 40, 4, 1);
    // Slots 0, 1 and 2 start at 24, 28 and 32. Column 25 belongs to slot 0 alone, while column 33
    // is shared by slots 1 and 2 and so proves which lies on top.
    EXPECT_EQ(colourAt(25, 41), cardColour(hand[0]));
    EXPECT_EQ(colourAt(33, 41), cardColour(hand[1]));
}

TEST_F(DrawHandTest, EmptySlotLeavesAGap) {
    const uint8_t hand[5] = {8, EmptySlot, 9, EmptySlot, 10};
    std::memcpy(game.hand[2], hand, 5);
    game.faceUp[2] = 1;
    drawHand(2, 3, 10, 100, 10, 0);
    EXPECT_EQ(colourAt(11, 101), cardColour(8));
    EXPECT_EQ(colourAt(21, 101), 9);
    EXPECT_EQ(colourAt(31, 101), cardColour(9));
    EXPECT_EQ(colourAt(41, 101), 9);
    EXPECT_EQ(colourAt(51, 101), cardColour(10));

    std::memset(Pages[3], 9, PageSize);
    drawHandCard(2, 1, 3, 10, 100);
    drawHandCard(2, 4, 3, 30, 100);
    EXPECT_EQ(colourAt(11, 101), 9);
    EXPECT_EQ(colourAt(31, 101), cardColour(10));
}

TEST_F(DrawHandTest, HiddenHandsShowTheBarsBack) {
    const uint8_t hand[5] = {0, 13, 26, 39, 51};
    for (int back : {1, 2}) {
        std::memcpy(game.hand[1], hand, 5);
        game.hand[1][2] = EmptySlot;
        game.faceUp[1] = 0;
        game.cardBack = static_cast<uint8_t>(back);
        std::memset(Pages[3], 9, PageSize);
        drawHand(1, 3, 10, 10, 20, 0);
        for (int s = 0; s < 5; ++s) {
            // The back is picture cardBack of file 18, whatever the card. The empty slot 2 stays a
            // gap in a hidden hand too.
            EXPECT_EQ(colourAt(10 + 20 * s + 1, 11), s == 2 ? 9 : pictureColour(18, back)) << s;
        }
    }
}

}  // namespace
