// The dice duel: the answers to the call, the stakes, the throws, the choices and the winner.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "career/duel.h"
#include "game/record.h"
#include "game_fixture.h"
#include "media/pages.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/platform.h"
#include "platform/services/random_feed.h"

using namespace gamefix;

namespace {

// Index of the opponent in characterMoney. The draw that chooses who answers counts from zero, so
// answeredBy feeds one less.
constexpr int Tina = 5;
using Dice = std::array<int, 3>;

// The call answered by TINA.
std::vector<int> answeredBy(int character) { return {drawValueFor(40, 70), drawValueFor(character - 1, 12)}; }

// A die face is drawn from 6 counting from zero, so face v is fed as v - 1.
void addThrow(std::vector<int>& r, const Dice& dice) {
    for (int v : dice) r.push_back(drawValueFor(v - 1, 6));
}

// One round: three throws for each side, the player's first, then the opponent's.
void addRound(std::vector<int>& r, const std::array<Dice, 3>& mine, const std::array<Dice, 3>& theirs) {
    // The sides alternate throw by throw. Adding all of one side's throws first would hand the
    // dice to the wrong side. A round takes 3 * 2 * 3 = 18 draws.
    for (int k = 0; k < 3; ++k) {
        addThrow(r, mine[k]);
        addThrow(r, theirs[k]);
    }
}

const std::array<Dice, 3> AllOnes = {Dice{1, 1, 1}, Dice{1, 1, 1}, Dice{1, 1, 1}};

// The click spots of the three dice.
void clickDie(int b) {
    // Each spot lies inside the area of its die, whose edges are tested in APickCountsOnlyOnADie.
    const int spot[3][2] = {{180, 110}, {230, 120}, {280, 130}};
    click(spot[b][0], spot[b][1]);
}
void goOn() { click(160, 60); }

// Rounds where every die shows 1: the player picks die 0 each time, both rows read 111.
void addTiedRounds(std::vector<int>& r, int rounds) {
    // Draws are only collected in r, but the clicks are queued at once. A caller must therefore
    // queue earlier clicks first, such as the one that dismisses the answer, and feed r before
    // playing. Each round uses three picks and one click to go on.
    for (int i = 0; i < rounds; ++i) {
        addRound(r, AllOnes, AllOnes);
        for (int k = 0; k < 3; ++k) clickDie(0);
        goOn();
    }
}

int typedX(const char* text, int x1, int x2) {
    // Each character is 6 pixels wide. "BEIDE VERLIEREN !!" has 18, so between 10 and 310 there
    // are 300 - 108 = 192 pixels to spare, and the text starts at 10 + 96 = 106. Text that is too
    // wide starts at x1.
    const int room = (x2 - x1 - 6 * static_cast<int>(std::strlen(text))) / 2;
    return x1 + (room > 0 ? room : 0);
}
// Where typeText puts a centred text.
int centredX(const char* text) {
    // For the same 18 characters this gives (320 - 108) / 2 + 8 = 114.
    const int x = (320 - 6 * static_cast<int>(std::strlen(text))) / 2;
    return (x > 0 ? x : 0) + 8;
}

// A dice sheet without the picture file: every pixel set, and no two faces alike.
void patternDiceSheet() {
    // The values run from 1 to 251 and are never 0, so copied dice can be told from a black
    // background. The face to the right starts with another value: pixel (2, 85) is 96 and (26,
    // 85) is 120.
    for (int i = 0; i < PageSize; ++i) Pages[2][i] = static_cast<uint8_t>((i % 320 + 7 * (i / 320)) % 251 + 1);
}

bool sameRect(int pageA, int ax, int ay, int pageB, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y)
        if (std::memcmp(pageData(pageA) + (ay + y) * 320 + ax, pageData(pageB) + (by + y) * 320 + bx, w) != 0)
            return false;
    return true;
}

class Duel : public ::testing::Test {
protected:
    void SetUp() override { startTable(0); }
    RunResult play() { return run([] { diceDuel(); }); }
};

TEST_F(Duel, TheCallIsAnsweredOnlyPastBothChecksAndOnlyForTwoHundred) {
    struct Case {
        std::vector<int> r;
        int32_t tina, player;
        const char* text;
    };
    const char* none = "KEINE REAKTION !!!";
    const char* broke = "MIT PLEITEGEIERN SPIELT NIEMAND !!!";
    const char* yes = "JAA DOCH ! KLAR DOCH ! ICH KOMME !!!";
    // The rows sit on the edges of the checks in the order they apply. A first draw of 39 gets no
    // reaction, and 40 goes on to pick a character. That character needs 300, and only then is the
    // player's own 200 looked at, which is why 299 against 199 says no reaction and not broke.
    const Case cases[] = {
        {{drawValueFor(39, 70)}, 8000, 800, none},
        {{drawValueFor(0, 70)}, 8000, 199, none},                   // broke, but nobody answered anyway
        {{drawValueFor(40, 70), drawValueFor(Tina - 1, 12)}, 299, 199, none},
        {{drawValueFor(40, 70), drawValueFor(Tina - 1, 12)}, 300, 199, broke},
        {{drawValueFor(69, 70), drawValueFor(Tina - 1, 12)}, 300, 200, yes},
    };
    for (const Case& c : cases) {
        startTable(0);
        game.characterMoney[Tina] = c.tina;
        game.seatMoney[0] = c.player;
        feed(c.r);
        EXPECT_EQ(play(), Starved) << c.text;  // the answer waits for a click
        expectDrawsUsedUp();
        EXPECT_TRUE(textShownAt(0, c.text, centredX(c.text), 190, 255)) << c.text;
        // The pointers are compared, which works because the table holds this very variable. An
        // accepted call leads into a duel, so the check for a quiet ending below does not apply to
        // it.
        if (c.text == yes) continue;

        startTable(0);
        game.characterMoney[Tina] = c.tina;
        game.seatMoney[0] = c.player;
        feed(c.r);
        goOn();
        EXPECT_EQ(play(), RanThrough);
        expectDrawsUsedUp();
        EXPECT_EQ(game.seatMoney[0], c.player);
        EXPECT_EQ(game.characterMoney[Tina], c.tina);
        EXPECT_EQ(countColour(0, 0, 0, 0, 320, 200), PageSize);  // wiped to black
    }
}

TEST_F(Duel, EqualRowsLoseThePotForBoth) {
    std::vector<int> r = answeredBy(Tina);
    addRound(r, AllOnes, AllOnes);
    feed(r);
    goOn();
    for (int k = 0; k < 3; ++k) clickDie(0);  // and the round's last click left out
    EXPECT_EQ(play(), Starved);
    expectDrawsUsedUp();
    EXPECT_STREQ(TextBuffer, "BEIDE VERLIEREN !!");
    EXPECT_TRUE(textShownAt(0, TextBuffer, typedX(TextBuffer, 10, 310), 86, 255));
    // While the duel runs the player's money is read from characterMoney[0]. Once it has run
    // through, the total is checked in seatMoney[0].
    EXPECT_EQ(game.characterMoney[0], 790);
    EXPECT_EQ(game.characterMoney[Tina], 7990);

    startTable(0);
    r = answeredBy(Tina);
    goOn();
    addTiedRounds(r, 5);
    feed(r);
    EXPECT_EQ(play(), RanThrough);
    expectDrawsUsedUp();
    EXPECT_EQ(scriptPending(), 0);
    // Five tied rounds cost each side 10 + 18 + 26 + 34 + 42 = 130.
    EXPECT_EQ(game.seatMoney[0], 800 - 130);
    EXPECT_EQ(game.characterMoney[Tina], 8000 - 130);
}

TEST_F(Duel, StakesRiseFromTenToFortyTwoOverFiveRounds) {
    const int stakes[5] = {10, 18, 26, 34, 42};
    int paid = 0;
    for (int round = 0; round < 5; ++round) {
        paid += stakes[round];
        // Every pass starts afresh and replays the earlier rounds as ties, so paid is the sum of
        // the stakes so far. In the third round that is 10 + 18 + 26 = 54, leaving the player 746.
        startTable(0);
        std::vector<int> r = answeredBy(Tina);
        goOn();
        addTiedRounds(r, round);
        addThrow(r, Dice{1, 1, 1});  // the next round's first throw, then the wait for a pick
        feed(r);
        EXPECT_EQ(play(), Starved);
        expectDrawsUsedUp();
        EXPECT_EQ(game.characterMoney[0], 800 - paid);
        EXPECT_EQ(game.characterMoney[Tina], 8000 - paid);
        // The pot holds only this round's two stakes, so the money of a tied round is not carried
        // over.
        EXPECT_EQ(game.pot, 2 * stakes[round]);
        char line[TextLen];
        copyText(line, TextLen, "");
        appendNumber(line, TextLen, stakes[round]);
        appendText(line, TextLen, " EINSATZ");
        EXPECT_TRUE(textShownAt(1, line, 260, 40, 32)) << line;
        copyText(line, TextLen, "");
        // The rounds shown include the current one: 5 in the first and 1 in the last.
        appendNumber(line, TextLen, 5 - round);
        appendText(line, TextLen, " RUNDEN !");
        EXPECT_TRUE(textShownAt(1, line, 260, 30, 36)) << line;
    }
    EXPECT_EQ(paid, 130);
}

TEST_F(Duel, TheLowerNumberWinsAndTheFirstThrowIsTheUnits) {
    // Throws in order give the player 2, 1, 1 and the opponent 1, 1, 2 (or the other way round):
    // read from the units up, that is 112 against 211.
    const std::array<Dice, 3> twoOneOne = {Dice{2, 5, 6}, Dice{1, 5, 6}, Dice{1, 6, 6}};
    const std::array<Dice, 3> oneOneTwo = {Dice{1, 5, 6}, Dice{1, 6, 6}, Dice{2, 5, 6}};
    struct Case {
        bool playerLow;
        int32_t player, tina;
        const char* text;
    };
    // The low player has 800 - 10 + 20 = 810 after the first round and loses 120 in the four ties
    // that follow, leaving 690. The loser of that round ends at 790 - 120 = 670. The opponent's
    // sums work the same way from 8000.
    const Case cases[] = {{true, 690, 7870, "DER GEWINNER IST ... ANNA"},
                          {false, 670, 7890, "DER GEWINNER IST ... TINA"}};
    for (const Case& c : cases) {
        for (bool whole : {false, true}) {
            startTable(0);
            patternDiceSheet();
            std::vector<int> r = answeredBy(Tina);
            goOn();
            addRound(r, c.playerLow ? twoOneOne : oneOneTwo, c.playerLow ? oneOneTwo : twoOneOne);
            // Die 0 is the lowest of every throw in both tables, so the player's clicks and the
            // opponent's own choice both pick it.
            for (int k = 0; k < 3; ++k) clickDie(0);
            if (whole) {
                goOn();
                addTiedRounds(r, 4);
            }
            feed(r);
            EXPECT_EQ(play(), whole ? RanThrough : Starved);
            expectDrawsUsedUp();
            if (whole) {
                EXPECT_EQ(game.seatMoney[0], c.player);
                EXPECT_EQ(game.characterMoney[Tina], c.tina);
                // The faces and the winner's line belong to the moment right after the first
                // round, so a full duel checks only the money.
                continue;
            }
            EXPECT_STREQ(TextBuffer, c.text);
            EXPECT_TRUE(textShownAt(0, c.text, typedX(c.text, 10, 310), 86, 255));
            // The small faces: the player's hundreds, tens, units from the left at y 169, the
            // opponent's at y 52; on page 1 and on the screen.
            const int mine[3] = {c.playerLow ? 1 : 2, 1, c.playerLow ? 2 : 1};
            const int theirs[3] = {c.playerLow ? 2 : 1, 1, c.playerLow ? 1 : 2};
            const int myX[3] = {69, 124, 180};
            const int theirX[3] = {65, 120, 176};
            for (int k = 0; k < 3; ++k) {
                for (int page : {1, 0}) {
                    // The small faces lie 24 pixels apart on page 2, starting at x 2 for a 1 and x
                    // 26 for a 2.
                    EXPECT_TRUE(sameRect(page, myX[k], 169, 2, 24 * mine[k] - 22, 85, 23, 24)) << k;
                    EXPECT_TRUE(sameRect(page, theirX[k], 52, 2, 24 * theirs[k] - 22, 85, 23, 24)) << k;
                }
            }
        }
    }
}

TEST(DuelDice, TheOpponentKeepsTheLowestDieAndMarksIt) {
    struct Case {
        Dice dice;
        int pick;
    };
    // Among equal lowest dice the first one is taken: 3, 1, 1 gives die 1 and 1, 1, 1 gives die 0.
    const Case cases[] = {{{3, 1, 1}, 1}, {{1, 1, 1}, 0}, {{2, 3, 1}, 2}, {{6, 5, 5}, 1}, {{4, 4, 6}, 0}};
    const int marker[3][2] = {{172, 110}, {230, 120}, {280, 140}};
    for (const Case& c : cases) {
        startTable(0);
        std::memset(Pages[2], 0, PageSize);
        // Only the marker's 13 by 24 source area holds 99, so counting that colour finds the
        // marker on the screen. Counting the whole screen as well shows that it was drawn just
        // once.
        for (int y = 110; y < 134; ++y) std::memset(Pages[2] + y * 320 + 1, 99, 13);
        for (int b = 0; b < 3; ++b) diceValue[b] = static_cast<uint8_t>(c.dice[b]);
        const uint32_t before = headlessClock();
        EXPECT_EQ(opponentPickDie(), c.pick);
        EXPECT_EQ(countColour(0, 99, marker[c.pick][0], marker[c.pick][1], 13, 24), 13 * 24);
        EXPECT_EQ(countColour(0, 99, 0, 0, 320, 200), 13 * 24);
        EXPECT_EQ(headlessClock() - before, 500u);
    }
}

TEST(DuelDice, ARollTumblesThroughEightFramesAndShowsTheThrownFaces) {
    startTable(0);
    patternDiceSheet();
    std::memset(Pages[1], 0, PageSize);
    // Die 0 already shows a 3, die 1 is the one thrown, and 0 means not thrown yet.
    diceValue[0] = 3;
    diceValue[1] = 0;
    diceValue[2] = 0;
    const uint32_t before = headlessClock();
    rollDie(1, 5);
    EXPECT_EQ(headlessClock() - before, 8u * 30u);
    EXPECT_EQ(diceValue[1], 5);
    EXPECT_EQ(diceValue[2], 0);
    // The large faces lie 44 pixels apart on the sheet, so face 3 starts at 2 * 44 = 88 and face 5
    // at 4 * 44 = 176.
    EXPECT_TRUE(sameRect(0, 170, 100, 2, 88, 0, 42, 38));
    EXPECT_TRUE(sameRect(0, 220, 110, 2, 176, 0, 42, 38));
    // Die 2 is not thrown yet, and no tumbling frame is left.
    EXPECT_EQ(countColour(0, 0, 0, 0, 320, 200), PageSize - 2 * 42 * 38);
}

TEST(DuelDice, APickCountsOnlyOnADie) {
    struct Case {
        std::vector<std::pair<int, int>> clicks;
        int die;
    };
    // In each row only the last click hits, and the ones before it miss by a pixel or so. Die 0,
    // for example, takes x 168 to 210, while 167 and 211 do nothing.
    const Case cases[] = {
        {{{167, 110}, {211, 110}, {168, 99}}, 0},
        {{{190, 98}, {210, 133}}, 0},
        {{{219, 120}, {220, 144}, {220, 108}}, 1},
        {{{256, 143}}, 1},
        {{{261, 130}, {299, 130}, {262, 120}}, 2},
        {{{298, 151}}, 2},
    };
    for (const Case& c : cases) {
        startTable(0);
        for (auto& xy : c.clicks) click(xy.first, xy.second);
        int picked = -1;
        EXPECT_EQ(run([&] { picked = pickDie(); }), RanThrough);
        EXPECT_EQ(picked, c.die);
        // An empty queue proves that the last click made the pick. Had an earlier one counted, the
        // rest would still be waiting.
        EXPECT_EQ(scriptPending(), 0);
    }
}

}  // namespace
