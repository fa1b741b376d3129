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

// The click areas of the full-screen pictures, as the screens test the clicks.
struct ClickAreas {
    const char* picture;
    std::vector<Box> areas;
};

#define LOBBY_AREAS                                                                                 \
    {{4, 99, 50, 156}, {271, 99, 319, 156}, {16, 180, 107, 194}, {111, 180, 202, 194},               \
     {206, 180, 297, 194}}

const ClickAreas Screens[] = {
    // the table: the three action buttons and Ellie's corner
    {"POK2.RPK", {{4, 96, 77, 112}, {82, 96, 157, 112}, {162, 96, 235, 112}, {296, 161, 319, 199}}},
    // the exchange: done, and the cloth where a click marks a card
    {"POK5.RPK", {{20, 171, 94, 187}, {36, 10, 284, 82}}},
    {"POK8.RPK", LOBBY_AREAS},
    {"POK9.RPK", LOBBY_AREAS},
    // new or existing career
    {"POK96.RPK", {{76, 153, 245, 169}, {76, 175, 245, 191}}},
    // the main menu
    {"POK92.RPK",
     {{113, 118, 186, 135}, {25, 145, 63, 171}, {67, 145, 99, 171}, {106, 145, 189, 171},
      {193, 145, 232, 171}, {236, 145, 268, 171}}},
    // Ellie under the table: her slot up and down, the player's, the exit, the swap
    {"POK14.RPK",
     {{123, 124, 138, 138}, {142, 124, 158, 138}, {235, 124, 249, 138}, {253, 124, 266, 138},
      {271, 124, 284, 138}, {123, 179, 169, 199}}},
    // the card-draw offer and its deal screen
    {"POK99.PIC", {{142, 90, 306, 105}, {142, 112, 306, 126}}},
    {"POK65.RPK", {{52, 90, 128, 106}, {189, 90, 264, 106}}},
    // the file chooser: list, the six scroll buttons, the four fields of the button row
    {"FILKIT1.PIC",
     {{18, 31, 194, 94}, {205, 20, 217, 28}, {205, 30, 217, 38}, {205, 41, 217, 49},
      {205, 75, 217, 83}, {205, 86, 217, 94}, {205, 97, 217, 104}, {7, 124, 59, 136},
      {63, 124, 115, 136}, {120, 124, 172, 136}, {188, 124, 241, 136}}},
};

TEST(ArtClickAreas, ScreenPicturesDrawTheirButtonsInsideTheClickAreas) {
    forBothLanguages([&] {
        for (const ClickAreas& s : Screens) expectDrawnInside(s.picture, s.areas);
    });
}

// The dice table: the places where the dice come to rest, and so where a click picks them.
const Box DieClick[3] = {{168, 99, 210, 133}, {220, 108, 256, 143}, {262, 120, 298, 151}};
const int DiePos[3][2] = {{170, 100}, {220, 110}, {260, 120}};

TEST(ArtClickAreas, DiceTableMarksTheRestingPlacesInsideTheirClickAreas) {
    forBothLanguages([&] {
        // the marks are smaller than the dice: they need not cover half of the area
        std::vector<int> changed = changesPerArea("POK70A.RPK", {DieClick[0], DieClick[1], DieClick[2]});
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
        const Box left = moved({4, 96, 77, 112}, -2, -95), middle = moved({82, 96, 157, 112}, -81, -95),
                  right = moved({162, 96, 235, 112}, -160, -95);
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
        expectPastedInside({{214, 70, 238, 108}, {moved({296, 161, 319, 199}, -295, -161)}}, "sign");
    });
}

TEST(ArtClickAreas, ChipRowDrawsEachChipInsideItsClickArea) {
    forBothLanguages([&] {
        // the chip row lies on the sheet at y 178 and is pasted at y 95; clicks count in y 96..113:
        // chip b in x 21 b .. 21 b + 20 (the last up to x 292), the confirm field from x 301
        std::vector<Box> areas;
        for (int b = 0; b < 14; ++b) areas.push_back({21 * b, 179, std::min(21 * b + 20, 292), 196});
        areas.push_back({301, 179, 319, 196});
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
        for (int d = 0; d < 3; ++d) clicks.push_back(moved(DieClick[d], -DiePos[d][0], -DiePos[d][1]));
        for (int v = 1; v <= 6; ++v) expectPastedInside({{44 * (v - 1), 0, 44 * (v - 1) + 41, 37}, clicks}, "die face");
    });
}

}  // namespace
