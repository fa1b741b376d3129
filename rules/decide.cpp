// The computer seats' betting decisions in the four rounds of a hand.
#include "rules/decide.h"

#include "game/record.h"
#include "platform/platform.h"
#include "media/language.h"

namespace {

enum Answer { Pass = 0, Bet = 1, Call = 2 };

// The speaker line and the statement for the caller to show.
void say(int seat, int words) {
    char name[NameLen];
    copyText(name, NameLen, game.seatName[seat]);
    fillText(TextBuffer, TextLen, TextSays, name, 0);
    fillText(SpeechBuffer, TextLen, words, nullptr, 0);
}

void sayAmount(int seat, int words, int32_t amount) {
    say(seat, words);
    fillText(SpeechBuffer, TextLen, words, nullptr, amount);
}

// The seat's wealth in stake units, at most 15.
int32_t unitsOwned(int seat) {
    const int32_t unit = game.stakeUnit;
    if (unit <= 0) return 0;  // no table seated: nothing to count in
    const int32_t c = game.seatMoney[seat] / unit;
    return c > 15 ? 15 : c;
}

int32_t room() { return static_cast<int32_t>(game.betLimit) - game.currentBet; }

int raiseBy(int seat, int32_t amount) {
    game.currentBet = static_cast<int16_t>(game.currentBet + amount);
    sayAmount(seat, TextRaise, amount);
    return Bet;
}

// The one-unit raise of a seat without a pair or short of money; no room for it makes a call.
int raiseOneUnit(int seat, int callText) {
    if (room() < game.stakeUnit) {
        say(seat, callText);
        return Call;
    }
    return raiseBy(seat, game.stakeUnit);
}

// A seat without a pair in a raise round: it calls on a high p, passes on a low q or with almost
// no money, and otherwise raises one unit (finding no room, it calls with "ICH GEHE MIT " in both
// rounds).
int pairlessRaise(int seat, bool callsOnP, bool passesOnQ, int callText) {
    if (callsOnP) {
        say(seat, callText);
        return Call;
    }
    if (passesOnQ || game.seatMoney[seat] < 10) {
        say(seat, TextPass);
        return Pass;
    }
    return raiseOneUnit(seat, TextCall);
}

}  // namespace

int decideOpening(int seat) {
    const int32_t M = game.seatMoney[seat];
    const int32_t U = game.stakeUnit;
    const int32_t S = game.handScore[seat];
    int32_t c = unitsOwned(seat);
    const int p = randomBelow(255);
    int q = randomBelow(500);
    if (game.currentBar == 0 && seat == 1) q = randomBelow(250);
    const int m = randomBelow(3) + 1;

    if (U > M) {
        say(seat, TextBroke);
        return Pass;
    }
    if (S == 0) {
        // Without a pair: push, bluff a small bet, or give up.
        if (q < 50 || (game.currentBar == 1 && q < 150)) {
            say(seat, TextPush);
            return Call;
        }
        if (M > 200) {
            game.currentBet = static_cast<int16_t>(U * m + (p > 200 ? 10 : 0));
            sayAmount(seat, TextBid, game.currentBet);
            return Bet;
        }
        if (q >= 250 && 2 * U <= M) {
            game.currentBet = static_cast<int16_t>(U);
            sayAmount(seat, TextBid, U);
            return Bet;
        }
        say(seat, TextPass);
        return Pass;
    }
    if (10 * U > M) {
        game.currentBet = static_cast<int16_t>(U);
        sayAmount(seat, TextBid, U);
        return Bet;
    }
    if (S < 5016 && q > 450) {
        say(seat, TextPass);
        return Pass;
    }
    if (S < 10000) {
        c = p > 200 ? c / 2 : c / 4;
    } else if (S < 15000) {
        c = p > 200 ? c / 2 : c / 3;
    } else {
        const int k = randomBelow(4);
        if (c > 5) c -= k;
    }
    game.currentBet = static_cast<int16_t>(U * c);
    sayAmount(seat, TextBid, game.currentBet);
    return Bet;
}

int decideJoining(int seat) {
    const int32_t M = game.seatMoney[seat];
    const int32_t S = game.handScore[seat];
    const int p = randomBelow(255);
    const int q = randomBelow(500);

    if (game.currentBet > M) {
        say(seat, TextPass);
        return Pass;
    }
    if (p > 245) {
        say(seat, TextJoin);
        return Bet;
    }
    if (S == 0 && q > 350) {
        say(seat, TextPass);
        return Pass;
    }
    say(seat, TextJoin);
    return Bet;
}

int decideRaise(int seat) {
    const int32_t M = game.seatMoney[seat];
    const int32_t U = game.stakeUnit;
    const int32_t S = game.handScore[seat];
    const int32_t c = unitsOwned(seat);
    const int p = randomBelow(255);
    int q = randomBelow(500);

    if (U > M) {
        say(seat, TextBroke);
        return Pass;
    }
    if (S == 0) return pairlessRaise(seat, p > 100, q < 150, TextCall);
    if (10 * U > M) {
        // A poor seat raises one unit at a time.
        return raiseOneUnit(seat, TextCall);
    }
    if (p < 100) {
        say(seat, TextCall);
        return Call;
    }
    if (game.currentBar == 1 && seat == 2) q = randomBelow(700);
    if (S < 5049 && q > 420) {
        say(seat, TextPass);
        return Pass;
    }
    int32_t units;
    if (S < 15000) {
        units = p > 200 ? c / 2 : c / 4;
    } else if (S < 20000) {
        units = p > 200 ? c / 2 : c / 3;
    } else {
        const int k = randomBelow(5) + 1;
        units = p < 180 && c > k ? c - k : c;
    }
    const int32_t amount = U * units;
    if (room() < amount) {
        say(seat, TextCall);
        return Call;
    }
    return raiseBy(seat, amount);
}

int decideFinalRaise(int seat) {
    const int32_t M = game.seatMoney[seat];
    const int32_t U = game.stakeUnit;
    const int32_t S = game.handScore[seat];
    const int32_t c = unitsOwned(seat);
    const int p = randomBelow(255);
    int q = randomBelow(500);
    if (game.currentBar == 2 && seat == 2) q = randomBelow(750);

    if (U > M) {
        say(seat, TextBroke);
        return Pass;
    }
    if (S == 0) return pairlessRaise(seat, p > 50, q < 200, TextWantToSee);
    if (10 * U > M) {
        return raiseOneUnit(seat, TextWantToSee);
    }
    if (p < 120) {
        say(seat, TextWantToSee);
        return Call;
    }
    if (S < 5081 && q > 340) {
        say(seat, TextPass);
        return Pass;
    }
    int32_t units;
    if (S < 10000) {
        if (q > 420) {
            say(seat, TextPass);
            return Pass;
        }
        units = p > 220 ? c / 2 : c / 4;
    } else if (S < 20000) {
        units = p > 200 ? c / 2 : c / 3;
    } else {
        // Straight or better: raises only while the round has room for all its units.
        if (room() < U * c) {
            say(seat, TextWantToSee);
            return Call;
        }
        if (S <= 25000) {
            units = p > 180 ? c / 2 + 1 : c;
        } else {
            const int k = randomBelow(5) + 1;
            units = p < 170 && c > k ? c - k : c;
        }
    }
    const int32_t amount = U * units;
    if (room() < amount) {
        say(seat, TextWantToSee);
        return Call;
    }
    return raiseBy(seat, amount);
}
