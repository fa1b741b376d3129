// Cheating with Ellie at the table, and her screen in the lobby.
#include "career/ellie.h"

#include "game/record.h"
#include "game/table.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/platform.h"
#include "rules/cards.h"
#include "rules/evaluate.h"
#include "media/language.h"

namespace {

bool cheatingBarredHere() { return game.currentBar == 2 || game.currentBar == 4 || game.currentBar == 5; }

// Composes on page 5 over the background on page 4, so cheatWithEllie must load that picture
// first. Slots e and p run 0..4 but show as 1..5; an empty slot shows its number and no card.
void drawSwapScreen(int e, int p) {
    copyPage(4, 5);
    if (game.ellieCards[e] != EmptySlot) drawCardCode(game.ellieCards[e], 5, 61, 123);
    if (game.hand[0][p] != EmptySlot) drawCardCode(game.hand[0][p], 5, 172, 123);
    drawNumberRight(5, e + 1, 58, 123, 255, -1);
    drawNumberRight(5, p + 1, 169, 123, 255, -1);
    mouseHide();
    showPage(5);
}

// The watch phase: returns 1 when the watcher sees everything, 0 when Ellie distracts him.
int watch(int r1) {
    int watcher;
    // The high draws prefer seat 1, the rest seat 2: 450 picks seat 1, 200 picks seat 2. The other
    // seat steps in without a check of its own, so one of the two must be in play.
    if (r1 > 400)
        watcher = game.inPlay[1] == 1 ? 1 : 2;
    else
        watcher = game.inPlay[2] == 1 ? 2 : 1;
    pastePortrait(game.seatPortraitX[watcher], game.seatPortraitY[watcher], 0, 50, 20);
    char line[TextLen];
    fillText(line, TextLen, TextWatching, game.seatName[watcher], 0);
    typeTextShadow(line, 90, 310, 40, 255, -1);
    // Draws 0..250 of 0..499 mean caught, about half of the watched attempts.
    int r2 = randomBelow(500);
    if (r2 <= 250) {
        waitClick(ClickAnywhere);
        return 1;
    }
    fillText(line, TextLen, TextEllieTalks, game.seatName[watcher], 0);
    typeTextShadow(line, 90, 310, 50, 10, -1);
    // Relies on eight topic texts with consecutive numbers from TextTopicWeather on.
    typeTextShadow(gameText(TextTopicWeather + randomBelow(8)), 90, 310, 60, 10, -1);
    typeTextShadow(gameText(TextDistracts), 90, 310, 70, 35, -1);
    return 0;
}

}  // namespace

// Returns 1 when caught and 0 otherwise, whether or not a card was swapped.
int cheatWithEllie() {
    loadPicture(5, 4, "POK14.RPK", 0);
    int e = 0;
    int p = 0;
    int caught = 0;
    int changed = 0;
    // One draw settles two things: above 150 somebody watches, and watch() uses the same value to
    // choose who. With its second draw, about 35% of attempts are caught (349/500 times 251/500).
    int r1 = randomBelow(500);
    drawSwapScreen(e, p);
    if (r1 > 150) caught = watch(r1);
    if (!caught) {
        for (;;) {
            mouseShow();
            waitClick(EllieWalk);
            if (mouseButtonState == 2) break;
            const int spot = clickedSpot(EllieSpots, EllieSpotCount);
            if (spot >= EllieMyCardUp && spot <= EllieHerCardDown) {
                // Both slots wrap around, 4 up to 0 and 0 down to 4.
                if (spot == EllieMyCardUp) p = p == 4 ? 0 : p + 1;
                if (spot == EllieMyCardDown) p = p == 0 ? 4 : p - 1;
                if (spot == EllieHerCardUp) e = e == 4 ? 0 : e + 1;
                if (spot == EllieHerCardDown) e = e == 0 ? 4 : e - 1;
                drawSwapScreen(e, p);
                continue;
            }
            // The exit, or any click but the swap, leaves without a swap.
            if (spot == EllieSwap) {
                uint8_t card = game.ellieCards[e];
                game.ellieCards[e] = game.hand[0][p];
                game.hand[0][p] = card;
                changed = 1;
            }
            break;
        }
    }
    if (caught) {
        ++game.caughtCount;
        mouseHide();
        // Page 5 still holds the swap screen from before the watch, so showing it clears away the
        // watcher's portrait and lines.
        showPage(5);
        typeTextShadow(gameText(TextCaught), 10, 310, 60, 255, -1);
        typeTextShadow(gameText(game.caughtCount < 3 ? TextMustPass : TextOutForGood),
                       10, 310, 70, 40, -1);
        waitClick(ClickAnywhere);
        // Being caught counts as a change, so cheatBarred is set below even though no card moved.
        changed = 1;
    }
    // A swapped card can land out of order, so the hand is sorted before it is scored.
    sortHand(0);
    evaluateHand(0);
    if (changed) game.cheatBarred = 1;
    drawTable();
    return caught;
}

void showCaughtCount() {
    loadPicture(5, 4, "POK15.RPK", 0);
    copyPage(4, 5);
    // The cards stand 64 pixels apart, from x 2 to x 258.
    for (int i = 0; i < 5; ++i)
        if (game.ellieCards[i] != EmptySlot) drawCardCode(game.ellieCards[i], 5, 2 + 64 * i, 6);
    mouseHide();
    boxWipeInPage(5);
    char line[TextLen];
    fillText(line, TextLen, TextCaughtCount, nullptr, game.caughtCount);
    typeTextShadow(line, 10, 310, 172, 255, -1);
    if (cheatingBarredHere()) {
        typeTextShadow(gameText(TextNoChanceHere), 10, 310, 181, 255, -1);
        typeTextShadow(gameText(TextPlayFairHere), 10, 310, 190, 255, -1);
    }
    waitClick(ClickAnywhere);
    boxWipeInColour(0, 5);
}
