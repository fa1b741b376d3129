// The career file: its byte layout, the round trip, refused and short files, safe saving.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>

#include "tests/scratch_folder.h"
#include "career/careerfile.h"
#include "game/record.h"
#include "platform/services/paths.h"
#include "platform/platform.h"

namespace {

// Every test works in a fresh empty folder of its own.
class CareerFile : public ::testing::Test {
protected:
    // The game record is global and shared by the tests of one run, so it is reset along with the
    // new folder. A failed assertion here keeps the test body from running in the wrong folder.
    void SetUp() override {
        ASSERT_TRUE(scratch.enter("careerfile"));
        resetGameRecord();
    }
    void TearDown() override { ASSERT_TRUE(scratch.leave()); }
    ScratchFolder scratch;
};

// A career in which every field holds a value of its own.
void fillCareer() {
    resetGameRecord();
    for (int r = 0; r < RankingRows; ++r) {
        std::snprintf(game.ranking.name[r], NameLen, "ROW%02d", r);
        game.ranking.money[r] = -70000 + 12345 * r;
        game.ranking.handsWon[r] = static_cast<uint16_t>(60000 + r);
        game.ranking.character[r] = static_cast<uint16_t>(r % 13);
    }
    game.currentBar = 4;
    game.actionDelay = 0x1234;
    for (int c = 0; c < CharacterCount; ++c) {
        // Characters 0 to 3 are in debt (-37037 for 3) and the others have money, so negative
        // amounts are tried too.
        game.characterMoney[c] = -2000000 + 654321 * c;
        game.handsWon[c] = static_cast<uint16_t>(1000 + 7 * c);
        game.capital[c] = 100000 * c + 77;
        game.portraitX[c] = static_cast<uint8_t>(20 * c);
        game.portraitY[c] = static_cast<uint8_t>(148 - 3 * c);
    }
    game.seatMoney[0] = 123456;
    game.seatMoney[1] = -5;
    game.seatMoney[2] = 0x7fffffff;
    copyText(game.seatName[0], NameLen, "ABCDEFGHIJKLMNOPQRST");
    copyText(game.seatName[1], NameLen, "TOM");
    copyText(game.seatName[2], NameLen, "KATE");
    // The sixth byte is given 9 so that the tests can see it come out as 0.
    const uint8_t ellie[6] = {1, 17, 44, 51, 0, 9};
    std::memcpy(game.ellieCards, ellie, 6);
    game.caughtCount = 3;
    for (int b = 0; b < BarCount; ++b) {
        game.barOpponents[b][0] = static_cast<uint8_t>(12 - b);
        game.barOpponents[b][1] = static_cast<uint8_t>(b);
    }
}

std::vector<uint8_t> encoded() {
    std::vector<uint8_t> image(CareerFileSize);
    encodeCareer(image.data());
    return image;
}

// Joins four bytes, lowest first. The top byte is made unsigned before the shift because a byte of
// 128 or more would run into the sign of an int; the last cast gives the sign back, so FB FF FF FF
// reads as -5.
int32_t le32(const std::vector<uint8_t>& v, int off) {
    return static_cast<int32_t>(v[off] | (v[off + 1] << 8) | (v[off + 2] << 16) |
                                (static_cast<uint32_t>(v[off + 3]) << 24));
}
int le16(const std::vector<uint8_t>& v, int off) { return v[off] | (v[off + 1] << 8); }

// Replaces what the file held before. An assertion that fails here ends this helper, not the test
// that called it; the test goes on and is reported as failed.
void writeFile(const char* name, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(name, "wb");
    ASSERT_NE(f, nullptr);
    // An empty vector may give a null data pointer, which fwrite should not be handed; the
    // zero-length file has already been made by fopen.
    if (!bytes.empty()) {
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    }
    std::fclose(f);
}

// The whole game state as bytes, to see whether anything changed.
std::vector<uint8_t> snapshot() {
    // playerName lies outside the record but a load replaces it, so it is appended; otherwise a
    // refused load that changed the name would go unseen.
    std::vector<uint8_t> s(sizeof game + PlayerNameLen);
    std::memcpy(s.data(), &game, sizeof game);
    std::memcpy(s.data() + sizeof game, playerName, PlayerNameLen);
    return s;
}

}  // namespace

// The offsets are written out as numbers because a round trip alone would still pass if encoding
// and decoding moved a field together. The ranking blocks follow each other: 14 names of 21 bytes
// end at 294, 14 amounts of 4 at 350, 14 counts of 2 at 378 and 14 characters of 2 at 406.
TEST_F(CareerFile, FieldsLieAtTheirOffsetsLittleEndian) {
    fillCareer();
    std::vector<uint8_t> f = encoded();
    EXPECT_STREQ(reinterpret_cast<const char*>(&f[21 * 3]), "ROW03");
    EXPECT_EQ(le32(f, 294 + 4 * 13), -70000 + 12345 * 13);
    EXPECT_EQ(le16(f, 350 + 2 * 5), 60005);
    EXPECT_EQ(le16(f, 378 + 2 * 12), 12);
    EXPECT_EQ(f[406], 4);
    EXPECT_EQ(f[407], 0x34);
    EXPECT_EQ(f[408], 0x12);
    EXPECT_EQ(le32(f, 409), -2000000);
    EXPECT_EQ(le32(f, 409 + 4 * 12), -2000000 + 654321 * 12);
    EXPECT_EQ(le32(f, 461), 123456);
    EXPECT_EQ(le32(f, 465), -5);
    EXPECT_EQ(le32(f, 469), 0x7fffffff);
    EXPECT_STREQ(reinterpret_cast<const char*>(&f[473]), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_STREQ(reinterpret_cast<const char*>(&f[473 + 42]), "KATE");
    EXPECT_EQ(f[536], 1);
    EXPECT_EQ(f[539], 51);
    EXPECT_EQ(f[541], 0);  // the unused byte is written as 0 whatever the record held
    EXPECT_EQ(le16(f, 542), 3);
    EXPECT_EQ(f[544], 12);
    EXPECT_EQ(f[555], 5);
    EXPECT_EQ(le16(f, 556 + 2 * 12), 1000 + 84);
    EXPECT_EQ(le32(f, 582 + 4 * 12), 1200077);
    EXPECT_EQ(f[634 + 12], 240);
    EXPECT_EQ(f[659], 148 - 36);
}

TEST_F(CareerFile, SaveAndLoadBringBackEveryField) {
    fillCareer();
    // A copy is needed because the record is reset before the load; without that reset the
    // comparisons would pass even if the load did nothing.
    GameRecord before = game;
    saveCareer("ROUND.PGA");
    EXPECT_EQ(fileLength("ROUND.PGA", false), CareerFileSize);

    resetGameRecord();
    loadCareer("ROUND.PGA");
    EXPECT_EQ(std::memcmp(&game.ranking, &before.ranking, sizeof game.ranking), 0);
    EXPECT_EQ(game.currentBar, before.currentBar);
    EXPECT_EQ(game.actionDelay, before.actionDelay);
    EXPECT_EQ(std::memcmp(game.characterMoney, before.characterMoney, sizeof game.characterMoney), 0);
    EXPECT_EQ(std::memcmp(game.seatMoney, before.seatMoney, sizeof game.seatMoney), 0);
    EXPECT_EQ(std::memcmp(game.seatName, before.seatName, sizeof game.seatName), 0);
    EXPECT_EQ(std::memcmp(game.ellieCards, before.ellieCards, 5), 0);
    EXPECT_EQ(game.ellieCards[5], 0);
    EXPECT_EQ(game.caughtCount, before.caughtCount);
    EXPECT_EQ(std::memcmp(game.barOpponents, before.barOpponents, sizeof game.barOpponents), 0);
    EXPECT_EQ(std::memcmp(game.handsWon, before.handsWon, sizeof game.handsWon), 0);
    EXPECT_EQ(std::memcmp(game.capital, before.capital, sizeof game.capital), 0);
    EXPECT_EQ(std::memcmp(game.portraitX, before.portraitX, sizeof game.portraitX), 0);
    EXPECT_EQ(std::memcmp(game.portraitY, before.portraitY, sizeof game.portraitY), 0);
    // The saved player name (seat 0, 20 characters) replaces the 26-character start name.
    EXPECT_STREQ(playerName, "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(CareerFile, LoadLeavesTheRunAndTheTableAlone) {
    fillCareer();
    saveCareer("KEEP.PGA");
    resetGameRecord();
    // These fields are set after the save and have no place in the file. A load that replaced or
    // reset the whole record would lose them.
    game.hiddenMode = 1;
    game.bailouts = 2;
    game.careerWon = 1;
    game.lobbyPassCount = 5;
    game.cheatBarred = 1;
    game.lastCheatCaught = 1;
    copyText(game.startName, NameLen, "ANNA");
    game.pot = 4321;
    game.hand[1][2] = 33;
    game.deck[7] = 44;
    game.deckPos = 9;
    loadCareer("KEEP.PGA");
    EXPECT_EQ(game.hiddenMode, 1);
    EXPECT_EQ(game.bailouts, 2);
    EXPECT_EQ(game.careerWon, 1);
    EXPECT_EQ(game.lobbyPassCount, 5);
    EXPECT_EQ(game.cheatBarred, 1);
    EXPECT_EQ(game.lastCheatCaught, 1);
    EXPECT_STREQ(game.startName, "ANNA");
    EXPECT_EQ(game.pot, 4321);
    EXPECT_EQ(game.hand[1][2], 33);
    EXPECT_EQ(game.deck[7], 44);
    EXPECT_EQ(game.deckPos, 9);
    // Shows that the file was accepted; a refused load would have left the fields above alone as
    // well.
    EXPECT_EQ(game.caughtCount, 3);  // the saved caught count comes back
}

TEST_F(CareerFile, MissingFileChangesNothing) {
    fillCareer();
    std::vector<uint8_t> before = snapshot();
    loadCareer("NOTHERE.PGA");
    EXPECT_EQ(snapshot(), before);
}

// A value that would index a table out of range or overrun a field refuses the whole file.
struct Spoil {
    const char* what;
    int offset;
    std::vector<uint8_t> bytes;
    bool refused;
};

TEST_F(CareerFile, RefusesFilesWithOutOfRangeValuesWhole) {
    const std::vector<uint8_t> noNul(21, 'A');
    // Pairs such as bar 5 and 6 or portrait y 148 and 149 fix a limit from both sides. The bytes
    // {0, 1} make 256, whose low byte alone would pass as character 0, so both bytes must be
    // checked. 544 + 5 is the second opponent of bar 2, and 536 + 2 is Ellie's third card.
    const Spoil cases[] = {
        {"bar 6", 406, {6}, true},
        {"bar 5", 406, {5}, false},
        {"bar 255", 406, {255}, true},
        {"opponent 13", 544 + 5, {13}, true},
        {"opponent 12", 544 + 5, {12}, false},
        {"ranking character 13", 378 + 2 * 7, {13, 0}, true},
        {"ranking character 256", 378 + 2 * 7, {0, 1}, true},
        {"ranking name without NUL", 21 * 3, noNul, true},
        {"ranking name of 20", 21 * 3, std::vector<uint8_t>(20, 'B'), false},
        {"seat name without NUL", 473 + 21, noNul, true},
        {"player name without NUL", 473, noNul, true},
        {"caught 4", 542, {4, 0}, true},
        {"caught -1", 542, {0xff, 0xff}, true},
        {"caught 3", 542, {3, 0}, false},
        {"portrait y 149", 647 + 4, {149}, true},
        {"portrait y 148", 647 + 4, {148}, false},
        {"portrait x 255", 634 + 4, {255}, false},  // 255 + 50 still lies on the sheet
        {"ellie card 52", 536 + 2, {52}, true},
        {"unused ellie byte", 541, {200}, false},
    };
    for (const Spoil& c : cases) {
        SCOPED_TRACE(c.what);
        fillCareer();
        std::vector<uint8_t> image = encoded();
        std::memcpy(&image[c.offset], c.bytes.data(), c.bytes.size());
        writeFile("SPOILT.PGA", image);
        // Moves the record away from what the file holds, so that an accepted load shows. The pot
        // is not in the file; its 99 would vanish if a refused load reset the record.
        resetGameRecord();
        game.pot = 99;
        std::vector<uint8_t> before = snapshot();
        loadCareer("SPOILT.PGA");
        if (c.refused) {
            EXPECT_EQ(snapshot(), before);
            EXPECT_FALSE(decodeCareer(image.data(), CareerFileSize));
        } else {
            EXPECT_NE(snapshot(), before);
            EXPECT_EQ(game.actionDelay, 0x1234);
            EXPECT_EQ(game.ellieCards[5], 0);
        }
    }
}

// Blocks end at 406 (ranking), 407 (bar), 409 (delay), 461 (character money), 473 (seat money),
// 536 (names), 542 (Ellie's cards) and 660 (portrait y), among others. Apart from 0 and 700 the
// lengths lie on such an end or one byte short of it, so a check that is off by one shows.
TEST_F(CareerFile, ShortFileFillsOnlyTheBlocksItHoldsWhole) {
    fillCareer();
    std::vector<uint8_t> image = encoded();
    struct Case {
        long len;
        bool bar, money, names, ellie, portraitY;
    } cases[] = {
        {0, false, false, false, false, false},
        {406, false, false, false, false, false},
        {407, true, false, false, false, false},
        {460, true, false, false, false, false},   // characterMoney lacks its last byte
        {461, true, true, false, false, false},
        {535, true, true, false, false, false},    // seat names lack one byte
        {536, true, true, true, false, false},
        {659, true, true, true, true, false},
        {660, true, true, true, true, true},
        {700, true, true, true, true, true},       // a longer file is read for 660 bytes
    };
    image.resize(700, 0xee);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.len);
        resetGameRecord();
        writeFile("SHORT.PGA", std::vector<uint8_t>(image.begin(), image.begin() + c.len));
        loadCareer("SHORT.PGA");
        EXPECT_EQ(game.currentBar, c.bar ? 4 : 0);
        EXPECT_EQ(game.characterMoney[12], c.money ? -2000000 + 654321 * 12 : 58800);
        EXPECT_STREQ(playerName, c.names ? "ABCDEFGHIJKLMNOPQRST" : "NONAME....................");
        EXPECT_EQ(game.ellieCards[2], c.ellie ? 44 : 0);
        EXPECT_EQ(game.portraitY[12], c.portraitY ? 148 - 36 : 52);
        // The delay takes bytes 407 and 408, so at length 407 the bar is applied while the delay
        // keeps its reset value of 500.
        EXPECT_EQ(game.actionDelay, c.len >= 409 ? 0x1234 : 500);
    }
}

TEST_F(CareerFile, PartlyHeldBlockIsNeitherCheckedNorApplied) {
    fillCareer();
    std::vector<uint8_t> image = encoded();
    image[536] = 99;  // Ellie's first card out of range, but the file ends inside her block
    resetGameRecord();
    // 540 bytes end four bytes into the block from 536 to 541. A cut block is passed over, so the
    // result is true although it holds a 99.
    EXPECT_TRUE(decodeCareer(image.data(), 540));
    EXPECT_EQ(game.ellieCards[0], 0);
    EXPECT_EQ(game.currentBar, 4);
    // Two bytes more complete the block; now 99 is checked against the largest card, 51, and the
    // image is refused.
    EXPECT_FALSE(decodeCareer(image.data(), 542));
}

TEST_F(CareerFile, NamesThatCouldLeaveTheFolderAreRefused) {
    fillCareer();
    saveCareer("GOOD.PGA");
    // With the folder there, a save to sub/X.PGA could not fail merely because its folder is
    // absent.
    ASSERT_EQ(mkdir("sub", 0700), 0);
    const char* bad[] = {"sub/X.PGA", "..\\X.PGA", "../X.PGA", ".HIDDEN", "", "/tmp/X.PGA"};
    for (const char* name : bad) {
        SCOPED_TRACE(name);
        saveCareer(name);
        EXPECT_EQ(fileLength(name, false), -1);
    }
    EXPECT_EQ(fileLength("sub/X.PGA", false), -1);
    rmdir("sub");
    // Loading through such a name changes nothing, even when the file exists.
    resetGameRecord();
    std::vector<uint8_t> before = snapshot();
    // Names the file saved above; it is refused for the form of the name, not for being absent.
    loadCareer("./GOOD.PGA");
    EXPECT_EQ(snapshot(), before);
    loadCareer(nullptr);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CareerFile, SaveKilledBeforeTheRenameLeavesTheOldFile) {
    fillCareer();
    saveCareer("SAFE.PGA");
    std::vector<uint8_t> old = readFile("SAFE.PGA");
    ASSERT_EQ(old.size(), static_cast<size_t>(CareerFileSize));

    // A save that dies after writing half its temporary file, before the rename.
    game.caughtCount = 1;
    std::vector<uint8_t> fresh = encoded();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string tmp = "SAFE.PGA.tmp" + std::to_string(static_cast<long>(getpid()));
        FILE* f = std::fopen(tmp.c_str(), "wb");
        if (f) {
            std::fwrite(fresh.data(), 1, CareerFileSize / 2, f);
            // _exit does not flush stdio, so without this the half file might never be written
            // out.
            std::fflush(f);
        }
        // Leaves without exit handlers or destructors, so the child does not run the parent's
        // clean-up or go on with the tests.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(readFile("SAFE.PGA"), old);

    // A save whose writing fails (the file-size limit stops it) leaves the old file and no temp.
    child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of SIGXFSZ kills the process. Ignored, it lets the write fail with an
        // error, so saveCareer can go on to clean up.
        signal(SIGXFSZ, SIG_IGN);
        // 100 bytes are less than the 660 of a career. The limit is set in the child, so the
        // parent can still write whole files.
        struct rlimit lim = {100, 100};
        setrlimit(RLIMIT_FSIZE, &lim);
        saveCareer("SAFE.PGA");
        _exit(0);
    }
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(readFile("SAFE.PGA"), old);
    // fork returned the child's pid, the number its save puts in the name. The half file of the
    // first child carries another pid and is not meant here.
    std::string tmp = "SAFE.PGA.tmp" + std::to_string(static_cast<long>(child));
    EXPECT_EQ(fileLength(tmp.c_str(), false), -1);

    // The old file still loads, and the next save replaces it whole.
    resetGameRecord();
    loadCareer("SAFE.PGA");
    EXPECT_EQ(game.caughtCount, 3);
    game.caughtCount = 2;
    saveCareer("SAFE.PGA");
    std::vector<uint8_t> now = readFile("SAFE.PGA");
    ASSERT_EQ(now.size(), static_cast<size_t>(CareerFileSize));
    EXPECT_EQ(now[542], 2);
}

TEST_F(CareerFile, AcceptedImageEncodesBackToTheSameBytes) {
    // Decoding an accepted image and encoding it again gives the same bytes.
    fillCareer();
    std::vector<uint8_t> image = encoded();
    resetGameRecord();
    ASSERT_TRUE(decodeCareer(image.data(), CareerFileSize));
    // Holds because the unused byte 541 is already 0 in the image; an accepted file with 200 there
    // would come back with 0.
    EXPECT_EQ(encoded(), image);
}

TEST_F(CareerFile, CareerFilesLiveInTheSaveFolderWhateverTheCurrentFolder) {
    // The window keeps the career in the player's own folder; the game still passes bare names.
    const std::string saves = scratch.folder + "/saves";
    ASSERT_EQ(mkdir(saves.c_str(), 0700), 0);
    setSaveFolder((saves + "//").c_str());
    EXPECT_EQ(std::string(getSaveFolder()), saves);
    fillCareer();
    saveCareer("POKER.BRV");
    saveCareer("ONE.PGA");
    EXPECT_EQ(fileLength("POKER.BRV", false), CareerFileSize);
    EXPECT_TRUE(readFile("POKER.BRV").empty());  // nothing in the current folder
    EXPECT_EQ(readFile((saves + "/ONE.PGA").c_str()).size(), static_cast<size_t>(CareerFileSize));
    FILE* here = std::fopen("HERE.PGA", "wb");  // a save of the current folder is not listed
    ASSERT_TRUE(here);
    std::fclose(here);
    char names[20][21];
    // POKER.BRV lies in the save folder too but does not match the pattern, and HERE.PGA matches
    // but lies elsewhere, so one name is left.
    ASSERT_EQ(fileList("*.PGA", names, 20), 1);
    EXPECT_STREQ(names[0], "ONE.PGA");
    resetGameRecord();
    loadCareer("ONE.PGA");
    EXPECT_EQ(game.caughtCount, 3);
    // Data files are still looked for in the current folder, not in the save folder.
    EXPECT_EQ(fileLength("HERE.PGA", true), 0);
    EXPECT_EQ(fileLength("ONE.PGA", true), -1);

    for (const char* f : {"/POKER.BRV", "/ONE.PGA"}) std::remove((saves + f).c_str());
    rmdir(saves.c_str());
    // The setting outlives this test, so it must go back before another test saves by bare name.
    setSaveFolder("");
    EXPECT_STREQ(getSaveFolder(), ".");
    EXPECT_EQ(fileLength("HERE.PGA", false), 0);
}
