// One hand at the table: ante, deal, opening, joining, two raise rounds, exchange and the end.
#include "game/hand.h"

#include "game/exchangescreen.h"
#include "game/record.h"
#include "game/showdown.h"
#include "game/table.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/text.h"
#include "platform/platform.h"
#include "rules/cards.h"
#include "rules/decide.h"
#include "rules/evaluate.h"
#include "rules/exchange.h"
#include "media/language.h"

namespace {

int reachedEnd = 0;

// Seats in turn order, starting with the opener.
void turnOrder(int order[SeatCount]) {
    order[0] = game.opener;
    order[1] = nextSeat(order[0]);
    order[2] = nextSeat(order[1]);
}

bool onlyOneLeft() { return countInPlay() == 1; }

void evaluateAll() {
    for (int s = 0; s < SeatCount; ++s) evaluateHand(s);
}

// After a computer seat's statement: the player reads it with a click; alone, the table just waits.
void afterStatement() {
    if (game.inPlay[0] == 1)
        waitClick(ClickAnywhere);
    else
        pause(game.actionDelay);
    drawTable();
}

void labelSeatsForRound() {
    for (int s = 0; s < SeatCount; ++s) game.seatAction[s] = game.inPlay[s] == 1 ? ActNone : ActOut;
}

// A seat that leaves a raise round pays the bet level of that moment.
void payOnLeaving(int seat) {
    game.seatMoney[seat] = addMoney(game.seatMoney[seat], -game.currentBet);
    game.pot = addMoney(game.pot, game.currentBet);
}

void announceRound(const char* text) {
    pause(200);
    mouseHide();
    boxWipeInColour(0, 5);
    typeText(text, -1, 95, 12, -1);
    pause(200);
    game.fadeInNext = 1;
}

// Both raise rounds: turns until every seat still in play has called. Returns false when the hand
// is down to one seat.
bool raiseLoop(void (*computerTurn)(int)) {
    do {
        for (int s = 0; s < SeatCount; ++s)
            if (game.inPlay[s] != 1) game.called[s] = 1;
        drawTable();
        int order[SeatCount];
        turnOrder(order);
        for (int s : order) {
            if (s == 0) {
                playerRaiseTurn();
                if (onlyOneLeft()) return false;
            } else if (game.inPlay[s] == 1 && game.called[s] == 0) {
                computerTurn(s);
                if (onlyOneLeft()) return false;
            }
        }
        game.allCalled = 1;
        for (int s = 0; s < SeatCount; ++s)
            if (game.called[s] != 1) game.allCalled = 0;
    } while (game.allCalled == 0);
    return true;
}

void computerTurn(int seat, int answer, uint8_t callLabel) {
    showSpeech(seat);
    if (answer == 0) {
        game.inPlay[seat] = 0;
        game.seatAction[seat] = ActPasses;
        payOnLeaving(seat);
    } else if (answer == 1) {
        game.seatAction[seat] = ActRaises;
    } else {
        game.called[seat] = 1;
        game.seatAction[seat] = callLabel;
    }
    afterStatement();
    if (answer == 1)
        for (int s = 0; s < SeatCount; ++s)
            if (game.inPlay[s] == 1) game.called[s] = 0;
}

// The opening round. Returns 1 when the joining round follows, 0 when the hand stops here.
int openingRound() {
    for (;;) {
        if (game.checked[0] == 1 && game.checked[1] == 1 && game.checked[2] == 1) {
            // Everybody handed the opening on: the antes stay in the pot.
            typeTextShadow(gameText(TextAllPush), 10, 300, 83, 255, -1);
            waitClick(ClickAnywhere);
            return 0;
        }
        bool found = false;
        for (int i = 0; i < 7; ++i) {
            if (game.inPlay[game.opener] == 1) {
                found = true;
                break;
            }
            game.opener = static_cast<uint8_t>(nextSeat(game.opener));
        }
        if (!found) {
            drawText(0, gameText(TextNoOpener), -1, 92, 255, -1);
            waitClick(ClickAnywhere);
            return 0;
        }
        game.phase = 1;
        evaluateAll();
        drawTable();
        for (int s = 0; s < SeatCount; ++s)
            if (game.inPlay[s] == 1) evaluateHand(s);

        int s = game.opener;
        if (s != 0) {
            int r = decideOpening(s);
            showSpeech(s);
            if (r == 2) {
                game.checked[s] = 1;
                game.seatAction[s] = ActPushes;
                game.opener = static_cast<uint8_t>(nextSeat(game.opener));
                continue;
            }
            if (r == 0) {
                game.inPlay[s] = 0;
                game.seatAction[s] = ActPasses;
            } else {
                game.seatAction[s] = ActBids;
            }
            afterStatement();
            return 1;
        }
        int c = waitPlayerAction();
        game.playerChoice = static_cast<uint8_t>(c);
        if (c == 1) {
            choosePlayerBet(0);
        } else if (c == 2) {
            game.checked[0] = 1;
            game.opener = static_cast<uint8_t>(nextSeat(game.opener));
            continue;
        } else {
            game.inPlay[0] = 0;
        }
        return 1;
    }
}

// The joining round. Returns false when the hand is down to one seat.
bool joiningRound() {
    game.phase = 2;
    evaluateAll();
    drawTable();
    pause(100);
    int order[SeatCount];
    turnOrder(order);
    for (int i = 1; i < SeatCount; ++i) {
        int s = order[i];
        if (s != 0) {
            if (game.inPlay[s] != 1) continue;
            int r = decideJoining(s);
            showSpeech(s);
            if (r == 0) {
                game.inPlay[s] = 0;
                game.seatAction[s] = ActPasses;
            } else {
                game.seatAction[s] = ActJoins;
            }
            afterStatement();
            if (onlyOneLeft()) return false;
        } else {
            if (game.inPlay[0] == 1) {
                int c;
                do {
                    c = waitPlayerAction();
                } while (c == 2);  // the middle button means nothing here
                game.playerChoice = static_cast<uint8_t>(c);
                if (c == 3) game.inPlay[0] = 0;
            }
            if (onlyOneLeft()) return false;
        }
    }
    return true;
}

// The exchange. Returns false when the hand is down to one seat.
bool exchangeRound() {
    game.phase = 4;
    evaluateAll();
    collectBets();
    labelSeatsForRound();
    game.currentBet = 0;
    if (onlyOneLeft()) return false;
    drawTable();
    int order[SeatCount];
    turnOrder(order);
    for (int s : order) {
        if (game.inPlay[s] != 1) continue;
        if (s != 0) {
            game.seatAction[s] = ActNone;
            exchangeComputerCards(s);
            evaluateHand(s);
        } else {
            int c;
            do {
                c = waitPlayerAction();  // passing is not possible while cards are changed
            } while (c == 3);
            game.playerChoice = static_cast<uint8_t>(c);
            if (c == 1) exchangeScreen();
        }
    }
    pause(300);
    return true;
}

// The play of the hand after the deal; returns when the hand has reached its end (true) or stopped
// before the opening was settled (false).
bool playRounds() {
    if (openingRound() == 0) return false;
    if (!joiningRound()) return true;

    game.phase = 3;
    evaluateAll();
    collectBets();
    game.currentBet = 0;
    for (int s = 0; s < SeatCount; ++s) game.called[s] = 0;
    labelSeatsForRound();
    if (onlyOneLeft()) return true;
    announceRound(gameText(TextRoundTwo));
    if (!raiseLoop(computerRaiseTurn)) return true;

    if (!exchangeRound()) return true;

    game.phase = 5;
    evaluateAll();
    labelSeatsForRound();
    game.currentBet = 0;
    for (int s = 0; s < SeatCount; ++s) game.called[s] = 0;
    if (onlyOneLeft()) return true;
    announceRound(gameText(TextFinalRound));
    raiseLoop(computerFinalTurn);
    return true;
}

}  // namespace

int handReachedEnd() { return reachedEnd; }

void playHand() {
    reachedEnd = 0;
    mouseHide();
    // Ellie cannot work in the better bars; playing there mends the player's reputation.
    if (game.currentBar == 2 || game.currentBar == 4 || game.currentBar == 5) {
        game.cheatBarred = 1;
        if (game.caughtCount > 0) {
            --game.caughtCount;
            careerMoved(true);  // a save keeps the count
        }
    } else {
        game.cheatBarred = 0;
    }
    if (game.hiddenMode == 1) game.faceUp[1] = game.faceUp[2] = 1;
    if (game.opener >= SeatCount) game.opener = 0;

    for (int s = 1; s < SeatCount; ++s) {
        if (game.seatMoney[s] < game.ante) {
            game.inPlay[s] = 0;
            game.seatAction[s] = ActOut;
        } else {
            game.inPlay[s] = 1;
        }
    }
    if (game.inPlay[1] == 0 && game.inPlay[2] == 0) {
        typeTextShadow(gameText(TextNobodyPlays), 10, 310, 100, 12, -1);
        pause(500);
        return;
    }
    if (game.seatMoney[0] < game.ante) return;

    game.inPlay[0] = 1;
    for (int s = 0; s < SeatCount; ++s) {
        if (game.inPlay[s] != 1) continue;
        game.pot = addMoney(game.pot, game.ante);
        game.seatMoney[s] = addMoney(game.seatMoney[s], -game.ante);
    }
    // From the antes on, the hand has moved money that a save would keep.
    careerMoved(true);
    game.fadeInNext = 1;
    drawTable();
    shuffleDeck();
    dealHands();
    animateDeal();
    for (int s = 0; s < SeatCount; ++s) sortHand(s);
    evaluateAll();
    for (int s = 0; s < SeatCount; ++s) game.checked[s] = game.inPlay[s] == 1 ? 0 : 1;

    if (!playRounds()) return;

    collectBets();
    game.currentBet = 0;
    for (int s = 0; s < SeatCount; ++s)
        if (game.seatMoney[s] < 0) game.seatMoney[s] = 0;
    showdown();
    game.opener = static_cast<uint8_t>(nextSeat(game.opener));
    game.cheatBarred = 0;
    reachedEnd = 1;
}

void computerRaiseTurn(int seat) { computerTurn(seat, decideRaise(seat), ActJoins); }

void computerFinalTurn(int seat) { computerTurn(seat, decideFinalRaise(seat), ActWantsToSee); }

void playerRaiseTurn() {
    if (game.inPlay[0] != 1 || game.called[0] == 1) return;
    int c;
    for (;;) {
        c = waitPlayerAction();
        game.playerChoice = static_cast<uint8_t>(c);
        if (c == 1 && game.currentBet >= game.betLimit) continue;  // the raise button is spent
        break;
    }
    if (c == 1) {
        choosePlayerBet(1);
        for (int s = 0; s < SeatCount; ++s)
            if (game.inPlay[s] == 1) game.called[s] = 0;
    } else if (c == 2) {
        game.called[0] = 1;
    } else {
        game.inPlay[0] = 0;
        payOnLeaving(0);
    }
}
