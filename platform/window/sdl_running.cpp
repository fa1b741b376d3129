// A second window game on a save folder another game holds: it says so on the screen and on stderr, then ends.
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

// The note stays this long unless a key or a click ends it.
constexpr Uint32 ShownMs = 3000;
constexpr int CharW = 6, LineH = 11;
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
    if (texture) SDL_UpdateTexture(texture, nullptr, card, ScreenW * 4);
    const Uint32 start = SDL_GetTicks();
    bool done = false;
    while (!done) {
        if (renderer && texture) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
        const Uint32 now = SDL_GetTicks();
        if (now - start >= ShownMs) break;
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, static_cast<int>(ShownMs - (now - start)))) continue;
        do {
            if (e.type == SDL_QUIT || e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN ||
                (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
                done = true;
        } while (SDL_PollEvent(&e));
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
