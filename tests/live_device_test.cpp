// The live core under a device of the test's own, which records what it is given to show: the arrow of the keys' pointer goes wherever the keys move it.
#include <gtest/gtest.h>

#include <algorithm>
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

// ---------------------------------------------------------------------------------------------
// The name entry's blinking marker, on a device that shows the screen as the window does and on
// one that shows the blink by itself as the page does, both on a clock that moves only when the
// core sleeps: the same colours at the same pace, and the same looks for a key before it comes.

namespace {

// The marker: a glyph of the test's own, a column of three pixels, in the entry's 201 colours.
constexpr int MarkerX = 202, MarkerY = 152, MarkerColours = 201;
void paintMarker(uint8_t* pixels, const char*, int x, int y, int fg, int) {
    for (int i = 0; i < 3; ++i) pixels[(y + i) * ScreenW + x] = static_cast<uint8_t>(fg);
}

struct Clocked {
    uint64_t us = 0;
    std::deque<std::pair<uint64_t, std::function<void()>>> timed;  // the player's input at its time
    struct Shown {
        uint64_t at;
        int colour;  // the marker's, as shown
        bool whole;  // all of the screen given anew
        bool marker;  // the marker's pixels among those given anew
    };
    std::vector<Shown> shown;
    struct Blink {
        uint64_t at;
        std::vector<uint8_t> pictures;
        int count, x, y, w, h;
        uint64_t frameUs;
    };
    std::vector<Blink> blinks;  // count 0: no more of it
    std::vector<uint64_t> sleeps;  // when each wait that was to sleep at all began
};
Clocked clocked;

uint64_t clockedNow() { return clocked.us; }
void clockedWait(int64_t us) {
    if (us != 0) clocked.sleeps.push_back(clocked.us);
    if (!clocked.timed.empty() && (us < 0 || clocked.us + static_cast<uint64_t>(us) >= clocked.timed.front().first)) {
        clocked.us = std::max(clocked.us, clocked.timed.front().first);
        const auto input = clocked.timed.front().second;
        clocked.timed.pop_front();
        input();
        return;
    }
    if (us < 0) throw NoMoreInput{};
    clocked.us += static_cast<uint64_t>(us);
}
bool clockedPresent(const uint8_t* s, const uint8_t* before, bool) {
    bool marker = !before;
    for (int i = 0; i < 3 && !marker; ++i) marker = s[(MarkerY + i) * ScreenW + MarkerX] != before[(MarkerY + i) * ScreenW + MarkerX];
    clocked.shown.push_back({clocked.us, s[MarkerY * ScreenW + MarkerX], before == nullptr, marker});
    return true;
}
void clockedBlink(const uint8_t* pictures, int count, int x, int y, int w, int h, uint64_t frameUs) {
    clocked.blinks.push_back({clocked.us, {}, pictures ? count : 0, x, y, w, h, frameUs});
    if (pictures) clocked.blinks.back().pictures.assign(pictures, pictures + static_cast<size_t>(count) * w * h);
}

LiveDevice clockedDevice(bool blinks) {
    LiveDevice d = fakeDevice();
    d.nowUs = clockedNow;
    d.waitEvents = clockedWait;
    d.present = clockedPresent;
    if (blinks) d.blink = clockedBlink;
    return d;
}

// The entry's loop while no key comes, as media/text.cpp's inputText runs it: the marker one
// colour on, drawn on the screen; a look for a key; the entry's pause. The key, and how often
// the entry looked in vain before it, and when it took the key.
struct Entry {
    int key = 0, looks = 0;
    uint64_t tookAt = 0;
    std::vector<uint64_t> lookedAt;  // when each look in vain was made
};
Entry typeAKey(const std::function<void()>& afterKey) {
    Entry e;
    int blink = 0;
    for (;;) {
        blink = (blink + 1) % MarkerColours;
        paintMarker(screen, "<", MarkerX, MarkerY, blink, -1);
        liveMarkerDrawn("<", MarkerX, MarkerY, blink, MarkerColours - 1, paintMarker);
        if (liveKeyWaiting()) {
            e.tookAt = clocked.us;
            e.key = liveKeyRead();
            // The entry shows the typed letter and pauses before its next look.
            if (afterKey) afterKey();
            liveDisplayScreenChanged();
            liveClockSleep(5);
            return e;
        }
        ++e.looks;
        e.lookedAt.push_back(clocked.us);
        liveClockSleep(5);
    }
}

// The entry on one of the two devices, with the player's input at its time (from the start).
Entry entryOn(bool blinks, const std::vector<std::pair<uint64_t, std::function<void()>>>& inputs,
              const std::function<void()>& afterKey = nullptr) {
    clocked = Clocked{};
    static const LiveDevice window = clockedDevice(false), page = clockedDevice(true);
    liveStart(blinks ? &page : &window);
    std::memset(screen, 0, sizeof screen);
    std::memset(palette, 0, sizeof palette);
    liveSetPalette(palette);
    liveDisplayOpened(screen);
    liveTextWanted(true);
    for (const auto& i : inputs) clocked.timed.push_back(i);
    const Entry e = typeAKey(afterKey);
    liveReset();
    return e;
}

}  // namespace

TEST(LiveCore, ThePageShowsTheMarkersBlinkAsTheWindowDoesAndSleepsUntilTheKey) {
    constexpr uint64_t KeyAt = 10000000;  // ten seconds into the entry
    const auto key = [] { liveQueueKey('A'); };
    const Entry onWindow = entryOn(false, {{KeyAt, key}});
    const Clocked window = clocked;
    // After the key the marker stands as it did when the blink began: it is shown all the same.
    const auto asAtTheStart = [] {
        if (clocked.blinks.empty()) return;
        const int colour = clocked.blinks[0].pictures[0];
        paintMarker(screen, "<", MarkerX, MarkerY, colour, -1);
    };
    const Entry onPage = entryOn(true, {{KeyAt, key}}, asAtTheStart);
    const Clocked page = clocked;

    // Both take the key as it comes, after as many looks without one (as the recording keeps
    // them: modulo the marker's colours).
    EXPECT_EQ(onWindow.key, 'A');
    EXPECT_EQ(onPage.key, 'A');
    EXPECT_EQ(onWindow.tookAt, KeyAt);
    EXPECT_EQ(onPage.tookAt, KeyAt);
    EXPECT_GT(onWindow.looks, 1900);
    EXPECT_EQ(onPage.looks % MarkerColours, onWindow.looks % MarkerColours);

    // The window, once the entry has looked in vain for a while: eight pictures a second, the
    // marker 25 colours on in each.
    int steady = 0;
    for (size_t i = 1; i < window.shown.size() && window.shown[i].at < KeyAt; ++i) {
        if (window.shown[i - 1].at < 500000) continue;
        ++steady;
        EXPECT_EQ(window.shown[i].at - window.shown[i - 1].at, 125000u) << i;
        EXPECT_EQ(window.shown[i].colour, (window.shown[i - 1].colour + 25) % MarkerColours) << i;
    }
    EXPECT_GT(steady, 70);

    // The page: the screen as it stands, then one blink of the whole round of colours at that pace,
    // in the marker's rectangle; the game slept once, until the key.
    ASSERT_EQ(page.blinks.size(), 2u);
    const Clocked::Blink& b = page.blinks[0];
    EXPECT_EQ(b.frameUs, 125000u);
    EXPECT_EQ(b.x, MarkerX);
    EXPECT_EQ(b.y, MarkerY);
    EXPECT_EQ(b.w, 1);
    EXPECT_EQ(b.h, 3);
    ASSERT_EQ(b.count, MarkerColours);
    ASSERT_GE(page.shown.size(), 2u);
    const Clocked::Shown& before = page.shown[page.shown.size() - 2];
    EXPECT_LE(before.at, b.at);
    for (int k = 0; k < b.count; ++k)
        for (int i = 0; i < 3; ++i) ASSERT_EQ(b.pictures[k * 3 + i], (before.colour + 25 * k) % MarkerColours) << k;
    // At the same moment the window showed the marker in the same colour.
    for (const Clocked::Shown& w : window.shown) {
        if (w.at < b.at || w.at >= KeyAt) continue;
        const uint64_t k = (w.at - b.at) / b.frameUs;
        EXPECT_EQ(w.colour, b.pictures[(k % b.count) * 3]) << w.at;
    }
    EXPECT_EQ(std::count_if(page.sleeps.begin(), page.sleeps.end(), [&](uint64_t at) { return at >= b.at && at < KeyAt; }), 1)
        << "the game slept once in the blink";
    EXPECT_EQ(std::count_if(window.sleeps.begin(), window.sleeps.end(), [&](uint64_t at) { return at >= b.at && at < KeyAt; }),
              static_cast<long>((KeyAt - b.at) / b.frameUs + 1));
    // It ends at the key, and the screen is then shown at once: what changed, and the marker's
    // pixels whatever the blink left there.
    EXPECT_EQ(page.blinks[1].count, 0);
    EXPECT_EQ(page.blinks[1].at, KeyAt);
    ASSERT_EQ(page.shown.back().at, KeyAt);
    EXPECT_FALSE(page.shown.back().whole);
    EXPECT_TRUE(page.shown.back().marker);
}

TEST(LiveCore, AfterALongBlinkThePageMakesOnlyTheLooksThatShowAndAWakeWithoutAKeyKeepsItsPace) {
    // A move of the mouse a while into the blink, the key 100 seconds later.
    constexpr uint64_t MoveAt = 3062500, KeyAt = 103000000;
    const std::vector<std::pair<uint64_t, std::function<void()>>> inputs = {
        {MoveAt, [] { liveQueueMouse(LiveMove, 10, 10, 0); }}, {KeyAt, [] { liveQueueKey('B'); }}};
    const Entry onWindow = entryOn(false, inputs);
    const Entry onPage = entryOn(true, inputs);
    const Clocked page = clocked;
    EXPECT_EQ(onPage.key, 'B');
    EXPECT_EQ(onPage.tookAt, KeyAt);
    EXPECT_GT(onWindow.looks, 20000);
    EXPECT_EQ(onPage.looks % MarkerColours, onWindow.looks % MarkerColours);
    // One blink, from before the move to the key; after each wake at most a round of looks.
    ASSERT_EQ(page.blinks.size(), 2u);
    EXPECT_LT(page.blinks[0].at, MoveAt);
    EXPECT_EQ(page.blinks[1].at, KeyAt);
    const auto madeFrom = [&](uint64_t at) {
        return std::count_if(onPage.lookedAt.begin(), onPage.lookedAt.end(), [&](uint64_t t) { return t >= at; });
    };
    EXPECT_LE(madeFrom(KeyAt), MarkerColours);
    EXPECT_LE(madeFrom(MoveAt) - madeFrom(KeyAt), MarkerColours);
}
