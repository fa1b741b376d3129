// Career files at the edges: stand-in characters keep their winnings, money near the limits of its field saturates.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "career/careerfile.h"
#include "career/duel.h"
#include "career/ranking.h"
#include "game/frame.h"
#include "game/hand.h"
#include "game/record.h"
#include "game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "tests/scratch_folder.h"

using namespace gamefix;

namespace {

class CareerMoney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.enter("poker-money"));
        startTable(0);
    }
    void TearDown() override { ASSERT_TRUE(scratch.leave()); }

    // Writes the career as it stands into a file, puts the record back to the program start and
    // loads the file, then seats its bar: the game as the player meets that file.
    void throughFile(const char* name) {
        saveCareer(name);
        startTable(0);
        loadCareer(name);
        seatTable();
    }
    ScratchFolder scratch;
};

int32_t moneyInFile(const std::vector<uint8_t>& file, int character) {
    const int at = 409 + 4 * character;
    return static_cast<int32_t>(static_cast<uint32_t>(file[at]) | (static_cast<uint32_t>(file[at + 1]) << 8) |
                                (static_cast<uint32_t>(file[at + 2]) << 16) |
                                (static_cast<uint32_t>(file[at + 3]) << 24));
}

}  // namespace

TEST(Money, SumsSaturateAtTheLimitsOfTheField) {
    struct Case { int32_t money, amount, sum; };
    const Case cases[] = {
        {800, 1000, 1800},
        {INT32_MAX - 5, 5, INT32_MAX},
        {INT32_MAX - 5, 6, INT32_MAX},
        {INT32_MAX, INT32_MAX, INT32_MAX},
        {INT32_MIN + 10, -10, INT32_MIN},
        {INT32_MIN + 10, -11, INT32_MIN},
        {INT32_MIN, INT32_MIN, INT32_MIN},
        {INT32_MAX, INT32_MIN, -1},
        {-50, 20, -30},
    };
    for (const Case& c : cases) EXPECT_EQ(addMoney(c.money, c.amount), c.sum) << c.money << " + " << c.amount;
}

TEST_F(CareerMoney, StandInsForMissingCharactersKeepTheirWinningsThroughRankingAndSave) {
    // A pair entry of 0 seats the bar's own character there; its money goes back to that character.
    struct Case { int bar, first, second, seat1, seat2; };
    const Case cases[] = {{0, 0, 0, 1, 2}, {3, 0, 9, 7, 9}, {5, 4, 0, 4, 12}};
    for (const Case& c : cases) {
        game.currentBar = static_cast<uint8_t>(c.bar);
        game.barOpponents[c.bar][0] = static_cast<uint8_t>(c.first);
        game.barOpponents[c.bar][1] = static_cast<uint8_t>(c.second);
        game.seatMoney[0] = 2500;
        throughFile("ZERO.PGA");
        ASSERT_EQ(game.seatCharacter[1], c.seat1) << c.bar;
        ASSERT_EQ(game.seatCharacter[2], c.seat2) << c.bar;
        const int32_t before1 = game.characterMoney[c.seat1];
        const int32_t before2 = game.characterMoney[c.seat2];
        game.seatMoney[1] = addMoney(game.seatMoney[1], 500);  // won at the table
        game.seatMoney[2] = addMoney(game.seatMoney[2], -70);  // lost at the table

        rebuildRanking();
        EXPECT_EQ(game.characterMoney[c.seat1], before1 + 500) << c.bar;
        EXPECT_EQ(game.characterMoney[c.seat2], before2 - 70) << c.bar;
        EXPECT_EQ(game.characterMoney[0], 2500) << c.bar;

        // The save carries the winnings; after loading it the table seats them again.
        saveCareer("AFTER.PGA");
        const std::vector<uint8_t> file = readFile("AFTER.PGA");
        ASSERT_EQ(file.size(), static_cast<size_t>(CareerFileSize));
        EXPECT_EQ(moneyInFile(file, c.seat1), before1 + 500) << c.bar;
        EXPECT_EQ(moneyInFile(file, c.seat2), before2 - 70) << c.bar;
        EXPECT_EQ(moneyInFile(file, 0), 2500) << c.bar;
        startTable(0);
        loadCareer("AFTER.PGA");
        seatTable();
        EXPECT_EQ(game.seatMoney[1], before1 + 500) << c.bar;
        EXPECT_EQ(game.seatMoney[2], before2 - 70) << c.bar;
        startTable(0);
    }
}

TEST_F(CareerMoney, APotWonNearTheLargestSumStopsThere) {
    game.characterMoney[2] = INT32_MAX - 3;  // JOSEF, seat 2 of the first bar
    throughFile("RICH.PGA");
    ASSERT_EQ(game.seatMoney[2], INT32_MAX - 3);
    // The player passes as the opener; both straights see it through, the higher one wins.
    std::vector<int> r;
    appendDeck(r, {44, 45, 2, 15, 28, 4, 9, 14, 19, 20, 25, 31, 32, 37, 42});
    r.insert(r.end(), 12, 0);
    feed(r);
    click(200, 100);  // pass
    click(160, 60);   // the showdown
    ASSERT_EQ(run([] { playHand(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    expectDrawsUsedUp();
    EXPECT_EQ(game.handsWon[2], 1);
    EXPECT_EQ(game.seatMoney[2], INT32_MAX);
    EXPECT_EQ(game.pot, 0);
}

TEST_F(CareerMoney, ADuelWonNearTheLargestSumStopsThere) {
    constexpr int Tina = 5;
    game.seatMoney[0] = INT32_MAX - 5;
    game.characterMoney[Tina] = INT32_MAX - 1;
    throughFile("RICH.PGA");
    ASSERT_EQ(game.seatMoney[0], INT32_MAX - 5);
    // TINA answers; in each of the five rounds the player throws only ones, she only twos.
    std::vector<int> r = {drawValueFor(40, 70), drawValueFor(Tina - 1, 12)};
    click(160, 60);
    for (int round = 0; round < 5; ++round) {
        for (int k = 0; k < 3; ++k) {
            for (int b = 0; b < 3; ++b) r.push_back(drawValueFor(0, 6));
            for (int b = 0; b < 3; ++b) r.push_back(drawValueFor(1, 6));
            click(180, 110);  // die 0
        }
        click(160, 60);
    }
    feed(r);
    ASSERT_EQ(run([] { diceDuel(); }), RanThrough);
    EXPECT_EQ(scriptPending(), 0);
    expectDrawsUsedUp();
    EXPECT_EQ(game.seatMoney[0], INT32_MAX);
    EXPECT_EQ(game.characterMoney[Tina], INT32_MAX - 1 - 130);
}

TEST_F(CareerMoney, ABailOutNearTheLargestCapitalStopsThere) {
    game.seatMoney[0] = 5;
    game.capital[0] = INT32_MAX - 10;
    throughFile("RICH.PGA");
    ASSERT_EQ(game.capital[0], INT32_MAX - 10);
    game.bailouts = 1;
    click(160, 100);  // the second bail-out's one picture
    int step = -1;
    ASSERT_EQ(run([&] { step = bailOut(); }), RanThrough);
    EXPECT_EQ(step, StepSeatTable);
    EXPECT_EQ(game.seatMoney[0], 1005);
    EXPECT_EQ(game.capital[0], INT32_MAX);
}

TEST_F(CareerMoney, ACareerWithNoWayToPlayIsTreatedAsBrokeAndNoOtherIs) {
    // The opponents of the first five bars, each below his bar's ante; the last bar's pair as given.
    struct Case {
        const char* what;
        int32_t player, johnny, kate;
        int hidden;
        bool stuck;
    };
    const Case cases[] = {
        {"11 and nobody at the first bar can pay", 11, 9, 240, 0, true},
        {"24 and nobody at the first bar can pay", 24, 9, 240, 0, true},
        {"JOHNNY can pay the first bar's ante", 20, 10, 240, 0, false},
        {"25 pays the second bar, whose pair can pay", 25, 9, 240, 0, false},
        {"150: no character offers the card-draw game", 150, 9, 1999, 0, true},
        {"160 with KATE rich enough to offer the card-draw game", 160, 9, 2000, 0, false},
        {"199 with KATE: the card-draw game, but no duel", 199, 9, 2000, 0, false},
        {"hidden mode and its gift are on", 20, 9, 240, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startTable(0);
        // Bars 1..4 hold characters 3..10: each below the ante of the bar where he sits, and
        // bar 1's pair able to pay 25 only in the case that asks for it.
        const int32_t poor[13] = {0, c.johnny, 5, 20, 20, 40, 40, 90, 90, 150, 150, 240, c.kate};
        for (int ch = 1; ch < CharacterCount; ++ch) game.characterMoney[ch] = poor[ch];
        if (c.player == 25) game.characterMoney[3] = 25;
        game.seatMoney[0] = c.player;
        throughFile("STUCK.PGA");
        ASSERT_EQ(game.seatMoney[0], c.player);
        game.hiddenMode = static_cast<uint8_t>(c.hidden);
        EXPECT_EQ(careerStuck(), c.stuck);
        int step = -1;
        const RunResult how = run([&] { step = lobbyPass(); });
        if (c.stuck) {
            EXPECT_EQ(how, RanThrough);
            EXPECT_EQ(step, StepBailOut);
        } else {
            EXPECT_EQ(how, Starved);  // the lobby waits for the player as always
        }
    }
}

TEST_F(CareerMoney, AStuckCareerGetsTheBailOutAndPlaysOnWithItsMoney) {
    for (int ch = 1; ch < CharacterCount; ++ch) game.characterMoney[ch] = 5;
    game.characterMoney[12] = 5000;  // KATE, at the dearest bar, whose ante the player cannot pay
    game.seatMoney[0] = 20;
    throughFile("STUCK.PGA");
    game.lobbyPassCount = 0;
    // The lobby pass sends the player to the bail-out; its first story is six clicks long.
    int step = -1;
    ASSERT_EQ(run([&] { step = lobbyPass(); }), RanThrough);
    ASSERT_EQ(step, StepBailOut);
    for (int i = 0; i < 6; ++i) click(160, 100);
    ASSERT_EQ(run([&] { step = bailOut(); }), RanThrough);
    EXPECT_EQ(step, StepSeatTable);
    EXPECT_EQ(game.seatMoney[0], 1020);
    EXPECT_EQ(game.bailouts, 1);
    // With the gift the dearest bar is in reach again, where KATE can pay the ante.
    seatTable();
    EXPECT_FALSE(careerStuck());
    EXPECT_EQ(run([&] { step = lobbyPass(); }), Starved);  // the lobby waits for the player
}
