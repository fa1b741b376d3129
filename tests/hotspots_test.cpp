// The hot-spot tables: every spot on the screen, the first match wins, the chip row's arithmetic.
#include <gtest/gtest.h>

#include "media/hotspots.h"

namespace {

// Runs the same checks over a list of click tables and pins down the lookup they share. Each entry
// pairs a pointer with a count, and a lone spot goes in by its address with count 1, so the loops
// need no special case. Two tests walk the list for screen bounds and reachability, while the
// other two try hotSpotAt on a small local table and on the chip row pixel by pixel.
struct Table {
    const char* screen;
    const HotSpot* spots;
    int count;
};

const Table Tables[] = {
    {"career choice", CareerChoiceSpots, CareerChoiceSpotCount},
    {"lobby", LobbySpots, LobbySpotCount},
    {"lobby switch", &LobbyHiddenSwitch, 1},
    {"table", TableSpots, TableSpotCount},
    {"chip row", ChipRowSpots, ChipRowSpotCount},
    {"exchange", ExchangeSpots, ExchangeSpotCount},
    {"menu", MenuSpots, MenuSpotCount},
    {"menu gift", &MenuHiddenGift, 1},
    {"ellie", EllieSpots, EllieSpotCount},
    {"offer", OfferSpots, OfferSpotCount},
    {"decision", DrawDecisionSpots, DrawDecisionSpotCount},
    {"pick", PickSpots, PickSpotCount},
    {"duel", DuelDieSpots, DuelDieCount},
    {"chooser", ChooserSpots, ChooserSpotCount},
    {"chooser blank", &ChooserBlankField, 1},
};

}  // namespace

TEST(HotSpots, EverySpotLiesOnTheScreenWithItsCornersInOrder) {
    for (const Table& t : Tables)
        for (int i = 0; i < t.count; ++i) {
            const HotSpot& s = t.spots[i];
            EXPECT_TRUE(s.x0 >= 0 && s.x0 <= s.x1 && s.x1 <= 319) << t.screen << " " << i;
            EXPECT_TRUE(s.y0 >= 0 && s.y0 <= s.y1 && s.y1 <= 199) << t.screen << " " << i;
        }
}

TEST(HotSpots, TheFirstSpotThatHoldsTheClickWinsAndCornersCount) {
    // The first two overlap from 15,15 to 20,20, where index 0 must win. The third covers the
    // whole screen, so a miss of both gives 2.
    const HotSpot spots[] = {{10, 10, 20, 20}, {15, 15, 30, 30}, {0, 0, 319, 199}};
    struct Case {
        int x, y, spot;
    } cases[] = {
        {10, 10, 0}, {20, 20, 0}, {15, 15, 0}, {21, 21, 1}, {30, 30, 1}, {31, 30, 2}, {9, 10, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(hotSpotAt(spots, 3, c.x, c.y), c.spot) << c.x << "," << c.y;
    // Without the full-screen spot a miss gives -1, and a count of 0 gives -1 even at a point
    // inside the first two.
    EXPECT_EQ(hotSpotAt(spots, 2, 5, 5), -1);
    EXPECT_EQ(hotSpotAt(spots, 0, 15, 15), -1);
}

TEST(HotSpots, ChipRowPicksChipXDiv21UpTo292ThenAGapThenTheConfirmField) {
    for (int y = 90; y <= 120; ++y)
        for (int x = 0; x <= 319; ++x) {
            int want = -1;
            // For example, x 292 gives 292 / 21 = 13, the last chip; 293 to 300 hit nothing, and
            // 301 starts the confirm field.
            if (y >= 96 && y <= 113) want = x > 300 ? ChipRowConfirm : x >= 293 ? -1 : x / 21;
            ASSERT_EQ(hotSpotAt(ChipRowSpots, ChipRowSpotCount, x, y), want) << x << "," << y;
        }
}

TEST(HotSpots, NoSpotOfAScreenHidesAnother) {
    // every spot can be hit: some pixel of it lies in no earlier spot of its table
    for (const Table& t : Tables)
        for (int i = 0; i < t.count; ++i) {
            const HotSpot& s = t.spots[i];
            bool reachable = false;
            // Stops at the first pixel that answers with this spot's own index; only a fully
            // covered spot is scanned to its end.
            for (int y = s.y0; y <= s.y1 && !reachable; ++y)
                for (int x = s.x0; x <= s.x1 && !reachable; ++x)
                    reachable = hotSpotAt(t.spots, t.count, x, y) == i;
            EXPECT_TRUE(reachable) << t.screen << " " << i;
        }
}
