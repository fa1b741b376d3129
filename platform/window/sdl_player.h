// The window's player-facing extras: the player's own save folder, the remembered window, the help card (F1).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

// sdlStart: chooses the save folder (the player's own folder for the game unless --save-dir
// chose one) and fills in, from the remembered settings, what the command line left open.
void sdlSettingsStart(PlatformOptions* options);
// The window has just been made: it gets the size it had when the game last ended, unless the
// command line chose a scale. Never larger than the display.
void sdlSettingsWindowOpened(SDL_Window* window, const PlatformOptions& options);
// Whenever the window changes (layout): notes fullscreen and the size as a window.
void sdlSettingsNoteWindow(SDL_Window* window);
// Before the window closes: writes the settings file when something changed.
void sdlSettingsSave(SDL_Window* window);
// The language remembered for the next start in a save folder (nullptr: the player's own), -1
// for none: a command line read wrongly says so in it.
int sdlRememberedLanguage(const char* saveDir);
// F2: the language of the next start, and switching it (remembered in the settings at once).
int sdlSettingsNextLanguage();
void sdlSettingsSwitchLanguage();

// The window's own lettering (the help card, the second game's note, the screenshot's sign): the
// game's font (platformTextPainter) into a 320x200 buffer of ink values.
enum SdlInk : uint8_t { SdlInkNone = 0, SdlInkText = 1, SdlInkKey = 2, SdlInkShadow = 3 };
constexpr int SdlLetterW = 6, SdlLetterH = 8;  // a letter's cell
// UTF-8 text as the font's letters (code page 437, one byte a letter): every letter the font
// draws (the umlauts and the sharp s among them), a stand-in (a small square) for the others.
std::string sdlFontLetters(const std::string& utf8);
// A folder or file as the system writes it (osShownPath), in the font's letters.
std::string sdlShownFolder(const char* path);
// A long path in at most two lines of at most `width` letters, broken after a separator where
// one is; what is left after the second is cut with "...".
std::vector<std::string> sdlBrokenPath(const std::string& letters, int width);
// Letters with their shadow one pixel right and down, from x (x < 0: centred on the screen).
void sdlLetter(uint8_t* ink, const std::string& letters, int x, int y, uint8_t colour);

// F12's sign over the picture for a short while: the file written, or why none was (errno `why`),
// in the run's language. The window shows it over the screen; the screen itself (and so the
// recording, the trace and the shot) never holds it.
constexpr uint32_t ShotSignMs = 2000;
struct SdlShotSign {
    std::string heading;  // in the font's letters
    std::string detail;
};
SdlShotSign sdlShotSign(const std::string& file, bool written, int why);
// The screen with the sign over its bottom, as ARGB pixels (320x200).
void sdlShotSignCompose(const uint8_t* screen, const uint32_t* colours, const SdlShotSign& sign, uint32_t* out);

// What the help card is drawn over and into.
struct SdlHelpView {
    SDL_Window* window;
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    const uint8_t* screen;    // page 0
    const uint32_t* colours;  // its palette as ARGB
    const SDL_Rect* viewport; // where the picture lies; relayout() may move it
    void (*relayout)();
};
// F1: shows the controls over the current screen until a key or a click, which is swallowed;
// the caller shows the screen again. Window events meanwhile keep the card in place; a request
// to close the window ends the card and is put back for the caller.
void sdlHelpRun(const SdlHelpView& view);
// The card over a screen as ARGB pixels (320x200), for the window and for tests.
void sdlHelpCompose(const uint8_t* screen, const uint32_t* colours, uint32_t* out);

// A second window game on a save folder another one holds: says so on stderr and, until a key
// or a click, in a window in the game's font; then brings the running game's window to the
// front where the system allows; the caller then ends.
void sdlRefuseSecondGame(const char* folder, int scale, bool aspect);
// A key that only modifies others (Shift, Ctrl, Alt, the system key, the locks): it closes no card.
bool sdlModifierKey(int keycode);
// That note as ARGB pixels (320x200), for the window and for tests.
void sdlRunningCompose(const char* folder, uint32_t* out);

// Game controllers (SDL's game-controller API): started and stopped with the window's SDL; every
// event of SDL goes through sdlPadEvent, which hands the buttons and the stick to the live core.
// Back asks for the help card (PadEventHelp), which the window shows.
union SDL_Event;
enum PadEventResult : int { PadEventNone, PadEventTaken, PadEventHelp };
void sdlPadStart();
void sdlPadStop();
int sdlPadEvent(const SDL_Event& event);
// Whether a controller is plugged in: SDL then polls them, and the window waits in short sleeps.
bool sdlPadsConnected();
// The stick as it is now, after a time when the controllers' events went elsewhere (the help card).
void sdlPadResync();
