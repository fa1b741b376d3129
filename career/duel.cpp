// The dice duel: five rounds of three throws each, the lower three-digit number takes the pot.
#include "career/duel.h"

#include "game/record.h"
#include "game/table.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/platform.h"
#include "media/language.h"

const DieFrame DieAnimation[DieFrameCount] = {
    {0, 39, 26, 24},  {44, 39, 46, 62},  {88, 39, 66, 71},   {132, 39, 76, 79},
    {176, 39, 88, 54}, {0, 39, 99, 81},  {44, 39, 108, 50},  {89, 39, 165, 29},
};

uint8_t diceValue[3];

namespace {

constexpr int Rounds = 5;
constexpr int FirstStake = 10;
constexpr int StakeStep = 8;
constexpr int OpponentFloor = 300;  // an opponent with less does not answer
constexpr int PlayerFloor = 200;    // a player with less is nobody's opponent

struct Spot {
    int16_t x, y;
};
// Where the three dice lie, and where the opponent's marker points at each.
const Spot DiePos[3] = {{170, 100}, {220, 110}, {260, 120}};
const Spot MarkerPos[3] = {{172, 110}, {230, 120}, {280, 140}};
// The small faces of the chosen digits, by digit 0 (hundreds) .. 2 (units).
const Spot PlayerDigitPos[3] = {{69, 169}, {124, 169}, {180, 169}};
const Spot OpponentDigitPos[3] = {{65, 52}, {120, 52}, {176, 52}};

void drawThrownFaces(int page) {
    for (int b = 0; b < 3; ++b) {
        const int v = diceValue[b];
        if (v >= 1 && v <= 6) blitRectTransparent(2, 44 * (v - 1), 0, 42, 38, page, DiePos[b].x, DiePos[b].y);
    }
}

void shadowText(const char* text, int x, int y, int colour) {
    drawTextShadowed(1, text, x, y, colour);
}

void shadowNumber(int32_t value, int x, int y) {
    drawNumberShadowed(1, value, x, y, 255);
}

// The round's background on page 1: portraits, rounds left, stake, names and money.
void drawRoundPicture(int opponent, int roundsLeft, int stake) {
    loadPicture(5, 1, "POK70A.RPK", 0);
    pastePortrait(game.portraitX[opponent], game.portraitY[opponent], 1, 1, 2);
    pastePortrait(game.portraitX[0], game.portraitY[0], 1, 1, 147);
    char line[TextLen];
    fillText(line, TextLen, TextDuelRounds, nullptr, roundsLeft);
    shadowText(line, 260, 30, 36);
    fillText(line, TextLen, TextDuelStake, nullptr, stake);
    shadowText(line, 260, 40, 32);
    shadowText(characterName[opponent], 10, 70, 255);
    shadowNumber(game.characterMoney[opponent], 10, 80);
    shadowNumber(game.characterMoney[0], 10, 120);
    shadowText(characterName[0], 10, 130, 255);
    mouseHide();
}

// Three new dice, each thrown with a fresh draw.
void throwDice() {
    for (int b = 0; b < 3; ++b) diceValue[b] = 0;
    for (int b = 0; b < 3; ++b) rollDie(b, randomBelow(6) + 1);
}

// The small face of a chosen value, on page 1 (it stays for the round) and on the screen.
void showDigit(int value, Spot at) {
    blitRect(2, 24 * value - 22, 85, 23, 24, 1, at.x, at.y);
    blitRect(2, 24 * value - 22, 85, 23, 24, 0, at.x, at.y);
}

int rowNumber(const uint8_t* digits) { return 100 * digits[0] + 10 * digits[1] + digits[2]; }

// A refusal or the acceptance, typed under the picture.
void answer(const char* text) { typeText(text, -1, 190, 255, -1); }

// The opponent who answers the call, or 0 when the duel does not come about.
int duelOffer() {
    loadRawPicture(5, "POK73.PIC");
    mouseHide();
    showPage(5);
    if (randomBelow(70) < 40) {
        answer(gameText(TextNoReaction));
        return 0;
    }
    const int c = randomBelow(12) + 1;
    if (game.characterMoney[c] < OpponentFloor) {
        answer(gameText(TextNoReaction));
        return 0;
    }
    if (game.seatMoney[0] < PlayerFloor) {
        answer(gameText(TextNobodyPlaysBroke));
        return 0;
    }
    answer(gameText(TextComing));
    return c;
}

}  // namespace

void rollDie(int die, int value) {
    mouseHide();
    for (const DieFrame& f : DieAnimation) {
        copyPage(1, 5);
        blitRectTransparent(2, f.sourceX, f.sourceY, 42, 43, 5, f.targetX, f.targetY);
        drawThrownFaces(5);
        showPage(5);
        pause(30);
    }
    if (die >= 0 && die < 3) diceValue[die] = static_cast<uint8_t>(value);
    copyPage(1, 5);
    drawThrownFaces(5);
    showPage(5);
}

int pickDie() {
    mouseShow();
    for (;;) {
        waitClick(DuelWalk);
        const int die = clickedSpot(DuelDieSpots, DuelDieCount);
        if (die >= 0) return die;
    }
}

int opponentPickDie() {
    int best = 0;
    for (int b = 1; b < 3; ++b)
        if (diceValue[b] < diceValue[best]) best = b;
    blitRectTransparent(2, 1, 110, 13, 24, 0, MarkerPos[best].x, MarkerPos[best].y);
    pause(500);
    return best;
}

bool duelPossible() {
    if (game.seatMoney[0] < PlayerFloor) return false;
    for (int c = 1; c < CharacterCount; ++c)
        if (game.characterMoney[c] >= OpponentFloor) return true;
    return false;
}

void diceDuel() {
    const int opponent = duelOffer();
    waitClick(ClickAnywhere);
    boxWipeInColour(0, 5);
    if (opponent == 0) return;

    game.characterMoney[0] = game.seatMoney[0];
    loadPicture(5, 2, "POK71.RPK", 0);
    int stake = FirstStake;
    for (int left = Rounds; left > 0; --left, stake += StakeStep) {
        game.pot = 0;
        game.characterMoney[0] = addMoney(game.characterMoney[0], -stake);
        game.characterMoney[opponent] = addMoney(game.characterMoney[opponent], -stake);
        game.pot = 2 * stake;
        drawRoundPicture(opponent, left, stake);

        uint8_t mine[3] = {0, 0, 0};
        uint8_t theirs[3] = {0, 0, 0};
        for (int k = 2; k >= 0; --k) {
            throwDice();
            mine[k] = diceValue[pickDie()];
            showDigit(mine[k], PlayerDigitPos[k]);
            throwDice();
            theirs[k] = diceValue[opponentPickDie()];
            showDigit(theirs[k], OpponentDigitPos[k]);
        }

        const int myNumber = rowNumber(mine);
        const int theirNumber = rowNumber(theirs);
        if (myNumber == theirNumber) {
            fillText(TextBuffer, TextLen, TextBothLose, nullptr, 0);
        } else {
            const int winner = myNumber < theirNumber ? 0 : opponent;
            fillText(TextBuffer, TextLen, TextDuelWinner, characterName[winner], 0);
            game.characterMoney[winner] = addMoney(game.characterMoney[winner], game.pot);
        }
        game.pot = 0;  // paid out, or lost to both
        typeTextShadow(TextBuffer, 10, 310, 86, 255, -1);
        waitClick(ClickAnywhere);
    }

    loadPicture(5, 1, "POK2.RPK", 0);
    loadPicture(5, 2, "POK3.RPK", 0);
    game.seatMoney[0] = game.characterMoney[0];
    boxWipeInColour(0, 5);
}
