// The new career: the characters' fortunes, 855 simulated hands among them, ranking and bar seating.
#include "rules/simulate.h"

#include "career/careerfile.h"
#include "career/ranking.h"
#include "game/record.h"
#include "game/showdown.h"
#include "media/input.h"
#include "media/pages.h"
#include "platform/platform.h"
#include "rules/cards.h"
#include "rules/decide.h"
#include "rules/evaluate.h"
#include "rules/exchange.h"

long simulatedHandsStarted = 0;
long simulatedHandsDealt = 0;

namespace {

constexpr int32_t EntryMoney = 3500;   // a seat needs this much to sit in a simulated hand
constexpr int GroupCount = 10;
// Every raise lifts currentBet towards betLimit, so a round ends long before this many turns;
// the cap only keeps a faulty decision from holding the set-up forever.
constexpr int MaxRaisePasses = 500;

enum Answer : int { Pass = 0, Bet = 1, Push = 2, Call = 2 };

// Seat order of a round: the opener first.
int turnSeat(int k) { return (game.opener + k) % SeatCount; }

void evaluateAll() {
    for (int s = 0; s < SeatCount; ++s) evaluateHand(s);
}

void markOutSeats(int inPlayAction) {
    for (int s = 0; s < SeatCount; ++s) game.seatAction[s] = static_cast<uint8_t>(game.inPlay[s] == 1 ? inPlayAction : static_cast<int>(ActOut));
}

// One of the two raise rounds; false when only one seat is left in play.
bool raiseRound(bool finalRound) {
    for (int passes = 0; passes < MaxRaisePasses; ++passes) {
        for (int s = 0; s < SeatCount; ++s)
            if (game.inPlay[s] != 1) game.called[s] = 1;
        for (int k = 0; k < SeatCount; ++k) {
            int s = turnSeat(k);
            if (game.inPlay[s] != 1 || game.called[s] == 1) continue;
            // The player's seat is played with the final-round decision in both rounds.
            bool finalRule = finalRound || s == 0;
            int answer = finalRule ? decideFinalRaise(s) : decideRaise(s);
            if (answer == Pass) {
                game.inPlay[s] = 0;
                game.seatAction[s] = ActPasses;
                game.seatMoney[s] = addMoney(game.seatMoney[s], -game.currentBet);
                game.pot = addMoney(game.pot, game.currentBet);
            } else if (answer == Bet) {
                game.seatAction[s] = ActRaises;
                for (int t = 0; t < SeatCount; ++t)
                    if (game.inPlay[t] == 1) game.called[t] = 0;
            } else {
                game.called[s] = 1;
                game.seatAction[s] = finalRule ? ActWantsToSee : ActJoins;
            }
            if (countInPlay() == 1) return false;
        }
        game.allCalled = 1;
        for (int s = 0; s < SeatCount; ++s)
            if (game.called[s] != 1) game.allCalled = 0;
        if (game.allCalled) return true;
    }
    return true;
}

// Steps of a hand after the opening round; false when it ended at a checkpoint.
bool playAfterOpening() {
    // Joining round: the two seats after the opener.
    game.phase = 2;
    evaluateAll();
    for (int k = 1; k < SeatCount; ++k) {
        int s = turnSeat(k);
        if (game.inPlay[s] != 1) continue;
        if (decideJoining(s) == Pass) {
            game.inPlay[s] = 0;
            game.seatAction[s] = ActPasses;
        } else {
            game.seatAction[s] = ActJoins;
        }
        if (countInPlay() == 1) return false;
    }

    // First raise round.
    game.phase = 3;
    evaluateAll();
    collectBets();
    game.currentBet = 0;
    for (int s = 0; s < SeatCount; ++s) game.called[s] = 0;
    markOutSeats(ActNone);
    if (countInPlay() == 1) return false;
    if (!raiseRound(false)) return false;

    // Exchange.
    game.phase = 4;
    evaluateAll();
    collectBets();
    markOutSeats(ActNone);
    game.currentBet = 0;
    if (countInPlay() == 1) return false;
    for (int k = 0; k < SeatCount; ++k) {
        int s = turnSeat(k);
        if (game.inPlay[s] != 1) continue;
        game.seatAction[s] = ActNone;
        exchangeCardsQuietly(s);
        evaluateHand(s);
    }

    // Final round.
    game.phase = 5;
    for (int s = 0; s < SeatCount; ++s) evaluateHand(s);
    markOutSeats(ActNone);
    game.currentBet = 0;
    for (int s = 0; s < SeatCount; ++s) game.called[s] = 0;
    if (countInPlay() == 1) return false;
    raiseRound(true);
    return true;
}

}  // namespace

void playSimulatedHand() {
    ++simulatedHandsStarted;
    for (int s = 0; s < SeatCount; ++s) game.inPlay[s] = game.seatMoney[s] >= EntryMoney ? 1 : 0;
    if (countInPlay() < 2) return;
    ++simulatedHandsDealt;

    for (int s = 0; s < SeatCount; ++s) {
        if (game.inPlay[s] != 1) continue;
        game.pot = addMoney(game.pot, game.ante);
        game.seatMoney[s] = addMoney(game.seatMoney[s], -game.ante);
    }
    shuffleDeck();
    dealHands();
    for (int s = 0; s < SeatCount; ++s) sortHand(s);
    evaluateAll();

    // Opening round: each seat in play is asked at most once; pushes hand the turn on.
    for (int s = 0; s < SeatCount; ++s) game.checked[s] = game.inPlay[s] == 1 ? 0 : 1;
    for (;;) {
        if (game.checked[0] == 1 && game.checked[1] == 1 && game.checked[2] == 1) return;  // all pushed
        int steps = 0;
        while (game.inPlay[game.opener] != 1) {
            game.opener = static_cast<uint8_t>(nextSeat(game.opener));
            if (++steps > 6) return;
        }
        game.phase = 1;
        evaluateAll();
        int s = game.opener;
        int answer = decideOpening(s);
        if (answer == Pass) {
            game.inPlay[s] = 0;
            game.seatAction[s] = ActPasses;
            break;
        }
        if (answer == Bet) {
            game.seatAction[s] = ActBids;
            break;
        }
        game.checked[s] = 1;
        game.seatAction[s] = ActPushes;
        game.opener = static_cast<uint8_t>(nextSeat(game.opener));
    }

    playAfterOpening();

    // End of the hand, also from any checkpoint.
    collectBets();
    game.currentBet = 0;
    for (int s = 0; s < SeatCount; ++s)
        if (game.seatMoney[s] < 0) game.seatMoney[s] = 0;
    settleSilently();
    game.opener = static_cast<uint8_t>(nextSeat(game.opener));
}

void playSimulatedGroups() {
    // Ten overlapping groups of three at rising stakes; pot and opener run on across them.
    game.stakeUnit = 80;
    game.ante = 100;
    game.betLimit = 600;
    game.cardBack = 1;

    displayFastMode(true);
    int hands = 30;
    for (int g = 0; g < GroupCount; ++g) {
        int group[SeatCount] = {g + 1, g + 2, g + 3};
        for (int s = 0; s < SeatCount; ++s) {
            int c = group[s];
            game.seatCharacter[s] = static_cast<uint8_t>(c);
            copyText(game.seatName[s], NameLen, characterName[c]);
            game.seatPortraitX[s] = game.portraitX[c];
            game.seatPortraitY[s] = game.portraitY[c];
            game.seatMoney[s] = game.characterMoney[c];
        }
        for (int h = 0; h < hands; ++h) {
            playSimulatedHand();
            for (int s = 0; s < SeatCount; ++s) game.characterMoney[group[s]] = game.seatMoney[s];
        }
        game.stakeUnit = static_cast<int16_t>(game.stakeUnit + 40);
        game.ante = static_cast<uint16_t>(game.ante + 25);
        game.betLimit = static_cast<int16_t>(game.betLimit + 200);
        hands += 6 + (2 * g + 1);
    }
    displayFastMode(false);
}

void setUpNewCareer() {
    mouseHide();
    boxWipeInColour(0, 5);

    // Fortunes: each character richer than the one before, the poorer seven with a chance of a bonus.
    int32_t fortune = 4000;
    int32_t bonusRange = 340;
    for (int i = 1; i < CharacterCount; ++i) {
        game.characterMoney[i] = fortune;
        fortune += 3650 + 450 * i;
        if (randomBelow(bonusRange) > 200) game.characterMoney[i] = addMoney(game.characterMoney[i], 5000);
        bonusRange -= 20;
        game.capital[i] = game.characterMoney[i];
    }

    playSimulatedGroups();

    for (int i = 1; i < CharacterCount; ++i)
        if (game.characterMoney[i] < 800) game.characterMoney[i] = addMoney(game.characterMoney[i], 800 + randomBelow(400));

    copyText(game.seatName[0], NameLen, characterName[0]);
    game.seatMoney[0] = game.characterMoney[0];
    game.seated = 0;
    rebuildRanking();

    // The richest two sit at the most expensive bar; ranking row 1, the poorest, sits nowhere.
    for (int b = 0; b < BarCount; ++b) {
        game.barOpponents[b][0] = static_cast<uint8_t>(game.ranking.character[2 * b + 2]);
        game.barOpponents[b][1] = static_cast<uint8_t>(game.ranking.character[2 * b + 3]);
    }
    if (!saveCareer("POKER.BRV")) showSaveFailed();
    boxWipeInColour(0, 5);
}
