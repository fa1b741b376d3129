// Showing the 320x200 screen in the window: palette colours, texture upload, the mouse arrow.
#include <SDL.h>

#include <cstring>

#include "platform/arrow.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "platform/sdl.h"

// Turns the page of palette indices into 32-bit colours and puts it on the window. The 6-bit
// palette first becomes a table of 256 opaque ARGB values; sdlPresentPage() then locks the
// texture, lets sdlConvertPage() fill it through that table, and draws it into the viewport. The
// mouse arrow takes a separate path, as an SDL cursor built from the DriverArrow pattern.
void sdlPaletteColours(const uint8_t* palette6, uint32_t* argb) {
    for (int i = 0; i < 256; ++i)
        argb[i] = 0xFF000000u | static_cast<uint32_t>(paletteComponent8(palette6[3 * i])) << 16 |
                  static_cast<uint32_t>(paletteComponent8(palette6[3 * i + 1])) << 8 |
                  paletteComponent8(palette6[3 * i + 2]);
}

void sdlConvertPage(const uint8_t* page, const uint32_t* argb, void* pixels, int pitchBytes) {
    uint8_t* row = static_cast<uint8_t*>(pixels);
    // Rows advance by the texture's pitch, which may be more than the 1280 bytes of 320 pixels.
    for (int y = 0; y < ScreenH; ++y, row += pitchBytes) {
        uint32_t* out = reinterpret_cast<uint32_t*>(row);
        const uint8_t* in = page + y * ScreenW;
        // Four pixels a step fit without a remainder because ScreenW is a multiple of 4.
        for (int x = 0; x < ScreenW; x += 4) {
            out[x] = argb[in[x]];
            out[x + 1] = argb[in[x + 1]];
            out[x + 2] = argb[in[x + 2]];
            out[x + 3] = argb[in[x + 3]];
        }
    }
}

bool sdlPresentPage(SDL_Renderer* renderer, SDL_Texture* texture, const uint8_t* page, const uint32_t* argb,
                    const SDL_Rect* viewport) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    // A locked texture does not promise its old content, so the whole page is written each time.
    sdlConvertPage(page, argb, pixels, pitch);
    SDL_UnlockTexture(texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Black fills whatever part of the window the viewport leaves free.
    SDL_RenderClear(renderer);
    if (SDL_RenderCopy(renderer, texture, nullptr, viewport) != 0) return false;
    SDL_RenderPresent(renderer);
    return true;
}

SDL_Cursor* sdlCreateArrowCursor(int scaleX, int scaleY) {
    if (scaleX < 1) scaleX = 1;
    if (scaleY < 1) scaleY = 1;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, DriverArrowW * scaleX, DriverArrowH * scaleY, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        const char* line = DriverArrow[y / scaleY];
        for (int x = 0; x < s->w; ++x) {
            // Dividing by the scale repeats each pattern character: at scaleX 3, columns 0 to 2
            // all read character 0.
            const char c = line[x / scaleX];
            out[x] = c == 'X' ? 0xFF000000u : c == 'o' ? 0xFFFFFFFFu : 0u;
        }
    }
    SDL_UnlockSurface(s);
    // The hot spot is the top left pixel. The caller owns the cursor, which is null if SDL could
    // not make it.
    SDL_Cursor* cursor = SDL_CreateColorCursor(s, 0, 0);
    SDL_FreeSurface(s);
    return cursor;
}
