// The window's waits on SDL's dummy driver: a close ends every wait at once, the skip and key-flush queries, the surface picture.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/record.h"
#include "game/table.h"
#include "media/cardstore.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/text.h"
#include "platform/backend.h"
#include "platform/services/ending.h"
#include "platform/headless/headless.h"
#include "platform/services/paths.h"
#include "platform/platform.h"
#include "platform/window/sdl.h"
#include "tests/sdl_events.h"

namespace {

int endsSeen = 0;

// The game's farewell stands in for the test: it comes back to the test instead.
struct Ended {};
[[noreturn]] void onEnd() {
    ++endsSeen;
    throw Ended{};
}

void push(Uint32 type) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    SDL_PushEvent(&e);
}

void pushWindowClose() {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode key, const char* text) { sdlPushKey(key, text); }

void pushButton(Uint32 type, int x, int y) { sdlPushButton(type, x, y); }

int pixelsOf(int colour) {
    int n = 0;
    for (int i = 0; i < PageSize; ++i) n += Pages[0][i] == colour;
    return n;
}

class WindowWaits : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        PlatformOptions o;
        sdlBackendInstall(&o);
        o.scale = 1;
        o.aspect = false;
        o.saveDir = ".";  // the test's own folder: its settings are not the player's, nor another test's
        ASSERT_TRUE(platformStart(o));
        std::memset(Pages, 0, sizeof Pages);
        for (int i = 0; i < 768; ++i) PaletteBuffer[i] = static_cast<uint8_t>(i * 7 % 64);
        setVideoMode(0x13);
        applyPalette();
        platformOnEnd(onEnd);
        endsSeen = 0;
    }
    void TearDown() override {
        setVideoMode(3);
        displayFastMode(false);
        SDL_Quit();
        platformReset();
        setDataFolder("");
        setSaveFolder(nullptr);  // the window chose the player's own folder: the next test starts afresh
    }
    // Runs a piece of the game; true when the window's close ended it (the farewell came).
    static bool endedByClose(const std::function<void()>& piece) {
        try {
            piece();
            return false;
        } catch (const Ended&) {
            return true;
        }
    }
};

TEST_F(WindowWaits, ACloseEndsEveryWaitAndAnimationAtItsFirstWait) {
    // What each piece has shown when the close, already queued, is noticed at its first wait.
    int steps = 0;
    struct Case {
        const char* what;
        std::function<void()> piece;
        std::function<void()> check;
    };
    setDataFolder(POKER_DATA_DIR);
    loadFont("C_Z88.FNT");
    ASSERT_EQ(emsInit(), 1);
    for (int i = 0; i < CardFileCount; ++i) loadCardFile(i, 0, CardFileName[i]);
    const Case cases[] = {
        {"the deal's pauses",
         [&] {
             for (int i = 0; i < 15; ++i) {
                 ++steps;
                 pause(200);
             }
         },
         [&] { EXPECT_EQ(steps, 1); }},
        {"the frames of a slide",
         [&] {
             for (int i = 0; i < 135; ++i) {
                 ++steps;
                 copyPageFast(5, 0);
             }
         },
         [&] { EXPECT_EQ(steps, 1); }},
        {"the deal",
         [] {
             for (int s = 0; s < SeatCount; ++s) {
                 game.inPlay[s] = 1;
                 for (int k = 0; k < 5; ++k) game.hand[s][k] = static_cast<uint8_t>(10 * s + 2 * k);
             }
             game.faceUp[0] = 1;
             game.faceUp[1] = game.faceUp[2] = 0;
             animateDeal();
         },
         [] {
             // The player's first card and none of the opponents' (their cards lie at rows 4..).
             int first = 0, others = 0;
             for (int y = 0; y < ScreenH; ++y)
                 for (int x = 0; x < ScreenW; ++x) (y >= 100 ? first : others) += Pages[0][y * ScreenW + x] != 0;
             EXPECT_GT(first, 1000);
             EXPECT_EQ(others, 0);
         }},
        {"the dissolve",
         [] {
             std::memset(Pages[1], 7, PageSize);
             dissolveToScreen(1);
         },
         [] {
             EXPECT_GT(pixelsOf(7), 0);
             EXPECT_LE(pixelsOf(7), 2000) << "more than its first shown frame";
         }},
        {"a wipe",
         [] { boxWipeInColour(9, 5); },
         [] {
             EXPECT_EQ(Pages[0][0], 9) << "ring 0";
             EXPECT_NE(Pages[0][ScreenW + 1], 9) << "ring 1";
         }},
        {"typing", [] { typeText("ABCDEFGHIJ", 10, 10, 15, -1); }, [] { EXPECT_EQ(pixelsOf(15), 0); }},
        {"a click wait",
         [] {
             mouseShow();
             waitClick(ClickAnywhere);
         },
         [] {}},
        {"the name entry", [] { inputText(200, 156, 8); }, [] {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steps = 0;
        std::memset(Pages[0], 0, PageSize);
        copyPage(1, 0);  // shown, with no close waiting yet
        std::memset(Pages[0], 0, PageSize);
        if (n++ % 2 == 0) push(SDL_QUIT);
        else pushWindowClose();
        EXPECT_TRUE(endedByClose(c.piece));
        c.check();
        platformEndReset();
        platformOnEnd(onEnd);
    }
    EXPECT_EQ(endsSeen, n);
}

// A frame of an animation that starts behind its pace (the game was held up, by a busy machine
// here the stall) still looks at the window's events: a close queued before it ends it there.
TEST_F(WindowWaits, AFrameThatStartsLateStillSeesAQueuedClose) {
    copyPage(1, 0);  // a frame: the animation's pace starts here
    push(SDL_QUIT);
    SDL_Delay(20);  // more than a frame behind, less than the window's polling interval
    int steps = 0;
    EXPECT_TRUE(endedByClose([&] {
        for (int i = 0; i < 135; ++i) {
            ++steps;
            copyPageFast(5, 0);
        }
    }));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(endsSeen, 1);
}

TEST_F(WindowWaits, AClickAKeyThatClicksOrEscapeAsksToSkipTheSequencesOtherInputDoesNot) {
    struct Case {
        const char* what;
        std::function<void()> input;
        bool skip;
    };
    const Case cases[] = {
        {"a press", [] { pushButton(SDL_MOUSEBUTTONDOWN, 10, 10); }, true},
        {"a right press", [] {
             SDL_Event e;
             std::memset(&e, 0, sizeof e);
             e.type = SDL_MOUSEBUTTONDOWN;
             e.button.button = SDL_BUTTON_RIGHT;
             SDL_PushEvent(&e);
         }, true},
        {"Escape", [] { pushKey(SDLK_ESCAPE, nullptr); }, true},
        {"a letter", [] { pushKey(SDLK_a, "a"); }, false},
        {"Space, a left click", [] { pushKey(SDLK_SPACE, " "); }, true},
        {"Enter, a left click", [] { pushKey(SDLK_RETURN, nullptr); }, true},
        {"Backspace, a right click", [] { pushKey(SDLK_BACKSPACE, nullptr); }, true},
        {"an arrow", [] { pushKey(SDLK_DOWN, nullptr); }, false},
        {"a move", [] { push(SDL_MOUSEMOTION); }, false},
        {"a let-go", [] { pushButton(SDL_MOUSEBUTTONUP, 10, 10); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        keyFlush();
        ASSERT_FALSE(inputSkipRequested());
        c.input();
        // The window takes the event at this wait, however busy the machine (a pause right after the
        // key polls above may be owed rather than slept, and then takes nothing).
        inputWait(WantClick | WantKey, 1000);
        EXPECT_EQ(inputSkipRequested(), c.skip);
        EXPECT_FALSE(inputSkipRequested()) << "asked once, answered once";
        // Whatever was typed waits as keys until flushed.
        keyFlush();
        EXPECT_FALSE(keyWaiting());
    }
}

TEST_F(WindowWaits, KeysTypedAheadWaitUntilFlushed) {
    pushKey(SDLK_x, "x");
    pushKey(SDLK_SPACE, " ");
    pause(1);
    ASSERT_TRUE(keyWaiting());
    EXPECT_EQ(keyRead(), 'x');
    keyFlush();
    EXPECT_FALSE(keyWaiting());
    // Typed after the flush: kept.
    pushKey(SDLK_b, "b");
    pause(1);
    ASSERT_TRUE(keyWaiting());
    EXPECT_EQ(keyRead(), 'b');
}

TEST_F(WindowWaits, TypedUmlautsReachTheNameSpelledOut) {
    // Text as the keyboard or an input method hands it over, one character or several at once.
    const struct {
        std::vector<const char*> typed;
        const char* name;
    } cases[] = {
        {{"J", "\xC3\xB6", "r", "g"}, "JOERG"},             // J ö r g, key by key
        {{"J\xC3\xB6rg"}, "JOERG"},                         // "Jörg" in one piece
        {{"\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"}, "AEOEUESS"},  // Ä Ö Ü ß
        {{"Schr\xC3\xB6", "der"}, "SCHROEDE"},             // eight places, no more
    };
    for (const auto& c : cases) {
        for (const char* t : c.typed) {
            SDL_Event e = sdlTextEvent(t);
            SDL_PushEvent(&e);
        }
        pushKey(SDLK_RETURN, nullptr);
        inputText(200, 150, 8);
        EXPECT_STREQ(TextBuffer, c.name);
    }
}

// The window's own surface, scaled 3 x 3.6 (4:3) as a software-drawn window shows it: a picture
// sent piece by piece (only the changed rectangles) ends equal to the same picture sent whole,
// and each window pixel shows the screen pixel that the mouse reads there.
TEST(WindowSurface, ChangedRectanglesAddUpToTheWholePicture) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("surface", 0, 0, 1000, 740, 0);
    ASSERT_NE(window, nullptr);
    static uint8_t page[PageSize], before[PageSize];
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x010305);
    for (int i = 0; i < PageSize; ++i) page[i] = static_cast<uint8_t>(i % 251);
    const SDL_Rect viewport = {20, 10, 960, 720};
    ASSERT_TRUE(sdlPresentSurface(window, page, nullptr, colours, &viewport));
    // Small changes (the marker, a corner, a single pixel), each sent as its rectangle.
    const SDL_Rect changes[] = {{202, 156, 5, 8}, {0, 0, 1, 1}, {319, 199, 1, 1}, {100, 50, 40, 3}, {7, 190, 300, 10}};
    for (const SDL_Rect& r : changes) {
        std::memcpy(before, page, PageSize);
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) page[y * ScreenW + x] = static_cast<uint8_t>(page[y * ScreenW + x] + 99);
        ASSERT_TRUE(sdlPresentSurface(window, page, before, colours, &viewport));
    }
    SDL_Surface* s = SDL_GetWindowSurface(window);
    ASSERT_NE(s, nullptr);
    std::vector<uint32_t> pieces(static_cast<size_t>(s->w) * s->h);
    auto grab = [s](std::vector<uint32_t>& out) {
        for (int y = 0; y < s->h; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * s->w], static_cast<uint8_t*>(s->pixels) + y * s->pitch, 4 * s->w);
    };
    grab(pieces);
    ASSERT_TRUE(sdlPresentSurface(window, page, nullptr, colours, &viewport));
    std::vector<uint32_t> whole(pieces.size());
    grab(whole);
    EXPECT_TRUE(pieces == whole);
    // Black around the picture; inside, window pixel (wx, wy) shows the screen pixel whose span
    // holds its centre: columns of 3, rows of 3.6 window pixels.
    EXPECT_EQ(whole[0] & 0xFFFFFFu, 0u);
    EXPECT_EQ(whole[static_cast<size_t>(s->h - 1) * s->w + s->w - 1] & 0xFFFFFFu, 0u);
    const struct {
        int x, y;
    } probes[] = {{0, 0}, {319, 199}, {202, 156}, {160, 100}, {1, 4}};
    for (const auto& p : probes) {
        const int wx = viewport.x + 3 * p.x + 1;
        const int wy = viewport.y + (p.y * 36 + 18) / 10;
        EXPECT_EQ(whole[static_cast<size_t>(wy) * s->w + wx] & 0xFFFFFFu, colours[page[p.y * ScreenW + p.x]] & 0xFFFFFFu)
            << p.x << " " << p.y;
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
