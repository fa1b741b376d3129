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
    int quickWaits = 0;  // waits in a row that asked to wake at once
};
Fake fake;

struct NoMoreInput {};
struct Spinning {};  // the core kept waking with nothing to do

uint64_t fakeNow() { return fake.us; }
void fakeWait(int64_t us) {
    fake.quickWaits = us == 0 ? fake.quickWaits + 1 : 0;
    if (fake.quickWaits > 1000) throw Spinning{};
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

// A message's wait for any key (the card store's, where the window shows the game): a
// controller's A or Start is that key, Enter, as a key of the keyboard would be; its other
// buttons and its stick ask nothing there, and a stick held off-centre does not keep the wait
// awake.
TEST(LiveCore, AMessagesKeyIsAControllersAOrStart) {
    const OnTheFake core;
    std::memset(screen, 0, sizeof screen);
    liveSetPalette(palette);
    liveDisplayOpened(screen);
    liveSpotsAre(LobbyWalk);  // the screen shown before the message: it takes no click now
    const auto press = [](int button) {
        return [button] {
            livePadButton(button, true);
            livePadButton(button, false);
        };
    };
    for (const int acknowledging : {int(PadA), int(PadStart)}) {
        SCOPED_TRACE(acknowledging);
        fake.inputs.push_back(press(PadB));
        fake.inputs.push_back(press(PadLeft));
        fake.inputs.push_back([] { livePadStick(0.9, 0); });
        fake.inputs.push_back([] { fake.us += 2000000; });  // the stick held for two seconds
        fake.inputs.push_back(press(acknowledging));
        int key = -1;
        EXPECT_NO_THROW(key = liveKeyRead());
        EXPECT_EQ(key, 13);
        EXPECT_TRUE(fake.inputs.empty());
        EXPECT_EQ(liveKeysWaiting(), 0);
        EXPECT_EQ(liveMouseColumn(), 0);  // neither moved nor clicked on the walk
        EXPECT_EQ(liveMouseRow(), 0);
        livePadStick(0, 0);
    }
}
