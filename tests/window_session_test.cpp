// A session played in the window through SDL's own event queue (no display needed), and its recording replayed headless.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "game/frame.h"
#include "platform/live/live.h"
#include "platform/services/paths.h"
#include "platform/platform.h"
#include "platform/services/record.h"
#include "platform/live/replay.h"
#include "platform/window/sdl.h"
#include "tests/sdl_events.h"
#include "program_run.h"
#include "tests/window_run.h"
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

SDL_Event mouseButton(Uint32 type, int x, int y) { return sdlButtonEvent(type, x, y); }

SDL_Event keyDown(SDL_Keycode k) { return sdlKeyEvent(k); }

// The script's lines as a player's hand and keyboard make them in a window of scale 1 without
// the 4:3 correction (a window pixel is a screen pixel). Along the way come inputs the game
// never takes: moves, a screenshot key, the help card.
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
            s.events.push_back(sdlTextEvent(a.c_str()));
            s.taken = static_cast<int>(a.size());
        } else if (op == "key" && a == "Enter") {
            s.events.push_back(keyDown(SDLK_RETURN));
            s.taken = 1;
        } else {
            continue;
        }
        if (steps.size() % 25 == 3) s.events.insert(s.events.begin(), keyDown(SDLK_F12));
        if (steps.size() % 25 == 10) {  // the help card, closed by the next key, which it keeps
            s.events.insert(s.events.begin(), keyDown(SDLK_x));
            s.events.insert(s.events.begin(), keyDown(SDLK_F1));
        }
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

// A run in the window: the player's script, and a recording to watch first (its seed then counts).
struct SessionRun {
    std::string script;
    uint32_t seed = 0;
    const char* replay = nullptr;
    void (*idle)() = giveNext;
    bool skipIntro = false;  // Escape during the intro
};

Uint32 pressEscape(Uint32, void*) {
    SDL_Event e = keyDown(SDLK_ESCAPE);
    SDL_PushEvent(&e);
    return 0;
}

// The whole program in the window in a child process, in the folder, recorded and traced there;
// its exit status.
int playInWindow(const std::string& folder, const SessionRun& session) {
    WindowRun run;
    run.idle = session.idle;
    run.seed = session.seed;
    run.beforeStart = [&] {
        SDL_setenv("XDG_PICTURES_DIR", (folder + "/pictures").c_str(), 1);  // where F12 puts its shots
        stepsOf(session.script);
    };
    run.afterStart = [&] {
        if (session.replay && !replayStart(session.replay)) return false;
        if (!recordSession() || !recordTraceStart("window.trace")) return false;
        // Well inside the intro (if it comes later, the intro just plays on).
        if (session.skipIntro) SDL_AddTimer(1500, pressEscape, nullptr);
        return true;
    };
    return runInWindow(folder, run);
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
    const std::string script = shortSessionScript();
    SessionRun run;
    run.script = script;
    run.seed = 7;
    run.skipIntro = true;
    ASSERT_EQ(playInWindow(window.folder, run), 0);
    const std::string recording = window.read("last-session.txt");
    ASSERT_EQ(recording.rfind("seed 7\n", 0), 0u) << recording;
    // Everything given was taken, and nothing else: the moves and the screenshot key are not in it.
    stepsOf(script);
    int given = 0;
    for (const Step& s : steps) given += s.taken;
    int events = 0;
    for (const std::string& line : linesOf(recording)) events += line.rfind("click ", 0) == 0 || line.rfind("key ", 0) == 0;
    EXPECT_EQ(events, given);
    // The screenshot key did work, into the player's pictures, not the current folder.
    EXPECT_TRUE(window.has("pictures/Bar Poker/poker-0001.png"));
    EXPECT_FALSE(window.has("poker-0001.png"));
    ASSERT_EQ(window.read("POKER.BRV").size(), 660u);
    ASSERT_EQ(window.read("ANNA.PGA").size(), 660u);

    ProgramFolder replay;
    ASSERT_TRUE(replay.make("poker-replay"));
    replay.write("last-session.txt", recording);
    ASSERT_EQ(replay.run("--headless last-session.txt --trace replay.trace"), 0) << replay.err;
    // The same screen at every click, every key (the typing marker blinks alike) and at the end.
    EXPECT_EQ(screensOf(replay.read("replay.trace"), true), screensOf(window.read("window.trace"), true));
    EXPECT_EQ(replay.read("POKER.BRV"), window.read("POKER.BRV"));
    EXPECT_EQ(replay.read("ANNA.PGA"), window.read("ANNA.PGA"));
}

namespace {

// Watching a recording: Space once the game has taken spaceAt inputs, Escape at escapeAt; after
// the hand-over the player goes on with the script's steps from there.
int spaceAt = 0, escapeAt = 0;
bool spaceSent = false, escapeSent = false;

void watchThenPlay() {
    if (replayRunning()) {
        SDL_Event e;
        if (!spaceSent && recordEventCount() == spaceAt) {
            spaceSent = true;
            e = keyDown(SDLK_SPACE);
            SDL_PushEvent(&e);
        }
        if (!escapeSent && recordEventCount() == escapeAt) {
            escapeSent = true;
            e = keyDown(SDLK_ESCAPE);
            SDL_PushEvent(&e);
        }
        return;
    }
    if (takenSoFar < escapeAt) {  // the player's part starts where the replay stopped
        for (nextStep = 0; takenSoFar < escapeAt && nextStep < steps.size(); ++nextStep) takenSoFar += steps[nextStep].taken;
    }
    giveNext();
}

// The inputs of a recording without their times (and a key without the entry's looks before it).
std::vector<std::string> inputsOf(const std::string& recording) {
    std::vector<std::string> out;
    for (const std::string& line : linesOf(recording)) {
        std::istringstream in(line.substr(0, line.find('#')));
        std::string op, a, b, c;
        in >> op >> a >> b >> c;
        if (op == "click") out.push_back(op + " " + a + " " + b + (c.empty() ? "" : " " + c));
        if (op == "key") out.push_back(op + " " + a);
    }
    return out;
}

}  // namespace

TEST(WindowSession, AReplayInTheWindowStoppedWithEscapeLeavesThePlayerInControlAndRecordsTheWhole) {
    // A recording made headless, its times cut to nothing but two long waits.
    std::string script = sessionScript();
    script = script.substr(0, script.find("click 250 185       # the menu: load"));
    stepsOf(script);
    ASSERT_GT(steps.size(), 60u);
    int at = 0;
    for (size_t i = 0; i < 40; ++i) at += steps[i].taken;
    spaceAt = 20;
    escapeAt = at;
    ProgramFolder made;
    ASSERT_TRUE(made.make("poker-made"));
    made.write("session.txt", script);
    ASSERT_EQ(made.run("--headless session.txt --record rec.txt"), 0) << made.err;
    std::string paced;
    int n = 0;
    for (const std::string& line : linesOf(made.read("rec.txt"))) {
        const size_t note = line.find(" # +");
        if (note == std::string::npos) {
            paced += line + "\n";
            continue;
        }
        ++n;
        paced += line.substr(0, note) + (n == spaceAt + 1 || n == escapeAt + 1 ? " # +60000 ms\n" : " # +0 ms\n");
    }

    ProgramFolder window;
    ASSERT_TRUE(window.make("poker-watch"));
    window.write("watched.txt", paced);
    SessionRun run;
    run.script = script;
    run.replay = "watched.txt";
    run.idle = watchThenPlay;
    ASSERT_EQ(playInWindow(window.folder, run), 0);
    // The replayed part and the player's own make one recording of the whole run.
    const std::string recording = window.read("last-session.txt");
    EXPECT_EQ(inputsOf(recording), inputsOf(made.read("rec.txt")));
    ASSERT_EQ(window.read("ANNA.PGA"), made.read("ANNA.PGA"));

    ProgramFolder replay;
    ASSERT_TRUE(replay.make("poker-replay"));
    replay.write("last-session.txt", recording);
    ASSERT_EQ(replay.run("--headless last-session.txt --trace replay.trace"), 0) << replay.err;
    EXPECT_EQ(screensOf(replay.read("replay.trace"), false), screensOf(window.read("window.trace"), false));
    EXPECT_EQ(replay.read("ANNA.PGA"), window.read("ANNA.PGA"));
}

TEST(WindowSession, AReplayWhoseNextInputDoesNotFitStopsWithItsLineAndStatusTwo) {
    ProgramFolder window;
    ASSERT_TRUE(window.make("poker-watch"));
    // The title waits for a click; the recording gives a key.
    window.write("bad.txt", "seed 3\nkey A            # +0 ms\n");
    // What the video driver keeps until the process ends is no leak of ours.
    const int status = window.run("--replay bad.txt --save-dir . --scale 1", "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(status, 2) << window.err;
    EXPECT_NE(window.err.find("bad.txt:2: the game waits for a click, but the script gives a key"), std::string::npos)
        << window.err;
    // What the replay took before the stop is recorded, nothing else: here, only the seed.
    EXPECT_EQ(window.read("last-session.txt").rfind("seed 3\n", 0), 0u);
}

namespace {

// The window closed 0.3 s after the last step was given, whatever the game is doing then.
Uint32 pushQuit(Uint32, void*) {
    SDL_Event q;
    std::memset(&q, 0, sizeof q);
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    return 0;
}

void giveThenClose() {
    if (recordEventCount() < takenSoFar || quitSent) return;
    if (nextStep >= steps.size()) return;
    for (SDL_Event e : steps[nextStep].events) SDL_PushEvent(&e);
    takenSoFar += steps[nextStep].taken;
    if (++nextStep == steps.size()) {
        quitSent = true;
        SDL_AddTimer(300, pushQuit, nullptr);
    }
}

}  // namespace

TEST(WindowSession, AWindowClosedWhileTheGameIsBusyReplaysToTheSamePointWithTheSameFiles) {
    ProgramFolder window;
    ASSERT_TRUE(window.make("poker-window"));
    SessionRun run;
    // The new career's hands are being played when the window closes.
    run.script = "seed 5\nclick 160 100\ntext CARLA\nkey Enter\nclick 160 160       # a new career\n";
    run.seed = 5;
    run.skipIntro = true;
    run.idle = giveThenClose;
    nextStep = 0;
    takenSoFar = 0;
    quitSent = false;
    ASSERT_EQ(playInWindow(window.folder, run), 0);
    const std::string recording = window.read("last-session.txt");
    const std::vector<std::string> lines = linesOf(recording);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("end closed ", 0), 0u) << recording;

    ProgramFolder replay;
    ASSERT_TRUE(replay.make("poker-replay"));
    replay.write("last-session.txt", recording);
    ASSERT_EQ(replay.run("--headless last-session.txt --trace replay.trace"), 0) << replay.err;
    EXPECT_NE(replay.err.find("the recorded session ended here (the window was closed)"), std::string::npos) << replay.err;
    // The same last screen and the same files: the career file only where the session wrote it.
    EXPECT_EQ(screensOf(replay.read("replay.trace"), false), screensOf(window.read("window.trace"), false));
    EXPECT_EQ(replay.has("POKER.BRV"), window.has("POKER.BRV"));
    EXPECT_EQ(replay.read("POKER.BRV"), window.read("POKER.BRV"));
}

TEST(WindowSession, AReplayInTheWindowEndsWhereTheRecordedSessionWasClosed) {
    // A session made headless, cut after the click that starts a new career: closed three steps
    // later (while its hands are played: no career file yet), or at once at the next wait.
    ProgramFolder made;
    ASSERT_TRUE(made.make("poker-made"));
    made.write("session.txt", sessionScript());
    ASSERT_EQ(made.run("--headless session.txt --record rec.txt"), 0) << made.err;
    // Every input at once: the times cut to nothing.
    std::string recording;
    for (const std::string& line : linesOf(made.read("rec.txt"))) {
        const size_t note = line.find(" # +");
        recording += (note == std::string::npos ? line : line.substr(0, note) + " # +0 ms") + "\n";
    }
    const size_t click = recording.find("click 160 160");
    ASSERT_NE(click, std::string::npos);
    const std::string cut = recording.substr(0, recording.find('\n', click) + 1);
    struct Case { const char* end; bool careerWritten; };
    const Case cases[] = {{"end closed 3\n", false}, {"end signal 3\n", false}, {"end closed\n", true}};
    constexpr int N = sizeof cases / sizeof cases[0];
    ProgramFolder headless[N], window[N];
    int status[N] = {};
    // The intro plays in real time before the first input: the three replays at once.
    std::vector<std::thread> runs;
    for (int i = 0; i < N; ++i) {
        ASSERT_TRUE(headless[i].make("poker-replay"));
        ASSERT_TRUE(window[i].make("poker-watch"));
        headless[i].write("rec.txt", cut + cases[i].end);
        window[i].write("rec.txt", cut + cases[i].end);
        ASSERT_EQ(headless[i].run("--headless rec.txt --trace replay.trace"), 0) << headless[i].err;
        runs.emplace_back([&, i] {
            status[i] = window[i].run("--replay rec.txt --save-dir . --scale 1 --trace window.trace",
                                      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0");
        });
    }
    for (std::thread& t : runs) t.join();
    for (int i = 0; i < N; ++i) {
        SCOPED_TRACE(cases[i].end);
        // As the window's close did: the farewell and status 0, the game not handed to the viewer.
        EXPECT_EQ(status[i], 0) << window[i].err;
        EXPECT_NE(window[i].out.find("DANKE F\xC3\x9CR IHR INTERESSE"), std::string::npos) << window[i].out;
        EXPECT_NE(window[i].err.find("the recorded session ended here"), std::string::npos) << window[i].err;
        EXPECT_EQ(window[i].err.find("the game is yours"), std::string::npos) << window[i].err;
        EXPECT_EQ(window[i].has("POKER.BRV"), cases[i].careerWritten);
        EXPECT_EQ(window[i].read("POKER.BRV"), headless[i].read("POKER.BRV"));
        EXPECT_EQ(screensOf(window[i].read("window.trace"), false), screensOf(headless[i].read("replay.trace"), false));
        // Its own recording ends alike.
        const std::vector<std::string> lines = linesOf(window[i].read("last-session.txt"));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().substr(0, 10), std::string(cases[i].end).substr(0, 10));
    }
}
