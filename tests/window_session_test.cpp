// A session played in the window through SDL's own event queue (no display needed), and its recording replayed headless.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "game/frame.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/record.h"
#include "platform/sdl.h"
#include "program_run.h"
#include "session_script.h"

namespace {

// One line of the session: the SDL events that make it, and how many inputs the game takes from them.
struct Step {
    std::vector<SDL_Event> events;
    int taken = 0;
};

std::vector<Step> steps;
size_t nextStep = 0;
int takenSoFar = 0;  // inputs the game must have taken before the next step is given
bool quitSent = false;

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event keyDown(SDL_Keycode k) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = k;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
    return e;
}

// The script's lines as a player's hand and keyboard make them in a window of scale 1 without
// the 4:3 correction (a window pixel is a screen pixel). Along the way come inputs the game
// never takes: moves, a screenshot key.
void stepsOf(const std::string& script) {
    steps.clear();
    for (const std::string& line : linesOf(script)) {
        std::istringstream in(line.substr(0, line.find('#')));
        std::string op, a, b;
        in >> op >> a >> b;
        Step s;
        if (op == "click") {
            const int x = std::atoi(a.c_str()), y = std::atoi(b.c_str());
            SDL_Event move;
            std::memset(&move, 0, sizeof move);
            move.type = SDL_MOUSEMOTION;
            move.motion.x = (x * 7) % 320;
            move.motion.y = (y * 3) % 200;
            s.events.push_back(move);
            move.motion.x = x;
            move.motion.y = y;
            s.events.push_back(move);
            s.events.push_back(mouseButton(SDL_MOUSEBUTTONDOWN, x, y));
            s.events.push_back(mouseButton(SDL_MOUSEBUTTONUP, x, y));
            s.taken = 1;
        } else if (op == "text") {
            SDL_Event e;
            std::memset(&e, 0, sizeof e);
            e.type = SDL_TEXTINPUT;
            std::strncpy(e.text.text, a.c_str(), sizeof e.text.text - 1);
            s.events.push_back(e);
            s.taken = static_cast<int>(a.size());
        } else if (op == "key" && a == "Enter") {
            s.events.push_back(keyDown(SDLK_RETURN));
            s.taken = 1;
        } else {
            continue;
        }
        if (steps.size() % 25 == 3) s.events.insert(s.events.begin(), keyDown(SDLK_F12));
        steps.push_back(s);
    }
}

// The game waits and has taken everything given so far: the next line, or at the end the
// window's close.
void giveNext() {
    if (recordEventCount() < takenSoFar) return;
    if (nextStep >= steps.size()) {
        if (quitSent) return;
        quitSent = true;
        SDL_Event q;
        std::memset(&q, 0, sizeof q);
        q.type = SDL_QUIT;
        SDL_PushEvent(&q);
        return;
    }
    for (SDL_Event e : steps[nextStep].events) SDL_PushEvent(&e);
    takenSoFar += steps[nextStep].taken;
    ++nextStep;
}

// The whole program in the window in a child process, in the folder; its exit status.
int playInWindow(const std::string& folder, const std::string& script, uint32_t seed) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();  // what the video driver keeps until the process ends is no leak of ours
#endif
        if (chdir(folder.c_str()) != 0) _exit(10);
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        stepsOf(script);
        sdlTestHooks(giveNext, true, seed);
        PlatformOptions options;
        options.backend = BackendSdl;
        options.scale = 1;
        options.aspect = false;
        options.dataDir = POKER_DATA_DIR;
        options.saveDir = ".";  // the test's folder, not the player's own
        sdlBackendInstall();
        platformOnEnd(exitGame);
        if (!platformStart(options)) _exit(11);
        if (!recordSession() || !recordTraceStart("window.trace")) _exit(12);
        runGame();
        _exit(13);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The screen hashes of a trace's events and end, and its file lines; keys left out where asked
// (the typing marker blinks as long as the player takes).
std::vector<std::string> screensOf(const std::string& trace, bool withKeys) {
    std::vector<std::string> out;
    for (const std::string& line : linesOf(trace)) {
        std::istringstream in(line);
        std::string kind, n, lineWord, lineNo, screenWord, hash, event;
        in >> kind;
        if (kind == "event") {
            in >> n >> lineWord >> lineNo >> screenWord >> hash >> event;
            if (event == "key" && !withKeys) continue;
            out.push_back(n + " " + hash + " " + event);
        } else {
            out.push_back(line);
        }
    }
    return out;
}

}  // namespace

TEST(WindowSession, ASessionInTheWindowReplaysHeadlessWithTheSameScreensAndFiles) {
    ProgramFolder window;
    ASSERT_TRUE(window.make("poker-window"));
    const std::string script = sessionScript();
    ASSERT_EQ(playInWindow(window.folder, script, 7), 0);
    const std::string recording = window.read("last-session.txt");
    ASSERT_EQ(recording.rfind("seed 7\n", 0), 0u) << recording;
    // Everything given was taken, and nothing else: the moves and the screenshot key are not in it.
    stepsOf(script);
    int given = 0;
    for (const Step& s : steps) given += s.taken;
    int events = 0;
    for (const std::string& line : linesOf(recording)) events += line.rfind("click ", 0) == 0 || line.rfind("key ", 0) == 0;
    EXPECT_EQ(events, given);
    EXPECT_TRUE(window.has("poker-0001.png"));  // the screenshot key did work
    ASSERT_EQ(window.read("POKER.BRV").size(), 660u);
    ASSERT_EQ(window.read("ANNA.PGA").size(), 660u);

    ProgramFolder replay;
    ASSERT_TRUE(replay.make("poker-replay"));
    replay.write("last-session.txt", recording);
    ASSERT_EQ(replay.run("--headless last-session.txt --trace replay.trace"), 0) << replay.err;
    // The same screen at every click and at the end; at a key only the typing marker's colour
    // differs, as it blinks for as long as the player takes.
    EXPECT_EQ(screensOf(replay.read("replay.trace"), false), screensOf(window.read("window.trace"), false));
    EXPECT_EQ(replay.read("POKER.BRV"), window.read("POKER.BRV"));
    EXPECT_EQ(replay.read("ANNA.PGA"), window.read("ANNA.PGA"));
}
