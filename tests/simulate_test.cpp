// The new career: fortunes, the simulated hands' entry rule and draws, ranking, bar seating, the file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/scratch_folder.h"
#include "career/careerfile.h"
#include "game/record.h"
#include "platform/platform.h"
#include "platform/services/random_feed.h"
#include "rules/simulate.h"

namespace {

// Runs a test in a fresh folder of its own, so POKER.BRV lands there.
class NewCareer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scratch.enter("newcareer")); }
    void TearDown() override { ASSERT_TRUE(scratch.leave()); }
    ScratchFolder scratch;
};

// What start-up has done when it calls the set-up.
void startUp(const char* name) {
    resetGameRecord();
    copyText(playerName, PlayerNameLen, name);
    copyText(game.startName, NameLen, name);
    for (int i = 0; i < 5; ++i) game.ellieCards[i] = static_cast<uint8_t>(1 + 7 * i);
    game.capital[0] = 800;
    game.characterMoney[0] = 800;
    game.currentBar = 0;
}

// The r that makes the shuffle take card code j next (no rejection when j is still free).

// The draws that make the shuffle lay out these cards first, then the other cards ascending.
std::vector<int> shuffleDraws(std::vector<int> deck) {
    for (int c = 0; c < 52; ++c) {
        bool used = false;
        for (int d : deck) used = used || d == c;
        if (!used) deck.push_back(c);
    }
    std::vector<int> draws;
    for (int code : deck) draws.push_back(drawValueFor(code, 52));
    return draws;
}

// Three hands without a pair, a card of 10 or higher, three of a suit or three in a row (each
// evaluation of such a hand draws exactly four numbers).
const std::vector<int> ThreeNoPairHands = {0, 5, 14, 19, 24, 1, 10, 15, 20, 25, 6, 11, 16, 21, 30};

// A fresh record at the stakes the simulated groups start from, the hand played in bar `bar`.
void freshRecordAtFirstStakes(int bar) {
    resetGameRecord();
    game.currentBar = static_cast<uint8_t>(bar);
    game.stakeUnit = 80;
    game.ante = 100;
    game.betLimit = 600;
}

}  // namespace

TEST_F(NewCareer, SetUpFromFixedRandomNumbers) {
    startUp("ANNA");
    randomSeed(4711);
    // The twelve bonus draws first: 32767 always wins the bonus while w > 201, 0 never does.
    const int bonusDraws[12] = {32767, 0, 32767, 0, 32767, 32767, 32767, 32767, 32767, 0, 0, 0};
    randomFeed(bonusDraws, 12);
    long startedBefore = simulatedHandsStarted;

    setUpNewCareer();

    EXPECT_EQ(simulatedHandsStarted - startedBefore, 855);
    const int32_t base[13] = {800, 4000, 8100, 12650, 17650, 23100, 29000, 35350, 42150, 49400, 57100, 65250, 73850};
    const bool bonus[13] = {false, true, false, true, false, true, true, true, false, false, false, false, false};
    for (int c = 0; c < CharacterCount; ++c) EXPECT_EQ(game.capital[c], base[c] + (bonus[c] ? 5000 : 0)) << c;

    // Nobody below 800 after the top-up; the player untouched by the simulation.
    for (int c = 1; c < CharacterCount; ++c) EXPECT_GE(game.characterMoney[c], 800) << c;
    EXPECT_EQ(game.characterMoney[0], 800);
    EXPECT_EQ(game.seatMoney[0], 800);
    EXPECT_STREQ(game.seatName[0], "ANNA");
    EXPECT_EQ(game.seated, 0);

    // Ranking ascending, ties with the lower character in the better place, everybody once.
    const RankingTable& rk = game.ranking;
    EXPECT_STREQ(rk.name[0], "---------");
    EXPECT_EQ(rk.money[0], -1);
    bool seen[13] = {};
    for (int r = 1; r < RankingRows; ++r) {
        int ch = rk.character[r];
        ASSERT_LT(ch, CharacterCount);
        EXPECT_FALSE(seen[ch]);
        seen[ch] = true;
        EXPECT_EQ(rk.money[r], game.characterMoney[ch]);
        EXPECT_EQ(rk.handsWon[r], game.handsWon[ch]);
        EXPECT_STREQ(rk.name[r], characterName[ch]);
        if (r + 1 < RankingRows) {
            EXPECT_LE(rk.money[r], rk.money[r + 1]);
            if (rk.money[r] == rk.money[r + 1]) {
                EXPECT_GT(rk.character[r], rk.character[r + 1]);
            }
        }
    }
    // Bars seated by wealth from rows 2b + 2 and 2b + 3.
    for (int b = 0; b < BarCount; ++b) {
        EXPECT_EQ(game.barOpponents[b][0], rk.character[2 * b + 2]) << b;
        EXPECT_EQ(game.barOpponents[b][1], rk.character[2 * b + 3]) << b;
    }
    long won = 0;
    for (int c = 0; c < CharacterCount; ++c) won += game.handsWon[c];
    EXPECT_GT(won, 0);
    EXPECT_LE(won, 855);
    EXPECT_EQ(game.handsWon[0], 0);

    // The restart point: 660 bytes of exactly this career.
    std::vector<uint8_t> file = readFile("POKER.BRV");
    ASSERT_EQ(file.size(), static_cast<size_t>(CareerFileSize));
    EXPECT_EQ(file[407] | (file[408] << 8), 500);
    EXPECT_EQ(file[541], 0);
    std::vector<uint8_t> memory(CareerFileSize);
    encodeCareer(memory.data());
    EXPECT_EQ(file, memory);
}

TEST_F(NewCareer, SameRandomNumbersGiveTheSameCareer) {
    std::vector<uint8_t> first, second;
    for (std::vector<uint8_t>* out : {&first, &second}) {
        startUp("BEN");
        randomSeed(99);
        setUpNewCareer();
        *out = readFile("POKER.BRV");
    }
    ASSERT_EQ(first.size(), static_cast<size_t>(CareerFileSize));
    EXPECT_EQ(first, second);
}

TEST(SimulatedHand, FewerThanTwoSeatsWithThreeThousandFiveHundredPlayNoHand) {
    const int32_t cases[][3] = {
        {3499, 3499, 3499}, {3500, 3499, 0}, {0, 0, 100000}, {0, 0, 0},
    };
    for (const auto& money : cases) {
        SCOPED_TRACE(testing::Message() << money[0] << " " << money[1] << " " << money[2]);
        freshRecordAtFirstStakes(0);
        game.pot = 250;
        game.opener = 2;
        for (int s = 0; s < SeatCount; ++s) game.seatMoney[s] = money[s];
        const int spare = 1234;
        randomFeed(&spare, 1);
        long started = simulatedHandsStarted, dealt = simulatedHandsDealt;
        playSimulatedHand();
        EXPECT_EQ(simulatedHandsStarted, started + 1);
        EXPECT_EQ(simulatedHandsDealt, dealt);
        EXPECT_EQ(randomFedLeft(), 1);  // not even a shuffle
        EXPECT_EQ(game.pot, 250);
        EXPECT_EQ(game.opener, 2);
        for (int s = 0; s < SeatCount; ++s) EXPECT_EQ(game.seatMoney[s], money[s]);
    }
}

TEST(SimulatedHand, EverybodyPushingLeavesTheAntesInThePot) {
    // Three seats, and two seats with the middle one short: every seat in play pushes (no pair,
    // q below 50), the hand ends without a showdown and the antes wait for the next hand.
    // Draws after the shuffle: four per evaluation of a no-pair hand (after the deal and before
    // each opening decision, for all three seats; the idle seat holds a pair and draws nothing),
    // then p, q, m per decision, seat 1 in bar 0 drawing its q twice.
    struct Case {
        int32_t money[3];
        int drawsAfterShuffle;
    } cases[] = {
        {{5000, 6000, 7000}, 12 + 3 * 12 + (3 + 4 + 3)},
        {{3500, 3499, 9000}, 8 + 2 * 8 + (3 + 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawsAfterShuffle);
        freshRecordAtFirstStakes(0);
        game.pot = 40;
        game.opener = 0;
        for (int s = 0; s < SeatCount; ++s) game.seatMoney[s] = c.money[s];
        const uint8_t oldCards[5] = {4, 7, 40, 44, 48};  // a pair of threes from an earlier hand
        std::memcpy(game.hand[1], oldCards, 5);
        std::vector<int> draws = shuffleDraws(ThreeNoPairHands);
        for (int i = 0; i < c.drawsAfterShuffle; ++i) draws.push_back(0);
        randomFeed(draws.data(), static_cast<int>(draws.size()));

        playSimulatedHand();

        EXPECT_EQ(randomFedLeft(), 0);
        EXPECT_EQ(randomFedOverrun(), 0);
        int inPlay = 0;
        for (int s = 0; s < SeatCount; ++s) {
            bool playing = c.money[s] >= 3500;
            inPlay += playing;
            EXPECT_EQ(game.seatMoney[s], c.money[s] - (playing ? 100 : 0)) << s;
            EXPECT_EQ(game.seatAction[s], playing ? ActPushes : ActNone) << s;
            EXPECT_EQ(game.checked[s], 1) << s;
        }
        EXPECT_EQ(game.pot, 40 + 100 * inPlay);
        EXPECT_EQ(game.opener, 0);  // three pushes, or two and the skipped seat, come round again
        if (inPlay == 2) {
            EXPECT_EQ(std::memcmp(game.hand[1], oldCards, 5), 0);  // an idle seat keeps its cards
        }
        for (int c2 = 0; c2 < CharacterCount; ++c2) EXPECT_EQ(game.handsWon[c2], 0);
    }
}

TEST(SimulatedHand, GroupsWithoutTwoSeatsAtThreeThousandFiveHundredPlayNothing) {
    // Only KATE can pay: no group ever has two seats at 3500, so no hand is dealt at all.
    resetGameRecord();
    for (int c = 1; c < CharacterCount; ++c) game.characterMoney[c] = c == 12 ? 100000 : 3499;
    game.pot = 640;  // pot and turn to open run on into the set-up and through every group
    game.opener = 2;
    const int spare = 777;
    randomFeed(&spare, 1);
    long started = simulatedHandsStarted, dealt = simulatedHandsDealt;
    playSimulatedGroups();
    EXPECT_EQ(simulatedHandsStarted - started, 855);
    EXPECT_EQ(simulatedHandsDealt, dealt);
    EXPECT_EQ(randomFedLeft(), 1);
    EXPECT_EQ(game.characterMoney[12], 100000);
    EXPECT_EQ(game.pot, 640);
    EXPECT_EQ(game.opener, 2);
    // The stakes have risen ten times all the same.
    EXPECT_EQ(game.stakeUnit, 80 + 400);
    EXPECT_EQ(game.ante, 100 + 250);
    EXPECT_EQ(game.betLimit, 600 + 2000);

    // JOHNNY and JOSEF can play only in group 0 (MARK is poor) and in group 1 only JOSEF could:
    // whatever group 0 did, nobody else's money moves.
    resetGameRecord();
    randomSeed(5);
    for (int c = 1; c < CharacterCount; ++c) game.characterMoney[c] = c <= 2 ? 20000 : 100;
    dealt = simulatedHandsDealt;
    playSimulatedGroups();
    EXPECT_GT(simulatedHandsDealt - dealt, 0);
    EXPECT_LE(simulatedHandsDealt - dealt, 30);
    EXPECT_EQ(game.characterMoney[3], 100);
    for (int c = 4; c < CharacterCount; ++c) EXPECT_EQ(game.characterMoney[c], 100) << c;
}

TEST(SimulatedHand, ScriptedHandThroughEveryRound) {
    // Bar 3 (no seat-specific draws), opener seat 1, three pairs: the evaluations draw nothing,
    // so every draw after the shuffle belongs to a decision, in the order the seats are asked.
    freshRecordAtFirstStakes(3);
    game.opener = 1;
    const uint8_t characters[3] = {4, 5, 6};
    for (int s = 0; s < SeatCount; ++s) {
        game.seatCharacter[s] = characters[s];
        game.seatMoney[s] = 5000;
    }
    // Seat 0: kings, seat 1: queens, seat 2: jacks; then the exchange cards in the order the
    // seats exchange (opener first): seat 1 three, seat 2 three, seat 0 three (the third king).
    std::vector<int> deck = {44, 45, 0, 13, 30, 40, 41, 6, 23, 32, 38, 39, 8, 17, 26,
                             3, 12, 29, 4, 21, 34, 46, 9, 27};
    std::vector<int> draws = shuffleDraws(deck);
    const int p0 = 0, p110 = 14136, p130 = 16706, p150 = 19277, q0 = 0, q499 = 32767;
    const int decisions[] = {
        p0, q0, 0,     // seat 1 opens: a pair, p <= 200: a quarter of 15 units, 3 x 80 = 240
        p0, q0,        // seat 2 joins
        p0, q0,        // seat 0 joins
        p150, q0,      // first raise round: seat 1 raises 3 units
        p0, q0,        // seat 2 calls
        p110, q0,      // seat 0 on the final-round rule: p below 120 calls (the other rule would raise)
        p0, q0,        // seat 1, cleared by its own raise, calls
        p0, q0,        // final round: seat 1 wants to see
        p130, q499,    // seat 2 with one pair gives up
        p0, q0,        // seat 0 wants to see
    };
    draws.insert(draws.end(), std::begin(decisions), std::end(decisions));
    randomFeed(draws.data(), static_cast<int>(draws.size()));

    playSimulatedHand();

    EXPECT_EQ(randomFedLeft(), 0);
    EXPECT_EQ(randomFedOverrun(), 0);
    // Antes 300, opening bet and joins 720, the raise round 720: 1740, all to seat 0's three kings.
    EXPECT_EQ(game.seatMoney[0], 5000 - 100 - 240 - 240 + 1740);
    EXPECT_EQ(game.seatMoney[1], 5000 - 100 - 240 - 240);
    EXPECT_EQ(game.seatMoney[2], 5000 - 100 - 240 - 240);
    EXPECT_EQ(game.pot, 0);
    EXPECT_EQ(game.handsWon[4], 1);
    EXPECT_EQ(game.handsWon[5] + game.handsWon[6], 0);
    EXPECT_EQ(game.inPlay[0], 1);
    EXPECT_EQ(game.inPlay[1], 1);
    EXPECT_EQ(game.inPlay[2], 0);
    EXPECT_EQ(game.seatAction[0], ActWantsToSee);
    EXPECT_EQ(game.seatAction[1], ActWantsToSee);
    EXPECT_EQ(game.seatAction[2], ActPasses);
    EXPECT_EQ(game.phase, 5);
    EXPECT_EQ(game.currentBet, 0);
    EXPECT_EQ(game.opener, 2);
    // Each seat threw its three odd cards and drew the next three, the opener first.
    EXPECT_EQ(game.deckPos, 24);
    const uint8_t after[3][5] = {{9, 27, 44, 45, 46}, {3, 12, 29, 40, 41}, {4, 21, 34, 38, 39}};
    for (int s = 0; s < SeatCount; ++s)
        for (int i = 0; i < 5; ++i) EXPECT_EQ(game.hand[s][i], after[s][i]) << s << " " << i;
    EXPECT_STREQ(TextBuffer, "DER GEWINNER IST ");  // the seats were given no names
}

TEST(SimulatedHand, OpenerPassingLeavesAJoiningRoundOnNothing) {
    // Seat 1 is short of 3500 and is never asked. The opener, seat 0, gives up its pair of twos;
    // the joining round still asks seat 2 (on a bet of 0), which is then alone and takes the pot.
    freshRecordAtFirstStakes(3);
    game.opener = 0;
    game.pot = 150;  // left by an earlier hand without a winner
    const uint8_t characters[3] = {7, 8, 9};
    const int32_t money[3] = {5000, 3499, 5000};
    for (int s = 0; s < SeatCount; ++s) {
        game.seatCharacter[s] = characters[s];
        game.seatMoney[s] = money[s];
    }
    const uint8_t oldCards[5] = {12, 13, 24, 37, 42};  // a pair of fives: evaluating it draws nothing
    std::memcpy(game.hand[1], oldCards, 5);
    std::vector<int> deck = {0, 1, 22, 31, 44, 48, 49, 10, 19, 33};
    std::vector<int> draws = shuffleDraws(deck);
    const int decisions[] = {
        0, 32767, 0,  // seat 0 opens: twos with q 499 pass
        0, 0,         // seat 2 joins
    };
    draws.insert(draws.end(), std::begin(decisions), std::end(decisions));
    randomFeed(draws.data(), static_cast<int>(draws.size()));

    playSimulatedHand();

    EXPECT_EQ(randomFedLeft(), 0);
    EXPECT_EQ(randomFedOverrun(), 0);
    EXPECT_EQ(game.seatAction[0], ActPasses);
    EXPECT_EQ(game.seatAction[2], ActJoins);
    EXPECT_EQ(game.phase, 2);
    EXPECT_EQ(game.currentBet, 0);
    EXPECT_EQ(game.seatMoney[0], 4900);
    EXPECT_EQ(game.seatMoney[1], 3499);
    EXPECT_EQ(game.seatMoney[2], 4900 + 350);
    EXPECT_EQ(game.pot, 0);
    EXPECT_EQ(game.handsWon[9], 1);
    EXPECT_EQ(game.handsWon[7] + game.handsWon[8], 0);
    EXPECT_EQ(game.checked[1], 1);
    EXPECT_EQ(std::memcmp(game.hand[1], oldCards, 5), 0);
    EXPECT_EQ(game.deckPos, 10);
    EXPECT_EQ(game.opener, 1);
}
