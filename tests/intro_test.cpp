// The intro and the title: frames of the slides and the rise, the pauses, the click, the black end.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game_fixture.h"
#include "media/input.h"
#include "media/intro.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/services/paths.h"
#include "platform/platform.h"

namespace {

using Picture = std::vector<uint8_t>;

// What the hook saw: frames per slide, and the screen at one chosen frame of one slide.
int framesSeen[4];
int shotSlide = 0, shotFrame = 0;
Picture shot;

// The frame after which the player asks to skip (slide 0: none).
int skipSlide = 0, skipFrame = 0;

void countFrame(int slide, int frame) {
    ASSERT_GE(slide, 1);
    ASSERT_LE(slide, 3);
    ++framesSeen[slide];
    if (slide == skipSlide && frame == skipFrame) headlessAskSkip();
    EXPECT_EQ(frame, framesSeen[slide]) << "slide " << slide;
    if (slide == shotSlide && frame == shotFrame) shot.assign(Pages[0], Pages[0] + PageSize);
}

class IntroTest : public ::testing::Test {
protected:
    void SetUp() override {
        platformReset();
        setDataFolder(POKER_DATA_DIR);
        std::memset(Pages, 0, sizeof Pages);
        std::memset(PaletteBuffer, 0, sizeof PaletteBuffer);
        setVideoMode(0x13);
        std::memset(framesSeen, 0, sizeof framesSeen);
        shotSlide = shotFrame = 0;
        skipSlide = skipFrame = 0;
        shot.clear();
        introFrameHook = countFrame;
    }
    void TearDown() override {
        introFrameHook = nullptr;
        headlessOnStarve(nullptr);
        headlessOnExit(nullptr);
    }
    // A picture as the game decodes it (through page 4, which the sequences leave alone).
    static Picture picture(const char* name) {
        std::memset(Pages[4], 0, PageSize);
        loadPicture(5, 4, name, 0);
        return Picture(Pages[4], Pages[4] + PageSize);
    }
    static int nonZero(const Picture& p, int row0, int rows) {
        int n = 0;
        for (int i = row0 * 320; i < (row0 + rows) * 320; ++i) n += p[i] != 0;
        return n;
    }
};

TEST_F(IntroTest, LogoBandRisesIn135FramesAndStopsAtRow65) {
    const Picture logo = picture("LGO0.RPK");
    ASSERT_GT(nonZero(logo, 0, 40), 3000) << "the logo band is missing";
    shotSlide = SlideLogo;
    shotFrame = 135;
    playIntro();
    EXPECT_EQ(framesSeen[SlideLogo], 135);
    EXPECT_EQ(framesSeen[SlideCaption], 69);
    EXPECT_EQ(framesSeen[SlideTitleRise], 0);
    ASSERT_EQ(shot.size(), size_t(PageSize));
    // Over black: the band's rows 0..39 on rows 65..104, nothing anywhere else.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const uint8_t want = (y >= 65 && y <= 104) ? logo[(y - 65) * 320 + x] : 0;
            ASSERT_EQ(shot[y * 320 + x], want) << "x " << x << " y " << y;
        }
}

TEST_F(IntroTest, LogoBandGrowsARowPerFrameFromTheBottomEdge) {
    const Picture logo = picture("LGO0.RPK");
    shotSlide = SlideLogo;
    shotFrame = 10;  // top at row 190, ten rows high
    playIntro();
    ASSERT_EQ(shot.size(), size_t(PageSize));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const uint8_t want = y >= 190 ? logo[(y - 190) * 320 + x] : 0;
            ASSERT_EQ(shot[y * 320 + x], want) << "x " << x << " y " << y;
        }
}

TEST_F(IntroTest, CaptionRisesOverTheBackgroundAndStopsAtRow131) {
    const Picture logo = picture("LGO0.RPK");
    const Picture back = picture("LGO2.RPK");
    ASSERT_GT(nonZero(logo, 155, 16), 200) << "the caption is missing";
    shotSlide = SlideCaption;
    shotFrame = 69;
    playIntro();
    ASSERT_EQ(shot.size(), size_t(PageSize));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            uint8_t want = back[y * 320 + x];
            if (x >= 135 && x < 235 && y >= 131 && y < 147) {
                const uint8_t v = logo[(155 + y - 131) * 320 + (x - 135)];
                if (v) want = v;
            }
            ASSERT_EQ(shot[y * 320 + x], want) << "x " << x << " y " << y;
        }
}

TEST_F(IntroTest, IntroEndsFadedOnABlackScreenWithItsPaletteKept) {
    playIntro();
    for (int i = 0; i < PageSize; ++i) ASSERT_EQ(Pages[0][i], 0) << "pixel " << i;
    const uint8_t* shown = headlessPalette();
    for (int i = 0; i < 768; ++i) ASSERT_EQ(shown[i], 0) << "component " << i;
    // The logo's palette stays in the buffer: 255 white, and not the all-black of the start.
    EXPECT_EQ(PaletteBuffer[765], 63);
    // Pauses 2,000 and 1,000 ms, then the fade: 5 ms for each of its 63 steps (white is 63).
    EXPECT_EQ(headlessClock(), 2000u + 1000u + 63u * 5u);
}

TEST_F(IntroTest, TitleRiseDraws199FramesAndItsTopCoversTheBottomRowsOnFrame40) {
    const Picture third = picture("PT2.RPK");
    const Picture rising = picture("PT3.RPK");
    ASSERT_GT(nonZero(rising, 0, 40), 2000) << "the title's top rows are empty";
    shotSlide = SlideTitleRise;
    shotFrame = 40;
    headlessQueueClick(160, 100);
    ASSERT_EQ(gamefix::run([] { playTitle(); }), gamefix::RanThrough);
    EXPECT_EQ(framesSeen[SlideTitleRise], 199);
    EXPECT_EQ(framesSeen[SlideLogo] + framesSeen[SlideCaption], 0);
    ASSERT_EQ(shot.size(), size_t(PageSize));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            uint8_t want = third[y * 320 + x];
            if (y >= 160 && rising[(y - 160) * 320 + x]) want = rising[(y - 160) * 320 + x];
            ASSERT_EQ(shot[y * 320 + x], want) << "x " << x << " y " << y;
        }
}

TEST_F(IntroTest, TitleWaitsForAClickAfterTheRise) {
    // Nothing queued: the title draws its whole rise and then waits.
    EXPECT_EQ(gamefix::run([] { playTitle(); }), gamefix::Starved);
    EXPECT_EQ(framesSeen[SlideTitleRise], 199);
}

TEST_F(IntroTest, ButtonHeldFromBeforeIsNoClickForTheTitle) {
    headlessQueueMouseDown(30, 40, 1);
    inputWait(WantClick, 0);  // held down before the title starts
    ASSERT_EQ(mouseButtons(), 1);
    // Let go only: still waiting.
    headlessQueueMouseUp();
    EXPECT_EQ(gamefix::run([] { playTitle(); }), gamefix::Starved);
    EXPECT_EQ(scriptPending(), 0);
    // Held, let go, then a real click: the title ends on that click.
    platformReset();
    setVideoMode(0x13);
    std::memset(framesSeen, 0, sizeof framesSeen);
    headlessQueueMouseDown(30, 40, 1);
    inputWait(WantClick, 0);
    headlessQueueMouseUp();
    headlessQueueClick(250, 20, 2);
    EXPECT_EQ(gamefix::run([] { playTitle(); }), gamefix::RanThrough);
    EXPECT_EQ(mouseButtonState, 2);
    EXPECT_EQ(mouseX, 250);
    EXPECT_EQ(framesSeen[SlideTitleRise], 199);
    EXPECT_EQ(scriptPending(), 0);
}

TEST_F(IntroTest, TitleEndsOnABlackScreenAfterItsPausesAndTheWipe) {
    headlessQueueClick(10, 10);
    ASSERT_EQ(gamefix::run([] { playTitle(); }), gamefix::RanThrough);
    for (int i = 0; i < PageSize; ++i) ASSERT_EQ(Pages[0][i], 0) << "pixel " << i;
    // Three pauses of 2,500 ms, then 100 rings of 5 ms.
    EXPECT_EQ(headlessClock(), 3u * 2500u + 100u * 5u);
    // The title palette is on the display and stays in the buffer.
    EXPECT_EQ(0, std::memcmp(headlessPalette(), PaletteBuffer, 768));
    // The pictures stay in their pages: the third in page 2, the rising one in page 3.
    const Picture third = picture("PT2.RPK");
    const Picture rising = picture("PT3.RPK");
    EXPECT_EQ(0, std::memcmp(Pages[2], third.data(), PageSize));
    EXPECT_EQ(0, std::memcmp(Pages[3], rising.data(), PageSize));
}

TEST_F(IntroTest, MissingPicturesStillRunBothSequences) {
    setDataFolder("/nonexistent-folder");
    headlessQueueClick(10, 10);
    ASSERT_EQ(gamefix::run([] {
                  playIntro();
                  playTitle();
              }),
              gamefix::RanThrough);
    EXPECT_EQ(framesSeen[SlideLogo], 135);
    EXPECT_EQ(framesSeen[SlideCaption], 69);
    EXPECT_EQ(framesSeen[SlideTitleRise], 199);
    for (int i = 0; i < PageSize; ++i) ASSERT_EQ(Pages[0][i], 0) << "pixel " << i;
}

TEST_F(IntroTest, ASkipGoesStraightToTheRisenTitleWaitingForItsClick) {
    const Picture third = picture("PT2.RPK");
    const Picture rising = picture("PT3.RPK");
    skipSlide = SlideLogo;
    skipFrame = 10;
    // Nothing queued: the run stops where the title waits for its click.
    EXPECT_EQ(gamefix::run([] {
                  playIntro();
                  playTitle();
              }),
              gamefix::Starved);
    EXPECT_EQ(framesSeen[SlideLogo], 10);
    EXPECT_EQ(framesSeen[SlideCaption] + framesSeen[SlideTitleRise], 0);
    EXPECT_EQ(headlessClock(), 0u) << "no pause of the sequences is sat through";
    // The risen title, in the title's palette: rows 0..198 of the fourth picture over the third.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            uint8_t want = third[y * 320 + x];
            if (y >= 1 && rising[(y - 1) * 320 + x]) want = rising[(y - 1) * 320 + x];
            ASSERT_EQ(Pages[0][y * 320 + x], want) << "x " << x << " y " << y;
        }
    EXPECT_EQ(0, std::memcmp(headlessPalette(), PaletteBuffer, 768));
}

TEST_F(IntroTest, ASkipAnywhereLeavesOnlyTheTitlesClickAndWipe) {
    struct Case {
        int slide, frame;  // after this frame; slide 0: before the title
        int logo, caption, rise;
        uint32_t clock;  // when the title has ended: the pauses sat through, the wipe
    };
    const uint32_t intro = 2000 + 1000 + 63 * 5;
    const Case cases[] = {
        {SlideLogo, 1, 1, 0, 0, 500},
        {SlideLogo, 135, 135, 0, 0, 500},  // in the pause after the band: not sat through
        {SlideCaption, 5, 135, 5, 0, 2000 + 500},
        {0, 0, 135, 69, 0, intro + 500},
        {SlideTitleRise, 50, 135, 69, 50, intro + 3 * 2500 + 500},
    };
    for (const Case& c : cases) {
        platformReset();
        setDataFolder(POKER_DATA_DIR);
        setVideoMode(0x13);
        std::memset(framesSeen, 0, sizeof framesSeen);
        skipSlide = c.slide;
        skipFrame = c.frame;
        headlessQueueClick(100, 100);
        ASSERT_EQ(gamefix::run([&] {
                      playIntro();
                      if (c.slide == 0) headlessAskSkip();
                      playTitle();
                  }),
                  gamefix::RanThrough)
            << c.slide << " " << c.frame;
        EXPECT_EQ(framesSeen[SlideLogo], c.logo) << c.slide << " " << c.frame;
        EXPECT_EQ(framesSeen[SlideCaption], c.caption) << c.slide << " " << c.frame;
        EXPECT_EQ(framesSeen[SlideTitleRise], c.rise) << c.slide << " " << c.frame;
        EXPECT_EQ(headlessClock(), c.clock) << c.slide << " " << c.frame;
        EXPECT_EQ(scriptPending(), 0);
        for (int i = 0; i < PageSize; ++i) ASSERT_EQ(Pages[0][i], 0) << "pixel " << i;
    }
}

TEST_F(IntroTest, KeysTypedBeforeTheTitlesEndAreNotTheName) {
    // A letter already in the keyboard buffer while the title runs: it would lead the name.
    headlessQueueKey('x');
    ASSERT_TRUE(keyWaiting());
    headlessQueueClick(10, 10);
    ASSERT_EQ(gamefix::run([] { playTitle(); }), gamefix::RanThrough);
    headlessQueueText("ab");
    headlessQueueKey(13);
    ASSERT_EQ(gamefix::run([] { inputText(200, 156, 8); }), gamefix::RanThrough);
    EXPECT_STREQ(TextBuffer, "AB");
}

TEST_F(IntroTest, ASpaceInTheKeyboardBufferIsTheTitlesClickAndNoneOfTheName) {
    // Where the game waits for a click, Space clicks: it ends the title, and no "_" leads the name.
    headlessQueueKey(' ');
    ASSERT_TRUE(keyWaiting());
    ASSERT_EQ(gamefix::run([] { playTitle(); }), gamefix::RanThrough);
    headlessQueueText("cd");
    headlessQueueKey(13);
    ASSERT_EQ(gamefix::run([] { inputText(200, 156, 8); }), gamefix::RanThrough);
    EXPECT_STREQ(TextBuffer, "CD");
}

}  // namespace
