// Timed events of tests/timed/ given to the window (SDL's offscreen driver) as a player gives them: the screens it shows then.
//
// The browser gets the same files in web/tests/timed.test.mjs; both must show the screens the
// native program draws for the same moments.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "game/frame.h"
#include "media/intro.h"
#include "platform/live/live.h"
#include "platform/platform.h"
#include "platform/services/png.h"
#include "platform/window/sdl.h"
#include "program_run.h"
#include "tests/sdl_events.h"
#include "tests/window_run.h"

namespace {

// One line of a timed file: at MS move|press|release X Y [right], at MS key NAME, at MS shot NAME.
struct TimedEvent {
    uint32_t at = 0;
    std::string op, name;
    int x = 0, y = 0;
    bool right = false;
};

std::vector<TimedEvent> timedEventsOf(const std::string& text) {
    std::vector<TimedEvent> events;
    for (const std::string& line : linesOf(text)) {
        std::istringstream in(line.substr(0, line.find('#')));
        std::string at;
        TimedEvent e;
        if (!(in >> at >> e.at >> e.op)) continue;
        if (e.op == "key" || e.op == "shot") {
            in >> e.name;
        } else {
            std::string button;
            in >> e.x >> e.y >> button;
            e.right = button == "right";
        }
        events.push_back(e);
    }
    return events;
}

SDL_Keycode keyOf(const std::string& name) {
    if (name == "Escape") return SDLK_ESCAPE;
    if (name == "Enter") return SDLK_RETURN;
    if (name == "Space") return SDLK_SPACE;
    return static_cast<SDL_Keycode>(std::tolower(static_cast<unsigned char>(name[0])));
}

std::vector<TimedEvent> timed;
std::atomic<uint32_t> logoAt{0};  // SDL's ticks at the logo's first frame (0: not yet)
std::atomic<size_t> nextTimed{0};

// The player's hand: every 5 ms the events that are due go into SDL's queue (shots are taken
// by the game's own thread, at its next wait for input).
Uint32 feed(Uint32 interval, void*) {
    const uint32_t start = logoAt.load();
    if (start == 0) return interval;
    for (size_t i = nextTimed.load(); i < timed.size(); i = nextTimed.load()) {
        const TimedEvent& e = timed[i];
        if (e.op == "shot" || SDL_GetTicks() - start < e.at) break;
        SDL_Event ev;
        std::memset(&ev, 0, sizeof ev);
        if (e.op == "move") {
            ev.type = SDL_MOUSEMOTION;
            ev.motion.x = e.x;
            ev.motion.y = e.y;
        } else if (e.op == "press" || e.op == "release") {
            ev = sdlButtonEvent(e.op == "press" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, e.x, e.y,
                                e.right ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT);
        } else {
            ev = sdlKeyEvent(keyOf(e.name));
        }
        SDL_PushEvent(&ev);
        if (e.op == "key" && e.name.size() == 1) {
            SDL_Event text = sdlTextEvent(e.name.c_str());
            SDL_PushEvent(&text);
        }
        nextTimed.store(i + 1);
    }
    return interval;
}

void logoFrame(int slide, int frame) {
    if (slide == SlideLogo && frame == 1 && logoAt.load() == 0) logoAt.store(SDL_GetTicks());
}

// The game waits for input: a shot that is due is written; after the last one the run ends.
void shootWhenDue() {
    const uint32_t start = logoAt.load();
    const size_t i = nextTimed.load();
    if (start == 0 || i >= timed.size() || timed[i].op != "shot" || SDL_GetTicks() - start < timed[i].at) return;
    if (!pngWriteIndexed((timed[i].name + ".png").c_str(), liveScreen(), ScreenW, ScreenH, livePalette())) _exit(15);
    nextTimed.store(i + 1);
    if (i + 1 >= timed.size()) _exit(0);
}

// The whole program in the window in a child process, in the folder, given the timed events.
int playTimed(const std::string& folder, const std::string& file) {
    WindowRun run;
    run.idle = shootWhenDue;
    run.seed = 1;
    run.beforeStart = [&] {
        timed = timedEventsOf(readWhole(std::string(POKER_SOURCE_DIR) + "/tests/timed/" + file));
        introFrameHook = logoFrame;
    };
    run.afterStart = [] { return SDL_AddTimer(5, feed, nullptr) != 0; };
    return runInWindow(folder, run);
}

std::vector<uint8_t> rgbOf(const std::string& path) {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    if (!pngReadRgb(path.c_str(), &rgb, &w, &h) || w != ScreenW || h != ScreenH) rgb.clear();
    return rgb;
}

int pixelsDiffering(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return ScreenW * ScreenH;
    int n = 0;
    for (size_t i = 0; i < a.size(); i += 3) n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n;
}

}  // namespace

// A click or Escape during the intro skips to the risen title, which waits for a click of its
// own: the click that asked for the skip does not also end the title's wait.
TEST(WindowTimed, ASkipDuringTheIntroStopsAtTheRisenTitle) {
    ProgramFolder reference;
    ASSERT_TRUE(reference.make("poker-timed-ref"));
    reference.write("run.txt", "seed 1\nshot title.png\n");
    ASSERT_EQ(reference.run("--headless run.txt"), 0) << reference.err;
    const std::vector<uint8_t> title = rgbOf(reference.path("title.png"));
    ASSERT_FALSE(title.empty());
    for (const char* file : {"intro_click.txt", "intro_escape.txt"}) {
        SCOPED_TRACE(file);
        ProgramFolder window;
        ASSERT_TRUE(window.make("poker-timed"));
        ASSERT_EQ(playTimed(window.folder, file), 0);
        EXPECT_EQ(pixelsDiffering(rgbOf(window.path("title.png")), title), 0);
    }
}
