// The screen pictures: they load, their hot-spots show something, printed text stays readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "media/language.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/services/paths.h"
#include "tests/art_helpers.h"

namespace {

const char* const ScreenPictures[] = {"POK2.RPK",  "POK3.RPK",  "POK5.RPK",  "POK6.RPK",
                                      "POK8.RPK",  "POK9.RPK",  "POK14.RPK", "POK15.RPK",
                                      "POK92.RPK", "POK93.RPK", "POK94.RPK", "POK95.RPK",
                                      "POK96.RPK"};

class ArtScreens : public ArtPictureTest {
protected:
    void SetUp() override {
        ArtPictureTest::SetUp();
        useGamePalette();
    }
};

TEST_F(ArtScreens, EveryPictureLoadsWithTheGamePalette) {
    forBothLanguages([&] {
        std::vector<uint8_t> table = readAll("POK2.RPK");
        ASSERT_GT(table.size(), 896u);
        // 0 black, 255 white, as the game's texts expect
        EXPECT_EQ(palette[0] + palette[1] + palette[2], 0);
        EXPECT_EQ(palette[765], 63);
        EXPECT_EQ(palette[766], 63);
        EXPECT_EQ(palette[767], 63);
        for (const char* name : ScreenPictures) {
            SCOPED_TRACE(name);
            std::vector<uint8_t> bytes = readAll(name);
            ASSERT_GT(bytes.size(), 896u);
            EXPECT_LE(bytes.size() - 896, 64000u);
            // a PCX picture of 320 x 200 at 8 bits with the marker before the palette
            EXPECT_EQ(bytes[0], 10);
            EXPECT_EQ(bytes[2], 1);
            EXPECT_EQ(bytes[3], 8);
            EXPECT_EQ(bytes[8] | bytes[9] << 8, 319);
            EXPECT_EQ(bytes[10] | bytes[11] << 8, 199);
            EXPECT_EQ(bytes[bytes.size() - 769], 0x0C);
            // every picture carries the same palette as the table picture
            EXPECT_EQ(0, std::memcmp(bytes.data() + bytes.size() - 768,
                                     table.data() + table.size() - 768, 768));
            // the whole page is decoded: two loads over different fillers give the same picture
            EXPECT_TRUE(load(name, 4, 0xEE));
            std::vector<uint8_t> first(Pages[4], Pages[4] + PageSize);
            EXPECT_TRUE(load(name, 4, 0x11));
            EXPECT_EQ(0, std::memcmp(first.data(), Pages[4], PageSize));
        }
        std::vector<uint8_t> chooser = readAll("FILKIT1.PIC");
        EXPECT_EQ(chooser.size(), 64000u);
        EXPECT_TRUE(load("FILKIT1.PIC"));
    });
}

// Hot-spots must show a button or a figure: never a flat, empty patch.
struct HotSpots {
    const char* picture;
    std::vector<Box> boxes;
};

// The chooser's scroll buttons and the four fields of its button row (its list is plain felt).
std::vector<Box> chooserButtons() {
    std::vector<Box> boxes = boxesOf(ChooserSpots + ChooserOneUp, ChooserSpotCount - ChooserOneUp);
    boxes.push_back(boxOf(ChooserBlankField));
    return boxes;
}

const HotSpots AllHotSpots[] = {
    {"POK2.RPK", {boxOf(TableSpots[TableEllie])}},
    {"POK5.RPK", boxesOf(ExchangeSpots, ExchangeSpotCount)},
    {"POK8.RPK", boxesOf(LobbySpots, LobbySpotCount)},
    {"POK9.RPK", boxesOf(LobbySpots, LobbySpotCount)},
    {"POK96.RPK", boxesOf(CareerChoiceSpots, CareerChoiceSpotCount)},
    {"POK14.RPK", boxesOf(EllieSpots, EllieSpotCount)},
    {"POK92.RPK", boxesOf(MenuSpots, MenuSpotCount)},
    {"FILKIT1.PIC", chooserButtons()},
};

TEST_F(ArtScreens, EveryHotSpotShowsSomething) {
    forBothLanguages([&] {
        for (const HotSpots& h : AllHotSpots) {
            ASSERT_TRUE(load(h.picture)) << h.picture;
            for (const Box& b : h.boxes) {
                EXPECT_GE(distinctColours(b), 4)
                    << h.picture << " " << b.x0 << "," << b.y0 << ".." << b.x1 << "," << b.y1;
                // the button's edge shows: its first and last columns differ from its middle
                int mid = pixel((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
                EXPECT_TRUE(pixel(b.x0, (b.y0 + b.y1) / 2) != mid ||
                            pixel(b.x1, (b.y0 + b.y1) / 2) != mid)
                    << h.picture << " " << b.x0 << "," << b.y0;
            }
        }
    });
}

TEST_F(ArtScreens, MainMenuButtonsAreSeparatedByGaps) {
    forBothLanguages([&] {
        ASSERT_TRUE(load("POK92.RPK"));
        // between the narrow buttons of the lower row the shelf shows, dark, from top to bottom
        for (int x : {64, 65, 66, 101, 102, 103, 104, 190, 191, 233, 234})
            EXPECT_LT(brightest({x, 146, x, 170}), 20) << x;
    });
}

// Places where the game prints white text with a black shadow: dark enough for white.
struct TextPlaces {
    const char* picture;
    std::vector<Box> dark;   // white or coloured figures with a black shadow
    std::vector<Box> light = {};  // black (colour 0) or dark red text
    std::vector<Box> mid = {};    // black and white text on one ground
};

const TextPlaces AllTextPlaces[] = {
    {"POK2.RPK",
     {{8, 60, 50, 78}, {275, 60, 316, 78}, {272, 133, 312, 141}, {228, 132, 253, 150},
      {220, 180, 291, 198}}},
    {"POK6.RPK",
     {{80, 49, 308, 57}, {80, 104, 308, 112}, {80, 179, 308, 187}, {10, 120, 301, 135}}},
    {"POK8.RPK",
     {{94, 4, 130, 12}, {202, 4, 220, 12}, {248, 4, 263, 12}, {110, 25, 242, 33},
      {120, 166, 219, 174}, {8, 60, 50, 78}, {275, 60, 316, 78}, {60, 100, 260, 108}}},
    {"POK9.RPK",
     {{94, 4, 130, 12}, {202, 4, 220, 12}, {248, 4, 263, 12}, {110, 25, 242, 33},
      {120, 166, 219, 174}, {8, 60, 50, 78}, {275, 60, 316, 78}, {60, 100, 260, 108}}},
    {"POK93.RPK", {{152, 156, 212, 163}}},
    {"POK14.RPK", {{102, 40, 310, 78}, {10, 58, 310, 78}, {52, 123, 58, 131}, {163, 123, 169, 131}}},
    {"POK15.RPK", {{10, 172, 310, 199}}},
    {"POK94.RPK",
     {{170, 30, 311, 38}, {170, 60, 311, 68}, {170, 120, 311, 128}, {170, 170, 311, 178}}},
    {"POK95.RPK",
     {{20, 36, 90, 44}, {20, 168, 90, 176}, {180, 36, 241, 44}, {180, 168, 241, 176},
      {250, 36, 301, 44}, {250, 168, 301, 176}, {100, 36, 141, 44}, {100, 168, 141, 176}}},
    {"FILKIT1.PIC",
     {{10, 8, 22, 15}, {78, 127, 100, 136}, {30, 113, 192, 121}, {172, 166, 228, 174}},
     {{247, 20, 316, 32}, {16, 153, 304, 161}, {40, 185, 280, 193}},
     {{30, 32, 192, 94}}},
};

TEST_F(ArtScreens, TextPlacesStayReadable) {
    forBothLanguages([&] {
        for (const TextPlaces& t : AllTextPlaces) {
            ASSERT_TRUE(load(t.picture)) << t.picture;
            for (const Box& b : t.dark)
                EXPECT_LE(brightest(b), 45)
                    << t.picture << " dark " << b.x0 << "," << b.y0 << ".." << b.x1 << "," << b.y1;
            for (const Box& b : t.light)
                EXPECT_GE(darkest(b), 35)
                    << t.picture << " light " << b.x0 << "," << b.y0 << ".." << b.x1 << "," << b.y1;
            for (const Box& b : t.mid)
                EXPECT_TRUE(darkest(b) >= 20 && brightest(b) <= 60)
                    << t.picture << " mid " << b.x0 << "," << b.y0 << ".." << b.x1 << "," << b.y1;
        }
    });
}

TEST_F(ArtScreens, SpeechBubbleIsMidToneAndSolid) {
    forBothLanguages([&] {
        ASSERT_TRUE(load("POK3.RPK"));
        // the speaker line (black) and the statement (white with a black shadow) both go on it
        const Box speaker = {137 + 80, 23, 137 + 176, 30};
        const Box statement = {137 + 62, 33, 137 + 181, 41};
        for (const Box& b : {speaker, statement}) {
            EXPECT_GE(darkest(b), 30);
            EXPECT_LE(brightest(b), 75);
            for (int y = b.y0; y <= b.y1; ++y)
                for (int x = b.x0; x <= b.x1; ++x) ASSERT_NE(pixel(x, y), 0) << x << "," << y;
        }
    });
}

TEST_F(ArtScreens, ElementSheetKeepsItsLayout) {
    forBothLanguages([&] {
        ASSERT_TRUE(load("POK3.RPK"));
        const Box elements[] = {
            {0, 44, 77, 64},     {0, 65, 77, 85},     {0, 87, 77, 107},    {0, 109, 77, 129},
            {0, 131, 77, 151},   {0, 153, 77, 173},   {79, 153, 156, 173}, {79, 109, 156, 129},
            {79, 131, 156, 151}, {123, 0, 136, 19},   {100, 0, 120, 17},   {137, 0, 319, 59},
            {214, 70, 238, 108}, {80, 89, 101, 107},  {102, 89, 123, 107}, {124, 89, 145, 107},
            {146, 89, 167, 107}, {168, 89, 189, 107}, {238, 150, 267, 178}, {0, 178, 319, 199},
            {159, 110, 207, 121}, {159, 123, 207, 134}, {159, 136, 207, 147}, {209, 110, 257, 121},
            {209, 123, 257, 134}, {209, 136, 257, 147}, {260, 110, 308, 121}, {260, 136, 308, 147},
            {260, 123, 308, 134},
        };
        auto inside = [&](int x, int y) {
            for (const Box& b : elements)
                if (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1) return true;
            return false;
        };
        // nothing outside the elements
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                if (!inside(x, y)) {
                    ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
                }
            }
        }
        for (const Box& b : elements) EXPECT_GE(distinctColours(b), 3) << b.x0 << "," << b.y0;
        // buttons are pasted transparently: no holes in their faces, which fill the rows 1..17 that
        // take the click (the cut corners aside)
        const int buttons[][2] = {{0, 44},  {0, 65},   {0, 87},   {0, 109}, {0, 131},
                                  {0, 153}, {79, 153}, {79, 109}, {79, 131}};
        for (const auto& b : buttons)
            for (int y = b[1] + 1; y <= b[1] + 17; ++y)
                for (int x = b[0] + 2; x <= b[0] + 75; ++x) {
                    bool corner = (x < b[0] + 4 || x > b[0] + 73) && (y < b[1] + 3 || y > b[1] + 15);
                    if (!corner) {
                        ASSERT_NE(pixel(x, y), 0) << "button " << b[0] << "," << b[1] << " at " << x << "," << y;
                    }
                }
        // the seat labels are pasted opaquely and differ from one another
        const int labels[][2] = {{159, 110}, {159, 123}, {159, 136}, {209, 110}, {209, 123},
                                 {209, 136}, {260, 110}, {260, 136}, {260, 123}};
        for (int i = 0; i < 9; ++i)
            for (int j = i + 1; j < 9; ++j) {
                bool differ = false;
                for (int y = 0; y < 12 && !differ; ++y)
                    for (int x = 0; x < 49 && !differ; ++x)
                        differ = pixel(labels[i][0] + x, labels[i][1] + y) !=
                                 pixel(labels[j][0] + x, labels[j][1] + y);
                EXPECT_TRUE(differ) << "labels " << i << " and " << j;
            }
        // the chip marker is an outline: chip b shows through its middle
        EXPECT_EQ(pixel(110, 9), 0);
        EXPECT_NE(pixel(100, 9), 0);
        // the fourteen chips of the row are told apart
        for (int a = 0; a < 14; ++a)
            for (int b = a + 1; b < 14; ++b) {
                bool differ = false;
                for (int y = 179; y < 200 && !differ; ++y)
                    for (int x = 0; x < 21 && !differ; ++x)
                        differ = pixel(21 * a + x, y) != pixel(21 * b + x, y);
                EXPECT_TRUE(differ) << "chips " << a << " and " << b;
            }
        // the broke sign's last row is also the chip row's first: transparent, so pasting the sign
        // leaves no strip of the chip row on the table
        for (int x = 238; x <= 267; ++x) EXPECT_EQ(pixel(x, 178), 0) << x;
    });
}

// ---------------------------------------------------------------------------------------------
// Everything the game prints onto a picture, at its widest: the labels of the picture must
// leave room for it.

enum PrintHow : int {
    AtX,       // drawText / drawNumber from x
    RightOfX,  // drawNumberRight ending at x
    Centred,   // drawText with x below 0
    Between,   // typeTextShadow centred between x and x2
};
// What the value is printed on, and so what counts as a label's ink around it.
enum PrintGround : int {
    OnField,  // a calm dark field: nothing brighter than 45
    OnFelt,   // open table felt under the lamp: nothing brighter than 55
    OnLight,  // black or dark red figures on a light ground: nothing darker than 35
    OnMid,    // black and white names on the same mid ground: nothing below 20 or above 60
};
enum PrintShadow : int {
    NoShadow,
    ShadowDown,   // colour 0 one pixel right and down
    ShadowRight,  // colour 0 one pixel right (the ranking's columns)
};

struct Print {
    const char* picture;
    int how;
    int x, y, x2;
    const char* text;  // a number when it is all digits
    int colour;
    int shadow;
    int ground;
};

// The widest values: seat money 7 digits, the pot 6, bets and limits 4, hands won 5, the
// player's name 8 characters, the others' 6, bar names 22.
#define SEATS_AT_THE_SIDES(pic)                                                    \
    {pic, AtX, 8, 60, 0, "MMMMMM", 255, ShadowDown, OnField},                        \
    {pic, AtX, 8, 70, 0, "1234567", 255, ShadowDown, OnField},                       \
    {pic, AtX, 275, 60, 0, "MMMMMM", 255, ShadowDown, OnField},                      \
    {pic, AtX, 275, 70, 0, "1234567", 255, ShadowDown, OnField}
#define LOBBY(pic)                                                                 \
    {pic, AtX, 94, 4, 0, "250", 255, ShadowDown, OnField},                           \
    {pic, AtX, 202, 4, 0, "2800", 255, ShadowDown, OnField},                         \
    {pic, RightOfX, 262, 4, 0, "50", 255, ShadowDown, OnField},                      \
    {pic, AtX, 110, 25, 0, "NORMAN BATES NIGHTCLUB", 255, ShadowDown, OnField},      \
    {pic, AtX, 120, 166, 0, "MMMMMMMM", 255, ShadowDown, OnField},                   \
    {pic, AtX, 180, 166, 0, "1234567", 255, ShadowDown, OnField},                    \
    SEATS_AT_THE_SIDES(pic)
#define SHOWDOWN_ROW(y)                                                            \
    {"POK6.RPK", AtX, 80, (y) + 39, 0, "MMMMMMMM", 255, ShadowDown, OnField},        \
    {"POK6.RPK", AtX, 160, (y) + 39, 0, "1234567", 255, ShadowDown, OnField},        \
    {"POK6.RPK", RightOfX, 318, (y) + 39, 0, "55196", 12, NoShadow, OnField}
#define SIDE_GAME_SEATS(pic)                                                       \
    {pic, AtX, 10, 70, 0, "MMMMMM", 255, ShadowDown, OnField},                       \
    {pic, AtX, 10, 80, 0, "1234567", 255, ShadowDown, OnField},                      \
    {pic, AtX, 10, 120, 0, "1234567", 255, ShadowDown, OnField},                     \
    {pic, AtX, 10, 130, 0, "MMMMMMMM", 255, ShadowDown, OnField}
#define RANKING_LINE(y)                                                            \
    {"POK94.RPK", AtX, 170, y, 0, "MMMMMMMM", 255, ShadowRight, OnField},            \
    {"POK94.RPK", RightOfX, 260, y, 0, "1234567", 255, ShadowRight, OnField},        \
    {"POK94.RPK", RightOfX, 310, y, 0, "65535", 255, ShadowRight, OnField}
#define STATISTICS_LINE(c)                                                         \
    {"POK95.RPK", AtX, 20, 36 + 11 * (c), 0, "MMMMMMMM", 255, ShadowDown, OnField},  \
    {"POK95.RPK", RightOfX, 140, 36 + 11 * (c), 0, "1234567", 4, ShadowDown, OnField}, \
    {"POK95.RPK", RightOfX, 240, 36 + 11 * (c), 0, "1234567", 12, ShadowDown, OnField}, \
    {"POK95.RPK", AtX, 250, 36 + 11 * (c), 0, "+", 255, ShadowDown, OnField},        \
    {"POK95.RPK", RightOfX, 300, 36 + 11 * (c), 0, "65535", 40, ShadowDown, OnField}

const Print AllPrints[] = {
    // the lobbies
    LOBBY("POK8.RPK"),
    LOBBY("POK9.RPK"),
    // the table: seats, pot, bet and limit, the chosen amount, the hidden-mode scores
    SEATS_AT_THE_SIDES("POK2.RPK"),
    {"POK2.RPK", AtX, 220, 180, 0, "MMMMMMMM", 255, ShadowDown, OnField},
    {"POK2.RPK", AtX, 220, 190, 0, "1234567", 255, ShadowDown, OnField},
    {"POK2.RPK", AtX, 272, 133, 0, "123456", 255, ShadowDown, OnField},
    {"POK2.RPK", RightOfX, 252, 132, 0, "2750", 12, ShadowDown, OnField},
    {"POK2.RPK", RightOfX, 252, 142, 0, "2800", 36, ShadowDown, OnField},
    {"POK2.RPK", AtX, 110, 82, 0, "700", 255, ShadowDown, OnFelt},
    {"POK2.RPK", AtX, 270, 190, 0, "5196", 255, NoShadow, OnField},
    {"POK2.RPK", AtX, 59, 81, 0, "55196", 255, NoShadow, OnFelt},
    {"POK2.RPK", RightOfX, 260, 81, 0, "55196", 255, NoShadow, OnFelt},
    // the announcements typed across the table
    {"POK2.RPK", Between, 10, 83, 300, "MMMMMM TAUSCHT 5 KARTEN  ", 255, ShadowDown, OnField},
    {"POK2.RPK", Between, 10, 83, 300, "ALLE SPIELER SCHIEBEN !", 255, ShadowDown, OnField},
    // the showdown
    SHOWDOWN_ROW(10),
    SHOWDOWN_ROW(65),
    SHOWDOWN_ROW(140),
    {"POK6.RPK", RightOfX, 300, 125, 0, "123456", 255, ShadowDown, OnField},
    {"POK6.RPK", Between, 10, 125, 280, "DER GEWINNER IST MMMMMMMM", 10, ShadowDown, OnField},
    {"POK6.RPK", Between, 10, 125, 310, "KEIN GEWINNER POTT BLEIBT !!! ", 10, ShadowDown, OnField},
    {"POK6.RPK", Centred, -1, 125, 0, "DER GEWINNER IST MMMMMMMM", 10, NoShadow, OnField},
    // the ranking
    RANKING_LINE(30), RANKING_LINE(60), RANKING_LINE(110), RANKING_LINE(170),
    // the statistics
    STATISTICS_LINE(0), STATISTICS_LINE(6), STATISTICS_LINE(12),
    // the name entry
    {"POK93.RPK", RightOfX, 200, 156, 0, "MMMMMMMM", 255, NoShadow, OnField},
    {"POK93.RPK", AtX, 202, 156, 0, "<", 255, NoShadow, OnField},
    // Ellie under the table
    {"POK14.RPK", RightOfX, 58, 123, 0, "5", 255, NoShadow, OnField},
    {"POK14.RPK", RightOfX, 169, 123, 0, "5", 255, NoShadow, OnField},
    {"POK14.RPK", Between, 90, 40, 310, "MMMMMM BEOBACHTET EUCH", 255, ShadowDown, OnField},
    {"POK14.RPK", Between, 90, 50, 310, "ELLIE SPRICHT MIT MMMMMM", 10, ShadowDown, OnField},
    {"POK14.RPK", Between, 90, 60, 310, "UEBER BRAVADORISMUS IM GANZEN ...", 10, ShadowDown, OnField},
    {"POK14.RPK", Between, 90, 70, 310, "DAS LENKT AB !!!", 35, ShadowDown, OnField},
    {"POK14.RPK", Between, 10, 60, 310, "VERDAMMT ERWISCHT ...", 255, ShadowDown, OnField},
    {"POK14.RPK", Between, 10, 70, 310, "DU MUSST PASSEN DAS BIEGTS WIEDER HIN", 40, ShadowDown, OnField},
    // Ellie's cards
    {"POK15.RPK", Between, 10, 172, 310, "MAN HAT UNS 3 MAL ERWISCHT !!!", 255, ShadowDown, OnField},
    {"POK15.RPK", Between, 10, 181, 310, "KEINE CHANCE HIER WAS ZU DREHEN !", 255, ShadowDown, OnField},
    {"POK15.RPK", Between, 10, 190, 310, "LASS UNS HIER POKERN DAS VERBESSERT UNSEREN RUF!", 255,
     ShadowDown, OnField},
    // the file chooser
    {"FILKIT1.PIC", AtX, 253, 23, 0, "SPEICHERN", 0, NoShadow, OnLight},
    {"FILKIT1.PIC", AtX, 10, 8, 0, "20", 42, NoShadow, OnField},
    {"FILKIT1.PIC", AtX, 30, 32, 0, "MMMMMMMM.PGA", 0, NoShadow, OnMid},
    {"FILKIT1.PIC", AtX, 30, 54, 0, "MMMMMMMM.PGA", 31, NoShadow, OnMid},
    {"FILKIT1.PIC", AtX, 30, 87, 0, "MMMMMMMM.PGA", 0, NoShadow, OnMid},
    {"FILKIT1.PIC", AtX, 30, 113, 0, "MMMMMMMM.PGA", 42, NoShadow, OnField},
    {"FILKIT1.PIC", Centred, -1, 153, 0, "Filename eingeben max. 8 Zeichen Abbruch mit ESC", 4,
     NoShadow, OnLight},
    {"FILKIT1.PIC", RightOfX, 220, 166, 0, "MMMMMMMM", 255, NoShadow, OnField},
    {"FILKIT1.PIC", AtX, 222, 166, 0, "<", 255, NoShadow, OnField},
    {"FILKIT1.PIC", Centred, -1, 185, 0, "19   *.PGA Files gefunden", 0, NoShadow, OnLight},
    // the card-draw offer, deal, pick and result screens
    {"POK99.PIC", AtX, 10, 80, 0, "MMMMMM", 255, NoShadow, OnField},
    {"POK99.PIC", AtX, 10, 120, 0, "5 RUNDEN !", 255, NoShadow, OnField},
    SIDE_GAME_SEATS("POK65.RPK"),
    {"POK65.RPK", AtX, 159, 100, 0, "1400", 255, ShadowDown, OnField},
    {"POK65.RPK", AtX, 220, 170, 0, "NOCH 5 RUNDEN !", 255, NoShadow, OnField},
    {"POK62.RPK", AtX, 10, 90, 0, "KOSTET 120 .-", 255, NoShadow, OnField},
    {"POK62.RPK", Between, 10, 110, 310, "ZIEHE EINE KARTE .... MMMMMMMM", 255, ShadowDown, OnField},
    SIDE_GAME_SEATS("POK60.RPK"),
    {"POK60.RPK", RightOfX, 300, 95, 0, "1400", 33, ShadowDown, OnField},
    {"POK60.RPK", Between, 10, 95, 280, "SEI EIN KAMIKAZE - DU FEIGLING", 10, ShadowDown, OnField},
    {"POK60.RPK", Between, 10, 95, 280, "DER GEWINNER IST MMMMMMMM", 10, ShadowDown, OnField},
    // the dice duel: the offer's answers and the table
    {"POK73.PIC", Centred, -1, 190, 0, "MIT PLEITEGEIERN SPIELT NIEMAND !!!", 255, NoShadow, OnField},
    SIDE_GAME_SEATS("POK70A.RPK"),
    {"POK70A.RPK", AtX, 260, 30, 0, "5 RUNDEN !", 36, ShadowDown, OnField},
    {"POK70A.RPK", AtX, 260, 40, 0, "42 EINSATZ", 32, ShadowDown, OnField},
    {"POK70A.RPK", Between, 10, 86, 310, "DER GEWINNER IST ... MMMMMMMM", 255, ShadowDown, OnField},
};

// Does text read as the German of a table entry? Each '@' stands for a name (any run), each '#'
// for a number; what they stood for goes into *filled in their order.
bool readsAs(const char* tmpl, const char* text, std::vector<std::string>* filled) {
    if (!*tmpl) return !*text;
    if (*tmpl == '@' || *tmpl == '#') {
        for (const char* end = text + (*tmpl == '#'); ; ++end) {
            const std::string part(text, static_cast<size_t>(end - text));
            if (*tmpl == '#' && (part.empty() || part.find_first_not_of("-0123456789") != std::string::npos)) break;
            filled->push_back(part);
            if (readsAs(tmpl + 1, end, filled)) return true;
            filled->pop_back();
            if (!*end) break;
        }
        return false;
    }
    return *tmpl == *text && readsAs(tmpl + 1, text + 1, filled);
}

// A print as the English game prints it: its German text becomes the table's English (its
// singular for a count of 1), with the same names and numbers; names, numbers and marks stay.
Print inTestLanguage(Print p) {
    if (!artTestEnglish()) return p;
    static std::deque<std::string> kept;  // the texts' storage: a deque never moves what it holds
    for (int id = 0; id < TextCount; ++id) {
        std::vector<std::string> filled;
        if (!readsAs(GameTexts[id].german, p.text, &filled)) continue;
        std::string english;
        size_t next = 0;
        const char* form = GameTexts[id].english;
        for (size_t k = 0, at = 0; GameTexts[id].englishOne && GameTexts[id].german[k]; ++k) {
            const char g = GameTexts[id].german[k];
            if (g == '#' && filled[at] == "1") form = GameTexts[id].englishOne;
            at += g == '@' || g == '#';
        }
        for (const char* c = form; *c; ++c)
            english += (*c == '@' || *c == '#') && next < filled.size() ? filled[next++] : std::string(1, *c);
        kept.push_back(english);
        p.text = kept.back().c_str();
        break;
    }
    return p;
}

// The ranking's lines in every colour they can take: place p in colour 16 - p (place 1 in
// 255), and the player's line, at any place, in 255, 36 and 38.
std::vector<Print> everyPrint() {
    std::vector<Print> all(std::begin(AllPrints), std::end(AllPrints));
    for (int p = 1; p <= 13; ++p) {
        int y = p == 1 ? 30 : 60 + 10 * (p - 2);
        for (int colour : {p == 1 ? 255 : 16 - p, 36, 38}) {
            all.push_back({"POK94.RPK", AtX, 170, y, 0, "MMMMMMMM", colour == 36 ? 255 : colour, ShadowRight, OnField});
            all.push_back({"POK94.RPK", RightOfX, 260, y, 0, "1234567", colour, ShadowRight, OnField});
            all.push_back({"POK94.RPK", RightOfX, 310, y, 0, "65535", colour == 36 ? 38 : colour, ShadowRight, OnField});
        }
    }
    for (Print& p : all) p = inTestLanguage(p);
    return all;
}

bool isNumber(const char* t) {
    for (const char* p = t; *p; ++p)
        if (*p < '0' || *p > '9') return false;
    return *t != 0;
}

// Where the first character goes, as the game's text drawing places it.
int printStartX(const Print& p) {
    int len = int(std::strlen(p.text));
    switch (p.how) {
    case RightOfX: return std::max(0, p.x - 6 * len);
    case Centred: return std::max(0, (320 - 6 * len) / 2);
    case Between: return p.x + std::max(0, (p.x2 - p.x - 6 * len) / 2);
    default: return p.x;
    }
}

// Draws one print into a page with the game's own text drawing (a typed line is drawn at the
// place the typing puts it).
void drawPrint(const Print& p, int page) {
    int x = printStartX(p);
    int dx = p.shadow == NoShadow ? 0 : 1, dy = p.shadow == ShadowDown ? 1 : 0;
    for (int pass = p.shadow == NoShadow ? 1 : 0; pass < 2; ++pass) {
        int colour = pass == 0 ? 0 : p.colour;
        int ox = pass == 0 ? dx : 0, oy = pass == 0 ? dy : 0;
        if (isNumber(p.text) && p.how == RightOfX)
            drawNumberRight(page, std::atoi(p.text), p.x + ox, p.y + oy, colour, -1);
        else if (isNumber(p.text) && p.how == AtX)
            drawNumber(page, std::atoi(p.text), p.x + ox, p.y + oy, colour, -1);
        else
            drawText(page, p.text, x + ox, p.y + oy, colour, -1);
    }
}

// The cells a print covers: the 5 x 8 glyph place of every character that is not a space, and
// the same moved by the shadow.
std::vector<Box> printCells(const Print& p) {
    std::vector<Box> cells;
    int x = printStartX(p);
    int dx = p.shadow == NoShadow ? 0 : 1, dy = p.shadow == ShadowDown ? 1 : 0;
    for (const char* c = p.text; *c; ++c) {
        if (*c == ' ') {
            x += 3;
            continue;
        }
        cells.push_back({x, p.y, x + 4 + dx, p.y + 7 + dy});
        x += 6;
    }
    return cells;
}

// Every label keeps clear of the widest value the game prints beside it: with the value drawn by
// the game's own text drawing, the drawing stays inside the value's cells, and around those
// cells (two pixels to the sides, one above and below) the picture has no label ink: nothing
// bright where white or coloured figures go, nothing dark where black ones go.
TEST_F(ArtScreens, LabelsLeaveRoomForTheWidestValues) {
    forBothLanguages([&] {
        loadFont(dataPath("C_Z88.FNT").c_str());
        for (const Print& p : everyPrint()) {
            SCOPED_TRACE(std::string(p.picture) + " \"" + p.text + "\"");
            ASSERT_TRUE(load(p.picture));
            std::vector<uint8_t> clean(Pages[4], Pages[4] + PageSize);
            const std::vector<Box> cells = printCells(p);
            drawPrint(p, 4);
            int changed = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 320; ++x) {
                    if (Pages[4][y * 320 + x] == clean[y * 320 + x]) continue;
                    ++changed;
                    bool inCell = false;
                    for (const Box& b : cells)
                        inCell = inCell || (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1);
                    EXPECT_TRUE(inCell) << "drawn outside its cells at " << x << "," << y;
                }
            EXPECT_GT(changed, 0);
            std::memcpy(Pages[4], clean.data(), PageSize);
            for (const Box& cell : cells) {
                const Box around = {std::max(0, cell.x0 - 2), std::max(0, cell.y0 - 1),
                                    std::min(319, cell.x1 + 2), std::min(199, cell.y1 + 1)};
                if (p.ground == OnLight)
                    EXPECT_GE(darkest(around), 35) << "dark ink near " << cell.x0 << "," << cell.y0;
                else if (p.ground == OnMid)
                    EXPECT_TRUE(darkest(around) >= 20 && brightest(around) <= 60)
                        << "ink near " << cell.x0 << "," << cell.y0;
                else
                    EXPECT_LE(brightest(around), p.ground == OnFelt ? 55 : 45)
                        << "bright ink near " << cell.x0 << "," << cell.y0;
            }
        }
    });
}

// Every value the game prints has the contrast its colour needs against the picture under it
// (its glyph cells and a pixel round them). Figures with a black shadow read only on a ground
// darker than themselves, where the shadow sinks in instead of thickening every stroke (on a
// light ground "35350" reads "3S3S0"); figures without a shadow may stand on either side. The
// ground must give 4.5 : 1 (3 : 1 on the open felt, 4 : 1 on the chooser's list, where black and
// white names share one ground), or for colours too dark or too light to
// reach that anywhere, 92 % of the best any ground could give them (their ground is then all but
// black).
TEST_F(ArtScreens, EveryPrintHasTheContrastItsColourNeeds) {
    forBothLanguages([&] {
        for (const Print& p : everyPrint()) {
            SCOPED_TRACE(std::string(p.picture) + " \"" + p.text + "\" in colour " + std::to_string(p.colour));
            ASSERT_TRUE(load(p.picture));
            const double text = luminance(palette, p.colour);
            const double best = p.shadow == NoShadow ? std::max(contrast(text, 0.0), contrast(text, 1.0))
                                                     : contrast(text, 0.0);
            const double need =
                std::min(p.ground == OnFelt ? 3.0 : p.ground == OnMid ? 4.0 : 4.5, 0.92 * best);
            double worst = 100;
            int wx = 0, wy = 0;
            for (const Box& cell : printCells(p))
                for (int y = std::max(0, cell.y0 - 1); y <= std::min(199, cell.y1 + 1); ++y)
                    for (int x = std::max(0, cell.x0 - 1); x <= std::min(319, cell.x1 + 1); ++x) {
                        double ground = luminance(palette, pixel(x, y));
                        double c = p.shadow != NoShadow && ground > text ? 1.0 : contrast(text, ground);
                        if (c < worst) {
                            worst = c;
                            wx = x;
                            wy = y;
                        }
                    }
            EXPECT_GE(worst, need) << "at " << wx << "," << wy << " (colour " << pixel(wx, wy) << ")";
        }
    });
}

// A line typed across the table or the showdown stays on its strip from its first letter to its
// last: under its glyph cells the picture shows the strip's few calm colours, no edge of a box,
// no lamp light, no print of the cloth.
TEST_F(ArtScreens, TypedLinesLieWhollyOnTheirStrip) {
    forBothLanguages([&] {
        const Print lines[] = {
            {"POK2.RPK", Between, 10, 83, 300, "MMMMMM TAUSCHT 5 KARTEN  ", 255, ShadowDown, OnField},
            {"POK2.RPK", Between, 10, 83, 300, "ALLE SPIELER SCHIEBEN !", 255, ShadowDown, OnField},
            {"POK6.RPK", Between, 10, 125, 310, "KEIN GEWINNER POTT BLEIBT !!! ", 10, ShadowDown, OnField},
            {"POK6.RPK", Between, 10, 125, 280, "DER GEWINNER IST MMMMMMMM", 10, ShadowDown, OnField},
        };
        for (Print p : lines) {
            p = inTestLanguage(p);
            SCOPED_TRACE(std::string(p.picture) + " \"" + p.text + "\"");
            ASSERT_TRUE(load(p.picture));
            const std::vector<Box> cells = printCells(p);
            ASSERT_FALSE(cells.empty());
            Box under = cells.front();
            for (const Box& b : cells) {
                under.x0 = std::min(under.x0, b.x0);
                under.y0 = std::min(under.y0, b.y0);
                under.x1 = std::max(under.x1, b.x1);
                under.y1 = std::max(under.y1, b.y1);
            }
            EXPECT_LE(distinctColours(under), 4) << "under " << under.x0 << "," << under.y0 << " .. " << under.x1 << ","
                                                 << under.y1;
        }
    });
}

}  // namespace

// The fan of the royal flush on both start screens casts one unbroken shadow: under the cards,
// down to the name plate, no felt shows through (the middle card stands highest).
TEST_F(ArtScreens, TheFanOfTheStartScreensCastsAnUnbrokenShadow) {
    for (const char* name : {"POK93.RPK", "POK96.RPK"}) {
        ASSERT_TRUE(load(name)) << name;
        int felt = 0;
        for (int y = 131; y <= 133; ++y)
            for (int x = 118; x <= 241; ++x) {
                const int c = pixel(x, y);
                if (c >= 56 && c < 56 + 16) {
                    ++felt;
                    ADD_FAILURE() << name << ": felt at " << x << "," << y;
                }
            }
        EXPECT_EQ(felt, 0) << name;
    }
}
