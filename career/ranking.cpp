// The ranking of all thirteen characters by money, and its screen.
#include "career/ranking.h"

#include <cstring>

#include "game/record.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"

namespace {

constexpr int PortraitSheet = 3;
constexpr int Compose = 5;

void swapRows(int a, int b) {
    RankingTable& rk = game.ranking;
    char name[NameLen];
    std::memcpy(name, rk.name[a], NameLen);
    std::memcpy(rk.name[a], rk.name[b], NameLen);
    std::memcpy(rk.name[b], name, NameLen);
    int32_t money = rk.money[a];
    rk.money[a] = rk.money[b];
    rk.money[b] = money;
    uint16_t won = rk.handsWon[a];
    rk.handsWon[a] = rk.handsWon[b];
    rk.handsWon[b] = won;
    uint16_t ch = rk.character[a];
    rk.character[a] = rk.character[b];
    rk.character[b] = ch;
}

void setRow(int r, const char* name, int32_t money, uint16_t handsWon, uint16_t character) {
    RankingTable& rk = game.ranking;
    std::memset(rk.name[r], 0, NameLen);  // no stale bytes behind the name in a saved file
    copyText(rk.name[r], NameLen, name ? name : "");
    rk.money[r] = money;
    rk.handsWon[r] = handsWon;
    rk.character[r] = character;
}

// One column of a ranking line: shadow in colour 0 one pixel to the right, then the colour.
void drawNameShadowed(const char* text, int x, int y, int colour) {
    drawText(Compose, text, x + 1, y, 0, -1);
    drawText(Compose, text, x, y, colour, -1);
}
void drawNumberShadowed(int32_t value, int xRight, int y, int colour) {
    drawNumberRight(Compose, value, xRight + 1, y, 0, -1);
    drawNumberRight(Compose, value, xRight, y, colour, -1);
}

}  // namespace

void insertRanking(const char* name, int32_t money, uint16_t handsWon, uint16_t character) {
    // The candidate replaces the lowest row and climbs past every row with strictly less money:
    // among equal money the row inserted earlier stays higher.
    setRow(0, name, money, handsWon, character);
    int i = 0;
    while (i < RankingRows - 1) {
        if (game.ranking.money[i] > game.ranking.money[i + 1]) {
            swapRows(i, i + 1);
            i = 0;
        } else {
            ++i;
        }
    }
}

void rebuildRanking() {
    for (int r = 0; r < RankingRows; ++r) setRow(r, "---------", -1, 0, 0);
    // The two seated characters' money has lived in seatMoney since the bar was seated; it goes
    // back to the characters who really sit there, also when the bar's pair stood in for a
    // character the career data did not name.
    if (game.seated == 1 && game.currentBar < BarCount)
        for (int s = 1; s < SeatCount; ++s) game.characterMoney[barSeatCharacter(game.currentBar, s)] = game.seatMoney[s];
    game.characterMoney[0] = game.seatMoney[0];
    for (int c = 0; c < CharacterCount; ++c)
        insertRanking(characterName[c], game.characterMoney[c], game.handsWon[c], static_cast<uint16_t>(c));
}

void showRanking() {
    mouseHide();
    boxWipeInColour(0, 5);
    loadPicture(5, 4, "POK94.RPK", 0);
    copyPage(4, 5);
    const RankingTable& rk = game.ranking;

    // The five best as a staircase from the top left; the better place lies on top.
    for (int p = 5; p >= 1; --p) {
        int ch = rk.character[14 - p];
        if (ch >= CharacterCount) continue;
        blitRect(PortraitSheet, game.portraitX[ch], game.portraitY[ch], 50, 52, Compose,
                 4 + 26 * (p - 1), 8 + 34 * (p - 1));
    }

    for (int p = 1; p <= 13; ++p) {
        int row = 14 - p;
        int y = p == 1 ? 30 : 60 + 10 * (p - 2);
        int nameColour, moneyColour, wonColour;
        if (rk.character[row] == 0) {
            nameColour = 255;
            moneyColour = 36;
            wonColour = 38;
        } else if (p == 1) {
            nameColour = moneyColour = wonColour = 255;
        } else {
            nameColour = moneyColour = wonColour = 16 - p;
        }
        char name[NameLen];
        copyText(name, NameLen, rk.name[row]);  // a name read from a file is never trusted to end
        drawNameShadowed(name, 170, y, nameColour);
        drawNumberShadowed(rk.money[row], 260, y, moneyColour);
        drawNumberShadowed(rk.handsWon[row], 310, y, wonColour);
    }

    mouseHide();
    showPage(Compose);
    waitClick(ClickAnywhere);
}
