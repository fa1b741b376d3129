// The live core under a device of the test's own, which records what it is given to show: the arrow of the keys' pointer goes wherever the keys move it.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <vector>

#include "media/hotspots.h"
#include "platform/live/live.h"
#include "platform/live/navigate.h"

namespace {

// The device: a clock that runs only when the core waits, the player's next input handed over
// at each wait, and every picture it was given.
struct Fake {
    uint64_t us = 0;
    std::deque<std::function<void()>> inputs;
    std::vector<std::vector<uint8_t>> shown;
};
Fake fake;

struct NoMoreInput {};

uint64_t fakeNow() { return fake.us; }
void fakeWait(int64_t us) {
    fake.us += us > 0 ? static_cast<uint64_t>(us) : 1000;
    if (us != 0 && !fake.inputs.empty()) {
        fake.inputs.front()();
        fake.inputs.pop_front();
    } else if (us < 0) {
        throw NoMoreInput{};  // the game would wait for ever
    }
}
bool fakePresent(const uint8_t* screen, const uint8_t*, bool) {
    fake.shown.emplace_back(screen, screen + ScreenW * ScreenH);
    return true;
}
void fakePalette(const uint8_t*) {}
void fakeMap(double x, double y, int* column, int* row) {
    *column = static_cast<int>(x);
    *row = static_cast<int>(y);
}

LiveDevice fakeDevice() {
    LiveDevice d{};
    d.nowUs = fakeNow;
    d.waitEvents = fakeWait;
    d.present = fakePresent;
    d.setPalette = fakePalette;
    d.mapPoint = fakeMap;
    d.pollUs = 10000;
    d.slackUs = 0;
    return d;
}

// A black screen in black and white.
uint8_t screen[ScreenW * ScreenH];
uint8_t palette[768];

// The screen with the driver's arrow at the centre of a stop, as the player should see it.
std::vector<uint8_t> arrowAt(const HotSpot& s) {
    std::vector<uint8_t> p(screen, screen + sizeof screen);
    navDrawArrow(p.data(), palette, navCentreX(s), navCentreY(s));
    return p;
}

// The game's click wait, as media/input.cpp's waitClick waits: until a button goes down.
void waitForAClick(const SpotWalk& walk) {
    liveSpotsAre(walk);
    int column = 0, row = 0, buttons = 0;
    for (;;) {
        liveMouseRead(&column, &row, &buttons);
        if (buttons) return;
        liveInputWait(WantClick, 0);
    }
}

}  // namespace

// The core on the fake device, and afresh after the test whatever it asserted.
struct OnTheFake {
    OnTheFake() {
        fake = Fake{};
        static const LiveDevice device = fakeDevice();
        liveStart(&device);
    }
    ~OnTheFake() { liveReset(); }
};

TEST(LiveCore, EachMoveOfTheKeysShowsTheArrowAtItsStopBeforeTheNextKeyComes) {
    const OnTheFake core;
    std::memset(screen, 0, sizeof screen);
    std::memset(palette, 0, sizeof palette);
    std::memset(palette + 3, 63, 3);  // colour 1 white
    liveSetPalette(palette);
    liveDisplayOpened(screen);
    liveCursorShown(true);

    // Tab, Tab, Right, Left, Shift+Tab on the lobby; after each the picture the player looks at
    // before pressing the next key, then Enter.
    const int tab = 9;
    const auto key = [](int code) { return [code] { liveQueueKey(code); }; };
    const auto extended = [](int scan) { return [scan] { liveQueueExtendedKey(scan); }; };
    const std::vector<std::function<void()>> moves = {key(tab), key(tab), extended(0x4D), extended(0x4B), extended(0x0F)};
    const int stops[] = {0, 1, 2, 1, 0};
    std::vector<size_t> before;  // how many pictures were shown when each next key came
    for (const auto& m : moves)
        fake.inputs.push_back([&, m] {
            before.push_back(fake.shown.size());
            m();
        });
    fake.inputs.push_back([&] {
        before.push_back(fake.shown.size());
        liveQueueKey(13);
    });
    waitForAClick(LobbyWalk);
    // The click at the last stop.
    EXPECT_EQ(liveMouseColumn() / 2, navCentreX(LobbyStops[0]));
    EXPECT_EQ(liveMouseRow(), navCentreY(LobbyStops[0]));

    ASSERT_EQ(before.size(), moves.size() + 1);
    for (size_t i = 0; i < moves.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(before[i + 1], 0u);
        EXPECT_TRUE(fake.shown[before[i + 1] - 1] == arrowAt(LobbyStops[stops[i]])) << "the arrow is not at stop " << stops[i];
    }
}
