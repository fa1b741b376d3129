// The pictures' lettering in both languages: every German text has its English, the English files are those that differ.
#include <gtest/gtest.h>

#include <dirent.h>

#include <set>
#include <string>
#include <vector>

#include "artgen/art.h"
#include "artgen/lettering.h"
#include "tests/art_helpers.h"
#include "tests/scratch_folder.h"

namespace {

// Draws every picture and file of the generator into a scratch folder in one language, noting
// the texts handed to the lettering that it does not know and the German letterings used.
void drawEverything(bool english, std::set<std::string>& unlettered, std::set<std::string>& used) {
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.enter("art_lettering"));
    ArtEnglish = english;
    ArtUnlettered = &unlettered;
    ArtLetteringUsed = &used;
    for (const ArtEntry& e : artEntries()) EXPECT_TRUE(produceEntry(e, ".")) << e.name;
    ArtUnlettered = nullptr;
    ArtLetteringUsed = nullptr;
    ArtEnglish = false;
    EXPECT_TRUE(scratch.leave());
}

std::string joined(const std::set<std::string>& texts) {
    std::string s;
    for (const std::string& t : texts) s += " \"" + t + "\"";
    return s;
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != ".." && n != "en" && n[0] != '.') names.push_back(n);
        }
        closedir(d);
    }
    return names;
}

}  // namespace

// A new German label without its English, or an English entry no picture draws any more, fails.
TEST(ArtLettering, EveryGermanTextHasItsEnglishAndEveryPairIsDrawn) {
    std::set<std::string> unletteredDe, usedDe, unletteredEn, usedEn;
    drawEverything(false, unletteredDe, usedDe);
    drawEverything(true, unletteredEn, usedEn);
    EXPECT_TRUE(unletteredDe.empty()) << "German lettering without English:" << joined(unletteredDe);
    EXPECT_TRUE(unletteredEn.empty()) << "English pictures show German:" << joined(unletteredEn);
    int count = 0;
    const LetteringPair* table = letteringTable(&count);
    std::set<std::string> unused;
    for (int i = 0; i < count; ++i)
        if (!usedDe.count(table[i].german)) unused.insert(table[i].german);
    EXPECT_TRUE(unused.empty()) << "no picture draws:" << joined(unused);
    EXPECT_EQ(usedDe, usedEn);
}

// An English text is drawn through the same calls as the German one: it must not be taken for
// another German lettering and turned into something else on the way.
TEST(ArtLettering, NoEnglishReadsAsAnotherGermanLettering) {
    int count = 0;
    const LetteringPair* table = letteringTable(&count);
    ArtEnglish = true;
    for (int i = 0; i < count; ++i) {
        EXPECT_STREQ(lettering(table[i].english), table[i].english) << table[i].german;
        for (int j = 0; j < i; ++j) EXPECT_STRNE(table[i].german, table[j].german) << "twice in the table";
    }
    ArtEnglish = false;
    for (int i = 0; i < count; ++i) EXPECT_STREQ(lettering(table[i].german), table[i].german);
}

// en/ holds exactly the files whose English lettering changes them, each under its German name.
TEST(ArtLettering, TheEnglishFolderHoldsTheFilesThatDifferAndNoOthers) {
    const std::string folder = POKER_DATA_DIR;
    std::vector<std::string> english = filesIn(folder + "/en");
    ASSERT_FALSE(english.empty());
    std::set<std::string> german;
    for (const std::string& n : filesIn(folder)) german.insert(n);
    for (const std::string& n : english) {
        ASSERT_TRUE(german.count(n)) << n << " has no German file";
        artTestEnglish() = false;
        std::vector<uint8_t> de = readAll(n);
        artTestEnglish() = true;
        std::vector<uint8_t> en = readAll(n);
        artTestEnglish() = false;
        EXPECT_NE(de, en) << n;
        EXPECT_FALSE(en.empty()) << n;
    }
    // the pictures with buttons and signs, the story, and the jacks and queens; the kings are K
    // in both languages and the font is the game's own
    std::set<std::string> has(english.begin(), english.end());
    for (const char* n : {"POK2.RPK", "POK3.RPK", "POK5.RPK", "POK8.RPK", "POK92.RPK", "POK96.RPK",
                          "POK14.RPK", "POK65.RPK", "POK99.PIC", "FILKIT1.PIC", "POK10.RPK",
                          "POK98F.RPK", "PT3.RPK", "BKPH.PEM", "BKADKP.PEM", "DHKAKOK.PEM"})
        EXPECT_TRUE(has.count(n)) << n << " is not lettered in English";
    for (const char* n : {"KOPHKA.PEM", "ASSKPH.PEM", "C_Z88.FNT", "POK71.RPK"})
        EXPECT_FALSE(has.count(n)) << n << " should read alike in both languages";
}
