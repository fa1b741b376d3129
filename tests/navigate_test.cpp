// Playing without a mouse: every screen's walk reaches every entry of its table, the moves between stops, the keys' and the controller's meaning, the letter row.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "media/hotspots.h"
#include "platform/live/navigate.h"

namespace {

// A screen's walk beside the table its clicks are tested against; `unwalked` is an entry no stop
// needs to reach (-1: none), and `place` where a click's place within an entry picks one of
// several things (the card, the row, the back): the stop's index for the click at its centre.
struct Screen {
    const char* name;
    SpotWalk walk;
    const HotSpot* table;
    int count;
    int unwalked;
    int (*place)(int x, int y);
};

int exchangeCard(int x, int y) { return hotSpotAt(ExchangeSpots, ExchangeSpotCount, x, y) == ExchangeCards ? (x - 35) / 50 : 5; }
int chooserRow(int x, int y) {
    const int spot = hotSpotAt(ChooserSpots, ChooserSpotCount, x, y);
    return spot == ChooserList ? (y - 30) / 11 : -1;
}
int fanBack(int x, int y) {
    const int spot = hotSpotAt(PickSpots, PickSpotCount, x, y);
    return spot == PickFan ? (x - 4) / 8 : spot == PickLastBack ? PickFanBacks : -1;
}

const Screen Screens[] = {
    {"career choice", CareerChoiceWalk, CareerChoiceSpots, CareerChoiceSpotCount, -1, nullptr},
    {"lobby", LobbyWalk, LobbySpots, LobbySpotCount, -1, nullptr},
    {"table", TableWalk, TableSpots, TableSpotCount, -1, nullptr},
    // The table's rows without a button that takes no click, and Ellie barred.
    {"table, joining", tableWalk(5, true), TableSpots, TableSpotCount, TableMiddleButton, nullptr},
    {"table, exchange or not", tableWalk(3, true), TableSpots, TableSpotCount, TableRightButton, nullptr},
    {"table, the raise spent", tableWalk(6, true), TableSpots, TableSpotCount, TableLeftButton, nullptr},
    {"table, Ellie barred", tableWalk(7, false), TableSpots, TableSpotCount, TableEllie, nullptr},
    {"chip row", ChipRowWalk, ChipRowSpots, ChipRowSpotCount, -1, nullptr},
    {"exchange", ExchangeWalk, ExchangeSpots, ExchangeSpotCount, -1, exchangeCard},
    {"menu", MenuWalk, MenuSpots, MenuSpotCount, -1, nullptr},
    {"ellie", EllieWalk, EllieSpots, EllieSpotCount, -1, nullptr},
    {"card-draw offer", OfferWalk, OfferSpots, OfferSpotCount, -1, nullptr},
    {"card-draw decision", DrawDecisionWalk, DrawDecisionSpots, DrawDecisionSpotCount, -1, nullptr},
    {"card-draw pick", PickWalk, PickSpots, PickSpotCount, -1, fanBack},
    {"dice duel", DuelWalk, DuelDieSpots, DuelDieCount, -1, nullptr},
    {"chooser, saving", ChooserSaveWalk, ChooserSpots, ChooserSpotCount, -1, chooserRow},
    // Loading, the field for a new name takes no click: no stop leads there.
    {"chooser, loading", ChooserLoadWalk, ChooserSpots, ChooserSpotCount, ChooserNew, chooserRow},
};

// The stops the arrows reach from stop `from`.
std::set<int> reachable(const SpotWalk& w, int from) {
    std::set<int> seen = {from};
    std::vector<int> todo = {from};
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        const HotSpot& s = w.stops[at];
        for (int move : {NavUp, NavDown, NavLeft, NavRight}) {
            const int to = navStep(w.stops, w.count, at, navCentreX(s), navCentreY(s), move);
            if (to >= 0 && seen.insert(to).second) todo.push_back(to);
        }
    }
    return seen;
}

}  // namespace

TEST(Navigate, EveryScreensStopsClickItsEntriesAndReachEveryOne) {
    for (const Screen& sc : Screens) {
        SCOPED_TRACE(sc.name);
        std::set<int> hit;
        for (int i = 0; i < sc.walk.count; ++i) {
            const HotSpot& s = sc.walk.stops[i];
            const int x = navCentreX(s), y = navCentreY(s);
            const int entry = hotSpotAt(sc.table, sc.count, x, y);
            EXPECT_GE(entry, 0) << "stop " << i << " clicks nothing at " << x << "," << y;
            hit.insert(entry);
            // Where the place within an entry picks, each stop picks its own.
            if (sc.place && sc.place(x, y) >= 0) {
                EXPECT_EQ(sc.place(x, y), i) << "stop " << i;
            }
        }
        for (int e = 0; e < sc.count; ++e) EXPECT_EQ(hit.count(e), e == sc.unwalked ? 0u : 1u) << "entry " << e;
        EXPECT_TRUE(sc.walk.menu >= -1 && sc.walk.menu < sc.walk.count);
    }
}

TEST(Navigate, TabWalksEveryStopInTheWalksOrderAndTheArrowsReachEachFromEach) {
    for (const Screen& sc : Screens) {
        SCOPED_TRACE(sc.name);
        const SpotWalk& w = sc.walk;
        int at = navStep(w.stops, w.count, -1, 0, 0, NavNext);
        for (int i = 0; i < w.count; ++i) {
            ASSERT_EQ(at, i);
            at = navStep(w.stops, w.count, at, navCentreX(w.stops[at]), navCentreY(w.stops[at]), NavNext);
        }
        EXPECT_EQ(at, 0) << "round";
        EXPECT_EQ(navStep(w.stops, w.count, 0, 0, 0, NavPrevious), w.count - 1);
        for (int from = 0; from < w.count; ++from)
            EXPECT_EQ(static_cast<int>(reachable(w, from).size()), w.count) << "from stop " << from;
    }
}

TEST(Navigate, AnArrowGoesToTheNearestStopThatWayStraightAcrossFirst) {
    struct Case {
        const char* what;
        SpotWalk walk;
        int from;  // the stop holding the pointer at its centre, -1: the pointer at (0, 0)
        int move, to;
    } cases[] = {
        {"from no stop: the first", LobbyWalk, -1, NavRight, 0},
        {"from no stop, Shift+Tab: the last", LobbyWalk, -1, NavPrevious, 4},
        {"play, up: Ellie above it", LobbyWalk, 0, NavUp, 3},
        {"the menu button, up: the duel corner", LobbyWalk, 2, NavUp, 4},
        {"Ellie, right: the duel corner straight across, not the nearer play button", LobbyWalk, 3, NavRight, 4},
        {"play, left: Ellie, up to the left", LobbyWalk, 0, NavLeft, 3},
        {"a new career, up: nothing that way", CareerChoiceWalk, 0, NavUp, -1},
        {"the load icon, up: the restart button above to the right", MenuWalk, 1, NavUp, 0},
        {"restart, down: the ranking under it", MenuWalk, 0, NavDown, 3},
        {"restart, left: the save icon, not the ranking under it a little to the left", MenuWalk, 0, NavLeft, 2},
        {"restart, right: the statistics", MenuWalk, 0, NavRight, 4},
        {"the scroll button one up, right: nothing, not CANCEL far under it", ChooserLoadWalk, 6, NavRight, -1},
        {"the list's first row, up: nothing, not the scroll button at its side", ChooserLoadWalk, 0, NavUp, -1},
        {"the first card, left: nothing, not done under it", ExchangeWalk, 0, NavLeft, -1},
        {"the last card, down: done", ExchangeWalk, 4, NavDown, 5},
        {"done, up: the first card over it", ExchangeWalk, 5, NavUp, 0},
        {"chip 13, right: confirm", ChipRowWalk, 13, NavRight, ChipRowConfirm},
        {"Ellie's card up, down: the swap under it", EllieWalk, 0, NavDown, 5},
        {"the swap, up: Ellie's card down, which spans its column", EllieWalk, 5, NavUp, 1},
        {"the list's third row, right: the scroll button level with it", ChooserSaveWalk, 2, NavRight, 8},
        {"the list's last row, down: the new name's field under it", ChooserSaveWalk, 5, NavDown, 13},
        {"loading, the list's last row, down: OK", ChooserLoadWalk, 5, NavDown, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SpotWalk& w = c.walk;
        const int x = c.from < 0 ? 0 : navCentreX(w.stops[c.from]), y = c.from < 0 ? 0 : navCentreY(w.stops[c.from]);
        EXPECT_EQ(navStep(w.stops, w.count, c.from, x, y, c.move), c.to);
    }
    // No stops: nothing to go to.
    EXPECT_EQ(navStep(nullptr, 0, -1, 10, 10, NavNext), -1);
}

TEST(Navigate, KeysMoveThePointerToAStopsCentreAndClickWhereItIs) {
    navStart();
    navSpotsAre(MenuWalk);
    struct Case {
        const char* what;
        int code, scan;
        bool repeat;
        bool taken;
        int kind, x, y, buttons;
    } cases[] = {
        {"Tab from no stop: the first", 9, 0, false, true, NavPoint, 149, 126, 0},
        {"down", 0, 0x50, false, true, NavPoint, 147, 158, 0},
        {"left, held", 0, 0x4B, true, true, NavPoint, 83, 158, 0},
        {"Shift+Tab", 0, 0x0F, false, true, NavPoint, 44, 158, 0},
        {"Enter: a left click where the pointer is", 13, 0, false, true, NavClick, 44, 158, 1},
        {"Space: a left click", ' ', 0, false, true, NavClick, 44, 158, 1},
        {"Backspace: a right click", 8, 0, false, true, NavClick, 44, 158, 2},
        {"a held Enter clicks once", 13, 0, true, true, NavNothing, 0, 0, 0},
        {"a letter is none of the walk's", 'a', 0, false, false, NavNothing, 0, 0, 0},
        {"Escape keeps its own meaning", 27, 0, false, false, NavNothing, 0, 0, 0},
        {"Delete too", 0, 0x53, false, false, NavNothing, 0, 0, 0},
    };
    int x = 0, y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavAction a;
        EXPECT_EQ(navKey(c.code, c.scan, c.repeat, x, y, &a), c.taken);
        EXPECT_EQ(a.kind, c.kind);
        if (c.kind == NavNothing) continue;
        EXPECT_EQ(a.x, c.x);
        EXPECT_EQ(a.y, c.y);
        EXPECT_EQ(a.buttons, c.buttons);
        x = a.x;
        y = a.y;
    }
    // A screen read with a click anywhere: the arrows go nowhere, Enter clicks where the pointer is.
    navSpotsAre(ClickAnywhere);
    NavAction a;
    EXPECT_TRUE(navKey(0, 0x50, false, 7, 9, &a));
    EXPECT_EQ(a.kind, NavNothing);
    EXPECT_TRUE(navKey(13, 0, false, 7, 9, &a));
    EXPECT_EQ(a.kind, NavClick);
    EXPECT_EQ(a.x, 7);
    EXPECT_EQ(a.y, 9);
}

TEST(Navigate, TheControllersButtonsAndStickOverAScreen) {
    navStart();
    navSpotsAre(LobbyWalk);
    NavAction a;
    uint64_t t = 1000000;
    EXPECT_FALSE(navPadTake(t, 0, 0, &a));
    // The d-pad moves, and a held direction moves again after a while.
    navPadButton(PadRight, true, t);
    ASSERT_TRUE(navPadTake(t, 0, 0, &a));
    EXPECT_EQ(a.kind, NavPoint);  // from no stop: the first, the play button
    EXPECT_EQ(a.x, 61);
    EXPECT_EQ(a.y, 187);
    EXPECT_FALSE(navPadTake(t + 100000, a.x, a.y, &a));
    ASSERT_GT(navPadNextUs(), t);
    const uint64_t repeat = navPadNextUs();
    ASSERT_TRUE(navPadTake(repeat, 61, 187, &a));
    EXPECT_EQ(a.x, 156);  // change bar
    navPadButton(PadRight, false, repeat + 1);
    EXPECT_EQ(navPadNextUs(), 0u);
    // A clicks where the pointer is, B is the right button, Start the screen's menu button.
    navPadButton(PadA, true, t);
    navPadButton(PadA, false, t);
    navPadButton(PadB, true, t);
    navPadButton(PadStart, true, t);
    ASSERT_TRUE(navPadTake(t, 156, 187, &a));
    EXPECT_EQ(a.kind, NavClick);
    EXPECT_EQ(a.buttons, 1);
    EXPECT_EQ(a.x, 156);
    ASSERT_TRUE(navPadTake(t, 156, 187, &a));
    EXPECT_EQ(a.buttons, 2);
    ASSERT_TRUE(navPadTake(t, 156, 187, &a));
    EXPECT_EQ(a.kind, NavClick);
    EXPECT_EQ(a.buttons, 1);
    EXPECT_EQ(a.x, 251);  // the menu button
    EXPECT_EQ(a.y, 187);
    // Where the screen has no menu button Start does nothing.
    navSpotsAre(TableWalk);
    navPadButton(PadStart, true, t);
    EXPECT_FALSE(navPadTake(t, 0, 0, &a));

    // The stick: pushed all the way it jumps once; held, after a while it glides the pointer
    // freely the way it points; let go, it rests.
    navSpotsAre(LobbyWalk);
    navPadStick(-1, 0, t);
    ASSERT_TRUE(navPadTake(t, 156, 187, &a));
    EXPECT_EQ(a.kind, NavPoint);
    EXPECT_EQ(a.x, 61);  // play, left of change bar
    EXPECT_FALSE(navPadTake(t + 10000, 61, 187, &a)) << "a flick is a jump alone";
    navPadStick(-0.99, 0.05, t + 20000);
    EXPECT_FALSE(navPadTake(t + 30000, 61, 187, &a)) << "no second jump while it stays pushed";
    int x = 61, y = 187;
    uint64_t u = t + 300000;
    for (int i = 0; i < 30; ++i, u += 1000000 / 60)
        if (navPadTake(u, x, y, &a)) {
            EXPECT_EQ(a.kind, NavPoint);
            x = a.x;
            y = a.y;
        }
    EXPECT_LT(x, 61 - 40);
    EXPECT_LT(x, 61);
    EXPECT_GE(x, 0);
    navPadStick(0.1, 0, u);
    EXPECT_FALSE(navPadTake(u + 50000, x, y, &a)) << "in the dead zone it rests";
    EXPECT_EQ(navPadNextUs(), 0u);
    // Half pushed it glides slowly, without a jump.
    navPadStick(0.6, 0, u);
    int gx = x;
    for (int i = 0; i < 60; ++i, u += 1000000 / 60)
        if (navPadTake(u, gx, y, &a)) gx = a.x;
    EXPECT_GT(gx, x);
    EXPECT_LT(gx, x + 60);
}

TEST(Navigate, TheLetterRowComesWithTheControllerAndTypesEveryLetterTheEntryTakes) {
    const HotSpot* cells = nullptr;
    const int n = navLetterCells(&cells);
    std::set<int> codes;
    for (int i = 0; i < n; ++i) {
        const HotSpot& c = cells[i];
        EXPECT_TRUE(c.x0 >= 0 && c.x0 <= c.x1 && c.x1 < 320 && c.y0 >= 0 && c.y0 <= c.y1 && c.y1 < 200) << i;
        for (int j = 0; j < i; ++j) EXPECT_EQ(hotSpotAt(&cells[j], 1, navCentreX(c), navCentreY(c)), -1) << i << " on " << j;
        codes.insert(navLetterCode(i));
    }
    std::set<int> want = {' ', '`', 8, 13};
    for (int c = 'A'; c <= 'Z'; ++c) want.insert(c);
    for (int c = '0'; c <= '9'; ++c) want.insert(c);
    EXPECT_EQ(codes, want);
    EXPECT_EQ(static_cast<int>(reachable({cells, n, -1}, 0).size()), n);

    navStart();
    navTextWanted(true);
    NavAction a;
    const uint64_t t = 5000000;
    EXPECT_FALSE(navLetterRowShown());
    navPadButton(PadA, true, t);
    ASSERT_TRUE(navPadTake(t, 0, 0, &a));
    EXPECT_EQ(a.kind, NavNothing);
    EXPECT_TRUE(navLetterRowShown()) << "the first press brings the row up and types nothing";
    // Right twice, A: C; B deletes; Start is done; down from A is N.
    for (int b : {PadRight, PadRight, PadA, PadB, PadStart, PadLeft, PadLeft, PadDown, PadA}) {
        navPadButton(b, true, t);
        navPadButton(b, false, t);
    }
    std::vector<int> typed;
    while (navPadTake(t, 0, 0, &a))
        if (a.kind == NavType) typed.push_back(a.code);
    EXPECT_EQ(typed, (std::vector<int>{'C', 8, 13, 'N'}));
    // A key of the keyboard sends the row away; the end of the entry too.
    navKeyboardTyped();
    EXPECT_FALSE(navLetterRowShown());
    navPadButton(PadA, true, t);
    navPadTake(t, 0, 0, &a);
    EXPECT_TRUE(navLetterRowShown());
    navTextWanted(false);
    EXPECT_FALSE(navLetterRowShown());
}
