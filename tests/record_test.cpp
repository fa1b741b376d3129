// The game record's start values and its shared operations on seats and bets.
#include <gtest/gtest.h>

#include <cstring>

#include "game/record.h"

// Pins down the values a reset game record starts with and the small helpers that work on it. The
// tests that use the record reset it first, because it is one global shared by the whole program.
// The seat order and text helpers are checked on their results alone.
TEST(Record, StartValuesSeatJohnnyAndJosefInTheBlueRiverBar) {
    resetGameRecord();
    EXPECT_EQ(game.currentBar, 0);
    EXPECT_EQ(game.barOpponents[0][0], 1);
    EXPECT_EQ(game.barOpponents[0][1], 2);
    EXPECT_STREQ(characterName[1], "JOHNNY");
    EXPECT_STREQ(characterName[2], "JOSEF");
    EXPECT_EQ(BarTable[0].ante, 10);
    EXPECT_EQ(BarTable[0].betLimit, 200);
    EXPECT_EQ(BarTable[0].stakeUnit, 5);
    EXPECT_EQ(game.characterMoney[0], 800);
    EXPECT_EQ(game.capital[0], 800);
    EXPECT_EQ(game.actionDelay, 500);
    EXPECT_STREQ(characterName[0], "NONAME....................");
    EXPECT_EQ(std::strlen(characterName[0]), 26u);
}

TEST(Record, NextSeatWrapsAfterTwo) {
    EXPECT_EQ(nextSeat(0), 1);
    EXPECT_EQ(nextSeat(1), 2);
    EXPECT_EQ(nextSeat(2), 0);
}

TEST(Record, CollectBetsChargesOnlySeatsInPlayAndKeepsTheLevel) {
    resetGameRecord();
    game.seatMoney[0] = 100;
    game.seatMoney[1] = 100;
    game.seatMoney[2] = 5;
    game.inPlay[0] = 1;
    game.inPlay[1] = 0;
    game.inPlay[2] = 1;
    game.currentBet = 20;
    game.pot = 30;
    // Two seats in play pay 20 each, so the pot goes from 30 to 70.
    collectBets();
    EXPECT_EQ(game.pot, 70);
    EXPECT_EQ(game.seatMoney[0], 80);
    EXPECT_EQ(game.seatMoney[1], 100);
    EXPECT_EQ(game.seatMoney[2], -15);  // money is not checked when it is paid
    EXPECT_EQ(game.currentBet, 20);
    EXPECT_EQ(countInPlay(), 2);
}

TEST(Record, TextHelpersNeverOverrunTheirField) {
    char small[8];
    // The size counts the closing zero: 8 bytes hold 7 characters, so after "ICH " only three
    // digits of 12345 fit.
    copyText(small, sizeof small, "ICH BIETE ");
    EXPECT_STREQ(small, "ICH BIE");
    copyText(small, sizeof small, "ICH ");
    appendNumber(small, sizeof small, 12345);
    EXPECT_STREQ(small, "ICH 123");
}
