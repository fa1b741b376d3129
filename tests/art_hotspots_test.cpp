// Every picture of a click area lies inside the rows and columns where the game takes that click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "artgen/art.h"
#include "tests/art_helpers.h"

namespace {

bool inside(const Box& b, int x, int y) { return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1; }

Box intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Box moved(const Box& b, int dx, int dy) { return {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy}; }

// A picture as the generator draws it, with or without the pictures of its click areas.
Canvas drawPicture(const char* name, bool withClickAreas) {
    Canvas c = makeCanvas(320, 200, 0);
    for (const ArtEntry& e : artEntries())
        if (e.name == name && e.draw) {
            ArtLeaveOutHotSpots = !withClickAreas;
            e.draw(c);
            ArtLeaveOutHotSpots = false;
        }
    return c;
}

// What the click areas' pictures change: the changed pixels counted in each area; a changed
// pixel outside every area fails.
std::vector<int> changesPerArea(const char* name, const std::vector<Box>& areas) {
    Canvas with = drawPicture(name, true), without = drawPicture(name, false);
    std::vector<int> changedIn(areas.size(), 0);
    if (with.px.size() != 64000u) {
        ADD_FAILURE() << name << " is not drawn";
        return changedIn;
    }
    int outside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            if (with.px[y * 320 + x] == without.px[y * 320 + x]) continue;
            bool hit = false;
            for (size_t i = 0; i < areas.size(); ++i)
                if (inside(areas[i], x, y)) {
                    ++changedIn[i];
                    hit = true;
                }
            if (!hit && ++outside <= 5)
                ADD_FAILURE() << name << ": drawn outside every click area at " << x << "," << y;
        }
    EXPECT_EQ(outside, 0) << name;
    return changedIn;
}

// Every area shows a button, not a speck: it covers at least half of its area.
void expectDrawnInside(const char* name, const std::vector<Box>& areas) {
    std::vector<int> changedIn = changesPerArea(name, areas);
    for (size_t i = 0; i < areas.size(); ++i) {
        const Box& b = areas[i];
        int size = (b.x1 - b.x0 + 1) * (b.y1 - b.y0 + 1);
        EXPECT_GE(changedIn[i] * 2, size)
            << name << " area " << b.x0 << "," << b.y0 << ".." << b.x1 << "," << b.y1;
    }
}

// The click areas of the full-screen pictures: the hot-spots the screens test the clicks on.
struct ClickAreas {
    const char* picture;
    std::vector<Box> areas;
};

// The chooser's hot-spots and the blank field of its button row, drawn like a button.
std::vector<Box> chooserAreas() {
    std::vector<Box> areas = boxesOf(ChooserSpots, ChooserSpotCount);
    areas.push_back(boxOf(ChooserBlankField));
    return areas;
}

const ClickAreas Screens[] = {
    // the table: the three action buttons and Ellie's corner
    {"POK2.RPK", boxesOf(TableSpots, TableSpotCount)},
    // the exchange: the cloth where a click marks a card, and done
    {"POK5.RPK", boxesOf(ExchangeSpots, ExchangeSpotCount)},
    {"POK8.RPK", boxesOf(LobbySpots, LobbySpotCount)},
    {"POK9.RPK", boxesOf(LobbySpots, LobbySpotCount)},
    // new or existing career
    {"POK96.RPK", boxesOf(CareerChoiceSpots, CareerChoiceSpotCount)},
    {"POK92.RPK", boxesOf(MenuSpots, MenuSpotCount)},
    // Ellie under the table: the slots up and down, the exit, the swap
    {"POK14.RPK", boxesOf(EllieSpots, EllieSpotCount)},
    // the card-draw offer and its deal screen
    {"POK99.PIC", boxesOf(OfferSpots, OfferSpotCount)},
    {"POK65.RPK", boxesOf(DrawDecisionSpots, DrawDecisionSpotCount)},
    // the file chooser: list, the six scroll buttons, the four fields of the button row
    {"FILKIT1.PIC", chooserAreas()},
};

TEST(ArtClickAreas, ScreenPicturesDrawTheirButtonsInsideTheClickAreas) {
    forBothLanguages([&] {
        for (const ClickAreas& s : Screens) expectDrawnInside(s.picture, s.areas);
    });
}

// The dice table: where the dice are pasted when they come to rest (their hot-spots are there).
const int DiePos[3][2] = {{170, 100}, {220, 110}, {260, 120}};

TEST(ArtClickAreas, DiceTableMarksTheRestingPlacesInsideTheirClickAreas) {
    forBothLanguages([&] {
        // the marks are smaller than the dice: they need not cover half of the area
        std::vector<int> changed = changesPerArea("POK70A.RPK", boxesOf(DuelDieSpots, DuelDieCount));
        for (int d = 0; d < 3; ++d) EXPECT_GT(changed[d], 40) << "die " << d;
    });
}

// Pictures of the element sheets are pasted transparently: what is not colour 0 is drawn. Each
// must stay inside the click area at every place it is pasted to.
struct Pasted {
    Box cell;                      // on the sheet
    std::vector<Box> clickInCell;  // each place's click area, in the cell's coordinates
};

// The allowed part of a cell: the intersection of all its places' click areas.
Box allowed(const Pasted& p) {
    Box a = {0, 0, p.cell.x1 - p.cell.x0, p.cell.y1 - p.cell.y0};
    for (const Box& b : p.clickInCell) a = intersect(a, b);
    return a;
}

void expectPastedInside(const Pasted& p, const char* what) {
    const Box a = allowed(p);
    int drawn = 0, bad = 0;
    for (int y = p.cell.y0; y <= p.cell.y1; ++y)
        for (int x = p.cell.x0; x <= p.cell.x1; ++x) {
            if (Pages[4][y * 320 + x] == 0) continue;
            ++drawn;
            if (!inside(a, x - p.cell.x0, y - p.cell.y0) && ++bad <= 3)
                ADD_FAILURE() << what << " " << p.cell.x0 << "," << p.cell.y0 << ": drawn at cell "
                              << x - p.cell.x0 << "," << y - p.cell.y0 << ", outside "
                              << a.x0 << "," << a.y0 << ".." << a.x1 << "," << a.y1;
        }
    EXPECT_EQ(bad, 0) << what << " " << p.cell.x0 << "," << p.cell.y0;
    EXPECT_GT(drawn, 0) << what << " " << p.cell.x0 << "," << p.cell.y0;
}

class ArtPastedClickAreas : public ArtPictureTest {};

TEST_F(ArtPastedClickAreas, ActionButtonsStayInsideTheRowsAndColumnsOfTheirClicks) {
    forBothLanguages([&] {
        ASSERT_TRUE(load("POK3.RPK"));
        // the three button places (pasted at x 2, 81, 160, y 95) and the clicks they take
        const Box left = moved(boxOf(TableSpots[TableLeftButton]), -2, -95),
                  middle = moved(boxOf(TableSpots[TableMiddleButton]), -81, -95),
                  right = moved(boxOf(TableSpots[TableRightButton]), -160, -95);
        const Pasted buttons[] = {
            {{0, 44, 77, 64}, {left}},             // 1 bet
            {{0, 65, 77, 85}, {middle}},           // 2 push
            {{0, 87, 77, 107}, {right}},           // 3 pass
            {{0, 109, 77, 129}, {left}},           // 4 raise
            {{0, 131, 77, 151}, {middle}},         // 5 call (wants to see)
            {{0, 153, 77, 173}, {left}},           // 6 exchange
            {{79, 153, 156, 173}, {left, middle}}, // 7 join, 12 call
            {{79, 109, 156, 129}, {right, left}},  // 13, 15 not possible
            {{79, 131, 156, 151}, {middle}},       // 14 keep the cards
        };
        for (const Pasted& b : buttons) {
            expectPastedInside(b, "button");
            // and fills them, but for a column at either side: no holes but the cut corners
            Box a = allowed(b);
            a.x0 += 1;
            a.x1 -= 1;
            for (int y = a.y0; y <= a.y1; ++y)
                for (int x = a.x0; x <= a.x1; ++x) {
                    bool corner = (x - a.x0 < 2 || a.x1 - x < 2) && (y - a.y0 < 2 || a.y1 - y < 2);
                    if (!corner) {
                        ASSERT_NE(pixel(b.cell.x0 + x, b.cell.y0 + y), 0) << b.cell.x0 << "," << b.cell.y0 << " at " << x << "," << y;
                    }
                }
        }
    });
}

TEST_F(ArtPastedClickAreas, EllieBarredSignCoversOnlyHerCorner) {
    forBothLanguages([&] {
        // pasted at (295, 161) over Ellie's corner, which takes clicks from x 296 on
        ASSERT_TRUE(load("POK3.RPK"));
        expectPastedInside({{214, 70, 238, 108}, {moved(boxOf(TableSpots[TableEllie]), -295, -161)}}, "sign");
    });
}

TEST(ArtClickAreas, ChipRowDrawsEachChipInsideItsClickArea) {
    forBothLanguages([&] {
        // the chip row lies on the sheet at y 178 and is pasted at y 95: its fourteen chips and
        // the confirm field, moved onto the sheet
        std::vector<Box> areas;
        for (const HotSpot& s : ChipRowSpots) areas.push_back(moved(boxOf(s), 0, 178 - 95));
        // and the buttons of the sheet (their own test checks where)
        for (const Box& b : {Box{0, 44, 77, 64}, Box{0, 65, 77, 85}, Box{0, 87, 77, 107},
                             Box{0, 109, 77, 129}, Box{0, 131, 77, 151}, Box{0, 153, 77, 173},
                             Box{79, 153, 156, 173}, Box{79, 109, 156, 129}, Box{79, 131, 156, 151}})
            areas.push_back(b);
        std::vector<int> changed = changesPerArea("POK3.RPK", areas);
        for (int b = 0; b < 15; ++b) EXPECT_GT(changed[b], 150) << "chip " << b;
    });
}

TEST_F(ArtPastedClickAreas, DiceFacesStayInsideTheClickAreaOfEveryDie) {
    forBothLanguages([&] {
        ASSERT_TRUE(load("POK71.RPK"));
        std::vector<Box> clicks;
        for (int d = 0; d < 3; ++d)
            clicks.push_back(moved(boxOf(DuelDieSpots[d]), -DiePos[d][0], -DiePos[d][1]));
        for (int v = 1; v <= 6; ++v) expectPastedInside({{44 * (v - 1), 0, 44 * (v - 1) + 41, 37}, clicks}, "die face");
    });
}

}  // namespace
