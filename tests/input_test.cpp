// Mouse input: the click wait, the cursor's show/hide balance, positions, buttons and the pause.
#include <gtest/gtest.h>

#include "media/hotspots.h"
#include "media/input.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/platform.h"

namespace {

// Every test begins with platformReset and then mouseReset, so the expectations don't depend on
// which test ran before.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        platformReset();
        mouseReset();
    }
};

TEST_F(InputTest, ClickPositionAndButtons) {
    struct Case {
        int x, y, buttons;
        int mouseX;
    };
    const Case cases[] = {
        {319, 199, 1, 319},  // driver column 638
        {0, 0, 1, 0},
        {1, 5, 1, 1},        // driver column 2
        {160, 100, 2, 160},  // right button alone
        {40, 50, 3, 40},     // left and right together: neither 1 nor 2
        {40, 50, 4, 40},
    };
    for (const Case& c : cases) {
        // Each pass queues one click and waits once, so a click left over from one case would show
        // up as the next case's result.
        headlessQueueClick(c.x, c.y, c.buttons);
        EXPECT_EQ(waitClick(ClickAnywhere), c.buttons);
        EXPECT_EQ(mouseButtonState, c.buttons);
        EXPECT_EQ(mouseX, c.mouseX);
        EXPECT_EQ(mouseY, c.y);
    }
    EXPECT_EQ(scriptPending(), 0);
}

TEST_F(InputTest, ButtonHeldWhenTheWaitStartsIsNoClick) {
    headlessQueueMouseDown(50, 60, 1);
    // This wait takes in the queued press; the assertion below stops the test if the button is not
    // down, since the rest would then prove nothing.
    inputWait(WantClick, 0);  // the button is down before waitClick begins
    ASSERT_EQ(mouseButtons(), 1);
    headlessQueueMouseUp();
    headlessQueueClick(200, 120, 2);
    // A result of 1 here would mean that the held button had counted as a click.
    EXPECT_EQ(waitClick(ClickAnywhere), 2);
    EXPECT_EQ(mouseX, 200);
    EXPECT_EQ(mouseY, 120);
    EXPECT_EQ(scriptPending(), 0);
}

TEST_F(InputTest, ClicksFollowOneAnother) {
    // Both clicks are queued before the first wait, which must take one and leave the other.
    headlessQueueClick(10, 20, 1);
    headlessQueueClick(30, 40, 2);
    EXPECT_EQ(waitClick(ClickAnywhere), 1);
    EXPECT_EQ(mouseX, 10);
    EXPECT_EQ(waitClick(ClickAnywhere), 2);
    EXPECT_EQ(mouseX, 30);
    EXPECT_EQ(mouseY, 40);
}

TEST_F(InputTest, ShowAndHideActOnlyOnAChange) {
    EXPECT_FALSE(headlessCursorVisible());
    mouseShow();
    mouseShow();
    EXPECT_TRUE(headlessCursorVisible());
    mouseHide();
    EXPECT_FALSE(headlessCursorVisible());
    mouseHide();
    mouseShow();  // one show always suffices
    EXPECT_TRUE(headlessCursorVisible());
    // Of the four mouseShow calls so far, only the first and the one after the hides changed
    // anything.
    EXPECT_EQ(headlessCursorShows(), 2);
    mouseReset();
    EXPECT_FALSE(headlessCursorVisible());
    mouseShow();
    EXPECT_TRUE(headlessCursorVisible());
}

TEST_F(InputTest, PauseWaitsOnTheClock) {
    const uint32_t start = headlessClock();
    pause(250);
    pause(0);
    pause(-5);
    // Only the 250 counts: zero and negative pauses add nothing, where adding -5 would give 245.
    EXPECT_EQ(headlessClock() - start, 250u);
}

}  // namespace
