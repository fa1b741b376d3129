// The lobby and the career's outer loop: its events, its click table, bar changes, bail-outs and endings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

using namespace gamefix;

namespace {

// The Ellie spot of the lobby: her screen closes again after one click.
void clickEllieAndClose() {
    click(20, 120);
    click(160, 100);
}

class Lobby : public ::testing::Test {
protected:
    void SetUp() override { startTable(0); }

    int pass() {
        int step = -1;
        EXPECT_EQ(run([&] { step = lobbyPass(); }), RanThrough);
        EXPECT_EQ(headlessPending(), 0);
        return step;
    }
};

TEST_F(Lobby, TheLobbyShowsTheBarItsStakesAndTheThreeSeats) {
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
    EXPECT_EQ(game.faceUp[0], 1);
    EXPECT_EQ(game.faceUp[2], 0);
    EXPECT_EQ(game.hand[1][3], EmptySlot);
    EXPECT_EQ(game.seatAction[2], ActNone);
}

TEST_F(Lobby, BrokeAtTenButNotAtEleven) {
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
    const Case cases[] = {{7, rFor(101, 200), 1}, {7, rFor(100, 200), 0}, {6, -1, 0}};
    for (const Case& c : cases) {
        startTable(0);
        game.lobbyPassCount = static_cast<int16_t>(c.countBefore);
        if (c.r >= 0) feed(c.offered ? std::vector<int>{c.r, rFor(2, 12)} : std::vector<int>{c.r});
        if (c.offered) click(200, 120);  // MARK offers the game; declined
        if (!c.offered) clickEllieAndClose();
        EXPECT_EQ(pass(), c.offered ? StepSeatTable : StepLobbyPass);
        EXPECT_EQ(game.lobbyPassCount, c.countBefore == 7 ? 0 : c.countBefore + 1);
        if (c.r >= 0) expectDrawsUsedUp();
    }
}

TEST_F(Lobby, ClicksOutsideTheButtonRowAndBetweenButtonsAreIgnored) {
    const std::pair<int, int> ignored[] = {{60, 179}, {60, 195}, {10, 185}, {108, 185},
                                           {205, 185}, {300, 185}, {83, 0}, {160, 60}};
    for (auto& xy : ignored) click(xy.first, xy.second);
    clickEllieAndClose();
    EXPECT_EQ(pass(), StepLobbyPass);
    EXPECT_EQ(game.hiddenMode, 0);  // the secret pixel works in the fifth bar only
    EXPECT_EQ(game.currentBar, 0);
}

TEST_F(Lobby, TheSecretPixelOfTheFifthBarTogglesHiddenModeAndNothingElse) {
    startTable(4);
    click(83, 0, 2);
    clickEllieAndClose();
    EXPECT_EQ(pass(), StepLobbyPass);
    EXPECT_EQ(game.hiddenMode, 1);
    click(83, 0);
    click(84, 0);
    clickEllieAndClose();
    EXPECT_EQ(pass(), StepLobbyPass);
    EXPECT_EQ(game.hiddenMode, 0);
}

TEST_F(Lobby, ChangingBarMovesByTheButtonAndWritesTheOpponentsMoneyBack) {
    struct Case {
        int bar, buttons, after;
    };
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
        EXPECT_EQ(game.characterMoney[o1], StartCharacterMoney[o1] - 100);
        seatTable();
        EXPECT_EQ(game.pot, 0);
        EXPECT_EQ(game.opener, 0);
        if (c.after == c.bar) {
            EXPECT_EQ(game.seatMoney[1], StartCharacterMoney[o1] - 100);
        }
    }
}

TEST_F(Lobby, ADuelReseatsTheTableWithTheOpponentsMoneyFromTheCareer) {
    game.seatMoney[1] = 1100;  // lost 100 at the table
    game.pot = 70;
    feed({0});         // nobody answers the call
    click(280, 120);
    click(160, 100);   // past the refusal
    EXPECT_EQ(pass(), StepSeatTable);
    seatTable();
    EXPECT_EQ(game.seatMoney[1], 1200);
    EXPECT_EQ(game.pot, 0);
}

TEST_F(Lobby, AHandThatEndsWithTheMoneyGoneLeadsToTheBailOut) {
    game.seatMoney[0] = 20;
    // Pair of kings for the player, straights for the others: their play draws only decisions.
    std::vector<int> r = kingsAgainstStraightsDeck();
    r.insert(r.end(), 12, 0);
    feed(r);
    click(60, 185);   // play
    click(200, 100);  // pass as the opener
    click(160, 60);   // the showdown
    EXPECT_EQ(pass(), StepBailOut);
    EXPECT_EQ(handReachedEnd(), 1);
    EXPECT_EQ(game.seatMoney[0], 10);
}

TEST_F(Lobby, AHandThatCannotStartGoesBackToTheLobbyEvenWhenBroke) {
    game.seatMoney[0] = 30;
    game.seatMoney[1] = game.seatMoney[2] = 0;
    click(60, 185);
    EXPECT_EQ(pass(), StepLobbyPass);
    EXPECT_EQ(handReachedEnd(), 0);
}

TEST_F(Lobby, TheThirdCatchShowsTheCaughtOutStoryAndRestartsTheCareer) {
    game.caughtCount = 3;
    game.hiddenMode = 1;
    click(160, 100);
    EXPECT_EQ(pass(), StepCareerRestart);
    careerRestart();
    EXPECT_EQ(game.caughtCount, 0);
    EXPECT_EQ(game.hiddenMode, 1);
}

TEST_F(Lobby, RicherThanEveryCharacterWinsTheCareer) {
    game.seatMoney[0] = 58800;  // as rich as KATE: not yet
    clickEllieAndClose();
    EXPECT_EQ(pass(), StepLobbyPass);
    EXPECT_EQ(game.careerWon, 0);
    game.seatMoney[0] = 58801;
    for (int i = 0; i < 5; ++i) click(160, 100);  // four pictures of the story, then the last
    EXPECT_EQ(pass(), StepExit);
    EXPECT_EQ(game.careerWon, 1);
}

TEST_F(Lobby, MainMenuChoices) {
    struct Case {
        int x, y, buttons, step;
    };
    const Case cases[] = {
        {250, 160, 1, StepExit},            // quit
        {150, 125, 1, StepCareerRestart},   // restart the career
        {100, 100, 2, StepLobbyPass},       // right click: back
    };
    for (const Case& c : cases) {
        startTable(0);
        click(250, 185);
        click(c.x, c.y, c.buttons);
        EXPECT_EQ(pass(), c.step) << c.x << "," << c.y;
    }
}

TEST_F(Lobby, BailOutsTellThreeStoriesAndTheFourthLosesTheCareer) {
    struct Case {
        int before, clicks, step, money;
    };
    const Case cases[] = {
        {0, 6, StepSeatTable, 1005}, {1, 1, StepSeatTable, 1005}, {2, 4, StepSeatTable, 1005}, {3, 1, StepCareerRestart, 5},
    };
    for (const Case& c : cases) {
        startTable(0);
        game.seatMoney[0] = 5;
        game.bailouts = static_cast<uint8_t>(c.before);
        for (int i = 0; i < c.clicks; ++i) click(160, 100);
        int step = -1;
        ASSERT_EQ(run([&] { step = bailOut(); }), RanThrough) << "bail-out " << c.before;
        EXPECT_EQ(headlessPending(), 0) << "bail-out " << c.before;
        EXPECT_EQ(step, c.step);
        EXPECT_EQ(game.seatMoney[0], c.money);
        EXPECT_EQ(game.capital[0], c.money == 5 ? 800 : 1800);
        EXPECT_EQ(game.bailouts, c.before == 3 ? 3 : c.before + 1);
    }
}

TEST_F(Lobby, TheFarewellStandsOnRowFiveOfTheTextScreen) {
    ASSERT_EQ(run([] { exitGame(); }), Exited);
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_FALSE(headlessDisplayOpen());
    EXPECT_EQ(consoleRow(5), "DANKE F\xC3\x9CR IHR INTERESSE AN DIESEM BRAVADORA-GAME");
    EXPECT_EQ(consoleRow(8), "");  // the card store was released without an error
    EXPECT_EQ(consoleRow(4), "");
}

TEST_F(Lobby, AFailedCardStoreReleaseIsReportedBelowTheFarewell) {
    emsManager = EmsAlwaysReady;
    ASSERT_EQ(emsInit(), 1);
    emsManager.releaseStatus = 1;
    const uint32_t before = headlessClock();
    ASSERT_EQ(run([] { exitGame(); }), Exited);
    emsManager = EmsAlwaysReady;
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(consoleRow(5), "DANKE F\xC3\x9CR IHR INTERESSE AN DIESEM BRAVADORA-GAME");
    EXPECT_EQ(consoleRow(8), "FEHLER BEIM FREIGEBEN DES EMS-SPEICHERS ....");
    EXPECT_EQ(consoleRow(9), "F\xC3\x9CHREN SIE AM BESTEN EINEN < RESET > DURCH !");
    EXPECT_GE(headlessClock() - before, 2000u);
}

TEST_F(Lobby, WithoutTheCardStoreTheStartEndsBeforeAnyPicture) {
    headlessReset();
    emsManager = EmsAlwaysReady;
    emsManager.present = false;
    int step = -1;
    ASSERT_EQ(run([&] { step = startUp(); }), RanThrough);
    emsManager = EmsAlwaysReady;
    EXPECT_EQ(step, StepExit);
    EXPECT_FALSE(headlessDisplayOpen());
    EXPECT_EQ(headlessPaletteSets(), 0);
    ASSERT_EQ(run([] { exitGame(); }), Exited);
    EXPECT_EQ(consoleRow(5), "DANKE F\xC3\x9CR IHR INTERESSE AN DIESEM BRAVADORA-GAME");
    EXPECT_EQ(consoleRow(8), "");  // nothing to release
}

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

TEST_F(CareerFolder, SavingUnderANewNameAndLoadingItBack) {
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
    EXPECT_EQ(headlessPending(), 0);
    FILE* f = std::fopen("SAVE1.PGA", "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 0, SEEK_END);
    EXPECT_EQ(std::ftell(f), 660);
    std::fclose(f);

    seatTable();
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
    for (int x : {150, 210}) {
        startTable(0);
        click(250, 185);
        click(x, 160);
        click(160, 100);  // the screen closes with a click
        EXPECT_EQ(pass(), StepLobbyPass) << x;
    }
}

TEST_F(Lobby, SeatingGuardsAgainstCharactersAndPortraitsOutsideTheTables) {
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
