// The window's own lettering: letters beyond ASCII in the game's font, a stand-in for the rest, paths broken by letters, folders as the system writes them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "media/text.h"
#include "platform/os/os.h"
#include "platform/platform.h"
#include "platform/window/sdl_player.h"

namespace {

class WindowLetters : public ::testing::Test {
protected:
    void SetUp() override {
        loadFont((std::string(POKER_DATA_DIR) + "/C_Z88.FNT").c_str());
        platformSetTextPainter(drawTextInto);
    }
    void TearDown() override { platformSetTextPainter(nullptr); }
};

}  // namespace

TEST_F(WindowLetters, EveryLetterTheFontHasIsDrawnAndAStandInForTheRest) {
    struct Case {
        const char* utf8;
        const char* letters;  // code page 437; \xFE is the stand-in
    };
    const Case cases[] = {
        {"C:\\Spielst\xC3\xA4nde", "C:\\Spielst\x84nde"},
        {"J\xC3\xB6rgs Spiele", "J\x94rgs Spiele"},
        {"\xC3\x84rger \xC3\x96l \xC3\x9C""ber Stra\xC3\x9F""e \xC3\xBC", "\x8Erger \x99l \x9A""ber Stra\xE1""e \x81"},
        // Letters the font lacks, one stand-in each: of the code page (é), of no code page (ą,
        // 日), and a byte that is no UTF-8.
        {"Ren\xC3\xA9", "Ren\xFE"},
        {"Ma\xC4\x85ka", "Ma\xFEka"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xFE\xFE"},
        {"a\xFF""b", "a\xFE""b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        EXPECT_EQ(sdlFontLetters(c.utf8), c.letters);
    }
}

TEST_F(WindowLetters, AlongPathBreaksByLettersAfterASeparator) {
    // 30 umlauts (60 bytes) and a separator: 31 letters fit a line of 40, though 61 bytes do not.
    std::string umlauts;
    for (int i = 0; i < 30; ++i) umlauts += "\xC3\xA4";
    const std::string letters = sdlFontLetters("/home/" + umlauts + "/Bar Poker");
    ASSERT_EQ(letters.size(), 6u + 30 + 10);
    const std::vector<std::string> lines = sdlBrokenPath(letters, 40);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "/home/" + std::string(30, '\x84') + "/");
    EXPECT_EQ(lines[1], "Bar Poker");
    // Without a separator where it fits: cut where the line is full; a third line's worth is cut short.
    const std::vector<std::string> long_ = sdlBrokenPath(std::string(100, '\x94'), 40);
    ASSERT_EQ(long_.size(), 2u);
    EXPECT_EQ(long_[0].size(), 40u);
    EXPECT_EQ(long_[1], std::string(37, '\x94') + "...");
}

TEST_F(WindowLetters, AFolderIsShownAsTheSystemWritesIt) {
#ifdef _WIN32
    // The player's roaming folder as Windows players type it, in backslashes, without "~".
    const char* appData = std::getenv("APPDATA");
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(osShownPath((std::string(appData) + "/barpoker").c_str()), "%APPDATA%\\barpoker");
    EXPECT_EQ(osShownPath((std::string(appData) + "\\barpoker\\last-session.txt").c_str()),
              "%APPDATA%\\barpoker\\last-session.txt");
    const char* profile = std::getenv("USERPROFILE");
    ASSERT_NE(profile, nullptr);
    const std::string pictures = osShownPath((std::string(profile) + "/Pictures/Bar Poker").c_str());
    EXPECT_EQ(pictures, std::string(profile) + "\\Pictures\\Bar Poker");
    EXPECT_EQ(pictures.find('~'), std::string::npos);
    EXPECT_EQ(pictures.find('/'), std::string::npos);
#else
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(osShownPath((std::string(home) + "/.local/share/barpoker").c_str()), "~/.local/share/barpoker");
    EXPECT_EQ(osShownPath("/usr/share/games"), "/usr/share/games");
#endif
}
