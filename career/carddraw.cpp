// The card-draw side game: three cards each, two purchases, the better poker hand takes the pot.
#include "career/carddraw.h"

#include "game/record.h"
#include "game/table.h"
#include "media/cardstore.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/platform.h"
#include "rules/cards.h"
#include "rules/drawhand.h"
#include "rules/evaluate.h"
#include "media/language.h"

namespace {

constexpr int Player = 0;
constexpr int Opponent = 1;
constexpr int MaxRounds = 5;
constexpr int MoneyPerRound = 160;  // what a round may cost at most, with room to spare
constexpr int RichEnough = 2000;    // who has less is never the one to offer the game
constexpr int OpponentDraws = 25;
constexpr int FanBacks = 32;
constexpr int BackFile = 18;        // the card file holding the backs
constexpr int BackPicture = 2;      // the back picture of card code 56

// How a round's decision ended.
enum Decision { DecideDraw = 0, DecideGiveUp = 1, DecideLeave = 2 };

int cardsHeld(int seat) {
    int n = 0;
    while (n < 5 && game.hand[seat][n] != EmptySlot) ++n;
    return n;
}

void giveNextCard(int seat) {
    const int slot = cardsHeld(seat);
    if (slot < 5 && game.deckPos < 52) game.hand[seat][slot] = game.deck[game.deckPos++];
}

void shadowText(const char* text, int x, int y) {
    drawTextShadowed(5, text, x, y, 255);
}

void shadowNumber(int32_t value, int x, int y) {
    drawNumberShadowed(5, value, x, y, 255);
}

// Portraits, both hands, names and money: what the deal screen and the result screen share.
void drawPlayers(int opponent) {
    pastePortrait(game.portraitX[opponent], game.portraitY[opponent], 5, 1, 2);
    pastePortrait(game.portraitX[0], game.portraitY[0], 5, 1, 147);
    drawHand(Opponent, 5, 60, 5, 40, 0);
    drawHand(Player, 5, 60, 120, 40, 0);
    shadowText(characterName[opponent], 10, 70);
    shadowNumber(game.characterMoney[opponent], 10, 80);
    shadowNumber(game.characterMoney[0], 10, 120);
    shadowText(characterName[0], 10, 130);
}

void showDealScreen(int opponent, int roundsLeft, bool firstOfRound) {
    evaluateHand(Player);
    evaluateHand(Opponent);
    copyPage(4, 5);
    if (firstOfRound) {
        fillText(TextBuffer, TextLen, TextRoundsLeft, nullptr, roundsLeft);
        drawText(5, TextBuffer, 220, 170, 255, -1);
    }
    drawPlayers(opponent);
    shadowNumber(game.pot, 159, 100);
    mouseHide();
    showPage(5);
}

int waitDecision() {
    mouseShow();
    for (;;) {
        waitClick(DrawDecisionWalk);
        if (mouseButtonState == 2) return DecideLeave;
        const int spot = clickedSpot(DrawDecisionSpots, DrawDecisionSpotCount);
        if (spot == DecisionDrawCard) return DecideDraw;
        if (spot == DecisionGiveUp) return DecideGiveUp;
    }
}

// The fan of backs to pick from, the player's hand and portrait; back `gone` (or none) left out.
void drawPickScreen(int gone) {
    copyPage(2, 5);
    for (int j = 0; j < FanBacks; ++j)
        if (j != gone) drawCardImage(BackFile, 0, BackPicture, 5, 4 + 8 * j, 10 + j / 2);
    drawHand(Player, 5, 60, 120, 40, 0);
    pastePortrait(game.portraitX[0], game.portraitY[0], 5, 1, 147);
}

// The player picks a back from the fan; the card itself is the next one of the deck.
void pickCard() {
    drawPickScreen(-1);
    const int held = cardsHeld(Player);
    if (held == 3) drawText(5, gameText(TextCosts20), 10, 90, 255, -1);
    if (held == 4) drawText(5, gameText(TextCosts120), 10, 90, 255, -1);
    mouseHide();
    showPage(5);
    fillText(TextBuffer, TextLen, TextDrawACard, characterName[0], 0);
    typeTextShadow(TextBuffer, 10, 310, 110, 255, -1);
    mouseShow();
    int k;
    for (;;) {
        waitClick(PickWalk);
        const int spot = clickedSpot(PickSpots, PickSpotCount);
        if (spot == PickLastBack) {
            k = FanBacks - 1;
            break;
        }
        if (spot == PickFan) {
            k = (mouseX - 4) / 8;
            break;
        }
    }
    giveNextCard(Player);
    drawPickScreen(k);
    mouseHide();
    showPage(5);
    pause(500);
}

void showResultScreen(int opponent) {
    game.faceUp[Opponent] = 1;
    for (int seat = Player; seat <= Opponent; ++seat)
        if (cardsHeld(seat) == 5) sortHand(seat);
    evaluateHand(Player);
    evaluateHand(Opponent);
    loadPicture(5, 4, "POK60.RPK", 0);
    copyPage(4, 5);
    drawPlayers(opponent);
    drawNumberRight(5, game.pot, 301, 96, 0, -1);
    drawNumberRight(5, game.pot, 300, 95, 33, -1);
    mouseHide();
    showPage(5);
}

// Both sides pay the same stake into the pot.
void stakeBoth(int opponent, int32_t stake) {
    game.characterMoney[0] = addMoney(game.characterMoney[0], -stake);
    game.characterMoney[opponent] = addMoney(game.characterMoney[opponent], -stake);
    game.pot = addMoney(game.pot, 2 * stake);
}

// One round; false when the player leaves the whole game with the right button.
bool playRound(int opponent, int roundsLeft) {
    game.pot = 0;
    loadPicture(5, 4, "POK65.RPK", 0);
    game.faceUp[Player] = 1;
    game.faceUp[Opponent] = 0;
    for (int slot = 0; slot < 5; ++slot) {
        game.hand[Player][slot] = EmptySlot;
        game.hand[Opponent][slot] = EmptySlot;
    }
    game.deckPos = 0;
    shuffleDeck();
    for (int i = 0; i < 3; ++i) {
        giveNextCard(Player);
        giveNextCard(Opponent);
    }

    bool gaveUp = false;
    bool firstScreen = true;
    for (;;) {
        showDealScreen(opponent, roundsLeft, firstScreen);
        firstScreen = false;
        const int decision = waitDecision();
        if (decision == DecideLeave) return false;
        if (decision == DecideGiveUp) {
            gaveUp = true;
            break;
        }
        if (cardsHeld(Player) == 4) {
            stakeBoth(opponent, 100);
        }
        pickCard();
        giveNextCard(Opponent);
        stakeBoth(opponent, 20);
        if (cardsHeld(Opponent) >= 5) break;
    }

    showResultScreen(opponent);
    const int winner = gaveUp ? Opponent : cardDrawWinner();
    if (winner == NoSeat || game.pot <= 0) {
        typeTextShadow(gameText(TextKamikaze), 10, 280, 95, 10, -1);
    } else {
        const int character = winner == Player ? 0 : opponent;
        fillText(TextBuffer, TextLen, TextWinner, characterName[character], 0);
        typeTextShadow(TextBuffer, 10, 280, 95, 10, -1);
        game.characterMoney[character] = addMoney(game.characterMoney[character], game.pot);
    }
    game.pot = 0;  // paid out, or lost to both
    waitClick(ClickAnywhere);
    return true;
}

// The character who offers the game: the first of up to 25 draws with money enough, or 0.
int chooseOpponent() {
    for (int i = 0; i < OpponentDraws; ++i) {
        const int c = randomBelow(12) + 1;
        if (game.characterMoney[c] >= RichEnough) return c;
    }
    return 0;
}

// Shows the offer of n rounds; true when the player accepts.
bool offerAccepted(int opponent, int rounds) {
    mouseHide();
    copyPage(0, 5);
    loadRawPicture(5, "POK99.PIC");
    pastePortrait(game.portraitX[opponent], game.portraitY[opponent], 5, 17, 11);
    drawText(5, characterName[opponent], 10, 80, 255, -1);
    fillText(TextBuffer, TextLen, TextRoundsOffered, nullptr, rounds);
    drawText(5, TextBuffer, 10, 120, 255, -1);
    showPage(5);
    for (;;) {
        mouseShow();
        waitClick(OfferWalk);
        mouseHide();
        const int spot = clickedSpot(OfferSpots, OfferSpotCount);
        if (spot == OfferAccept) return true;
        if (spot == OfferDecline) return false;
    }
}

}  // namespace

int cardDrawWinner() {
    if (game.handScore[Player] != game.handScore[Opponent])
        return game.handScore[Player] > game.handScore[Opponent] ? Player : Opponent;
    for (int slot = 4; slot >= 0; --slot) {
        const int mine = cardInfo(game.hand[Player][slot]).rank;
        const int theirs = cardInfo(game.hand[Opponent][slot]).rank;
        if (mine != theirs) return mine > theirs ? Player : Opponent;
    }
    return NoSeat;
}

bool cardDrawPossible() {
    if (game.seatMoney[0] / MoneyPerRound < 1) return false;
    for (int c = 1; c < CharacterCount; ++c)
        if (game.characterMoney[c] >= RichEnough) return true;
    return false;
}

void cardDrawGame() {
    game.characterMoney[0] = game.seatMoney[0];
    const int opponent = chooseOpponent();
    if (opponent == 0) return;
    int rounds = MaxRounds;
    if (game.characterMoney[opponent] / MoneyPerRound < rounds) rounds = game.characterMoney[opponent] / MoneyPerRound;
    if (game.characterMoney[0] / MoneyPerRound < rounds) rounds = game.characterMoney[0] / MoneyPerRound;
    if (rounds < 0) rounds = 0;  // a player in debt is offered nothing to play
    if (!offerAccepted(opponent, rounds)) return;

    loadPicture(5, 1, "POK61.RPK", 0);
    loadPicture(5, 2, "POK62.RPK", 0);
    for (int left = rounds; left > 0; --left)
        if (!playRound(opponent, left)) break;

    game.faceUp[Opponent] = 0;
    game.pot = 0;  // whatever a left game held is lost
    loadPicture(5, 1, "POK2.RPK", 0);
    loadPicture(5, 2, "POK3.RPK", 0);
    game.seatMoney[0] = game.characterMoney[0];
}
