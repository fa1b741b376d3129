// The ranking: insertion order and ties, the rebuild with its write-back of the seats' money.
#include <gtest/gtest.h>

#include <cstring>

#include "career/ranking.h"
#include "game/record.h"

namespace {

// Tests the ranking table in the global game record, where money rises with the row number. Each
// test resets that shared record, sets money for seats or characters, then calls rebuildRanking or
// insertRanking. The outcome is read by row or looked up from character to row, and the order
// check lets equal sums stand side by side.
void expectAscending() {
    for (int r = 0; r + 1 < RankingRows; ++r) EXPECT_LE(game.ranking.money[r], game.ranking.money[r + 1]) << r;
}

int rowOf(int character) {
    // Starts at row 1 because after a rebuild the placeholder in row 0 also carries character 0,
    // the player's number.
    for (int r = 1; r < RankingRows; ++r)
        if (game.ranking.character[r] == character) return r;
    return -1;
}

}  // namespace

TEST(Ranking, RebuildListsEveryoneAscendingAboveThePlaceholder) {
    resetGameRecord();
    game.seatMoney[0] = 800;
    rebuildRanking();
    expectAscending();
    EXPECT_STREQ(game.ranking.name[0], "---------");
    EXPECT_EQ(game.ranking.money[0], -1);
    EXPECT_EQ(game.ranking.handsWon[0], 0);
    EXPECT_EQ(game.ranking.character[0], 0);
    // Start money: JOSEF 900 is poorer than JOHNNY 1200; KATE is first.
    EXPECT_EQ(game.ranking.character[13], 12);
    EXPECT_STREQ(game.ranking.name[13], "KATE");
    EXPECT_EQ(game.ranking.money[13], 58800);
    EXPECT_LT(rowOf(2), rowOf(1));
    // An unlisted character gives -1, so this also fails when somebody is missing.
    for (int c = 0; c < CharacterCount; ++c) EXPECT_GT(rowOf(c), 0) << c;
}

TEST(Ranking, EqualMoneyPutsTheLowerCharacterInTheBetterPlace) {
    resetGameRecord();
    game.seatMoney[0] = 1200;          // the player ties with JOHNNY
    game.characterMoney[5] = 2800;     // TINA ties with MARK (3)
    game.characterMoney[9] = 2800;     // and SUE too
    game.handsWon[9] = 17;
    rebuildRanking();
    expectAscending();
    // The player, 0, sits one row above JOHNNY, 1; at 2800 the order downwards is 3, 5, 9.
    EXPECT_EQ(rowOf(0), rowOf(1) + 1);
    EXPECT_EQ(rowOf(3), rowOf(5) + 1);
    EXPECT_EQ(rowOf(5), rowOf(9) + 1);
    EXPECT_EQ(game.ranking.handsWon[rowOf(9)], 17);
}

TEST(Ranking, InsertClimbsPastStrictlyPoorerRowsOnly) {
    resetGameRecord();
    for (int r = 0; r < RankingRows; ++r) {
        copyText(game.ranking.name[r], NameLen, "X");
        game.ranking.money[r] = 100 * r;
        game.ranking.character[r] = 1;
    }
    // Rows 1 to 4 with 100 to 400 each slide down one, and 500 lands in row 4 under its equal in
    // row 5.
    insertRanking("NEW", 500, 3, 7);
    // Row 0 (money 0) was overwritten; the candidate stops below the row that also holds 500.
    EXPECT_EQ(game.ranking.money[0], 100);
    EXPECT_EQ(game.ranking.money[3], 400);
    EXPECT_STREQ(game.ranking.name[4], "NEW");
    EXPECT_EQ(game.ranking.money[4], 500);
    EXPECT_EQ(game.ranking.handsWon[4], 3);
    EXPECT_EQ(game.ranking.character[4], 7);
    EXPECT_STREQ(game.ranking.name[5], "X");
    EXPECT_EQ(game.ranking.money[5], 500);
    expectAscending();
}

TEST(Ranking, InsertCopiesAtMostTwentyCharacters) {
    resetGameRecord();
    rebuildRanking();  // the start name has 26 characters
    int r = rowOf(0);
    ASSERT_GT(r, 0);
    EXPECT_EQ(std::strlen(game.ranking.name[r]), 20u);
    EXPECT_EQ(std::strncmp(game.ranking.name[r], "NONAME..............", 20), 0);
}

TEST(Ranking, RebuildWritesTheSeatsBackOnlyWhenSeated) {
    resetGameRecord();
    game.currentBar = 2;  // TINA (5) and PETE (6)
    game.seatMoney[0] = 4444;
    game.seatMoney[1] = 111;
    game.seatMoney[2] = 222;

    // Unseated, only the player's 4444 is taken over; 5 and 6 keep their start money whatever
    // seats 1 and 2 hold.
    game.seated = 0;
    rebuildRanking();
    EXPECT_EQ(game.characterMoney[0], 4444);
    EXPECT_EQ(game.characterMoney[5], 8000);
    EXPECT_EQ(game.characterMoney[6], 12000);

    // Seated at bar 2, seat 1 is written to character 5 and seat 2 to 6, which makes them the two
    // poorest.
    game.seated = 1;
    rebuildRanking();
    EXPECT_EQ(game.characterMoney[5], 111);
    EXPECT_EQ(game.characterMoney[6], 222);
    EXPECT_EQ(game.ranking.character[1], 5);
    EXPECT_EQ(game.ranking.character[2], 6);
    expectAscending();
}
