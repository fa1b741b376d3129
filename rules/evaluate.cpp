// Hand evaluation: a seat's score and the keep marks its exchange follows.
#include "rules/evaluate.h"

#include "game/record.h"
#include "platform/platform.h"
#include "rules/cards.h"

namespace {

// Category base scores; the tie-break term is added on top.
constexpr int32_t BasePair = 5000;
constexpr int32_t BaseTwoPairs = 10000;
constexpr int32_t BaseThree = 15000;
constexpr int32_t BaseStraight = 20000;
constexpr int32_t BaseFullHouse = 25000;
constexpr int32_t BaseFour = 30000;
constexpr int32_t BaseFlush = 35000;
constexpr int32_t StraightFlushExtra = 20000;

void keepMarked(uint8_t* keep, const uint8_t* marks) {
    for (int i = 0; i < 5; ++i)
        if (marks[i]) keep[i] = 1;
}

}  // namespace

void evaluateHand(int seat) {
    uint8_t* keep = game.keepFlags[seat];
    const uint8_t* h = game.hand[seat];
    game.handScore[seat] = 0;
    for (int i = 0; i < 5; ++i) keep[i] = 0;
    int32_t tieBreak = 0;

    int rank[5], suit[5];
    for (int i = 0; i < 5; ++i) {
        rank[i] = cardInfo(h[i]).rank;
        suit[i] = cardInfo(h[i]).suit;
    }

    // Suits: on equal counts the lower suit number is the main suit.
    int suitCount[5] = {};
    for (int i = 0; i < 5; ++i)
        if (suit[i] >= 1 && suit[i] <= 4) ++suitCount[suit[i]];
    int mostSuited = 0, mainSuit = 0;
    for (int s = 1; s <= 4; ++s) {
        if (suitCount[s] > mostSuited) {
            mostSuited = suitCount[s];
            mainSuit = s;
        }
    }
    const bool flush = mostSuited == 5;
    uint8_t suitMark[5] = {};
    for (int i = 0; i < 5; ++i) suitMark[i] = mainSuit != 0 && suit[i] == mainSuit;

    // Runs, from the top pair down; the ace counts high only and a pair breaks the run.
    int length = 0, best = 0, bestFrom = 0;
    for (int k = 3; k >= 0; --k) {
        if (rank[k] == rank[k + 1] - 1) {
            ++length;
            if (length > best) {
                best = length;
                bestFrom = k;
            }
        } else {
            length = 0;
        }
    }
    const int longestRun = best > 0 ? best + 1 : 0;
    const bool straight = longestRun == 5;
    uint8_t runMark[5] = {};
    for (int i = bestFrom; best > 0 && i <= bestFrom + best; ++i) runMark[i] = 1;

    // Groups of equal rank: marks on every card that has a partner, squares into the tie-break.
    uint8_t groupMark[5] = {};
    int pairs = 0, threes = 0, fours = 0;
    for (int r = 2; r <= 15; ++r) {
        int count = 0;
        for (int i = 0; i < 5; ++i) {
            if (rank[i] != r) continue;
            if (++count >= 2) {
                groupMark[i] = 1;
                groupMark[i - 1] = 1;
            }
        }
        if (count == 2) ++pairs;
        if (count == 3) ++threes;
        if (count == 4) ++fours;
        if (count >= 2 && count <= 4) tieBreak += r * r;
    }

    int32_t base = 0;
    if (flush) {
        base = BaseFlush + (straight ? StraightFlushExtra : 0);
        for (int i = 0; i < 5; ++i) keep[i] = 1;
        tieBreak += rank[4];
    } else if (fours == 1) {
        base = BaseFour;
        for (int i = 0; i < 5; ++i) keep[i] = 1;
    } else if (threes == 1 && pairs == 1) {
        base = BaseFullHouse;
        for (int i = 0; i < 5; ++i) keep[i] = 1;
    } else if (straight) {
        base = BaseStraight;
        for (int i = 0; i < 5; ++i) keep[i] = 1;
        tieBreak += rank[4];
    } else if (threes == 1) {
        base = BaseThree;
        keepMarked(keep, groupMark);
    } else if (pairs == 2) {
        base = BaseTwoPairs;
        keepMarked(keep, groupMark);
    } else if (pairs == 1) {
        // A pair lying in a four-card flush or run draw keeps the whole draw as well.
        base = BasePair;
        keepMarked(keep, groupMark);
        if (mostSuited == 4)
            keepMarked(keep, suitMark);
        else if (longestRun == 4)
            keepMarked(keep, runMark);
    } else {
        // No pair: draws to three suited or three running cards are a gamble against a
        // threshold that some seats of the cheaper bars see differently.
        const int a = randomBelow(1000);
        const int b = randomBelow(800);
        const int c = randomBelow(500);
        const int d = randomBelow(200);
        int threshold = c;
        if (game.currentBar == 0 && seat == 2) threshold = d;
        if (game.currentBar == 1 && seat == 1) threshold = b;
        if (game.currentBar == 2 && seat == 2) threshold = b;
        if (mostSuited == 4) {
            keepMarked(keep, suitMark);
        } else if (mostSuited == 3 && a < threshold) {
            keepMarked(keep, suitMark);
        } else if (longestRun == 4) {
            keepMarked(keep, runMark);
        } else if (longestRun == 3 && a < threshold) {
            keepMarked(keep, runMark);
        } else {
            // Each high card is judged alone, with a fresh draw of its own.
            for (int i = 0; i < 5; ++i) {
                int below = 0;
                if (rank[i] == 10) below = 20;
                else if (rank[i] >= 11 && rank[i] <= 13) below = 40;
                else if (rank[i] == 14) below = 45;
                if (below > 0 && randomBelow(50) < below) keep[i] = 1;
            }
        }
    }
    game.handScore[seat] = base + tieBreak;
}
