// The window backend (SDL2), linked into the program and the benchmarks only, never into the core library.
#pragma once
#include <cstdint>
#include <string>

#include "platform/platform.h"

// The window as the options' backend (BackendSdl, programBackend), and its message box for a
// failed start (main does so through platformInstallProgramBackend, tests and benchmarks directly).
void sdlBackendInstall(PlatformOptions* options);

// Tests of the window: idle runs whenever the game waits for input and none has come (a click
// wait, the key poll of a text entry, a replay's wait for its next input), so that a test can push the player's next events into
// SDL's queue; with fixTimeOfDay the clock's time of day (the run's seed) is timeOfDay.
void sdlTestHooks(void (*idle)(), bool fixTimeOfDay, uint32_t timeOfDay);

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
struct SDL_Rect;

// The present path, shared with the benchmark.
// 6-bit palette -> 32-bit ARGB colours (components v * 255 / 63).
void sdlPaletteColours(const uint8_t* palette6, uint32_t* argb);
// One 320x200 page of palette indices -> ARGB pixels, rows pitchBytes apart.
void sdlConvertPage(const uint8_t* page, const uint32_t* argb, void* pixels, int pitchBytes);
// Converts the page into the streaming texture (320x200 ARGB8888) and shows it in the viewport
// rectangle of the renderer's output, black around it. False when SDL refuses.
bool sdlPresentPage(SDL_Renderer* renderer, SDL_Texture* texture, const uint8_t* page, const uint32_t* argb,
                    const SDL_Rect* viewport);
// Without a renderer (where it would draw in software): the page scaled into the window's own
// surface, nearest pixel as the renderer picks it, and only the rectangle that differs from
// `before` sent to the display (all of it, black around, when before is null). False when the
// surface is not 32-bit RGB or SDL refuses.
bool sdlPresentSurface(SDL_Window* window, const uint8_t* page, const uint8_t* before, const uint32_t* argb,
                       const SDL_Rect* viewport);
// The same for a whole 320x200 picture of ARGB pixels (the help card over the screen).
bool sdlPresentSurfaceArgb(SDL_Window* window, const uint32_t* picture, const SDL_Rect* viewport);
// A whole 320x200 picture of ARGB pixels in the viewport, black around it: through the renderer
// and its texture, or without them into the window's own surface.
bool sdlPresentArgb(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture, const uint32_t* picture,
                    const SDL_Rect* viewport);
// Whether SDL's video driver is one that shows nothing (offscreen, dummy: tests and benchmarks),
// or, before SDL starts, the one SDL_VIDEODRIVER asks for.
bool sdlDriverShowsNothing();
// Whether a window manager looks after the window (always yes but on a bare X server).
bool sdlWindowManagerRuns(SDL_Window* window);
// Asks the X window manager of our window to bring the window of process pid to the front;
// false where there is none of it (or no X).
bool sdlRaiseWindowOf(SDL_Window* ours, long pid);
// The mouse arrow (white with a black outline), each of its pixels scaleX x scaleY.
SDL_Cursor* sdlCreateArrowCursor(int scaleX, int scaleY);

// The window's icon from the data folder (WindowIconFile); none when the file is missing.
void sdlSetWindowIcon(SDL_Window* window);
// Where F12 puts its screenshots: the player's pictures folder (XDG_PICTURES_DIR, else the
// desktop's user-dirs.dirs, else ~/Pictures) and in it a folder named after the game.
constexpr const char* ShotFolderName = "Bar Poker";
std::string sdlShotFolder();
// The pictures folder user-dirs.dirs names (XDG_CONFIG_HOME or ~/.config); empty when none.
std::string sdlUserDirsPictures();
