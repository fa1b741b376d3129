// The window's player folder, remembered window and help card, run on SDL's offscreen driver with events pushed into its queue.
#include <gtest/gtest.h>
#include <SDL.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "media/text.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/paths.h"
#include "platform/services/png.h"
#include "platform/platform.h"
#include "platform/program.h"
#include "platform/services/start_failure.h"
#include "platform/window/sdl.h"
#include "platform/window/sdl_player.h"
#include "platform/services/settings.h"
#include "tests/sdl_events.h"
#include "tests/scratch_folder.h"
#include "program_run.h"

namespace {

uint8_t screenPage[ScreenW * ScreenH];
uint8_t palette6[768];

// Starts the window backend in a fresh folder whose "share" stands for the player's data home.
class WindowPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.enter("windowplayer"));
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("XDG_DATA_HOME", (scratch.folder + "/share").c_str(), 1);
    }
    void TearDown() override {
        if (open) displayClose();
        SDL_Quit();
        platformReset();
        setSaveFolder(".");
        unsetenv("XDG_DATA_HOME");
        std::system(("rm -rf '" + scratch.folder + "/share' '" + scratch.folder + "/mine'").c_str());
        EXPECT_TRUE(scratch.leave());
    }

    // The window's own signs and cards lettered in the game's font, as the program sets it up.
    static void letterInGameFont() {
        loadFont((std::string(POKER_DATA_DIR) + "/C_Z88.FNT").c_str());
        platformSetTextPainter(drawTextInto);
    }
    static void greyColours(uint32_t colours[256]) {
        for (int i = 0; i < 256; ++i) colours[i] = 0xFF000000u | 0x808080u;
    }

    // The options as main() reads them from the command line.
    bool start(PlatformOptions o = PlatformOptions{}) {
        sdlBackendInstall(&o);
        if (!platformStart(o)) return false;
        for (int i = 0; i < ScreenW * ScreenH; ++i) screenPage[i] = static_cast<uint8_t>(i % 7);
        for (int i = 0; i < 768; ++i) palette6[i] = static_cast<uint8_t>(i * 5 % 64);
        displaySetPalette(palette6);
        displayOpen(screenPage);
        open = true;
        return true;
    }
    void close() {
        displayClose();
        open = false;
    }
    static SDL_Window* window() {
        for (Uint32 id = 1; id < 64; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
        return nullptr;
    }

    ScratchFolder scratch;
    bool open = false;
};

void pushKey(SDL_Keycode key, const char* text = nullptr) { sdlPushKey(key, text); }

void pushClick(int x, int y) { sdlPushButton(SDL_MOUSEBUTTONDOWN, x, y); }

}  // namespace

TEST_F(WindowPlayer, SavesGoToThePlayersOwnFolderMadeOnFirstStart) {
    ASSERT_TRUE(start());
    const std::string own = scratch.folder + "/share/" POKER_NAME;
    EXPECT_EQ(std::string(getSaveFolder()), own);
    struct stat st;
    EXPECT_EQ(stat(own.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The game's bare name lands there, not in the current folder.
    const uint8_t bytes[3] = {1, 2, 3};
    ASSERT_TRUE(fileWriteAtomic("POKER.BRV", bytes, 3));
    EXPECT_EQ(readFile((own + "/POKER.BRV").c_str()).size(), 3u);
    EXPECT_TRUE(readFile("POKER.BRV").empty());
}

// An empty or relative XDG_DATA_HOME is taken as unset: the saves go to ~/.local/share, never
// into the root folder or a folder of wherever the game was started.
TEST_F(WindowPlayer, AnEmptyOrRelativeDataHomeMeansTheOneInTheHomeFolder) {
    const char* keepHome = std::getenv("HOME");
    const std::string home = keepHome ? keepHome : "";
    setenv("HOME", scratch.folder.c_str(), 1);
    for (const char* dataHome : {"", "share"}) {
        SCOPED_TRACE(dataHome);
        setenv("XDG_DATA_HOME", dataHome, 1);
        ASSERT_TRUE(start());
        const std::string folder = getSaveFolder();
        EXPECT_EQ(folder, scratch.folder + "/.local/share/" POKER_NAME);
        close();
        SDL_Quit();
        setSaveFolder(".");
        // What the fault made in the root folder (its settings and lock) goes again.
        if (folder == "/" POKER_NAME) std::system("rm -rf '/" POKER_NAME "'");
    }
    std::system(("rm -rf '" + scratch.folder + "/.local'").c_str());
    if (keepHome) setenv("HOME", home.c_str(), 1);
}

TEST_F(WindowPlayer, SaveDirChoosesAnotherFolderAndDotTheCurrentOne) {
    PlatformOptions o;
    o.saveDir = "mine/saves";
    ASSERT_TRUE(start(o));
    EXPECT_STREQ(getSaveFolder(), "mine/saves");
    close();
    SDL_Quit();
    o.saveDir = ".";
    ASSERT_TRUE(start(o));
    EXPECT_STREQ(getSaveFolder(), ".");
}

// The box of a wrong option, as a line on stderr: a desktop start has no terminal to read it.
bool boxOnStderr(const char*, const char* text) {
    std::fprintf(stderr, "box: %s\n", text);
    return true;
}

TEST_F(WindowPlayer, AWrongOptionsBoxSpeaksTheLanguageOfTheRun) {
    const std::string own = scratch.folder + "/share/" POKER_NAME;
    const std::string mine = scratch.folder + "/mine";
    ASSERT_EQ(std::system(("mkdir -p '" + own + "' '" + mine + "'").c_str()), 0);
    struct Case {
        std::vector<std::string> args;
        const char* ownRemembers;   // the player's own folder's settings.cfg: "en", "de" or none
        const char* mineRemembers;  // that of --save-dir mine
        bool english;
    };
    const Case cases[] = {
        {{"--fullscren"}, nullptr, nullptr, false},
        {{"--language", "en", "--fullscren"}, nullptr, nullptr, true},
        {{"--fullscren", "--language", "en"}, nullptr, nullptr, true},  // after the wrong option too
        {{"--fullscren"}, "en", nullptr, true},
        {{"--language", "de", "--fullscren"}, "en", nullptr, false},    // the command line wins
        {{"--scale", "99", "--language", "xx"}, "en", nullptr, true},   // a wrong language is none
        {{"--fullscren", "--save-dir", "MINE"}, "de", "en", true},     // the save folder's, wherever it is named
        {{"--save-dir", "MINE", "--language"}, "en", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " ... " + c.args.back());
        for (const auto& [folder, word] : {std::pair{own, c.ownRemembers}, std::pair{mine, c.mineRemembers}}) {
            std::remove((folder + "/settings.cfg").c_str());
            if (word) std::ofstream(folder + "/settings.cfg") << "language = " << word << "\n";
        }
        std::vector<std::string> args = {"barpoker"};
        for (const std::string& a : c.args) args.push_back(a == "MINE" ? mine : a);
        EXPECT_EXIT(
            {
                // Started as the desktop starts it: no terminal.
                if (!std::freopen("/dev/null", "r", stdin)) std::abort();
                ProgramRun run;
                sdlBackendInstall(&run.options);
                platformOnMessageBox(boxOnStderr);
                std::vector<char*> argv;
                for (std::string& a : args) argv.push_back(&a[0]);
                programReadCommandLine(static_cast<int>(argv.size()), argv.data(), "1", POKER_DATA_DIR, &run);
            },
            ::testing::ExitedWithCode(2),
            c.english ? "box: Bar Poker does not understand the option" : "box: Bar Poker versteht die Angabe");
    }
}

TEST_F(WindowPlayer, WindowComesBackAsItWasLeftAndTheCommandLineWins) {
    PlatformOptions o;
    o.saveDir = "mine";
    ASSERT_TRUE(useSaveFolder("mine"));
    const Presentation p = {0, 0, 1, 700, 450};  // fullscreen, aspect, scale, width, height
    ASSERT_TRUE(writeSettings(p));
    ASSERT_TRUE(start(o));
    int w = 0, h = 0;
    SDL_GetWindowSize(window(), &w, &h);
    EXPECT_EQ(w, 700);
    EXPECT_EQ(h, 450);
    // The player makes it larger; the next start finds that size.
    SDL_SetWindowSize(window(), 960, 600);
    keyWaiting();  // takes the window's events
    close();
    Presentation back = readSettings();
    EXPECT_EQ(back.width, 960);
    EXPECT_EQ(back.height, 600);
    EXPECT_EQ(back.aspect, 0);
    SDL_Quit();

    // Options of the command line win for the run: scale 2 with the 4:3 picture.
    o.scale = 2;
    o.aspect = true;
    o.givenOptions = OptionScale | OptionAspect;
    ASSERT_TRUE(start(o));
    SDL_GetWindowSize(window(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
}

TEST_F(WindowPlayer, HelpCardNeverReachesTheGameAndLeavesTheScreenAlone) {
    letterInGameFont();
    ASSERT_TRUE(start());
    uint8_t before[ScreenW * ScreenH];
    std::memcpy(before, screenPage, sizeof before);
    // F1, then a key that closes the card (with its character), then the game's own key.
    pushKey(SDLK_F1);
    pushKey(SDLK_x, "x");
    pushKey(SDLK_y, "y");
    ASSERT_TRUE(keyWaiting());
    EXPECT_EQ(keyRead(), 'y');
    EXPECT_FALSE(keyWaiting());
    // A click closes it too and is no click of the game's.
    pushKey(SDLK_F1);
    pushClick(100, 100);
    int column = -1, row = -1, buttons = -1;
    keyWaiting();
    mouseDriverRead(&column, &row, &buttons);
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(std::memcmp(before, screenPage, sizeof before), 0);
}

TEST_F(WindowPlayer, HelpCardLettersTheControlsOverTheDimmedScreen) {
    letterInGameFont();
    uint32_t colours[256];
    greyColours(colours);
    static uint8_t page[ScreenW * ScreenH];
    static uint32_t card[ScreenW * ScreenH];
    sdlHelpCompose(page, colours, card);
    int white = 0, dim = 0;
    for (uint32_t c : card) {
        white += c == 0xFFFFFFFFu;
        dim += c == (0xFF000000u | 0x202020u);
    }
    EXPECT_GT(white, 1500);  // the lines of the card
    EXPECT_GT(dim, ScreenW * ScreenH / 2);
    // The heading's row is lettered, the corner outside the frame is only dimmed.
    EXPECT_EQ(card[0], 0xFF000000u | 0x202020u);
    // Without the game's font the card is the dimmed screen in its frame.
    platformSetTextPainter(nullptr);
    sdlHelpCompose(page, colours, card);
    for (int i = 0; i < ScreenW * ScreenH; i += 97) EXPECT_NE(card[i], 0xFFFFFFFFu);
    platformSetTextPainter(drawTextInto);
}

// The card says where the players' guide is when one lies beside the data folder (as the build,
// the Windows zip and the installed game have it), and has no such line when there is none.
TEST_F(WindowPlayer, HelpCardSaysWhereTheGuideIsWhenThereIsOne) {
    letterInGameFont();
    const std::string keep = getDataFolder();
    struct Layout {
        const char* data;   // the data folder, under the scratch folder
        const char* guide;  // where the guide lies beside it
    };
    // A built program or the zip; the installed game with its data in share/games (Debian's
    // place for a game's data) or in share, its guide in share/doc.
    const Layout layouts[] = {{"zip/data", "zip/guide"},
                              {"usr/share/games/barpoker", "usr/share/doc/barpoker"},
                              {"local/share/barpoker", "local/share/doc/barpoker"}};
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.data);
        const std::string data = scratch.folder + "/" + l.data, guide = scratch.folder + "/" + l.guide;
        for (const char* folder : {l.data, l.guide}) {
            const std::string rel = folder;
            for (size_t at = rel.find('/'); at != std::string::npos; at = rel.find('/', at + 1))
                mkdir((scratch.folder + "/" + rel.substr(0, at)).c_str(), 0755);
            ASSERT_EQ(mkdir((scratch.folder + "/" + rel).c_str(), 0755), 0);
        }
        setDataFolder(data.c_str());
        uint32_t colours[256];
        greyColours(colours);
        static uint8_t page[ScreenW * ScreenH];
        static uint32_t without[ScreenW * ScreenH], with[ScreenW * ScreenH];
        sdlHelpCompose(page, colours, without);
        FILE* f = std::fopen((guide + "/guide.de.html").c_str(), "w");
        ASSERT_TRUE(f);
        std::fputs("<html></html>", f);
        std::fclose(f);
        sdlHelpCompose(page, colours, with);
        setDataFolder(keep.c_str());
        int changed = 0, top = ScreenH, bottom = -1;
        for (int i = 0; i < ScreenW * ScreenH; ++i)
            if (with[i] != without[i]) {
                ++changed;
                top = std::min(top, i / ScreenW);
                bottom = std::max(bottom, i / ScreenW);
            }
        EXPECT_GT(changed, 150);              // a lettered line
        EXPECT_LE(bottom - top, 3 * 11);      // the heading and at most two lines of the path
        EXPECT_LT(bottom, ScreenH - 8 - 11);  // above the closing line
    }
}

// F2 chooses the language of the next start: remembered at once, shown on the card (which stays
// open and speaks the run's language), never a key of the game's; the next start takes it, and
// the command line wins over it for its run.
TEST_F(WindowPlayer, F2ChoosesTheNextStartsLanguageAndTheCardShowsIt) {
    letterInGameFont();
    PlatformOptions o;
    o.saveDir = "mine";
    ASSERT_TRUE(start(o));
    EXPECT_EQ(platformLanguage(), LanguageGerman);
    uint32_t colours[256];
    greyColours(colours);
    static uint8_t page[ScreenW * ScreenH];
    static uint32_t german[ScreenW * ScreenH], germanNextEnglish[ScreenW * ScreenH], english[ScreenW * ScreenH];
    sdlHelpCompose(page, colours, german);
    // F2 outside the card opens it; F2 on the card switches back and forth; a key closes it.
    pushKey(SDLK_F2);
    pushKey(SDLK_F2);
    pushKey(SDLK_F2);
    pushKey(SDLK_x, "x");
    pushKey(SDLK_y, "y");
    ASSERT_TRUE(keyWaiting());
    EXPECT_EQ(keyRead(), 'y');
    EXPECT_FALSE(keyWaiting());
    EXPECT_EQ(readSettings().language, LanguageEnglish);  // three switches: English
    EXPECT_EQ(platformLanguage(), LanguageGerman);        // this run stays German
    sdlHelpCompose(page, colours, germanNextEnglish);
    EXPECT_NE(std::memcmp(german, germanNextEnglish, sizeof german), 0);  // the F2 line says so
    close();
    SDL_Quit();
    // The next start is English, and its card too.
    ASSERT_TRUE(start(o));
    EXPECT_EQ(platformLanguage(), LanguageEnglish);
    sdlHelpCompose(page, colours, english);
    int differ = 0;
    for (int i = 0; i < ScreenW * ScreenH; ++i) differ += english[i] != germanNextEnglish[i];
    EXPECT_GT(differ, 1000);  // every line of it
    close();
    SDL_Quit();
    // The command line wins for its run, and is what the next start remembers.
    o.language = LanguageGerman;
    ASSERT_TRUE(start(o));
    EXPECT_EQ(platformLanguage(), LanguageGerman);
    close();
    EXPECT_EQ(readSettings().language, LanguageGerman);
    platformSetLanguage(LanguageGerman);
}

TEST_F(WindowPlayer, ASecondGamesNoteIsLetteredInTheGamesFontAcrossTheMiddle) {
    letterInGameFont();
    // In the run's language: the English note is lettered where the German one is, in other words.
    static uint32_t note[2][ScreenW * ScreenH];
    for (int language : {LanguageGerman, LanguageEnglish}) {
        SCOPED_TRACE(language);
        platformSetLanguage(language);
        sdlRunningCompose(scratch.folder.c_str(), note[language]);
        int lettered = 0, outside = 0;
        for (int y = 0; y < ScreenH; ++y)
            for (int x = 0; x < ScreenW; ++x) {
                const bool ink = note[language][y * ScreenW + x] != 0xFF000000u;
                if (y >= 60 && y < 156) lettered += ink;
                else outside += ink;
            }
        EXPECT_GT(lettered, 1000);  // five lines of the game's letters, the last how to close it
        EXPECT_EQ(outside, 0);
    }
    platformSetLanguage(LanguageGerman);
    int firstLine = 0, folderLine = 0;
    for (int y = 60; y < 72; ++y)
        for (int x = 0; x < ScreenW; ++x) firstLine += note[0][y * ScreenW + x] != note[1][y * ScreenW + x];
    for (int y = 72; y < 84; ++y)
        for (int x = 0; x < ScreenW; ++x) folderLine += note[0][y * ScreenW + x] != note[1][y * ScreenW + x];
    EXPECT_GT(firstLine, 100);
    EXPECT_EQ(folderLine, 0);  // the folder is the same in both
}

TEST_F(WindowPlayer, ScreenshotsGoIntoThePicturesFolderOfTheDesktop) {
    const char* keepHome = std::getenv("HOME");
    const std::string home = keepHome ? keepHome : "";
    setenv("HOME", scratch.folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (scratch.folder + "/config").c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
    // Nothing named: ~/Pictures.
    EXPECT_EQ(sdlShotFolder(), scratch.folder + "/Pictures/Bar Poker");
    // The desktop's user-dirs.dirs, as it writes it.
    mkdir((scratch.folder + "/config").c_str(), 0700);
    FILE* f = std::fopen((scratch.folder + "/config/user-dirs.dirs").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
               "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", f);
    std::fclose(f);
    EXPECT_EQ(sdlShotFolder(), scratch.folder + "/Bilder/Bar Poker");
    // The environment wins.
    setenv("XDG_PICTURES_DIR", "/srv/shots", 1);
    EXPECT_EQ(sdlShotFolder(), "/srv/shots/Bar Poker");
    unsetenv("XDG_PICTURES_DIR");
    unsetenv("XDG_CONFIG_HOME");
    std::remove((scratch.folder + "/config/user-dirs.dirs").c_str());
    rmdir((scratch.folder + "/config").c_str());
    if (keepHome) setenv("HOME", home.c_str(), 1);
}

namespace {
// What the window shows: its own surface (the dummy driver draws into it), whole.
std::vector<uint32_t> shownPixels(SDL_Window* w) {
    SDL_Surface* s = w ? SDL_GetWindowSurface(w) : nullptr;
    if (!s || s->format->BytesPerPixel != 4) return {};
    std::vector<uint32_t> out;
    for (int y = 0; y < s->h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}
}  // namespace

// F12 writes the shot and shows a sign over the picture for about two seconds, naming the file
// (or why there is none) in the run's language; the game's screen never holds it.
TEST_F(WindowPlayer, AScreenshotShowsASignForAWhileThatIsNoPartOfTheScreen) {
    letterInGameFont();
    setenv("XDG_PICTURES_DIR", (scratch.folder + "/pictures").c_str(), 1);
    ASSERT_TRUE(start());
    uint8_t before[ScreenW * ScreenH];
    std::memcpy(before, screenPage, sizeof before);
    keyWaiting();
    const std::vector<uint32_t> plain = shownPixels(window());
    ASSERT_FALSE(plain.empty());
    testing::internal::CaptureStderr();
    pushKey(SDLK_F12);
    EXPECT_FALSE(keyWaiting());  // F12 is no key of the game's
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "poker: screenshot " + scratch.folder + "/pictures/Bar Poker/poker-0001.png\n");
    const std::vector<uint32_t> withSign = shownPixels(window());
    EXPECT_NE(withSign, plain);
    EXPECT_EQ(std::memcmp(before, screenPage, sizeof before), 0);
    // Still there a second later, gone after two, while the game only waits.
    for (int i = 0; i < 10; ++i) clockSleep(100);
    EXPECT_EQ(shownPixels(window()), withSign);
    for (int i = 0; i < 12; ++i) clockSleep(100);
    EXPECT_EQ(shownPixels(window()), plain);
    // The shot is the screen alone.
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(pngReadRgb((scratch.folder + "/pictures/Bar Poker/poker-0001.png").c_str(), &rgb, &w, &h));
    EXPECT_EQ(w * h, ScreenW * ScreenH);
    std::system(("rm -rf '" + scratch.folder + "/pictures'").c_str());
    unsetenv("XDG_PICTURES_DIR");
}

TEST_F(WindowPlayer, TheScreenshotsSignNamesTheFileOrWhyThereIsNone) {
    letterInGameFont();
    uint32_t colours[256];
    greyColours(colours);
    static uint8_t page[ScreenW * ScreenH];
    static uint32_t shown[4][ScreenW * ScreenH];
    const std::string file = scratch.folder + "/Bilder/Bar Poker/poker-0001.png";
    platformSetLanguage(LanguageGerman);
    const SdlShotSign saved = sdlShotSign(file, true, 0);
    EXPECT_EQ(saved.heading, "Bildschirmfoto gespeichert");
    EXPECT_NE(saved.detail.find("Bar Poker/poker-0001.png"), std::string::npos) << saved.detail;
    const SdlShotSign full = sdlShotSign(scratch.folder + "/Bilder/Bar Poker", false, ENOSPC);
    EXPECT_EQ(full.heading, "Kein Bildschirmfoto: der Datentr\x84ger ist voll");
    platformSetLanguage(LanguageEnglish);
    const SdlShotSign readOnly = sdlShotSign(scratch.folder + "/Bilder/Bar Poker", false, EROFS);
    EXPECT_EQ(readOnly.heading, "No screenshot: read-only");
    const SdlShotSign english = sdlShotSign(file, true, 0);
    EXPECT_EQ(english.heading, "Screenshot saved");
    platformSetLanguage(LanguageGerman);
    // A long path keeps its end, the file's name.
    const SdlShotSign deep = sdlShotSign("/" + std::string(80, 'x') + "/poker-0002.png", true, 0);
    EXPECT_LE(deep.detail.size(), 50u);
    EXPECT_EQ(deep.detail.substr(deep.detail.size() - 14), "poker-0002.png");
    // Over the bottom of the picture only, in the game's letters.
    const SdlShotSign* signs[] = {&saved, &full, &readOnly, &english};
    for (int k = 0; k < 4; ++k) sdlShotSignCompose(page, colours, *signs[k], shown[k]);
    for (int k = 0; k < 4; ++k) {
        int above = 0, lettered = 0;
        for (int i = 0; i < ScreenW * ScreenH; ++i) {
            if (i / ScreenW < ScreenH - 36) above += shown[k][i] != colours[0];
            lettered += shown[k][i] == 0xFFFFFFFFu || shown[k][i] == 0xFFF0C850u;
        }
        EXPECT_EQ(above, 0);
        EXPECT_GT(lettered, 150);
    }
    EXPECT_NE(std::memcmp(shown[0], shown[1], sizeof shown[0]), 0);
    EXPECT_NE(std::memcmp(shown[0], shown[3], sizeof shown[0]), 0);
}

TEST_F(WindowPlayer, TheWindowsIconIsTheGamesPictureOnAClearGround) {
    const std::string icon = readWhole(std::string(POKER_DATA_DIR) + "/" + WindowIconFile);
    ASSERT_EQ(icon.size(), static_cast<size_t>(WindowIconSize * WindowIconSize * 4));
    auto alpha = [&](int x, int y) { return static_cast<uint8_t>(icon[(y * WindowIconSize + x) * 4 + 3]); };
    EXPECT_EQ(alpha(0, 0), 0);  // round: the corners are clear
    EXPECT_EQ(alpha(WindowIconSize - 1, WindowIconSize - 1), 0);
    EXPECT_EQ(alpha(WindowIconSize / 2, WindowIconSize / 2), 255);
    // A window made now takes it (SDL keeps no way to read it back: it must not fail).
    ASSERT_TRUE(start());
    sdlSetWindowIcon(window());
}
