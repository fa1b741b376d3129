// A second window game on a save folder another game holds: it says so on the screen and on stderr, brings the running one to the front, then ends.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/os/os.h"
#include "platform/services/messages.h"
#include "platform/services/paths.h"
#include "platform/window/sdl.h"
#include "platform/window/sdl_player.h"

namespace {

constexpr int CharW = 6, LineH = 11;
// Opaque ARGB values, matching the texture format the card is uploaded in; the ink is masked with
// 3 before the lookup, so the table needs exactly four entries.
constexpr uint32_t Colours[] = {0xFF000000u, 0xFFFFFFFFu, 0xFFF0C850u, 0xFF000000u};  // ground, text, gold, shadow

// The folder as the system writes it, the end of a long one kept.
std::string shownFolder(const char* folder) {
    std::string path = sdlShownFolder(folder);
    const size_t fits = ScreenW / CharW - 2;
    if (path.size() > fits) path = "..." + path.substr(path.size() - (fits - 3));
    return path;
}

void centred(uint8_t* ink, const std::string& text, int y, int colour) { sdlLetter(ink, text, -1, y, static_cast<uint8_t>(colour)); }

}  // namespace

void sdlRunningCompose(const char* folder, uint32_t* out) {
    static uint8_t ink[ScreenW * ScreenH];
    std::memset(ink, 0, sizeof ink);
    // In the run's language; code page 437: 0x8E is the capital A umlaut.
    const bool english = platformLanguage() == LanguageEnglish;
    int y = 62;
    centred(ink, english ? "THE GAME IS ALREADY RUNNING WITH THE FOLDER" : "DAS SPIEL L\x8E""UFT SCHON MIT DEM ORDNER",
            y, 2);
    centred(ink, shownFolder(folder), y += LineH + 2, 1);
    centred(ink, english ? "A second game needs a folder of its own:" : "Ein zweites Spiel braucht einen eigenen:",
            y += 2 * LineH, 1);
    centred(ink, std::string(programName()) + (english ? " --save-dir FOLDER" : " --save-dir ORDNER"),
            y += LineH + 2, 2);
    // Code page 437: 0xE1 is the sharp s.
    centred(ink, english ? "A key or a click closes this note" : "Eine Taste oder ein Klick schlie\xE1t den Hinweis",
            y += 3 * LineH, 1);
    for (int i = 0; i < ScreenW * ScreenH; ++i) out[i] = Colours[ink[i] & 3];
}

void sdlRefuseSecondGame(const char* folder, int scale, bool aspect) {
    tell(std::string("the game is already running with the save folder ") + folder +
         "; a second game needs a folder of its own: " + programName() + " --save-dir FOLDER");
    static uint32_t card[ScreenW * ScreenH];
    sdlRunningCompose(folder, card);
    const int n = scale > 0 ? scale : 2;
    const int shownH = aspect ? ScreenH * 6 / 5 : ScreenH;
    SDL_Window* window = SDL_CreateWindow("Bar Poker", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenW * n,
                                          shownH * n, SDL_WINDOW_RESIZABLE);
    if (!window) return;
    sdlSetWindowIcon(window);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, ScreenW, ScreenH)
                 : nullptr;
    // The note stays until the player has read it: a key (not a modifier alone), a click or the
    // window's close. Where the driver shows nothing, nobody could, and it goes at once.
    for (bool done = sdlDriverShowsNothing(); !done;) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
        const SDL_Rect all = {0, 0, w, h};
        sdlPresentArgb(window, renderer, texture, card, &all);
        SDL_Event e;
        if (!SDL_WaitEvent(&e)) break;
        do {
            if (e.type == SDL_QUIT || e.type == SDL_MOUSEBUTTONDOWN ||
                (e.type == SDL_KEYDOWN && !e.key.repeat && !sdlModifierKey(e.key.keysym.sym)) ||
                (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
                done = true;
        } while (SDL_PollEvent(&e));
    }
    // Then the running game comes to the front, where the system lets one program do that.
    if (const long holder = saveFolderHolder()) {
        if (!osBringToFront(holder)) sdlRaiseWindowOf(window, holder);
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
