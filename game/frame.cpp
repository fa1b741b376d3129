// The program frame: start-up, seating a bar, the lobby, the career events and the farewell.
#include "game/frame.h"

#include "career/carddraw.h"
#include "career/careerfile.h"
#include "career/duel.h"
#include "career/ellie.h"
#include "career/menus.h"
#include "career/ranking.h"
#include "game/hand.h"
#include "game/record.h"
#include "game/table.h"
#include "media/cardstore.h"
#include "media/chooser.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/intro.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/platform.h"
#include "rules/simulate.h"
#include "media/language.h"

namespace {

void shadowText(const char* text, int x, int y) {
    drawTextShadowed(5, text, x, y, 255);
}

void shadowNumber(int32_t value, int x, int y) {
    drawNumberShadowed(5, value, x, y, 255);
}

constexpr int32_t BailOutGift = 1000;

// Character 0 is the player, whose money is not handled through this path, so the valid range
// starts at 1.
bool validCharacter(int c) { return c >= 1 && c < CharacterCount; }

// The two opponents' table money goes back to their characters before the table breaks up, so
// that seating it again (after a bar change, a side game, a bail-out or a load not made) takes
// up what they won or lost at it.
void keepTableMoney() {
    // Until seatTable has run, the seat fields describe no table, and copying them would overwrite
    // the characters' own money.
    if (game.seated != 1) return;
    for (int s = 1; s < SeatCount; ++s)
        if (validCharacter(game.seatCharacter[s])) game.characterMoney[game.seatCharacter[s]] = game.seatMoney[s];
}

// A full-screen picture into page 4 and on to page 5, wiped in ring by ring.
void wipeInPicture(const char* name) {
    loadPicture(5, 4, name, 0);
    copyPage(4, 5);
    boxWipeInPage(5);
}

void dissolvePicture(const char* name) {
    loadPicture(5, 4, name, 0);
    dissolveToScreen(4);
}

void caughtOutSequence() {
    mouseHide();
    wipeInPicture("POK81.RPK");
    pause(500);
    dissolvePicture("POK83.RPK");
    pause(1000);
    dissolvePicture("POK84.RPK");
    waitClick(ClickAnywhere);
}

void careerWonSequence() {
    mouseHide();
    wipeInPicture("POK98.RPK");
    pause(1000);
    const char* const pictures[4] = {"POK98A.RPK", "POK98B.RPK", "POK98C.RPK", "POK98D.RPK"};
    for (const char* name : pictures) {
        wipeInPicture(name);
        waitClick(ClickAnywhere);
    }
    // The screen is wiped to colour 0 before the new palette is applied, so the previous picture
    // is not left standing in the wrong colours.
    boxWipeInColour(0, 5);
    loadPicture(5, 4, "POK98E.RPK", 1);
    copyPage(4, 5);
    applyPalette();
    boxWipeOutPage(5);
    pause(1000);
    wipeInPicture("POK98F.RPK");
    waitClick(ClickAnywhere);
}

// The pictures the file chooser borrowed.
void reloadTablePages() {
    // Reloading page 1 also wipes out the two portraits seatTable pasted there, so callers must go
    // on to StepSeatTable, which pastes them again.
    mouseHide();
    loadPicture(5, 1, "POK2.RPK", 0);
    loadPicture(5, 2, "POK3.RPK", 0);
}

// Turns a menu entry into the next step for runCareer. Ranking and statistics come back to the
// lobby, while saving and loading seat the table again because the file chooser has used its
// pages.
int menuChoice(MenuChoice choice) {
    switch (choice) {
    case ChoiceQuit:
        return StepExit;
    case ChoiceRestart:
        return StepCareerRestart;
    case ChoiceRanking:
        rebuildRanking();
        showRanking();
        return StepLobbyPass;
    case ChoiceStatistics:
        rebuildRanking();
        showStatistics();
        return StepLobbyPass;
    case ChoiceSave: {
        rebuildRanking();
        int r = chooseFile(1, "*.PGA");
        reloadTablePages();
        // Result 1 needs the extension added to the name in TextBuffer; a higher result is used as
        // it stands, and a result below 1 saves nothing.
        if (r == 1) appendText(TextBuffer, TextLen, ".PGA");
        if (r >= 1 && !saveCareer(TextBuffer)) showSaveFailed();
        return StepSeatTable;
    }
    case ChoiceLoad: {
        keepTableMoney();
        int r = chooseFile(0, "*.PGA");
        reloadTablePages();
        if (r >= 1) loadCareer(TextBuffer);
        return StepSeatTable;
    }
    case ChoiceBack:
        return StepLobbyPass;
    }
    return StepLobbyPass;
}

void changeBar() {
    keepTableMoney();
    int bar = game.currentBar < BarCount ? game.currentBar : 0;
    // Button state 1 steps forward and 2 steps back, wrapping at both ends: from bar 5 forward to
    // 0, from bar 0 back to 5. The new bar takes effect when the caller returns StepSeatTable.
    if (mouseButtonState == 1) bar = bar == BarCount - 1 ? 0 : bar + 1;
    else if (mouseButtonState == 2) bar = bar == 0 ? BarCount - 1 : bar - 1;
    game.currentBar = static_cast<uint8_t>(bar);
    careerMoved(true);  // a save keeps the bar
    mouseHide();
    boxWipeInColour(0, 5);
    pause(200);
}

void drawLobby() {
    // Bars 0 to 2 share one lobby picture, bars 3 to 5 the other.
    loadPicture(5, 4, game.currentBar < 3 ? "POK8.RPK" : "POK9.RPK", 0);
    copyPage(4, 5);
    pastePortrait(game.seatPortraitX[1], game.seatPortraitY[1], 5, 1, 1);
    pastePortrait(game.seatPortraitX[2], game.seatPortraitY[2], 5, 269, 1);
    shadowNumber(game.ante, 94, 4);
    shadowNumber(game.betLimit, 202, 4);
    // The shadow is made by hand here: the number is drawn in colour 0 one pixel right and down,
    // then in 255 on top. The order matters, as the shadow would otherwise cover the digits.
    drawNumberRight(5, game.stakeUnit, 263, 5, 0, -1);
    drawNumberRight(5, game.stakeUnit, 262, 4, 255, -1);
    shadowText(barName[game.currentBar < BarCount ? game.currentBar : 0], 110, 25);
    shadowNumber(game.seatMoney[0], 180, 166);
    shadowText(game.seatName[0], 120, 166);
    shadowText(game.seatName[1], 8, 60);
    shadowNumber(game.seatMoney[1], 8, 70);
    shadowText(game.seatName[2], 275, 60);
    shadowNumber(game.seatMoney[2], 275, 70);
    mouseHide();
    showPage(5);
}

// Waits until a click leads to another step. A click that hits nothing, or the hidden switch,
// stays in the loop without redrawing the lobby.
int lobbyClicks() {
    for (;;) {
        mouseShow();
        waitClick(LobbyWalk);
        const int spot = clickedSpot(LobbySpots, LobbySpotCount);
        if (spot == LobbyEllie) {
            showCaughtCount();
            return StepLobbyPass;
        }
        if (spot == LobbyDuel) {
            keepTableMoney();
            careerMoved(true);  // from its first stake on
            diceDuel();
            return StepSeatTable;
        }
        // The switch is a list of one spot, so a hit gives index 0. It works at bar 4 alone, and
        // playHand reads the mode to turn the opponents' cards face up.
        if (game.currentBar == 4 && clickedSpot(&LobbyHiddenSwitch, 1) == 0) {
            game.hiddenMode = game.hiddenMode == 1 ? 0 : 1;
            continue;
        }
        if (spot == LobbyPlay) {
            playHand();
            // After a finished hand, 10 or less goes straight to the bail-out, while 11 goes on to
            // a normal lobby pass. A hand that stopped early leaves this test to lobbyPass.
            if (handReachedEnd() == 1 && game.seatMoney[0] <= 10) return StepBailOut;
            return StepLobbyPass;
        }
        if (spot == LobbyChangeBar) {
            changeBar();
            return StepSeatTable;
        }
        if (spot == LobbyMenu) return menuChoice(mainMenu());
    }
}

// A bail-out story: each picture dissolved in and read with a click.
void storyPicture(const char* name) {
    dissolvePicture(name);
    waitClick(ClickAnywhere);
}

void firstBailOut() {
    storyPicture("POK10.RPK");
    storyPicture("POK11.RPK");
    loadPicture(5, 4, "POK12.RPK", 0);
    struct Panel {
        int sx, sy, w, h, dx, dy;
    };
    // Each row gives a panel's corner and size on the picture in page 4, then where it lands on
    // page 5. Page 5 is cleared before each copy, so the panels appear one at a time.
    const Panel panels[4] = {
        {0, 3, 142, 95, 149, 78},
        {145, 0, 174, 98, 28, 53},
        {0, 97, 176, 97, 113, 77},
        {180, 96, 140, 99, 14, 80},
    };
    for (const Panel& p : panels) {
        clearPage(0, 5);
        blitRect(4, p.sx, p.sy, p.w, p.h, 5, p.dx, p.dy);
        dissolveToScreen(5);
        waitClick(ClickAnywhere);
    }
}

void thirdBailOut() {
    // The same picture opens and closes this story, both times with a short pause instead of a
    // click.
    dissolvePicture("POK20.RPK");
    pause(500);
    storyPicture("POK21.RPK");
    storyPicture("POK22.RPK");
    storyPicture("POK23.RPK");
    storyPicture("POK24.RPK");
    dissolvePicture("POK20.RPK");
    pause(500);
}

}  // namespace

// Looks for one bar where a hand could start: the player and at least one opponent must both cover
// the ante. With 15 in hand, a bar asking 20 is skipped without looking at its opponents.
bool careerStuck() {
    const int32_t mine = game.seatMoney[0];
    for (int b = 0; b < BarCount; ++b) {
        const int32_t ante = BarTable[b].ante & 0xff;
        if (mine < ante) continue;
        for (int s = 1; s < SeatCount; ++s) {
            // At the bar where the player sits, the opponents' money is what they hold at the table.
            const int32_t theirs =
                b == game.currentBar && game.seated == 1 ? game.seatMoney[s] : game.characterMoney[barSeatCharacter(b, s)];
            if (theirs >= ante) return false;
        }
    }
    // Reached when no bar can hold a hand; a possible side game or hidden mode still keeps the
    // player out of the bail-out.
    return !duelPossible() && !cardDrawPossible() && game.hiddenMode == 0;
}

// playHand relies on this having run: it sets inPlay for the player only once the ante can be
// paid, and it turns the opponents' cards up for hidden mode on top of the values set here. The
// pot is left alone, so antes from a hand everybody pushed stay in it.
void resetHandFields() {
    game.phase = 0;
    for (int s = 0; s < SeatCount; ++s) {
        game.checked[s] = 0;
        game.called[s] = 0;
        game.seatAction[s] = ActNone;
        game.inPlay[s] = 0;
        for (int i = 0; i < 5; ++i) game.hand[s][i] = EmptySlot;
    }
    game.currentBet = 0;
    game.faceUp[0] = 1;
    game.faceUp[1] = 0;
    game.faceUp[2] = 0;
}

int startUp() {
    resetGameRecord();
    fileRemoveStaleSaveTemporaries();
    // Seeding has to come before the first random draw, which fills ellieCards further down.
    randomSeed(clockTimeOfDay());
    // With StepExit the outer loop runs no step at all, and runGame goes directly to exitGame.
    if (emsInit() != 1) return StepExit;
    loadFont("C_Z88.FNT");
    setVideoMode(0x13);
    mouseReset();
    mouseHide();
    game.hiddenMode = 0;
    playIntro();
    playTitle();
    for (int i = 0; i < CardFileCount; ++i) loadCardFile(i, 0, CardFileName[i]);
    loadPicture(5, 1, "POK2.RPK", 1);
    applyPalette();

    // The player's name: Escape only starts the entry again, on a clean field (the entry leaves
    // its text on the screen, and the next one would take it for the background).
    loadPicture(5, 4, "POK93.RPK", 0);
    do {
        showPage(4);
        inputText(200, 156, 8);
    } while (TextBuffer[0] == 0);
    // startName keeps the typed name for careerRestart, while playerName is the buffer that
    // seatTable shows through characterName[0].
    copyText(game.startName, NameLen, TextBuffer);
    copyText(playerName, PlayerNameLen, TextBuffer);

    // New career or the existing one.
    game.newCareerChosen = 0;
    loadPicture(5, 4, "POK96.RPK", 0);
    showPage(4);
    mouseShow();
    for (;;) {
        waitClick(CareerChoiceWalk);
        const int spot = clickedSpot(CareerChoiceSpots, CareerChoiceSpotCount);
        if (spot == ChoiceNewCareer) {
            game.newCareerChosen = 1;
            break;
        }
        if (spot == ChoiceGoOn) break;
    }

    loadPicture(5, 1, "POK2.RPK", 0);
    loadPicture(5, 2, "POK3.RPK", 0);
    loadPicture(5, 3, "POK7.RPK", 0);
    // If randomBelow(44) gives 0 to 43, the five entries lie in 1 to 44. Repeats are not ruled
    // out; the sixth entry is set to 0.
    for (int i = 0; i < 5; ++i) game.ellieCards[i] = static_cast<uint8_t>(randomBelow(44) + 1);
    game.ellieCards[5] = 0;
    for (int b = 0; b < BarCount; ++b) {
        game.barOpponents[b][0] = StartBarOpponents[b][0];
        game.barOpponents[b][1] = StartBarOpponents[b][1];
    }
    game.capital[0] = 800;
    game.characterMoney[0] = 800;
    game.currentBar = 0;
    // A new career skips careerRestart, which would read the saved career over the one just set
    // up.
    if (game.newCareerChosen == 1) {
        setUpNewCareer();
        return StepSeatTable;
    }
    return StepCareerRestart;
}

// The load comes first because the career file carries the current bar and the caught count, which
// are then cleared. Clearing bailouts makes all three rescues available again, and the name typed
// at start-up replaces whatever playerName holds.
void careerRestart() {
    loadCareer("POKER.BRV");
    game.lobbyPassCount = 0;
    game.careerWon = 0;
    game.currentBar = 0;
    game.bailouts = 0;
    game.cheatBarred = 0;
    game.caughtCount = 0;
    game.seatMoney[0] = game.capital[0];
    copyText(playerName, PlayerNameLen, game.startName);
}

// Copies the bar's two characters and its stakes into the table fields. Opponents' seat money is
// taken from characterMoney, so keepTableMoney must run first if they have won or lost at the
// table. The player's own seatMoney is not touched.
void seatTable() {
    game.seated = 1;
    if (game.currentBar >= BarCount) game.currentBar = 0;
    const int bar = game.currentBar;
    // The pair comes from the career data: a character number outside 1..12 seats the bar's own pair.
    const int o[3] = {0, barSeatCharacter(bar, 1), barSeatCharacter(bar, 2)};
    for (int s = 0; s < SeatCount; ++s) {
        game.seatCharacter[s] = static_cast<uint8_t>(o[s]);
        copyText(game.seatName[s], NameLen, characterName[o[s]]);
        game.seatPortraitX[s] = game.portraitX[o[s]];
        game.seatPortraitY[s] = game.portraitY[o[s]];
    }
    pastePortrait(game.seatPortraitX[1], game.seatPortraitY[1], 1, 1, 1);
    pastePortrait(game.seatPortraitX[2], game.seatPortraitY[2], 1, 269, 1);
    game.seatMoney[1] = game.characterMoney[o[1]];
    game.seatMoney[2] = game.characterMoney[o[2]];
    const BarRow& row = BarTable[bar];
    game.stakeUnit = row.stakeUnit;
    // Just the low byte counts, as in careerStuck, so both must mask it the same way to agree on
    // who can pay.
    game.ante = row.ante & 0xff;
    game.betLimit = row.betLimit;
    game.cardBack = static_cast<uint8_t>(row.cardBack & 0xff);
    game.opener = 0;
    // A pot left by a hand everybody pushed survives a lobby pass but ends here when the table is
    // seated again.
    game.pot = 0;
}

int lobbyPass() {
    ++game.lobbyPassCount;
    // Passes 1 to 7 go by; the eighth resets the counter and may start the card-draw game. If
    // randomBelow(200) gives 0 to 199, 99 of the 200 values do so.
    if (game.lobbyPassCount > 7) {
        game.lobbyPassCount = 0;
        if (randomBelow(200) > 100) {
            keepTableMoney();
            careerMoved(true);  // from its first stake on
            cardDrawGame();
            return StepSeatTable;
        }
    }
    // The order of these tests decides which event wins: being caught three times ends the career
    // even for a player who is also broke or richest.
    if (game.caughtCount >= 3) {
        caughtOutSequence();
        return StepCareerRestart;
    }
    if (game.seatMoney[0] <= 10) return StepBailOut;
    int32_t richest = 0;
    for (int c = 1; c < CharacterCount; ++c)
        if (game.characterMoney[c] > richest) richest = game.characterMoney[c];
    // The player must hold strictly more than the richest character; with 5000 against 5000 the
    // career goes on.
    if (game.seatMoney[0] > richest) {
        game.careerWon = 1;
        careerWonSequence();
        return StepExit;
    }
    // Not broke by the rule above, but no hand can start at any bar the player can pay for, and
    // neither side game can move any money: the player is as broke as at 10.
    if (careerStuck()) return StepBailOut;
    resetHandFields();
    drawLobby();
    return lobbyClicks();
}

// The counter picks the story and moves on by one per rescue. The fourth call returns before the
// gift, and careerRestart then sets the counter back to 0.
int bailOut() {
    keepTableMoney();
    mouseHide();
    boxWipeInColour(0, 5);
    switch (game.bailouts) {
    case 0:
        game.bailouts = 1;
        firstBailOut();
        break;
    case 1:
        game.bailouts = 2;
        storyPicture("POK13.RPK");
        break;
    case 2:
        game.bailouts = 3;
        thirdBailOut();
        break;
    default:
        // The fourth time nobody helps: the career is lost.
        wipeInPicture("POK80.RPK");
        pause(1000);
        wipeInPicture("POK82.RPK");
        pause(1000);
        waitClick(ClickAnywhere);
        return StepCareerRestart;
    }
    // Both the money at the table and the capital grow by the gift, so 10 in hand becomes 1010.
    // addMoney stops at the 32-bit limit instead of wrapping.
    game.seatMoney[0] = addMoney(game.seatMoney[0], BailOutGift);
    game.capital[0] = addMoney(game.capital[0], BailOutGift);
    careerMoved(true);
    return StepSeatTable;
}

// Each step names its successor, so a career restart always passes through seatTable before the
// lobby. A step without its own case is treated as a lobby pass.
void runCareer(int step) {
    while (step != StepExit) {
        switch (step) {
        case StepCareerRestart:
            careerRestart();
            step = StepSeatTable;
            break;
        case StepSeatTable:
            seatTable();
            step = StepLobbyPass;
            break;
        case StepBailOut:
            step = bailOut();
            break;
        default:
            step = lobbyPass();
            break;
        }
    }
}

bool dataFilesPresent() {
    // Every picture, card file and the font the screens use; each must at least hold what its
    // loader needs before it reads a pixel: a whole font, a whole raw picture, a compressed
    // picture's header and palette, a card file's table of its three pictures.
    static const char* const Pictures[] = {
        "LGO0.RPK",   "LGO2.RPK",   "PT0.RPK",    "PT1.RPK",    "PT2.RPK",    "PT3.RPK",    "POK2.RPK",
        "POK3.RPK",   "POK5.RPK",   "POK6.RPK",   "POK7.RPK",   "POK8.RPK",   "POK9.RPK",   "POK10.RPK",
        "POK11.RPK",  "POK12.RPK",  "POK13.RPK",  "POK14.RPK",  "POK15.RPK",  "POK20.RPK",  "POK21.RPK",
        "POK22.RPK",  "POK23.RPK",  "POK24.RPK",  "POK60.RPK",  "POK61.RPK",  "POK62.RPK",  "POK65.RPK",
        "POK70A.RPK", "POK71.RPK",  "POK80.RPK",  "POK81.RPK",  "POK82.RPK",  "POK83.RPK",  "POK84.RPK",
        "POK92.RPK",  "POK93.RPK",  "POK94.RPK",  "POK95.RPK",  "POK96.RPK",  "POK98.RPK",  "POK98A.RPK",
        "POK98B.RPK", "POK98C.RPK", "POK98D.RPK", "POK98E.RPK", "POK98F.RPK",
    };
    static const char* const RawPictures[] = {"FILKIT1.PIC", "POK73.PIC", "POK99.PIC"};
    bool all = fileCheckData("C_Z88.FNT", sizeof Font);
    // The check stands left of && so that it still runs after an earlier failure; swapped, the
    // first missing file would hide the others from the report.
    for (const char* name : Pictures) all = fileCheckData(name, 128 + 768) && all;
    for (const char* name : RawPictures) all = fileCheckData(name, PageSize) && all;
    for (int i = 0; i < CardFileCount; ++i) all = fileCheckData(CardFileName[i], 3 * 2) && all;
    return all;
}

int runGame() {
    if (!dataFilesPresent()) fileDataMissing();
    runCareer(startUp());
    // exitGame does not return, which is why no return statement follows.
    exitGame();
}

void exitGame() {
    // Text mode must be back before the farewell is printed.
    setVideoMode(3);
    consolePrintAt(1, 5, gameText(TextFarewell));
    // This can run before the card store exists, for instance when emsInit failed, so readiness is
    // tested before the release. The two-second wait leaves time to read the failure message
    // before the process ends.
    if (emsReady() && emsRelease() != 0) {
        consolePrintAt(1, 8, gameText(TextReleaseFailed));
        consolePrintAt(1, 9, gameText(TextDoAReset));
        clockSleep(2000);
    }
    platformExit(0);
}
