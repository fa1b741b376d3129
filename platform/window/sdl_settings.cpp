// The window's save folder (the player's own, from SDL) and its remembered presentation.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/services/messages.h"
#include "platform/services/paths.h"
#include "platform/services/settings.h"
#include "platform/window/sdl_player.h"

#ifndef POKER_NAME
#define POKER_NAME "barpoker"
#endif

namespace {

Presentation remembered;  // as read at the start
Presentation current;     // as the window is now
bool windowSeen = false;

bool samePresentation(const Presentation& a, const Presentation& b) {
    return a.fullscreen == b.fullscreen && a.aspect == b.aspect && a.scale == b.scale && a.width == b.width &&
           a.height == b.height && a.language == b.language;
}

}  // namespace

void sdlSettingsStart(PlatformOptions* o) {
    if (!o->saveDir) {
        // The player's own folder (made by SDL on first start), whatever folder the game starts in.
        // An empty or relative XDG_DATA_HOME counts as unset, as the desktop's rule says; SDL
        // would take "" as the root folder and a relative one as a folder of the current one.
        const char* dataHome = SDL_getenv("XDG_DATA_HOME");
        const char* home = SDL_getenv("HOME");
        if (dataHome && dataHome[0] != '/' && home && home[0] == '/')
            SDL_setenv("XDG_DATA_HOME", (std::string(home) + "/.local/share").c_str(), 1);
        char* own = SDL_GetPrefPath("", POKER_NAME);
        if (!own)
            tell(std::string("no folder of your own for the saves (") + SDL_GetError() +
                 "): they stay in the current folder");
        else if (!useSaveFolder(own))
            tell("the saves stay in the current folder");
        SDL_free(own);
    }
    remembered = readSettings();
    if (!(o->givenOptions & OptionFullscreen) && remembered.fullscreen >= 0) o->fullscreen = remembered.fullscreen != 0;
    if (!(o->givenOptions & OptionAspect) && remembered.aspect >= 0) o->aspect = remembered.aspect != 0;
    if (!(o->givenOptions & OptionScale) && remembered.scale >= 0) o->scale = remembered.scale;
    const bool languageGiven = o->language >= 0;
    if (!languageGiven && remembered.language >= 0) {
        o->language = remembered.language;
        platformSetLanguage(o->language);
    }
    current = remembered;
    current.fullscreen = o->fullscreen ? 1 : 0;
    current.aspect = o->aspect ? 1 : 0;
    current.scale = o->scale;
    // The command line's language is remembered as the others are; F2 chooses the next start's.
    current.language = languageGiven ? o->language : remembered.language;
    windowSeen = false;
}

void sdlSettingsWindowOpened(SDL_Window* window, const PlatformOptions& o) {
    if (!window || (o.givenOptions & OptionScale) || remembered.width <= 0 || remembered.height <= 0) return;
    int w = remembered.width, h = remembered.height;
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) == 0) {
        if (w > usable.w) w = usable.w;
        if (h > usable.h) h = usable.h;
    }
    int minW = 0, minH = 0;
    SDL_GetWindowMinimumSize(window, &minW, &minH);
    if (w < minW) w = minW;
    if (h < minH) h = minH;
    SDL_SetWindowSize(window, w, h);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display));
}

void sdlSettingsNoteWindow(SDL_Window* window) {
    if (!window) return;
    windowSeen = true;
    const Uint32 flags = SDL_GetWindowFlags(window);
    current.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) ? 1 : 0;
    // A maximised or minimised window keeps the size it had before.
    if (current.fullscreen || (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w >= ScreenW && h >= ScreenH) {
        current.width = w;
        current.height = h;
    }
}

int sdlSettingsNextLanguage() { return current.language >= 0 ? current.language : LanguageGerman; }

void sdlSettingsSwitchLanguage() {
    current.language = sdlSettingsNextLanguage() == LanguageEnglish ? LanguageGerman : LanguageEnglish;
    // At once: the choice must outlive a run that ends without its window's goodbye.
    if (writeSettings(current))
        remembered.language = current.language;
    else
        tell(std::string("the language could not be remembered in ") + getSaveFolder() + "/" + SettingsFile);
}

void sdlSettingsSave(SDL_Window* window) {
    if (!window) return;
    sdlSettingsNoteWindow(window);
    if (!windowSeen || samePresentation(current, remembered)) return;
    if (writeSettings(current))
        remembered = current;
    else
        tell(std::string("the window's settings could not be written to ") + getSaveFolder() + "/" + SettingsFile);
}
