// The window's game controllers: SDL's game-controller API, plugged in and out while the game runs, handed to the live core as its buttons and stick.
#include <SDL.h>

#include "platform/live/live.h"
#include "platform/live/navigate.h"
#include "platform/window/sdl_player.h"

namespace {

constexpr int MaxPads = 8;

// The controllers open now; the stick of the one moved last is the one that counts.
struct PadState {
    bool up = false;
    SDL_GameController* pads[MaxPads] = {};
    int16_t stickX = 0, stickY = 0;
};

PadState pads;

int padButton(uint8_t button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadA;
    case SDL_CONTROLLER_BUTTON_B: return PadB;
    case SDL_CONTROLLER_BUTTON_START: return PadStart;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadRight;
    default: return -1;
    }
}

double axis(int16_t v) { return v < 0 ? v / 32768.0 : v / 32767.0; }

void opened(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    for (SDL_GameController*& slot : pads.pads) {
        if (slot == c) return;  // SDL hands out the same controller again
        if (!slot) {
            slot = c;
            return;
        }
    }
    SDL_GameControllerClose(c);  // more than anyone plays with
}

void closed(SDL_JoystickID id) {
    for (SDL_GameController*& slot : pads.pads) {
        if (!slot || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(slot)) != id) continue;
        SDL_GameControllerClose(slot);
        slot = nullptr;
    }
    // A controller pulled out while its stick was pushed lets go of the pointer.
    pads.stickX = pads.stickY = 0;
    livePadStick(0, 0);
}

}  // namespace

void sdlPadStart() {
    pads = PadState{};
    // Without controller support the game plays on with the mouse and the keyboard.
    pads.up = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Controllers already plugged in come as "added" events with the first ones of the window.
}

void sdlPadStop() {
    for (SDL_GameController*& slot : pads.pads) {
        if (slot) SDL_GameControllerClose(slot);
        slot = nullptr;
    }
    if (pads.up) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    pads.up = false;
}

bool sdlPadsConnected() {
    for (SDL_GameController* slot : pads.pads)
        if (slot) return true;
    return false;
}

int sdlPadEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: opened(e.cdevice.which); return PadEventTaken;
    case SDL_CONTROLLERDEVICEREMOVED: closed(e.cdevice.which); return PadEventTaken;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        if (e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) return down ? PadEventHelp : PadEventTaken;
        const int b = padButton(e.cbutton.button);
        if (b >= 0) livePadButton(b, down);
        return PadEventTaken;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pads.stickX = e.caxis.value;
        else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pads.stickY = e.caxis.value;
        else return PadEventTaken;
        livePadStick(axis(pads.stickX), axis(pads.stickY));
        return PadEventTaken;
    default: return PadEventNone;
    }
}

void sdlPadResync() {
    // After the help card, which took the controllers' events itself: the stick as it is now.
    for (SDL_GameController* slot : pads.pads) {
        if (!slot) continue;
        pads.stickX = SDL_GameControllerGetAxis(slot, SDL_CONTROLLER_AXIS_LEFTX);
        pads.stickY = SDL_GameControllerGetAxis(slot, SDL_CONTROLLER_AXIS_LEFTY);
        livePadStick(axis(pads.stickX), axis(pads.stickY));
        return;
    }
}
