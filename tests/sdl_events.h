// Window events as a player's mouse and keyboard make them, for the tests that push them into SDL's queue.
#pragma once
#include <SDL.h>

#include <cstring>

inline SDL_Event sdlKeyEvent(SDL_Keycode key) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return e;
}

// The characters a key typed: they arrive as text after the key itself.
inline SDL_Event sdlTextEvent(const char* text) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

// A press (SDL_MOUSEBUTTONDOWN) or let-go (SDL_MOUSEBUTTONUP) at a window position.
inline SDL_Event sdlButtonEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline void sdlPushKey(SDL_Keycode key, const char* text = nullptr) {
    SDL_Event e = sdlKeyEvent(key);
    SDL_PushEvent(&e);
    if (!text) return;
    e = sdlTextEvent(text);
    SDL_PushEvent(&e);
}

inline void sdlPushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e = sdlButtonEvent(type, x, y, button);
    SDL_PushEvent(&e);
}
