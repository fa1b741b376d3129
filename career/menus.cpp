// The main menu and the statistics screen.
#include "career/menus.h"

#include "game/record.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"

namespace {

// Puts two screens up on drawing pages and waits for the mouse. mainMenu loops until a click hits
// a spot or comes from the right button, and hands back a MenuChoice for its caller to act on.
// showStatistics draws its rows on page 5, wipes the page in and returns after a click. Both read
// the shared game record, and only the hidden gift changes it.
constexpr int RightButton = 2;
constexpr int32_t HiddenGift = 50000;

// A statistics item: shadow one pixel right and down in colour 0, then the item in its colour.
void statText(const char* text, int x, int y, int colour) {
    drawTextShadowed(5, text, x, y, colour);
}
void statNumber(int32_t value, int xRight, int y, int colour) {
    // The shadow goes first, so the coloured digits cover it where the two overlap.
    drawNumberRight(5, value, xRight + 1, y + 1, 0, -1);
    drawNumberRight(5, value, xRight, y, colour, -1);
}

}  // namespace

MenuChoice mainMenu() {
    loadPicture(5, 4, "POK92.RPK", 0);
    for (;;) {
        mouseHide();
        showPage(4);
        mouseShow();
        waitClick(MenuWalk);
        if (mouseButtonState == RightButton) {
            if (clickedSpot(&MenuHiddenGift, 1) == 0 && game.hiddenMode == 1) {
                // However often it is clicked, the purse stops at the largest sum it can hold.
                game.seatMoney[0] = addMoney(game.seatMoney[0], HiddenGift);
            }
            // The right button leaves the menu wherever it was clicked, gift or no gift.
            return ChoiceBack;
        }
        switch (clickedSpot(MenuSpots, MenuSpotCount)) {
        case MenuRestart: return ChoiceRestart;
        case MenuLoad: return ChoiceLoad;
        case MenuSave: return ChoiceSave;
        case MenuRanking: return ChoiceRanking;
        case MenuStatistics: return ChoiceStatistics;
        case MenuQuit: return ChoiceQuit;
        // A click beside every spot chooses nothing: the loop shows the page again and waits anew.
        default: break;
        }
    }
}

const char* trendSign(int32_t money, int32_t capital) {
    if (money > capital) return "+";
    if (money < capital) return "-";
    return ".";
}

void showStatistics() {
    mouseHide();
    boxWipeInColour(0, 5);
    loadPicture(5, 4, "POK95.RPK", 0);
    copyPage(4, 5);
    for (int c = 0; c < CharacterCount; ++c) {
        // Rows lie 11 pixels apart: character 0 at y 36, character 2 at y 58.
        int y = 36 + 11 * c;
        statText(characterName[c], 20, y, 255);
        statNumber(game.capital[c], 140, y, 4);
        statNumber(game.characterMoney[c], 240, y, 12);
        statText(trendSign(game.characterMoney[c], game.capital[c]), 250, y, 255);
        statNumber(game.handsWon[c], 300, y, 40);
    }
    mouseHide();
    boxWipeInPage(3);
    waitClick(ClickAnywhere);
}
