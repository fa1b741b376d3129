// A failed start's message box: what failed, named, and what to do, in the game's language; shown only where wanted.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/services/messages.h"
#include "platform/services/start_failure.h"

namespace {

struct Case {
    int failure;
    const char* what;
    int why, more, language;
    const char* says;  // the first paragraph
};

// What to do: the second paragraph, after one empty line.
std::string todoOf(const std::string& text) {
    // Without an empty line the result is an empty string, which the test below reports as missing
    // advice.
    const size_t at = text.find("\n\n");
    return at == std::string::npos ? "" : text.substr(at + 2);
}

// A single line break does not end this part, so the folder path on its own line in the
// StartSaveFolder rows belongs to it. With no empty line at all, the whole text comes back.
std::string whatOf(const std::string& text) { return text.substr(0, text.find("\n\n")); }

// Shared by countBox and the headless test, which sets it to 0 before it starts.
int shown = 0;
std::string shownText;
bool countBox(const char*, const char* text) {
    ++shown;
    shownText = text;
    return true;
}

}  // namespace

TEST(StartFailure, EachFailureNamesWhatFailedInTheGamesLanguage) {
    setProgramName("barpoker");
    // For StartNoData a why of 0 reads as missing and EIO as damaged. more adds "(and 69 more)"
    // for 69, "(and one more)" for 1 and nothing for 0.
    const Case cases[] = {
        {StartNoData, "C_Z88.FNT", 0, 69, LanguageGerman, "Bar Poker kann seine Dateien nicht lesen: C_Z88.FNT fehlt (und 69 weitere)."},
        {StartNoData, "C_Z88.FNT", 0, 69, LanguageEnglish, "Bar Poker cannot read its files: C_Z88.FNT is missing (and 69 more)."},
        {StartNoData, "POK2.RPK", EIO, 1, LanguageEnglish, "Bar Poker cannot read its files: POK2.RPK is damaged (and one more)."},
        {StartNoData, "POK2.RPK", EIO, 0, LanguageGerman, "Bar Poker kann seine Dateien nicht lesen: POK2.RPK ist beschädigt."},
        {StartNoDisplay, "DISPLAY=:99", 0, 0, LanguageEnglish, "Bar Poker finds no display for its window (DISPLAY=:99)."},
        {StartNoDisplay, "", 0, 0, LanguageGerman, "Bar Poker findet keine Anzeige für sein Fenster."},
        {StartNoWindow, "no renderer", 0, 0, LanguageEnglish, "Bar Poker cannot open its window (no renderer)."},
        {StartSaveFolder, "/home/j\xC3\xB6rg/saves", EACCES, 0, LanguageGerman,
         "Bar Poker kann den Ordner der Spielstände nicht anlegen:\n/home/j\xC3\xB6rg/saves (keine Berechtigung)"},
        {StartSaveFolder, "/media/stick/saves", EROFS, 0, LanguageEnglish,
         "Bar Poker cannot make the folder of its saves:\n/media/stick/saves (read-only)"},
        {StartSaveFolder, "/tmp/a-file/saves", ENOTDIR, 0, LanguageEnglish,
         "Bar Poker cannot make the folder of its saves:\n/tmp/a-file/saves (no folder)"},
        {StartOption, "--fullscren", 0, 0, LanguageGerman, "Bar Poker versteht die Angabe \u201E--fullscren\u201C nicht."},
        {StartOption, "--scale 99", 0, 0, LanguageEnglish, "Bar Poker does not understand the option \u201C--scale 99\u201D."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const std::string text = startFailureText(c.failure, c.what, c.why, c.more, c.language);
        EXPECT_EQ(whatOf(text), c.says);
        // One short sentence of what to do, in the same language.
        const std::string todo = todoOf(text);
        ASSERT_FALSE(todo.empty()) << text;
        EXPECT_EQ(todo.find('\n'), std::string::npos) << todo;
        EXPECT_EQ(todo.back(), '.') << todo;
        EXPECT_LT(todo.size(), 120u) << todo;
        // The polite German address marks the language, so the comparison fails both for English
        // advice in a German box and for German advice in an English one.
        const bool german = todo.find(" Sie ") != std::string::npos;
        EXPECT_EQ(german, c.language == LanguageGerman) << todo;
    }
    // The options are named with the program as the player starts it.
    EXPECT_NE(todoOf(startFailureText(StartOption, "--x", 0, 0, LanguageEnglish)).find("barpoker --help"), std::string::npos);
#ifdef _WIN32
    EXPECT_NE(todoOf(startFailureText(StartNoData, "C_Z88.FNT", 0, 0, LanguageGerman)).find("Alle extrahieren"),
              std::string::npos);
#endif
    // The name outlives this test within the process, so it is set again for the tests that run
    // later.
    setProgramName("poker");
}

TEST(StartFailure, AReasonIsSaidInThePlayersWords) {
    EXPECT_EQ(failureReason(ENOSPC, LanguageGerman), "der Datenträger ist voll");
    EXPECT_EQ(failureReason(ENOSPC, LanguageEnglish), "the disk is full");
    EXPECT_EQ(failureReason(EPERM, LanguageEnglish), "no permission");
    EXPECT_EQ(failureReason(EROFS, LanguageGerman), "schreibgeschützt");
    // EIO is expected to give the system's own wording, even though the data rows above call the
    // same code damaged.
    EXPECT_EQ(failureReason(EIO, LanguageEnglish), std::strerror(EIO));
}

TEST(StartFailure, AHeadlessRunShowsNoBox) {
    platformOnMessageBox(countBox);
    shown = 0;
    // The hook is already installed here, so a count of 0 shows that the switch, not a lack of a
    // hook, held the box back.
    startFailureBoxes(false);
    startFailed(StartNoData, "C_Z88.FNT");
    EXPECT_EQ(shown, 0);
    startFailureBoxes(true);
    platformOnMessageBox(nullptr);
    startFailed(StartNoData, "C_Z88.FNT");  // no box to show: nothing happens
    EXPECT_EQ(shown, 0);
}
