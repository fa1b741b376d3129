// The lobby and the career's outer loop: its events, its click table, bar changes, bail-outs and endings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "career/ranking.h"
#include "game/frame.h"
#include "game/hand.h"
#include "game/table.h"
#include "game/record.h"
#include "game_fixture.h"
#include "tests/scratch_folder.h"
#include "media/cardstore.h"
#include "media/ems.h"
#include "platform/services/console.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"

using namespace gamefix;

namespace {

// The Ellie spot of the lobby: her screen closes again after one click.
void clickEllieAndClose() {
    // The two clicks are taken in the order queued. A lobby pass stays in its click loop until
    // something ends it, so tests that want a plain StepLobbyPass queue this pair last.
    click(20, 120);
    click(160, 100);
}

// Each test starts at the first bar, number 0; tests that need another bar call startTable again
// themselves.
class Lobby : public ::testing::Test {
protected:
    void SetUp() override { startTable(0); }

    // Runs one lobbyPass and returns its step, or -1 if the pass did not come back. The empty
    // script is checked too, so a click the lobby never took fails the test. The checks are EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    int pass() {
        int step = -1;
        EXPECT_EQ(run([&] { step = lobbyPass(); }), RanThrough);
        EXPECT_EQ(scriptPending(), 0);
        return step;
    }
};

TEST_F(Lobby, TheLobbyShowsTheBarItsStakesAndTheThreeSeats) {
    // JOHNNY starts with 1200, so the 1150 looked for below can only come from the seat's money.
    game.seatMoney[1] = 1150;
    ASSERT_EQ(run([] { lobbyPass(); }), Starved);  // waiting in the click loop
    EXPECT_TRUE(textShownAt(0, "BLUE RIVER BAR", 110, 25, 255));
    EXPECT_TRUE(textShownAt(0, "10", 94, 4, 255));
    EXPECT_TRUE(textShownAt(0, "200", 202, 4, 255));
    EXPECT_TRUE(textShownAt(0, "5", 262 - 6, 4, 255));
    EXPECT_TRUE(textShownAt(0, "ANNA", 120, 166, 255));
    EXPECT_TRUE(textShownAt(0, "800", 180, 166, 255));
    EXPECT_TRUE(textShownAt(0, "JOHNNY", 8, 60, 255));
    EXPECT_TRUE(textShownAt(0, "1150", 8, 70, 255));
    EXPECT_TRUE(textShownAt(0, "JOSEF", 275, 60, 255));
    EXPECT_TRUE(textShownAt(0, "900", 275, 70, 255));
}

TEST_F(Lobby, ALobbyPassClearsTheHandFields) {
    // Each field gets a value a fresh hand would not have, so that a field the pass forgets to
    // clear shows up below.
    game.phase = 5;
    game.currentBet = 40;
    game.inPlay[1] = 1;
    game.faceUp[2] = 1;
    game.hand[1][3] = 7;
    game.seatAction[2] = ActRaises;
    clickEllieAndClose();
    EXPECT_EQ(pass(), StepLobbyPass);
    EXPECT_EQ(game.phase, 0);
    EXPECT_EQ(game.currentBet, 0);
    EXPECT_EQ(game.inPlay[1], 0);
    // Not everything goes to zero: seat 0 comes out face up, while seat 2, set to 1 above, is
    // turned back to 0.
    EXPECT_EQ(game.faceUp[0], 1);
    EXPECT_EQ(game.faceUp[2], 0);
    EXPECT_EQ(game.hand[1][3], EmptySlot);
    EXPECT_EQ(game.seatAction[2], ActNone);
}

TEST_F(Lobby, BrokeAtTenButNotAtEleven) {
    // No click is queued for this pass, so the check for being broke has to come before the wait
    // for a click. With 11 the pass reaches that wait and needs the pair of clicks.
    game.seatMoney[0] = 10;
    EXPECT_EQ(pass(), StepBailOut);
    game.seatMoney[0] = 11;
    clickEllieAndClose();
    EXPECT_EQ(pass(), StepLobbyPass);
}

TEST_F(Lobby, EveryEighthPassConsidersTheCardDrawGame) {
    struct Case {
        int countBefore, r, offered;
    };
    // A count of 7 makes this the eighth pass, which draws from 200: 101 brings the offer, 100
    // does not. With 6 before it no draw is made, and r of -1 means that none is fed.
    const Case cases[] = {{7, drawValueFor(101, 200), 1}, {7, drawValueFor(100, 200), 0}, {6, -1, 0}};
    for (const Case& c : cases) {
        startTable(0);
        game.lobbyPassCount = static_cast<int16_t>(c.countBefore);
        // An offer takes a second draw, for who makes it. It counts from zero, so 2 is MARK,
        // character 3.
        if (c.r >= 0) feed(c.offered ? std::vector<int>{c.r, drawValueFor(2, 12)} : std::vector<int>{c.r});
        if (c.offered) click(200, 120);  // MARK offers the game; declined
        if (!c.offered) clickEllieAndClose();
        EXPECT_EQ(pass(), c.offered ? StepSeatTable : StepLobbyPass);
        // The count goes from 7 back to 0 whether or not the game was offered; from 6 it goes to
        // 7.
        EXPECT_EQ(game.lobbyPassCount, c.countBefore == 7 ? 0 : c.countBefore + 1);
        if (c.r >= 0) expectDrawsUsedUp();
    }
}

TEST_F(Lobby, ClicksOutsideTheButtonRowAndBetweenButtonsAreIgnored) {
    // The first two points lie above and below the button row, the next four in the row but beside
    // its buttons, and the last two in the picture. Had one of them ended the pass, the clicks
    // behind it would still be pending and pass() would fail.
    const std::pair<int, int> ignored[] = {{60, 179}, {60, 195}, {10, 185}, {108, 185},
                                           {205, 185}, {300, 185}, {83, 0}, {160, 60}};
    for (auto& xy : ignored) click(xy.first, xy.second);
    clickEllieAndClose();
    EXPECT_EQ(pass(), StepLobbyPass);
    EXPECT_EQ(game.hiddenMode, 0);  // the secret pixel works in the fifth bar only
    EXPECT_EQ(game.currentBar, 0);
}

TEST_F(Lobby, TheSecretPixelOfTheFifthBarTogglesHiddenModeAndNothingElse) {
    // Bars count from 0, so this is the fifth.
    startTable(4);
    // The third argument is the mouse button; button 2 toggles the mode as the default one does.
    click(83, 0, 2);
    clickEllieAndClose();
    EXPECT_EQ(pass(), StepLobbyPass);
    EXPECT_EQ(game.hiddenMode, 1);
    click(83, 0);
    // The pixel next to it must do nothing: the click before brought the mode from 1 to 0, and a
    // second toggle here would leave it at 1.
    click(84, 0);
    clickEllieAndClose();
    EXPECT_EQ(pass(), StepLobbyPass);
    EXPECT_EQ(game.hiddenMode, 0);
}

TEST_F(Lobby, ChangingBarMovesByTheButtonAndWritesTheOpponentsMoneyBack) {
    struct Case {
        int bar, buttons, after;
    };
    // Button 1 goes one bar on and button 2 one back, round the six bars: 5 leads to 0, and 0 to
    // 5. Buttons 4 and 3 (both at once) stay at the bar, yet the step still asks for the table to
    // be seated.
    const Case cases[] = {{0, 1, 1}, {5, 1, 0}, {0, 2, 5}, {3, 2, 2}, {3, 4, 3}, {2, 3, 2}};
    for (const Case& c : cases) {
        startTable(c.bar);
        const int o1 = game.seatCharacter[1];
        game.seatMoney[1] -= 100;
        game.pot = 50;
        game.opener = 2;
        click(150, 185, c.buttons);
        EXPECT_EQ(pass(), StepSeatTable);
        EXPECT_EQ(game.currentBar, c.after) << "bar " << c.bar << " buttons " << c.buttons;
        // The money is already back under the character's number when the pass returns, before
        // seatTable reads it for the next seating.
        EXPECT_EQ(game.characterMoney[o1], StartCharacterMoney[o1] - 100);
        seatTable();
        EXPECT_EQ(game.pot, 0);
        EXPECT_EQ(game.opener, 0);
        // With the bar unchanged the same opponent sits down again, still 100 short.
        if (c.after == c.bar) {
            EXPECT_EQ(game.seatMoney[1], StartCharacterMoney[o1] - 100);
        }
    }
}

// The dice of a duel's round where every die shows 1 and the player keeps die 0 each time: both
// rows read 111, the pot is lost to both.
void addTiedDuelRound(std::vector<int>& r) {
    // The draws are only gathered in r, for the caller to feed in one go, while the clicks are
    // queued at once. A draw of 0 from 6 is a die showing 1.
    for (int i = 0; i < 18; ++i) r.push_back(drawValueFor(0, 6));
    for (int k = 0; k < 3; ++k) click(180, 110);
    click(160, 60);
}

// What the opponents won or lost at the table since the bar was seated is still theirs when the
// table is seated again after a side game or a bail-out; what the side game moved comes on top.
TEST_F(Lobby, TheOpponentsKeepTheirTableMoneyWhenTheTableIsSeatedAgain) {
    constexpr int Tina = 5, Pete = 6, Mark = 3;
    struct Case {
        const char* path;
        int32_t petePlays;  // what the side game moves for PETE
    };
    const Case cases[] = {
        {"card-draw offer declined", 0},
        {"card-draw game against PETE: he pays 20, wins the 40", 20},
        {"duel not answered", 0},
        {"duel with PETE: five tied rounds, 130 paid", -130},
        {"bail-out", 0},
    };
    for (const Case& c : cases) {
        startTable(2);  // TINA and PETE
        ASSERT_EQ(game.seatCharacter[1], Tina);
        ASSERT_EQ(game.seatCharacter[2], Pete);
        // One opponent is up and the other down by a different sum, so neither a return to the
        // starting money nor a mix-up of the seats could pass.
        game.seatMoney[1] = StartCharacterMoney[Tina] + 100;  // won 100 at the table
        game.seatMoney[2] = StartCharacterMoney[Pete] - 500;  // lost 500
        // Enough to stay clear of the bail-out, which a pass takes at 10 or less.
        game.seatMoney[0] = 200;
        std::vector<int> r;
        int step = -1;
        const std::string path = c.path;
        if (path.rfind("card-draw", 0) == 0) {
            game.lobbyPassCount = 7;
            // The draws are fed in the order the game asks for them: whether there is an offer,
            // who makes it, then the deck if the game is accepted.
            r = {drawValueFor(101, 200)};
            if (c.petePlays == 0) {
                r.push_back(drawValueFor(Mark - 1, 12));
                click(200, 120);  // declined
            } else {
                r.push_back(drawValueFor(Pete - 1, 12));
                appendDeck(r, {12, 14, 13, 15, 26, 24, 39, 37, 44, 45});
                click(200, 95);   // accepted: one round
                click(90, 98);    // a card for 20 each
                click(100, 50);
                click(220, 98);   // given up: PETE takes the 40
                click(160, 150);
            }
            feed(r);
            step = pass();
        } else if (path.rfind("duel", 0) == 0) {
            if (c.petePlays == 0) {
                // A draw of 0 from 70 leaves the duel unanswered; the 40 below gets an answer, and
                // a further draw then picks PETE.
                r = {drawValueFor(0, 70)};
                click(280, 120);
                click(160, 100);  // past the refusal
            } else {
                r = {drawValueFor(40, 70), drawValueFor(Pete - 1, 12)};
                click(280, 120);
                click(160, 100);  // past the answer
                for (int i = 0; i < 5; ++i) addTiedDuelRound(r);
            }
            feed(r);
            step = pass();
        } else {
            // bailOut is called directly here, so lobbyPass plays no part in this path.
            game.seatMoney[0] = 5;
            game.bailouts = 1;
            click(160, 100);
            ASSERT_EQ(run([&] { step = bailOut(); }), RanThrough);
        }
        EXPECT_EQ(step, StepSeatTable) << c.path;
        expectDrawsUsedUp();
        EXPECT_EQ(scriptPending(), 0) << c.path;
        // Money left in the pot must be gone after seating, and must not reach either opponent.
        game.pot = 70;
        seatTable();
        EXPECT_EQ(game.seatMoney[1], StartCharacterMoney[Tina] + 100) << c.path;
        // PETE ends 480 below his start after the card-draw game (-500 + 20) and 630 below after
        // the duel (-500 - 130).
        EXPECT_EQ(game.seatMoney[2], StartCharacterMoney[Pete] - 500 + c.petePlays) << c.path;
        EXPECT_EQ(game.pot, 0);
        // The ranking, built while seated, shows the same money.
        rebuildRanking();
        EXPECT_EQ(game.characterMoney[Pete], StartCharacterMoney[Pete] - 500 + c.petePlays) << c.path;
    }
}

// These tests look for career files or write them, so each runs in a scratch folder. If entering
// it fails, the ASSERT leaves SetUp and the test body is not run.
class CareerFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.enter("poker-lobby"));
        startTable(0);
    }
    void TearDown() override { ASSERT_TRUE(scratch.leave()); }
    ScratchFolder scratch;
};

TEST_F(CareerFolder, WithoutACareerFileTheRestartSeatsJohnnyAndJosefInTheFirstBar) {
    // Leftovers of an earlier career that the restart must put back to 0; capital[0] is the
    // exception, and becomes the player's money at the table.
    game.currentBar = 3;
    game.bailouts = 2;
    game.lobbyPassCount = 5;
    game.cheatBarred = 1;
    game.capital[0] = 1800;
    copyText(playerName, PlayerNameLen, "SOMEBODY");
    careerRestart();
    seatTable();
    EXPECT_EQ(game.currentBar, 0);
    EXPECT_EQ(game.bailouts, 0);
    EXPECT_EQ(game.lobbyPassCount, 0);
    EXPECT_EQ(game.cheatBarred, 0);
    EXPECT_EQ(game.seatMoney[0], 1800);
    EXPECT_STREQ(characterName[0], "ANNA");
    EXPECT_STREQ(game.seatName[0], "ANNA");
    EXPECT_STREQ(game.seatName[1], "JOHNNY");
    EXPECT_STREQ(game.seatName[2], "JOSEF");
    EXPECT_EQ(game.ante, 10);
    EXPECT_EQ(game.betLimit, 200);
    EXPECT_EQ(game.stakeUnit, 5);
    EXPECT_EQ(game.cardBack, 1);
    EXPECT_EQ(game.seatMoney[1], 1200);
}

TEST_F(CareerFolder, ALoadNotMadeKeepsTheOpponentsTableMoney) {
    game.seatMoney[1] = 1100;  // JOHNNY lost 100 at the table
    click(250, 185);   // the main menu
    click(40, 160);    // load
    click(200, 130);   // cancel: there is nothing to load
    int step = -1;
    ASSERT_EQ(run([&] { step = lobbyPass(); }), RanThrough);
    // The step asks for seating though nothing was loaded, so the 1100 has to survive a seatTable
    // that follows no load.
    EXPECT_EQ(step, StepSeatTable);
    EXPECT_EQ(scriptPending(), 0);
    seatTable();
    EXPECT_EQ(game.seatMoney[1], 1100);
}

TEST_F(CareerFolder, SavingUnderANewNameAndLoadingItBack) {
    // Character 5 does not sit in the first bar, so the money written back from the seats cannot
    // disturb this value.
    game.characterMoney[5] = 4321;
    click(250, 185);   // the main menu
    click(80, 160);    // save
    click(90, 130);    // a new name
    headlessQueueText("SAVE1");
    headlessQueueKey(13);
    int step = -1;
    ASSERT_EQ(run([&] { step = lobbyPass(); }), RanThrough);
    EXPECT_EQ(step, StepSeatTable);
    EXPECT_STREQ(TextBuffer, "SAVE1.PGA");
    EXPECT_EQ(scriptPending(), 0);
    FILE* f = std::fopen("SAVE1.PGA", "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 0, SEEK_END);
    // The exact length pins the layout of the saved career: a field added or resized shows up
    // here.
    EXPECT_EQ(std::ftell(f), 660);
    std::fclose(f);

    seatTable();
    // Spoiled after the save, so that 4321 can only come back from the file.
    game.characterMoney[5] = 1;
    click(250, 185);
    click(40, 160);   // load
    click(100, 35);   // the first name of the list
    click(30, 130);   // OK
    ASSERT_EQ(run([&] { step = lobbyPass(); }), RanThrough);
    EXPECT_EQ(step, StepSeatTable);
    EXPECT_EQ(game.characterMoney[5], 4321);
}

TEST_F(Lobby, RankingAndStatisticsComeBackToTheLobby) {
    // The two entries of the main menu, ranking and statistics. Unlike load and save, they leave
    // the table as it is and do not ask for a new seating.
    for (int x : {150, 210}) {
        startTable(0);
        click(250, 185);
        click(x, 160);
        click(160, 100);  // the screen closes with a click
        EXPECT_EQ(pass(), StepLobbyPass) << x;
    }
}

TEST_F(Lobby, SeatingGuardsAgainstCharactersAndPortraitsOutsideTheTables) {
    // A bar outside 0 to 5 falls back to 0, which is why the bad opponents go into row 0.
    // Characters 0 and 99 are both out of range, and seats 1 and 2 get characters 1 and 2 instead.
    game.currentBar = 9;
    game.barOpponents[0][0] = 0;
    game.barOpponents[0][1] = 99;
    game.portraitX[1] = 255;
    game.portraitY[1] = 255;
    seatTable();
    EXPECT_EQ(game.currentBar, 0);
    EXPECT_EQ(game.seatCharacter[1], 1);
    EXPECT_EQ(game.seatCharacter[2], 2);
    game.seatAction[1] = 77;
    drawTable();  // the portrait and label reads stay on their sheets (checked by the sanitizers)
    clickEllieAndClose();
    EXPECT_EQ(pass(), StepLobbyPass);
}

}  // namespace
