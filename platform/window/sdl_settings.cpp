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

// The window's settings, in one record: sdlSettingsStart begins afresh.
struct SettingsState {
    Presentation remembered;  // as read at the start
    Presentation current;     // as the window is now
    bool windowSeen = false;
};

SettingsState settings;

bool samePresentation(const Presentation& a, const Presentation& b) {
    return a.fullscreen == b.fullscreen && a.aspect == b.aspect && a.scale == b.scale && a.width == b.width &&
           a.height == b.height && a.language == b.language;
}

// The player's own folder for the game (made by SDL on the first start), whatever folder the game
// starts in; empty, with SDL's reason in why, when there is none.
std::string ownFolder(std::string* why) {
    // An empty or relative XDG_DATA_HOME counts as unset, as the desktop's rule says; SDL would
    // take "" as the root folder and a relative one as a folder of the current one.
    const char* dataHome = SDL_getenv("XDG_DATA_HOME");
    const char* home = SDL_getenv("HOME");
    if (dataHome && dataHome[0] != '/' && home && home[0] == '/')
        SDL_setenv("XDG_DATA_HOME", (std::string(home) + "/.local/share").c_str(), 1);
    char* own = SDL_GetPrefPath("", POKER_NAME);
    if (!own) {
        if (why) *why = SDL_GetError();
        return "";
    }
    const std::string folder = own;
    SDL_free(own);
    return folder;
}

}  // namespace

void sdlSettingsStart(PlatformOptions* o) {
    if (!o->saveDir) {
        std::string why;
        const std::string own = ownFolder(&why);
        if (own.empty())
            tell("no folder of your own for the saves (" + why + "): they stay in the current folder");
        else if (!useSaveFolder(own.c_str()))
            tell("the saves stay in the current folder");
    }
    settings = SettingsState{};
    settings.remembered = readSettings();
    if (!(o->givenOptions & OptionFullscreen) && settings.remembered.fullscreen >= 0) o->fullscreen = settings.remembered.fullscreen != 0;
    if (!(o->givenOptions & OptionAspect) && settings.remembered.aspect >= 0) o->aspect = settings.remembered.aspect != 0;
    if (!(o->givenOptions & OptionScale) && settings.remembered.scale >= 0) o->scale = settings.remembered.scale;
    const bool languageGiven = o->language >= 0;
    if (!languageGiven && settings.remembered.language >= 0) {
        o->language = settings.remembered.language;
        platformSetLanguage(o->language);
    }
    settings.current = settings.remembered;
    settings.current.fullscreen = o->fullscreen ? 1 : 0;
    settings.current.aspect = o->aspect ? 1 : 0;
    settings.current.scale = o->scale;
    // The command line's language is remembered as the others are; F2 chooses the next start's.
    settings.current.language = languageGiven ? o->language : settings.remembered.language;
    settings.windowSeen = false;
}

void sdlSettingsWindowOpened(SDL_Window* window, const PlatformOptions& o) {
    if (!window || (o.givenOptions & OptionScale) || settings.remembered.width <= 0 || settings.remembered.height <= 0) return;
    int w = settings.remembered.width, h = settings.remembered.height;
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
    settings.windowSeen = true;
    const Uint32 flags = SDL_GetWindowFlags(window);
    settings.current.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) ? 1 : 0;
    // A maximised or minimised window keeps the size it had before.
    if (settings.current.fullscreen || (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w >= ScreenW && h >= ScreenH) {
        settings.current.width = w;
        settings.current.height = h;
    }
}

int sdlRememberedLanguage(const char* saveDir) {
    const std::string folder = saveDir ? saveDir : ownFolder(nullptr);
    if (folder.empty()) return -1;
    setSaveFolder(folder.c_str());  // only read: the program ends after its box
    return readSettings().language;
}

int sdlSettingsNextLanguage() { return settings.current.language >= 0 ? settings.current.language : LanguageGerman; }

void sdlSettingsSwitchLanguage() {
    settings.current.language = sdlSettingsNextLanguage() == LanguageEnglish ? LanguageGerman : LanguageEnglish;
    // At once: the choice must outlive a run that ends without its window's goodbye.
    if (writeSettings(settings.current))
        settings.remembered.language = settings.current.language;
    else
        tell(std::string("the language could not be remembered in ") + getSaveFolder() + "/" + SettingsFile);
}

void sdlSettingsSave(SDL_Window* window) {
    if (!window) return;
    sdlSettingsNoteWindow(window);
    if (!settings.windowSeen || samePresentation(settings.current, settings.remembered)) return;
    if (writeSettings(settings.current))
        settings.remembered = settings.current;
    else
        tell(std::string("the window's settings could not be written to ") + getSaveFolder() + "/" + SettingsFile);
}
