// Whole sessions in English: the recorded sessions played again in English read in English on every screen, with the same career bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/record.h"
#include "media/language.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/services/paths.h"
#include "platform/platform.h"
#include "platform/services/png.h"
#include "program_run.h"
#include "session_script.h"

namespace {

// How a print is placed, as the game's text functions place it.
enum Place : int {
    At,          // drawText from x
    Centred,     // drawText with x below 0
    TypedMiddle, // typeText with x below 0: centred, then 8 pixels right
    Between,     // typeTextShadow centred between x and x2
    About,       // centred on x (the chooser's title in its box)
};

// One text the game prints: the table's text with its name and number, where and in which colour.
struct Print {
    int id;
    const char* name;
    int32_t number;
    int place;
    int x, x2, y;
    int colour;
};

// The recorded sessions, a short one to Ellie's cards in a bar where she cannot help and one to
// the card-draw game, and one where Ellie is caught, each with a shot before every input it gives (the screen the player saw then).
const char* const Sessions[] = {"new-career-ellie-save-load-duel", "broke-bailout", "continue-bars-ranking-restart",
                                "ellie-in-a-bar-without-cheating", "card-draw", "caught"};
const char* const EllieInABarWithoutCheating =
    "seed 5\n"
    "click 160 100\n"
    "text EVA\n"
    "key Enter\n"
    "click 160 183   # the existing career: there is none, the start values\n"
    "click 20 120    # Ellie's cards in the first bar\n"
    "click 160 100\n"
    "click 150 185   # on to the second bar and the third, where she is barred\n"
    "click 150 185\n"
    "click 20 120\n"
    "click 160 100\n";

// Seven visits to Ellie's cards make the eighth lobby pass, where this seed offers the card-draw
// game: a round with two cards bought and won, a round given up at once, and a right click that
// leaves the game.
std::string cardDraw() {
    std::string s = "seed 2\nclick 160 100\ntext EVA\nkey Enter\nclick 160 183\n";
    for (int i = 0; i < 7; ++i) s += "click 20 120\nclick 160 100\n";
    return s + "click 220 97    # yes, play\n"
               "click 90 98     # draw a card\n"
               "click 100 50    # from the fan\n"
               "click 90 98\n"
               "click 100 50\n"
               "click 160 60    # the result\n"
               "click 220 98    # give up\n"
               "click 160 60\n"
               "click 160 60 right\n";
}

// Ellie called at the first decision of a hand, where this seed's watcher sees everything; then
// her cards with the one catch.
const char* const Caught =
    "seed 4\nclick 160 100\ntext EVA\nkey Enter\nclick 160 183\n"
    "click 60 185    # play\n"
    "click 300 180   # Ellie\n"
    "click 160 60    # the watcher saw it\n"
    "click 160 60    # caught\n"
    "click 160 60    # the showdown without the player\n"
    "click 20 120    # Ellie's cards: caught once\n"
    "click 160 100\n";

std::string sessionText(const char* name) {
    if (std::strcmp(name, "caught") == 0) return Caught;
    if (std::strcmp(name, "ellie-in-a-bar-without-cheating") == 0) return EllieInABarWithoutCheating;
    if (std::strcmp(name, "card-draw") == 0) return cardDraw();
    return readWhole(std::string(POKER_SOURCE_DIR) + "/tests/replays/" + name + ".txt");
}

std::string withShots(const std::string& recording, const std::string& prefix, int* shots) {
    std::string out;
    for (const std::string& line : linesOf(recording)) {
        const std::string op = line.substr(0, line.find(' '));
        if (op == "click" || op == "key" || op == "text") {
            char name[64];
            std::snprintf(name, sizeof name, "%s%03d.png", prefix.c_str(), (*shots)++);
            out += std::string("shot ") + name + "\n";
        }
        out += line + "\n";
    }
    return out;
}

struct Shot {
    std::string name;
    std::vector<uint8_t> rgb;
};

// Every session played in one language; the shots read back.
struct Played {
    std::vector<Shot> shots;
    std::string farewell;
    std::vector<std::string> careers;  // POKER.BRV of each session
};

void playAll(const char* languageOption, Played* p) {
    for (const char* s : Sessions) {
        ProgramFolder at;
        ASSERT_TRUE(at.make("poker-english"));
        int n = 0;
        at.write("run.txt", withShots(sessionText(s), "s", &n));
        ASSERT_EQ(at.run(std::string("--headless run.txt ") + languageOption), 0) << s << ": " << at.err;
        for (int i = 0; i < n; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "s%03d.png", i);
            Shot shot;
            shot.name = std::string(s) + "/" + name;
            int w = 0, h = 0;
            ASSERT_TRUE(pngReadRgb(at.path(name).c_str(), &shot.rgb, &w, &h)) << shot.name;
            ASSERT_EQ(w * h, ScreenW * ScreenH);
            p->shots.push_back(shot);
        }
        p->farewell += at.out;
        if (at.has("POKER.BRV")) p->careers.push_back(at.read("POKER.BRV"));
    }
}

// The start of a print's first character, as the game computes it.
int startX(const Print& p, int len) {
    switch (p.place) {
    case Centred: return std::max(0, (ScreenW - 6 * len) / 2);
    case TypedMiddle: return std::max(0, (ScreenW - 6 * len) / 2) + 8;
    case Between: return p.x + std::max(0, (p.x2 - p.x - 6 * len) / 2);
    case About: return p.x - 3 * len;
    default: return p.x;
    }
}

// True when every pixel of the text's glyphs shows the print's colour and hardly any pixel of
// their cells around them does: the text stands there (and not a field of its colour).
bool shows(const Shot& shot, const Print& p, const char* text, const uint8_t rgb[3]) {
    int x = startX(p, static_cast<int>(std::strlen(text)));
    int inked = 0, around = 0, aroundAlike = 0;
    for (const char* c = text; *c; ++c) {
        if (*c == ' ') {
            x += 3;
            continue;
        }
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 5; ++k) {
                const int px = x + k, py = p.y + r;
                if (px < 0 || px >= ScreenW || py < 0 || py >= ScreenH) return false;
                const uint8_t* at = &shot.rgb[static_cast<size_t>(py * ScreenW + px) * 3];
                const bool alike = at[0] == rgb[0] && at[1] == rgb[1] && at[2] == rgb[2];
                if (!fontPixel(static_cast<unsigned char>(*c), r, k)) {
                    ++around;
                    aroundAlike += alike;
                    continue;
                }
                if (!alike) return false;
                ++inked;
            }
        x += 6;
    }
    return inked > 0 && aroundAlike * 4 <= around;
}

std::string filled(const Print& p, int language) {
    platformSetLanguage(language);
    char line[TextLen];
    fillText(line, TextLen, p.id, p.name, p.number);
    platformSetLanguage(LanguageGerman);
    return line;
}

// What the sessions print, screen by screen: the statements in the speech bubble, the exchange
// announced across the table, the showdown, Ellie under the table and her cards, the chooser in
// both modes, the duel's answer, its rounds, stake and winners, the card-draw game's offer,
// rounds, prices, pick and results.
const Print Expected[] = {
    {TextSays, "SUE", 0, At, 148, 0, 40, 0},
    {TextSays, "TOM", 0, At, 148, 0, 40, 0},
    {TextBid, nullptr, 15, Between, 130, 251, 50, 255},
    {TextJoin, nullptr, 0, Between, 130, 251, 50, 255},
    {TextCall, nullptr, 0, Between, 130, 251, 50, 255},
    {TextPass, nullptr, 0, Between, 130, 251, 50, 255},
    {TextWantToSee, nullptr, 0, Between, 130, 251, 50, 255},
    {TextDraws, "SUE", 3, Between, 10, 300, 83, 255},
    {TextWinner, "SUE", 0, Between, 10, 280, 125, 10},
    {TextWatching, "SUE", 0, Between, 90, 310, 40, 255},
    {TextEllieTalks, "SUE", 0, Between, 90, 310, 50, 10},
    {TextTopicLoveLife, nullptr, 0, Between, 90, 310, 60, 10},
    {TextDistracts, nullptr, 0, Between, 90, 310, 70, 35},
    {TextWatching, "JOHNNY", 0, Between, 90, 310, 40, 255},
    {TextCaught, nullptr, 0, Between, 10, 310, 60, 255},
    {TextMustPass, nullptr, 0, Between, 10, 310, 70, 40},
    {TextCaughtCount, nullptr, 0, Between, 10, 310, 172, 255},
    {TextCaughtCount, nullptr, 1, Between, 10, 310, 172, 255},
    {TextNoChanceHere, nullptr, 0, Between, 10, 310, 181, 255},
    {TextPlayFairHere, nullptr, 0, Between, 10, 310, 190, 255},
    {TextSave, nullptr, 0, About, 280, 0, 23, 0},
    {TextLoad, nullptr, 0, About, 280, 0, 23, 0},
    {TextNew, nullptr, 0, At, 81, 0, 128, 31},
    {TextFilesFound, "*.PGA", 0, Centred, 0, 0, 185, 0},
    {TextFilesFound, "*.PGA", 1, Centred, 0, 0, 185, 0},
    {TextEnterName, nullptr, 0, Centred, 0, 0, 153, 4},
    {TextComing, nullptr, 0, TypedMiddle, 0, 0, 190, 255},
    {TextNoReaction, nullptr, 0, TypedMiddle, 0, 0, 190, 255},
    {TextDuelRounds, nullptr, 5, At, 260, 0, 30, 36},
    {TextDuelStake, nullptr, 10, At, 260, 0, 40, 32},
    {TextDuelWinner, "JACK", 0, Between, 10, 310, 86, 255},
    {TextDuelWinner, "CARLA", 0, Between, 10, 310, 86, 255},
    {TextRoundsOffered, nullptr, 5, At, 10, 0, 120, 255},
    {TextRoundsLeft, nullptr, 5, At, 220, 0, 170, 255},
    {TextRoundsLeft, nullptr, 4, At, 220, 0, 170, 255},
    {TextCosts20, nullptr, 0, At, 10, 0, 90, 255},
    {TextCosts120, nullptr, 0, At, 10, 0, 90, 255},
    {TextDrawACard, "EVA", 0, Between, 10, 310, 110, 255},
    {TextWinner, "EVA", 0, Between, 10, 280, 95, 10},
    {TextKamikaze, nullptr, 0, Between, 10, 280, 95, 10},
};

class EnglishSessions : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        german = new Played;
        english = new Played;
        playAll("", german);
        playAll("--language en", english);
    }
    // The game's font and palette, from the built artwork (every test starts without them).
    void SetUp() override {
        setDataFolder(POKER_DATA_DIR);
        loadFont("C_Z88.FNT");
        loadPicture(5, 1, "POK2.RPK", 1);
    }
    static void TearDownTestSuite() {
        delete german;
        delete english;
    }
    static const Shot* found(const Played& in, const Print& p, const std::string& text) {
        const uint8_t rgb[3] = {paletteComponent8(PaletteBuffer[3 * p.colour]),
                                paletteComponent8(PaletteBuffer[3 * p.colour + 1]),
                                paletteComponent8(PaletteBuffer[3 * p.colour + 2])};
        for (const Shot& s : in.shots)
            if (shows(s, p, text.c_str(), rgb)) return &s;
        return nullptr;
    }
    static Played* german;
    static Played* english;
};
Played* EnglishSessions::german = nullptr;
Played* EnglishSessions::english = nullptr;

}  // namespace

// Where the German sessions print a text, the same sessions in English print its English, and
// no English screen shows any of the German.
TEST_F(EnglishSessions, EveryTextStandsInEnglishWhereItsGermanStood) {
    ASSERT_FALSE(english->shots.empty());
    ASSERT_EQ(english->shots.size(), german->shots.size());
    for (const Print& p : Expected) {
        const std::string de = filled(p, LanguageGerman), en = filled(p, LanguageEnglish);
        SCOPED_TRACE(de + " / " + en);
        const Shot* inGerman = found(*german, p, de);
        const Shot* inEnglish = found(*english, p, en);
        EXPECT_NE(inGerman, nullptr) << "the German sessions never print it there";
        ASSERT_NE(inEnglish, nullptr) << "the English sessions never print it there";
        EXPECT_EQ(found(*english, p, de), nullptr) << "German on an English screen";
        EXPECT_EQ(found(*german, p, en), nullptr) << "English on a German screen";
        // The same screen of the same session: the language changes only what is shown.
        if (inGerman) {
            EXPECT_EQ(inGerman->name, inEnglish->name);
        }
    }
    EXPECT_NE(english->farewell.find("THANK YOU FOR YOUR INTEREST IN THIS BRAVADORA GAME"), std::string::npos);
    EXPECT_EQ(english->farewell.find("DANKE"), std::string::npos);
}

// The career file of a session is the same bytes in both languages: a career moves between them.
TEST_F(EnglishSessions, TheCareerFileIsTheSameBytesInBothLanguages) {
    ASSERT_EQ(german->careers.size(), english->careers.size());
    for (size_t i = 0; i < german->careers.size(); ++i) {
        EXPECT_EQ(german->careers[i].size(), 660u) << Sessions[i];
        EXPECT_EQ(german->careers[i], english->careers[i]) << Sessions[i];
    }
}

// A session played in English records its language; its recording replays in English without
// being told, with the same screens and files, and the save is the German one's.
TEST(EnglishSession, ARecordingCarriesItsLanguageAndReplaysInIt) {
    ProgramFolder english, german, replay;
    ASSERT_TRUE(english.make("poker-rec-en") && german.make("poker-rec-de") && replay.make("poker-replay-en"));
    english.write("session.txt", sessionScript());
    german.write("session.txt", sessionScript());
    ASSERT_EQ(english.run("--headless session.txt --language en --record rec.txt --trace run.trace"), 0) << english.err;
    ASSERT_EQ(german.run("--headless session.txt --record rec.txt --trace run.trace"), 0) << german.err;
    const std::vector<std::string> en = linesOf(english.read("rec.txt")), de = linesOf(german.read("rec.txt"));
    ASSERT_GT(en.size(), 2u);
    ASSERT_GT(de.size(), 2u);
    EXPECT_EQ(en[1], "language en");
    EXPECT_EQ(de[1].rfind("# poker session", 0), 0u) << "a German recording has no language line: " << de[1];
    // The traces give the hash of each screen: the languages differ, the saves do not.
    EXPECT_NE(english.read("run.trace"), german.read("run.trace"));
    EXPECT_EQ(english.read("ANNA.PGA"), german.read("ANNA.PGA"));
    EXPECT_EQ(english.read("POKER.BRV"), german.read("POKER.BRV"));
    // Replayed without a word about the language, and against a German command line.
    replay.write("rec.txt", english.read("rec.txt"));
    ASSERT_EQ(replay.run("--headless rec.txt --language de --trace replay.trace"), 0) << replay.err;
    const std::vector<std::string> a = linesOf(english.read("run.trace")), b = linesOf(replay.read("replay.trace"));
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // The events come from other lines of the two scripts; the screens are the same.
        const size_t sa = a[i].find(" screen "), sb = b[i].find(" screen ");
        EXPECT_EQ(a[i].substr(sa == std::string::npos ? 0 : sa), b[i].substr(sb == std::string::npos ? 0 : sb)) << i;
    }
    EXPECT_EQ(replay.read("ANNA.PGA"), english.read("ANNA.PGA"));
    EXPECT_NE(replay.out.find("THANK YOU"), std::string::npos);
}
