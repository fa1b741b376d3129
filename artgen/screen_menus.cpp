// The menu screens: main menu, ranking, statistics ("POK92/94/95.RPK") and the chooser ("FILKIT1.PIC").
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "artgen/screen_common.h"

namespace {

// Card code of an ace of a suit 1..4.
constexpr int AceCode(int suit) { return 4 * 12 + suit - 1; }

// Dark wooden panelling, the wall of the back office where the menus hang.
void panelledWall(Canvas& c, int seed) {
    fillWood(c, 0, 0, 319, 199, 1.5, 4.0, seed, true);
    for (int x = 0; x < 320; x += 40) {
        vLine(c, x, 0, 199, rc(RampWood, 0));
        vLine(c, x + 1, 0, 199, rc(RampWood, 6));
    }
}

// ---------------------------------------------------------------------------------------------
// Icons of the narrow menu buttons, 11 x 10, top-left at (x, y).

void iconLoad(Canvas& c, int x, int y) {
    // a folder with an arrow coming out of it
    fillRect(c, x, y + 4, 11, 6, rc(RampGold, 9));
    fillRect(c, x, y + 3, 4, 1, rc(RampGold, 9));
    hLine(c, x, x + 10, y + 4, rc(RampGold, 13));
    hLine(c, x, x + 10, y + 9, rc(RampGold, 4));
    vLine(c, x + 5, y, y + 6, ColWhite);
    hLine(c, x + 4, x + 6, y + 1, ColWhite);
    hLine(c, x + 3, x + 7, y + 2, ColWhite);
}

void iconSave(Canvas& c, int x, int y) {
    // a floppy disk
    fillRect(c, x + 1, y, 10, 10, rc(RampBlue, 4));
    fillRect(c, x + 3, y, 6, 3, rc(RampSteel, 13));
    fillRect(c, x + 7, y, 1, 2, rc(RampBlue, 4));
    fillRect(c, x + 3, y + 5, 6, 5, rc(RampCard, 14));
    hLine(c, x + 4, x + 7, y + 7, rc(RampSteel, 6));
}

void iconRanking(Canvas& c, int x, int y) {
    // the podium 2-1-3
    fillRect(c, x, y + 5, 4, 5, rc(RampSteel, 12));
    fillRect(c, x + 4, y + 2, 4, 8, rc(RampGold, 12));
    fillRect(c, x + 8, y + 6, 4, 4, rc(RampCopper, 10));
    putPixel(c, x + 5, y, ColWhite);
    putPixel(c, x + 6, y, ColWhite);
}

void iconStatistics(Canvas& c, int x, int y) {
    // a bar chart
    hLine(c, x, x + 10, y + 9, ColWhite);
    fillRect(c, x + 1, y + 5, 2, 4, rc(RampRed, 11));
    fillRect(c, x + 4, y + 2, 2, 7, rc(RampFelt, 12));
    fillRect(c, x + 7, y + 6, 2, 3, rc(RampBlue, 12));
    fillRect(c, x + 9, y + 0, 2, 9, rc(RampGold, 12));
}

void iconExit(Canvas& c, int x, int y) {
    // an open door
    fillRect(c, x + 1, y, 7, 10, rc(RampWood, 2));
    const int leaf[] = {x + 1, y, x + 6, y + 2, x + 6, y + 11, x + 1, y + 10};
    fillPolygon(c, leaf, 4, rc(RampWood, 9));
    putPixel(c, x + 5, y + 5, rc(RampGold, 14));
    hLine(c, x + 8, x + 10, y + 5, ColWhite);
}

// A narrow menu button: an icon above a small label.
void iconButton(Canvas& c, const HotSpot& spot, const ButtonStyle& s, const char* label,
                void (*icon)(Canvas&, int, int)) {
    drawButton(c, spot, s, "");
    int cx = (spot.x0 + spot.x1) / 2;
    icon(c, cx - 5, spot.y0 + 4);
    screenTextCentred(c, ScreenSmall, label, cx + 1, spot.y0 + 17, s.text, s.textShadow);
}

void drawMainMenu(Canvas& c) {
    panelledWall(c, 71);
    // a felt board hanging on the wall, with the four aces pinned to it
    fillRoundRect(c, 38, 28, 244, 86, 5, rc(RampGold, 3));
    fillRoundRect(c, 40, 30, 240, 82, 4, rc(RampGold, 10));
    fillFelt(c, 43, 33, 276, 108, 160, 60, 130, 9.0, 4.0);
    for (int i = 0; i < 4; ++i) {
        int x = 70 + i * 46, y = 34 + (i == 1 || i == 2 ? 0 : 3);
        // the shadow falls on the felt only (to y 108), never as a stray green dot on the frame
        fillRect(c, x + 2, y + 2, CardW, std::min(CardH - 4, 109 - (y + 2)), rc(RampFelt, 1));
        drawCard(c, AceCode(i + 1), x, y);
    }
    drawChipStack(c, 56, 104, 8, 7, RampRed, 9);
    drawChipStack(c, 264, 104, 8, 5, RampGold, 10);
    screenTitle(c, ScreenMid, "HAUPTMENÜ", 160, 6, 2, RampGold, 14.0, 6.0, rc(RampWood, 0));
    // the buttons on a wooden shelf
    fillRoundRect(c, 16, 114, 288, 62, 4, rc(RampWood, 0));
    fillWood(c, 17, 115, 302, 174, 3.5, 7.0, 73);
    hLine(c, 20, 299, 115, rc(RampWood, 11));
    fillRect(c, 110, 116, 80, 22, rc(RampWood, 1));
    drawButton(c, MenuSpots[MenuRestart], {RampRed, 8.0, ColWhite, 16}, "NEUSTART", ScreenBold);
    fillRect(c, 22, 142, 250, 32, rc(RampWood, 1));
    ButtonStyle plain = {RampBlue, 8.0, ColWhite, 16};
    iconButton(c, MenuSpots[MenuLoad], plain, "LADEN", iconLoad);
    iconButton(c, MenuSpots[MenuSave], plain, "SICHERN", iconSave);
    drawButton(c, MenuSpots[MenuRanking], {RampGold, 6.0, ColWhite, 16}, "");
    iconRanking(c, 142, 148);
    screenTextCentred(c, ScreenBold, "RANGLISTE", 148, 161, ColWhite, 16);
    iconButton(c, MenuSpots[MenuStatistics], plain, "STATISTIK", iconStatistics);
    iconButton(c, MenuSpots[MenuQuit], {RampSteel, 7.0, ColWhite, 16}, "ENDE", iconExit);
    // the way back
    screenTextCentred(c, ScreenMid, "RECHTE MAUSTASTE: ZURÜCK", 160, 186, rc(RampCard, 13), 16);
}

// ---------------------------------------------------------------------------------------------

void drawRanking(Canvas& c) {
    panelledWall(c, 81);
    // the staircase of portrait places for the five best (drawn from place 5 up, as pasted)
    for (int p = 5; p >= 1; --p) {
        int x = 4 + 26 * (p - 1), y = 8 + 34 * (p - 1);
        fillRect(c, x + 3, y + 3, 50, 52, rc(RampWood, 0));
        frameRect(c, x - 1, y - 1, 52, 54, rc(RampGold, p == 1 ? 14 : 9));
        // the portraits of the five best always cover these places
        fillRect(c, x, y, 50, 52, rc(RampBlue, 2 + (5 - p) / 2));
    }
    // the title and the calm board of the thirteen lines
    screenTitle(c, ScreenMid, "RANGLISTE", 240, 2, 2, RampGold, 14.0, 6.0, rc(RampWood, 0));
    fillRoundRect(c, 157, 17, 161, 166, 3, rc(RampWood, 0));
    // the lines stand on black: the darkest colours of the lower places (dark red, dark grey)
    // have no more contrast to give than against black, and their shadow sinks in there
    fillRect(c, 158, 26, 159, 156, 16);
    hLine(c, 158, 316, 26, rc(RampBlue, 0));
    vLine(c, 158, 26, 181, rc(RampBlue, 0));
    hLine(c, 159, 316, 181, rc(RampBlue, 4));
    vLine(c, 316, 27, 181, rc(RampBlue, 4));
    int head = rc(RampGold, 13);
    screenText(c, ScreenSmall, "NAME", 170, 20, head, 16);
    screenText(c, ScreenSmall, "GELD", 260 - screenTextWidth(ScreenSmall, "GELD") - 1, 20, head, 16);
    // the hands won, headed as on the statistics
    screenText(c, ScreenSmall, "SIEGE", 310 - screenTextWidth(ScreenSmall, "SIEGE") - 1, 20, head, 16);
    // first place stands out between two gold rules, on the same black
    hLine(c, 159, 315, 27, rc(RampGold, 8));
    hLine(c, 159, 315, 40, rc(RampGold, 5));
    // the place numbers beside the lines
    for (int p = 1; p <= 13; ++p) {
        int y = p == 1 ? 30 : 60 + 10 * (p - 2);
        char num[4];
        std::snprintf(num, sizeof num, "%d", p);
        int w = screenTextWidth(ScreenSmall, num);
        screenText(c, ScreenSmall, num, 166 - w, y + 1, rc(RampBlue, p == 1 ? 15 : 10), 16);
    }
    // between first place and the rest: a crown
    int crown[] = {230, 54, 230, 46, 234, 50, 238, 44, 242, 50, 246, 46, 246, 54};
    fillPolygon(c, crown, 7, rc(RampGold, 11));
    hLine(c, 230, 246, 54, rc(RampGold, 6));
    putPixel(c, 238, 43, ColWhite);
    screenTextCentred(c, ScreenSmall, "KLICKEN: WEITER", 238, 188, rc(RampCard, 11), 16);
}

// ---------------------------------------------------------------------------------------------

void drawStatistics(Canvas& c) {
    panelledWall(c, 91);
    screenTitle(c, ScreenMid, "STATISTIK", 160, 2, 2, RampGold, 14.0, 6.0, rc(RampWood, 0));
    fillRoundRect(c, 8, 20, 304, 163, 3, rc(RampWood, 0));
    textField(c, 10, 22, 309, 181, RampBlue, 0.2);
    // the column of the money brought in: its dark red figures with their black shadow read
    // only on black, where the shadow sinks in (on a light ground every stroke thickens and
    // "35350" reads "3S3S0"); a thin red rule sets it apart
    fillRect(c, 93, 32, 52, 149, 16);
    frameRect(c, 93, 32, 52, 149, rc(RampRed, 4));
    // faint bands under every other line
    for (int k = 0; k < 13; k += 2) {
        int y = 35 + 11 * k;
        for (int x = 12; x < 308; ++x) {
            if (x >= 93 && x <= 144) continue;
            // one flat level: the red hands won and the other figures keep their contrast
            for (int yy = y; yy < y + 10; ++yy)
                if (rampLevelOf(getPixel(c, x, yy), RampBlue) >= 0) putPixel(c, x, yy, rc(RampBlue, 1));
        }
    }
    int head = rc(RampGold, 13);
    auto right = [&](const char* t, int xr) {
        screenText(c, ScreenSmall, t, xr - screenTextWidth(ScreenSmall, t) - 1, 26, head, 16);
    };
    screenText(c, ScreenSmall, "NAME", 20, 26, head, 16);
    right("KAPITAL", 140);  // the money brought in; "EINSATZ" is the lobby's ante
    right("JETZT", 240);
    screenText(c, ScreenSmall, "TREND", 246, 26, head, 16);
    right("SIEGE", 300);
    screenTextCentred(c, ScreenSmall, "KLICKEN: WEITER", 160, 188, rc(RampCard, 11), 16);
}

// ---------------------------------------------------------------------------------------------
// The file chooser, in the style of the other lobby screens: the wooden wall, the names on a
// piece of table felt (black names and the white selected one both read on its middle green),
// brass plates for the black title and count line, a paper strip for the dark red prompt.

// A brass plate with a light face for black lettering (inclusive corners).
void brassPlate(Canvas& c, int x0, int y0, int x1, int y1) {
    fillRoundRect(c, x0, y0, x1 - x0 + 1, y1 - y0 + 1, 2, rc(RampGold, 3));
    fillShaded(c, x0 + 1, y0 + 1, x1 - x0 - 1, y1 - y0 - 1, RampGold, [&](int x, int y) {
        return 13.6 - 0.6 * double(y - y0) / double(y1 - y0) + (bayer4(x, y) == 0 ? 0.5 : 0.0);
    });
    hLine(c, x0 + 2, x1 - 2, y0 + 1, rc(RampGold, 15));
    hLine(c, x0 + 2, x1 - 2, y1 - 1, rc(RampGold, 9));
}

// A scroll button: ChooserOneUp, ChooserPageUp, ChooserFirstPage, ChooserLastPage,
// ChooserPageDown or ChooserOneDown.
void arrowButton(Canvas& c, int spot) {
    const HotSpot& s = ChooserSpots[spot];
    drawButton(c, s, {RampGold, 10.0, ColWhite, -1}, "");
    if (ArtLeaveOutHotSpots) return;
    const int y0 = s.y0, y1 = s.y1, kind = spot - ChooserOneUp;
    int cx = (s.x0 + s.x1) / 2;
    bool up = kind <= 2;
    int col = rc(RampWood, 0);
    auto tri = [&](int ty) {
        for (int r = 0; r < 3; ++r) hLine(c, cx - r, cx + r, up ? ty + r : ty + 2 - r, col);
    };
    int mid = (y0 + y1) / 2;
    switch (kind) {
    case 0: case 5: tri(mid - 1); break;
    case 1: case 4: tri(mid - 3); tri(mid + 1); break;
    case 2: hLine(c, cx - 3, cx + 3, mid - 3, col); tri(mid - 1); break;
    default: tri(mid - 2); hLine(c, cx - 3, cx + 3, mid + 2, col); break;
    }
}

// A floppy disk as big as a hand, lying on the shelf.
void bigDisk(Canvas& c, int x, int y) {
    fillRect(c, x + 2, y + 2, 34, 34, rc(RampWood, 0));  // its shadow
    fillRoundRect(c, x, y, 34, 34, 2, rc(RampBlue, 1));
    fillShaded(c, x + 1, y + 1, 32, 32, RampBlue, [&](int px, int py) {
        return 5.5 - 0.05 * double(px - x + py - y);
    });
    // the metal shutter and the label
    fillRect(c, x + 8, y, 18, 11, rc(RampSteel, 12));
    fillRect(c, x + 19, y + 2, 4, 7, rc(RampBlue, 2));
    hLine(c, x + 8, x + 25, y + 10, rc(RampSteel, 6));
    fillRect(c, x + 5, y + 15, 24, 17, rc(RampCard, 14));
    for (int k = 0; k < 3; ++k) hLine(c, x + 7, x + 26, y + 19 + 4 * k, rc(RampCard, 9));
    screenText(c, ScreenSmall, "PGA", x + 9, y + 17, rc(RampRed, 6));
    putPixel(c, x + 2, y + 31, rc(RampBlue, 9));
}

void drawChooser(Canvas& c) {
    panelledWall(c, 97);
    // the selected number's field (orange figures) and its caption
    textField(c, 5, 5, 24, 18, RampBlue, 0.2);
    screenText(c, ScreenSmall, "NR.", 28, 10, rc(RampGold, 13), 16);
    screenText(c, ScreenMid, "DATEIEN", 40, 17, rc(RampGold, 13), 16);
    // the title plate: "LADEN" or "SPEICHERN" in black
    brassPlate(c, 244, 17, 318, 35);
    // the list on table felt in a brass frame; the felt itself is the click area
    fillRoundRect(c, 13, 26, 187, 74, 3, rc(RampWood, 0));
    frameRect(c, 15, 28, 183, 70, rc(RampGold, 11));
    frameRect(c, 16, 29, 181, 68, rc(RampGold, 5));
    // the inner rim in a middle tone, as the last row's names come down to it
    frameRect(c, 17, 30, 179, 66, rc(RampGold, 7));
    if (!ArtLeaveOutHotSpots) {
        const HotSpot& list = ChooserSpots[ChooserList];
        fillShaded(c, list.x0, list.y0, spotWidth(list), spotHeight(list), RampFelt,
                   [](int x, int y) { return 9.0 + (hashNoise(x, y, 41) > 236 ? 0.7 : 0.0); });
        // faint rules between the six rows (printed from y 32, 11 apart)
        for (int i = 0; i < 5; ++i) hLine(c, 20, 192, 41 + 11 * i, rc(RampFelt, 7));
    }
    // the scroll buttons and their track
    fillRoundRect(c, 203, 18, 17, 89, 2, rc(RampWood, 0));
    arrowButton(c, ChooserOneUp);
    arrowButton(c, ChooserPageUp);
    arrowButton(c, ChooserFirstPage);
    fillRect(c, 207, 51, 9, 23, rc(RampWood, 1));
    vLine(c, 211, 52, 72, rc(RampGold, 6));
    arrowButton(c, ChooserLastPage);
    arrowButton(c, ChooserPageDown);
    arrowButton(c, ChooserOneDown);
    // beside them a saved game on disk, and a few chips
    bigDisk(c, 258, 52);
    drawChipStack(c, 247, 112, 7, 5, RampRed, 9);
    drawChipStack(c, 301, 112, 7, 3, RampGold, 10);
    hLine(c, 226, 318, 113, rc(RampWood, 9));
    hLine(c, 226, 318, 114, rc(RampWood, 1));
    // the selected name's field (orange)
    textField(c, 25, 110, 195, 122, RampBlue, 0.2);
    screenText(c, ScreenSmall, "NAME", 200, 114, rc(RampGold, 13), 16);
    // the button row on a shelf. "NEU" only works when saving: its place is a dark, sunken
    // field with a disk on it, and the game writes "NEU" onto it in the save mode only
    fillRoundRect(c, 4, 122, 240, 17, 2, rc(RampWood, 0));
    drawButton(c, ChooserSpots[ChooserOk], {RampFelt, 8.0, ColWhite, 16}, "OK");
    if (!ArtLeaveOutHotSpots) {
        const HotSpot& s = ChooserSpots[ChooserNew];
        fillRoundRect(c, s.x0, s.y0, spotWidth(s), spotHeight(s), 2, rc(RampBlue, 0));
        fillShaded(c, 64, 125, 51, 11, RampBlue, [](int, int y) { return 1.2 + 0.15 * (y - 125); });
        hLine(c, 65, 113, 125, rc(RampBlue, 0));
        hLine(c, 65, 113, 135, rc(RampBlue, 5));
        frameRect(c, 66, 126, 12, 11, rc(RampSteel, 7));
        iconSave(c, 66, 126);
    }
    drawInactiveButton(c, ChooserBlankField, "");
    drawButton(c, ChooserSpots[ChooserCancel], {RampRed, 7.0, ColWhite, 16}, "ABBRUCH");
    // a new name: the prompt on a paper strip, the name typed into the dark field under it
    fillRect(c, 6, 149, 308, 14, rc(RampWood, 0));
    fillShaded(c, 8, 150, 304, 12, RampCard, [](int x, int y) {
        return 14.2 + (hashNoise(x, y, 7) > 230 ? -0.6 : 0.0);
    });
    hLine(c, 8, 311, 161, rc(RampCard, 11));
    fillRoundRect(c, 148, 162, 87, 15, 2, rc(RampWood, 0));
    textField(c, 150, 163, 232, 175, RampBlue, 0.2);
    // the count line on a brass plate at the bottom
    brassPlate(c, 36, 181, 283, 196);
}

}  // namespace

ART_PICTURE("POK92.RPK", drawMainMenu);
ART_PICTURE("POK94.RPK", drawRanking);
ART_PICTURE("POK95.RPK", drawStatistics);
ART_PICTURE("FILKIT1.PIC", drawChooser);
