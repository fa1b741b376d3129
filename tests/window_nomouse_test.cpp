// The window played without a mouse: a whole session by the keyboard alone and by a game controller alone (SDL's virtual one, plugged out and in on the way), with the same files as by clicks.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "game/frame.h"
#include "media/hotspots.h"
#include "platform/live/navigate.h"
#include "platform/platform.h"
#include "platform/services/record.h"
#include "platform/window/sdl.h"
#include "nomouse_player.h"
#include "nomouse_session.h"
#include "program_run.h"
#include "tests/sdl_events.h"
#include "tests/window_run.h"

namespace {

using namespace nomouse;

// The window's own: the virtual controller, plugged out and in again on the way.
struct Window {
    int joystick = -1;  // the virtual controller's device index
    SDL_Joystick* stick = nullptr;
    bool replugged = false;  // plugged in again: the window has yet to take it
    bool quitSent = false;
    int moves = 0;
};

Window win;

void controllerButton(SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(win.stick, b, 1);
    SDL_JoystickUpdate();
    SDL_JoystickSetVirtualButton(win.stick, b, 0);
    SDL_JoystickUpdate();
}

void stickFlick(int axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(win.stick, axis, value);
    SDL_JoystickUpdate();
    SDL_JoystickSetVirtualAxis(win.stick, axis, 0);
    SDL_JoystickUpdate();
}

// The keys as SDL delivers them.
void pressKey(int p, int letter) {
    switch (p) {
    case PressUp: sdlPushKey(SDLK_UP); break;
    case PressDown: sdlPushKey(SDLK_DOWN); break;
    case PressLeft: sdlPushKey(SDLK_LEFT); break;
    case PressRight: sdlPushKey(SDLK_RIGHT); break;
    case PressTab: sdlPushKey(SDLK_TAB); break;
    case PressShiftTab: {
        SDL_Event e = sdlKeyEvent(SDLK_TAB);
        e.key.keysym.mod = KMOD_LSHIFT;
        SDL_PushEvent(&e);
        break;
    }
    case PressLeftClick:
        // Enter and Space take turns.
        if (player.taken % 2) sdlPushKey(SDLK_RETURN);
        else sdlPushKey(SDLK_SPACE, " ");
        break;
    case PressRightClick: sdlPushKey(SDLK_BACKSPACE); break;
    case PressLetter:
        if (letter == 13) {
            sdlPushKey(SDLK_RETURN);
        } else {
            const char text[2] = {static_cast<char>(letter), 0};
            SDL_Event e = sdlTextEvent(text);
            SDL_PushEvent(&e);
        }
        break;
    default: break;
    }
}

// The controller's buttons, and sideways every other time the stick flicked all the way and let go.
void pressButton(int p, int) {
    switch (p) {
    case PressUp: controllerButton(SDL_CONTROLLER_BUTTON_DPAD_UP); break;
    case PressDown: controllerButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN); break;
    case PressLeft:
    case PressRight:
        if (++win.moves % 2) stickFlick(SDL_CONTROLLER_AXIS_LEFTX, p == PressLeft ? -32768 : 32767);
        else controllerButton(p == PressLeft ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        break;
    case PressLeftClick: controllerButton(SDL_CONTROLLER_BUTTON_A); break;
    case PressRightClick: controllerButton(SDL_CONTROLLER_BUTTON_B); break;
    case PressStart: controllerButton(SDL_CONTROLLER_BUTTON_START); break;
    case PressBack: controllerButton(SDL_CONTROLLER_BUTTON_BACK); break;
    default: break;
    }
}

void plugIn() {
    win.joystick = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    win.stick = SDL_JoystickOpen(win.joystick);
}

// The game waits and has taken everything given so far: the next line, or at the end the
// window's close.
void playInWindow() {
    if (player.controller && player.next == 20 && !win.replugged && recordEventCount() >= player.taken) {
        // Pulled out and plugged in again in the middle of the hand.
        SDL_JoystickClose(win.stick);
        SDL_JoystickDetachVirtual(win.joystick);
        plugIn();
        win.replugged = true;
        return;
    }
    if (win.replugged) {
        // Once the window has it: Back opens the help card, and the next button closes it
        // without reaching the game.
        if (!SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(win.stick))) return;
        win.replugged = false;
        pressButton(PressBack, 0);
        pressButton(PressRightClick, 0);
    }
    if (playNext() || win.quitSent) return;
    if (recordEventCount() < player.taken) return;
    win.quitSent = true;
    SDL_Event q;
    std::memset(&q, 0, sizeof q);
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
}

Uint32 skipIntro(Uint32, void*) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    if (player.controller) {
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.which = SDL_JoystickInstanceID(win.stick);
        e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
        e.cbutton.state = SDL_PRESSED;
    } else {
        e = sdlKeyEvent(SDLK_RETURN);
    }
    SDL_PushEvent(&e);
    return 0;
}

// The whole program in the window in a child process, in the folder, played by the player;
// its exit status.
int playWithoutMouse(const std::string& folder, bool controller) {
    WindowRun run;
    run.idle = playInWindow;
    run.seed = 7;
    run.beforeStart = [&] {
        // The offscreen window never has the focus, without which SDL keeps a controller's events back.
        SDL_setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        player = Player{};
        player.controller = controller;
        player.press = controller ? pressButton : pressKey;
        player.lines = linesOfScript(noMouseSession());
    };
    run.afterStart = [&] {
        if (controller) plugIn();
        if (controller && !win.stick) return false;
        if (!recordSession() || !recordTraceStart("window.trace")) return false;
        // Well inside the intro: Enter or A, clicks, cut it short.
        SDL_AddTimer(1500, skipIntro, nullptr);
        return true;
    };
    return runInWindow(folder, run);
}

// The inputs of a recording: its clicks and keys.
int inputsOf(const std::string& recording) {
    int n = 0;
    for (const std::string& line : linesOf(recording)) n += line.rfind("click ", 0) == 0 || line.rfind("key ", 0) == 0;
    return n;
}

void sameAsByClicks(bool controller) {
    ProgramFolder clicks;
    ASSERT_NO_FATAL_FAILURE(playedByClicks(&clicks));

    ProgramFolder window;
    ASSERT_TRUE(window.make(controller ? "poker-pad" : "poker-keys"));
    ASSERT_EQ(playWithoutMouse(window.folder, controller), 0);
    // The same career and save as by clicks, and nothing but clicks and the typed letters in the
    // recording: the moves between the stops are no input of the game's.
    EXPECT_EQ(window.read("POKER.BRV"), clicks.read("POKER.BRV"));
    EXPECT_EQ(window.read("ANNA.PGA"), clicks.read("ANNA.PGA"));
    const std::string recording = window.read("last-session.txt");
    EXPECT_EQ(inputsOf(recording), inputsGiven(noMouseSession()));

    // Its recording replays headless to the same files.
    ProgramFolder replay;
    ASSERT_TRUE(replay.make("poker-replay"));
    replay.write("last-session.txt", recording);
    ASSERT_EQ(replay.run("--headless last-session.txt"), 0) << replay.err;
    EXPECT_EQ(replay.read("POKER.BRV"), window.read("POKER.BRV"));
    EXPECT_EQ(replay.read("ANNA.PGA"), window.read("ANNA.PGA"));
}

}  // namespace

TEST(WindowWithoutMouse, ASessionByTheKeyboardAloneLeavesTheFilesOfTheSameSessionByClicks) { sameAsByClicks(false); }

TEST(WindowWithoutMouse, ASessionByAControllerAloneWithTheLetterRowLeavesTheSameFiles) { sameAsByClicks(true); }
