// The lettering of the pictures reads: every label stands out from what lies around its strokes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "artgen/art.h"
#include "artgen/palette.h"
#include "artgen/screen_common.h"
#include "tests/art_helpers.h"

namespace {

bool isScreenPicture(const ArtEntry& e) {
    return e.draw && (e.name.find(".RPK") != std::string::npos || e.name.find(".PIC") != std::string::npos);
}

// The pictures whose palette is their own (the finale) are judged with it; all others are shown
// with the game palette.
bool ownPalette(const std::string& name) { return name == "POK98E.RPK" || name == "POK98F.RPK"; }

// Each label's strokes (in its colour) and the pixels touching them that are neither stroke nor
// shadow: at least 90 % of those must give the strokes 3 : 1, as large lettering needs. Labels
// mostly painted over (the layers of a neon glow, a print under a paper band) are not seen and
// not judged.
TEST(ArtLabels, EveryLabelStandsOutFromItsGround) {
    forBothLanguages([&] {
        const uint8_t* pal = gamePalette6();
        int checked = 0;
        for (const ArtEntry& e : artEntries()) {
            if (!isScreenPicture(e) || ownPalette(e.name)) continue;
            std::vector<DrawnLabel> labels;
            Canvas c = makeCanvas(320, 200, 0);
            ArtLabelLog = &labels;
            e.draw(c);
            ArtLabelLog = nullptr;
            for (const DrawnLabel& l : labels) {
                if (l.canvas != &c) continue;  // lettering drawn as a mask for something else
                Canvas mask = makeCanvas(320, 200, 0);
                screenText(mask, l.font, l.text.c_str(), l.x, l.y, 1, l.shadow >= 0 ? 2 : -1, l.scale);
                int strokes = 0, intact = 0, around = 0, good = 0;
                for (int y = 0; y < 200; ++y)
                    for (int x = 0; x < 320; ++x) {
                        int m = getPixel(mask, x, y);
                        if (m == 1) {
                            ++strokes;
                            intact += getPixel(c, x, y) == l.colour;
                            continue;
                        }
                        if (m == 2) continue;
                        bool touches = false;
                        for (int dy = -1; dy <= 1 && !touches; ++dy)
                            for (int dx = -1; dx <= 1 && !touches; ++dx) touches = getPixel(mask, x + dx, y + dy) == 1;
                        if (!touches) continue;
                        ++around;
                        good += contrast(luminance(pal, l.colour), luminance(pal, getPixel(c, x, y))) >= 3.0;
                    }
                if (strokes == 0 || intact * 10 < strokes * 9) continue;
                ++checked;
                SCOPED_TRACE(e.name + " \"" + l.text + "\" at " + std::to_string(l.x) + "," + std::to_string(l.y));
                EXPECT_GE(good * 10, around * 9) << good << " of " << around << " pixels around give 3 : 1";
            }
        }
        EXPECT_GT(checked, 100);
    });
}

}  // namespace

namespace {

// The labels one picture draws, in the order drawn.
std::vector<DrawnLabel> labelsOf(const char* name) {
    std::vector<DrawnLabel> labels;
    for (const ArtEntry& e : artEntries()) {
        if (e.name != name || !e.draw) continue;
        Canvas c = makeCanvas(320, 200, 0);
        ArtLabelLog = &labels;
        e.draw(c);
        ArtLabelLog = nullptr;
    }
    return labels;
}

// The heading of a column: the label above the given row that ends at the column's right edge.
std::string headingEndingAt(const char* name, int xRight, int belowY) {
    for (const DrawnLabel& l : labelsOf(name)) {
        const int end = l.x + screenTextWidth(l.font, l.text.c_str(), l.scale);
        if (l.y < belowY && end >= xRight - 3 && end <= xRight) return l.text;
    }
    return "";
}

}  // namespace

// One figure, one name: the hands won are headed alike on the ranking and the statistics, and the
// money brought in is not called what the lobby calls the ante.
TEST(ArtLabels, TheSameFigureIsHeadedAlikeOnEveryScreen) {
    forBothLanguages([&] {
        const std::string rankingWins = headingEndingAt("POK94.RPK", 310, 30);
        const std::string statisticsWins = headingEndingAt("POK95.RPK", 300, 36);
        EXPECT_EQ(statisticsWins, lettering("SIEGE"));
        EXPECT_EQ(rankingWins, statisticsWins);
        const std::string ante = headingEndingAt("POK8.RPK", 89, 12);
        EXPECT_EQ(ante, lettering("EINSATZ"));
        EXPECT_EQ(headingEndingAt("POK9.RPK", 89, 12), ante);
        const std::string capital = headingEndingAt("POK95.RPK", 140, 36);
        EXPECT_FALSE(capital.empty());
        EXPECT_NE(capital, ante);
    });
}
