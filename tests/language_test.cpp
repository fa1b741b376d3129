// German and English: the text table, filling in names and numbers, and where the data files of a language are found.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "game/record.h"
#include "media/language.h"
#include "platform/services/paths.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/platform.h"
#include "platform/live/replay.h"
#include "platform/services/settings.h"
#include "scratch_folder.h"

namespace {

// The language is a setting of the whole run: every test leaves it German.
struct InLanguage {
    explicit InLanguage(int l) { platformSetLanguage(l); }
    ~InLanguage() { platformSetLanguage(LanguageGerman); }
};

// The placeholders of a text in their order.
std::string placeholders(const char* t) {
    std::string p;
    for (; *t; ++t)
        if (*t == '@' || *t == '#') p += *t;
    return p;
}

// The width the centring counts (6 per character) with a name of six letters and the number at
// its widest.
int widthOf(const char* t, int digits) {
    int chars = 0;
    for (; *t; ++t) chars += *t == '@' ? 6 : *t == '#' ? digits : 1;
    return 6 * chars;
}

bool isTextScreen(int id) { return id >= TextFarewell; }

}  // namespace

TEST(Language, EveryTextHasBothLanguagesWithTheSameNamesAndNumbersAndFitsItsPlace) {
    for (int id = 0; id < TextCount; ++id) {
        const GameText& t = GameTexts[id];
        ASSERT_NE(t.german, nullptr) << "text " << id << " has no German";
        ASSERT_NE(t.english, nullptr) << "text " << id << " has no English";
        SCOPED_TRACE(std::string(t.german) + " / " + t.english);
        EXPECT_GT(std::strlen(t.german), 0u);
        EXPECT_GT(std::strlen(t.english), 0u);
        EXPECT_EQ(placeholders(t.german), placeholders(t.english));
        EXPECT_EQ(t.digits > 0, placeholders(t.german).find('#') != std::string::npos);
        EXPECT_STRNE(t.german, t.english);
        // The English is plain ASCII; the German too, but on the text screen (its umlauts in
        // code page 437).
        for (const char* c = t.english; *c; ++c) EXPECT_TRUE(*c >= 0x20 && *c <= 0x7E) << "a character of " << t.english;
        if (!isTextScreen(id)) {
            for (const char* c = t.german; *c; ++c) EXPECT_TRUE(*c >= 0x20 && *c <= 0x7E);
        }
        // Both fit where they stand: inside the box, the typed strip or the screen.
        EXPECT_GT(t.room, 0);
        EXPECT_LE(widthOf(t.english, t.digits), t.room);
        EXPECT_LE(widthOf(t.german, t.digits), t.room);
        // What the original ends with a blank (the statements that get their amount, the
        // announcements) ends so in English too.
        const size_t g = std::strlen(t.german), e = std::strlen(t.english);
        EXPECT_EQ(t.german[g - 1] == ' ', t.english[e - 1] == ' ');
    }
}

TEST(Language, TheRunsLanguageChoosesTheTextAndGermanStaysTheOriginal) {
    EXPECT_EQ(platformLanguage(), LanguageGerman);
    EXPECT_STREQ(gameText(TextRoundTwo), "RUNDE 2 !");
    EXPECT_STREQ(gameText(TextFinalRound), "ENDRUNDE !");
    EXPECT_STREQ(gameText(TextNoWinner), "KEIN GEWINNER POTT BLEIBT !!! ");
    EXPECT_STREQ(gameText(TextFarewell), "DANKE F\x9AR IHR INTERESSE AN DIESEM BRAVADORA-GAME");
    {
        InLanguage english(LanguageEnglish);
        EXPECT_STREQ(gameText(TextRoundTwo), "ROUND 2!");
        EXPECT_STREQ(gameText(TextFinalRound), "FINAL ROUND!");
        EXPECT_STREQ(gameText(TextSaveFailed), "SAVING FAILED");
    }
    EXPECT_STREQ(gameText(TextRoundTwo), "RUNDE 2 !");
    EXPECT_STREQ(gameText(-1), "");
    EXPECT_STREQ(gameText(TextCount), "");
    // Anything but English is German.
    platformSetLanguage(7);
    EXPECT_EQ(platformLanguage(), LanguageGerman);
    EXPECT_EQ(languageOfWord("EN"), LanguageEnglish);
    EXPECT_EQ(languageOfWord("de"), LanguageGerman);
    EXPECT_EQ(languageOfWord("fr"), -1);
    EXPECT_EQ(languageOfWord(""), -1);
    EXPECT_STREQ(languageWord(LanguageEnglish), "en");
    EXPECT_STREQ(languageWord(LanguageGerman), "de");
}

TEST(Language, NamesAndNumbersAreFilledInAsTheGameBuiltItsLines) {
    struct Case {
        int language;
        int id;
        const char* name;
        int32_t number;
        const char* expected;
    };
    const Case cases[] = {
        {LanguageGerman, TextDraws, "JOHNNY", 3, "JOHNNY TAUSCHT 3 KARTEN  "},
        {LanguageEnglish, TextDraws, "JOHNNY", 3, "JOHNNY EXCHANGES 3 CARDS  "},
        {LanguageGerman, TextSays, "KATE", 0, "KATE SAGT ...."},
        {LanguageEnglish, TextSays, "KATE", 0, "KATE SAYS ...."},
        {LanguageGerman, TextRaise, nullptr, 2800, "ICH ERHOEHE UM 2800"},
        {LanguageEnglish, TextBid, nullptr, -15, "I BET -15"},
        {LanguageGerman, TextRoundsLeft, nullptr, 5, "NOCH 5 RUNDEN !"},
        {LanguageEnglish, TextRoundsLeft, nullptr, 5, "5 ROUNDS TO GO!"},
        {LanguageGerman, TextFilesFound, "*.PGA", 19, "19   *.PGA Files gefunden"},
        {LanguageEnglish, TextCaughtCount, nullptr, 2, "WE HAVE BEEN CAUGHT 2 TIMES!!!"},
        {LanguageGerman, TextWinner, "", 0, "DER GEWINNER IST "},
        {LanguageEnglish, TextDuelWinner, "CARLA", 0, "THE WINNER IS ... CARLA"},
        {LanguageGerman, TextNoWinner, "X", 1, "KEIN GEWINNER POTT BLEIBT !!! "},
    };
    for (const Case& c : cases) {
        InLanguage in(c.language);
        char out[TextLen];
        std::memset(out, 'x', sizeof out);
        fillText(out, TextLen, c.id, c.name, c.number);
        EXPECT_STREQ(out, c.expected);
    }
    // A line is cut where its buffer ends, as the game's own text helpers cut.
    char small[10];
    fillText(small, sizeof small, TextDraws, "JOHNNY", 3);
    EXPECT_STREQ(small, "JOHNNY TA");
    fillText(small, sizeof small, TextRaise, nullptr, 123456);
    EXPECT_STREQ(small, "ICH ERHOE");
    char one[1] = {'x'};
    fillText(one, 1, TextDraws, "JOHNNY", 3);
    EXPECT_EQ(one[0], 0);
}

// Every English count reads right for one and for more, chosen by the number being printed; the
// German keeps the original's one form for every number, and an English singular is given
// exactly where a text counts something.
TEST(Language, EnglishCountsTakeTheSingularForOneAndGermanKeepsItsOneForm) {
    struct Case {
        int id;
        const char* name;
        const char* german1;
        const char* english1;
        const char* german2;
        const char* english2;
    };
    const Case cases[] = {
        {TextDraws, "JOHNNY", "JOHNNY TAUSCHT 1 KARTEN  ", "JOHNNY EXCHANGES 1 CARD  ", "JOHNNY TAUSCHT 2 KARTEN  ",
         "JOHNNY EXCHANGES 2 CARDS  "},
        {TextCaughtCount, nullptr, "MAN HAT UNS 1 MAL ERWISCHT !!!", "WE HAVE BEEN CAUGHT 1 TIME!!!",
         "MAN HAT UNS 2 MAL ERWISCHT !!!", "WE HAVE BEEN CAUGHT 2 TIMES!!!"},
        {TextRoundsOffered, nullptr, "1 RUNDEN !", "1 ROUND!", "2 RUNDEN !", "2 ROUNDS!"},
        {TextRoundsLeft, nullptr, "NOCH 1 RUNDEN !", "1 ROUND TO GO!", "NOCH 2 RUNDEN !", "2 ROUNDS TO GO!"},
        {TextDuelRounds, nullptr, "1 RUNDEN !", "1 ROUND!", "2 RUNDEN !", "2 ROUNDS!"},
        {TextFilesFound, "*.PGA", "1   *.PGA Files gefunden", "1   *.PGA file found", "2   *.PGA Files gefunden",
         "2   *.PGA files found"},
    };
    std::string counted;
    for (const Case& c : cases) {
        counted += std::to_string(c.id) + " ";
        const struct {
            int language;
            int32_t number;
            const char* expected;
        } fills[] = {{LanguageGerman, 1, c.german1}, {LanguageEnglish, 1, c.english1},
                     {LanguageGerman, 2, c.german2}, {LanguageEnglish, 2, c.english2}};
        for (const auto& f : fills) {
            InLanguage in(f.language);
            char out[TextLen];
            fillText(out, TextLen, c.id, c.name, f.number);
            EXPECT_STREQ(out, f.expected);
        }
        // none is plural in English, as two are
        InLanguage english(LanguageEnglish);
        char none[TextLen];
        fillText(none, TextLen, c.id, c.name, 0);
        std::string zero = c.english2;
        zero[zero.find('2')] = '0';
        EXPECT_EQ(none, zero);
    }
    // The other texts with a number are amounts, which read alike for every number, and they
    // have no singular; every singular keeps the names, numbers, room and ending of its plural.
    for (int id = 0; id < TextCount; ++id) {
        const GameText& t = GameTexts[id];
        if (!t.englishOne) continue;
        SCOPED_TRACE(t.english);
        EXPECT_NE(counted.find(std::to_string(id) + " "), std::string::npos) << "a singular the test does not fill";
        EXPECT_EQ(placeholders(t.englishOne), placeholders(t.english));
        EXPECT_LE(widthOf(t.englishOne, t.digits), t.room);
        EXPECT_EQ(t.englishOne[std::strlen(t.englishOne) - 1], t.english[std::strlen(t.english) - 1]);
        for (const char* c = t.englishOne; *c; ++c) EXPECT_TRUE(*c >= 0x20 && *c <= 0x7E);
    }
    for (const Case& c : cases) EXPECT_NE(GameTexts[c.id].englishOne, nullptr) << GameTexts[c.id].english;
}

// A data folder with a picture in both languages, one in German only, and pictures in the current
// folder: English looks in en/ first in each folder, German never does, the data folder comes
// before the current folder, and career files are never taken from en/.
TEST(Language, DataFilesAreLookedForInTheirLanguageFolderFirstInEveryFolder) {
    ScratchFolder here;
    ASSERT_TRUE(here.enter("poker_lang"));
    const std::string oldData = getDataFolder();
    auto put = [](const char* path, const char* bytes) {
        FILE* f = std::fopen(path, "wb");
        ASSERT_NE(f, nullptr) << path;
        std::fputs(bytes, f);
        std::fclose(f);
    };
    ASSERT_EQ(mkdir("data", 0700), 0);
    ASSERT_EQ(mkdir("data/en", 0700), 0);
    ASSERT_EQ(mkdir("en", 0700), 0);
    put("data/POK8.RPK", "german lobby");
    put("data/en/POK8.RPK", "english lobby");
    put("data/POK9.RPK", "german only");
    put("data/POK3.RPK", "german sheet");
    put("en/POK3.RPK", "english sheet here");  // the data folder's German sheet comes first
    put("POK5.RPK", "german here");
    put("en/POK5.RPK", "english here");
    put("en/POKER.BRV", "no career");
    ASSERT_EQ(mkdir("data/en/POK2.RPK", 0700), 0);  // a folder is no picture
    put("data/POK2.RPK", "german table");
    setDataFolder("data");
    auto read = [](const char* name) {
        char buf[64] = {};
        const long got = fileReadAt(name, true, 0, reinterpret_cast<uint8_t*>(buf), sizeof buf - 1);
        return got < 0 ? std::string("(none)") : std::string(buf, static_cast<size_t>(got));
    };
    struct Case {
        int language;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {LanguageGerman, "POK8.RPK", "german lobby"},   {LanguageEnglish, "POK8.RPK", "english lobby"},
        {LanguageGerman, "POK9.RPK", "german only"},    {LanguageEnglish, "POK9.RPK", "german only"},
        {LanguageGerman, "POK3.RPK", "german sheet"},   {LanguageEnglish, "POK3.RPK", "german sheet"},
        {LanguageGerman, "POK5.RPK", "german here"},    {LanguageEnglish, "POK5.RPK", "english here"},
        {LanguageEnglish, "POK2.RPK", "german table"},  {LanguageEnglish, "POK7.RPK", "(none)"},
    };
    for (const Case& c : cases) {
        InLanguage in(c.language);
        EXPECT_EQ(read(c.name), c.expected) << c.name << " in " << languageWord(c.language);
        EXPECT_EQ(fileLength(c.name, true), std::string(c.expected) == "(none)" ? -1 : long(std::strlen(c.expected)))
            << c.name;
    }
    {
        InLanguage english(LanguageEnglish);
        // The start-up check finds what the game will read, and names what is missing.
        EXPECT_TRUE(fileCheckData("POK8.RPK", 5));
        EXPECT_TRUE(fileCheckData("POK9.RPK", 5));
        EXPECT_FALSE(fileCheckData("POK8.RPK", 14));  // the English one, 13 bytes, is read
        EXPECT_FALSE(fileCheckData("POK7.RPK", 1));
        // The career file lives in the save folder only, in every language.
        EXPECT_EQ(fileReadAt("POKER.BRV", false, 0, nullptr, 0), -1);
        EXPECT_EQ(fileLength("POKER.BRV", false), -1);
    }
    setDataFolder(oldData.c_str());
    std::remove("data/en/POK8.RPK");
    rmdir("data/en/POK2.RPK");
    rmdir("data/en");
    for (const char* f : {"data/POK8.RPK", "data/POK9.RPK", "data/POK3.RPK", "data/POK2.RPK", "en/POK3.RPK", "en/POKER.BRV"})
        std::remove(f);
    rmdir("data");
    rmdir("en");
    EXPECT_TRUE(here.leave());
}

TEST(Language, TheWindowRemembersTheLanguageOfTheNextStart) {
    const std::string text = "language = en\nscale = 2\n";
    Presentation p = parseSettings(text.data(), static_cast<long>(text.size()), "t.cfg");
    EXPECT_EQ(p.language, LanguageEnglish);
    const std::string german = "language=de\n";
    EXPECT_EQ(parseSettings(german.data(), static_cast<long>(german.size()), "t.cfg").language, LanguageGerman);
    const std::string other = "language = fr\n";
    EXPECT_EQ(parseSettings(other.data(), static_cast<long>(other.size()), "t.cfg").language, -1);
    char out[512];
    const int n = formatSettings(p, out, sizeof out);
    EXPECT_NE(std::string(out, static_cast<size_t>(n)).find("\nlanguage = en\n"), std::string::npos);
    Presentation none;
    const int m = formatSettings(none, out, sizeof out);
    EXPECT_EQ(std::string(out, static_cast<size_t>(m)).find("language"), std::string::npos);
}

// A recording replays in the language it carries; in the window, one without the line is German
// whatever the window remembers, so that the replay shows the screens that were recorded.
TEST(Language, AReplayInTheWindowShowsTheRecordingsLanguage) {
    ScratchFolder here;
    ASSERT_TRUE(here.enter("poker_replay_lang"));
    auto put = [](const char* path, const char* text) {
        FILE* f = std::fopen(path, "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
    };
    put("old.txt", "seed 1\nclick 1 1\n");
    put("english.txt", "seed 1\nlanguage en\nclick 1 1\n");
    struct Case {
        int remembered;
        const char* recording;
        int shown;
    };
    const Case cases[] = {
        {LanguageEnglish, "old.txt", LanguageGerman},
        {LanguageGerman, "english.txt", LanguageEnglish},
        {LanguageEnglish, "english.txt", LanguageEnglish},
    };
    for (const Case& c : cases) {
        platformSetLanguage(c.remembered);
        ASSERT_TRUE(replayStart(c.recording)) << c.recording;
        EXPECT_EQ(platformLanguage(), c.shown) << c.recording;
        platformReset();
    }
    // A headless run of a recording without the line takes the command line's language.
    std::string error;
    platformSetLanguage(LanguageEnglish);
    ASSERT_TRUE(scriptLoad("seed 1\nclick 1 1\n", "s.txt", &error)) << error;
    EXPECT_EQ(platformLanguage(), LanguageEnglish);
    EXPECT_EQ(scriptLanguage(), -1);
    ASSERT_TRUE(scriptLoad("seed 1\nlanguage de\nclick 1 1\n", "s.txt", &error)) << error;
    EXPECT_EQ(platformLanguage(), LanguageGerman);
    EXPECT_EQ(scriptLanguage(), LanguageGerman);
    platformReset();
    platformSetLanguage(LanguageGerman);
    std::remove("old.txt");
    std::remove("english.txt");
    EXPECT_TRUE(here.leave());
}
