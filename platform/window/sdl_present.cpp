// Showing the 320x200 screen in the window: palette colours, texture upload or the window's own surface, the mouse arrow.
#include <SDL.h>

#include <cstring>

#include "platform/live/arrow.h"
#include "platform/live/live.h"
#include "platform/platform.h"
#include "platform/services/png.h"
#include "platform/window/sdl.h"

// Expands the palette, three bytes a colour, into 256 opaque ARGB words. The page converters look
// colours up by page byte, so this table has to be rebuilt before a changed palette can show.
void sdlPaletteColours(const uint8_t* palette6, uint32_t* argb) {
    for (int i = 0; i < 256; ++i)
        argb[i] = 0xFF000000u | static_cast<uint32_t>(paletteComponent8(palette6[3 * i])) << 16 |
                  static_cast<uint32_t>(paletteComponent8(palette6[3 * i + 1])) << 8 |
                  paletteComponent8(palette6[3 * i + 2]);
}

// The pitch is in bytes and may exceed the width of a row, so the row pointer steps through bytes
// and is cast afresh for each line.
void sdlConvertPage(const uint8_t* page, const uint32_t* argb, void* pixels, int pitchBytes) {
    uint8_t* row = static_cast<uint8_t*>(pixels);
    for (int y = 0; y < ScreenH; ++y, row += pitchBytes) {
        uint32_t* out = reinterpret_cast<uint32_t*>(row);
        const uint8_t* in = page + y * ScreenW;
        // Four pixels a step without a remainder loop: this relies on ScreenW being a multiple of
        // 4, as 320 is.
        for (int x = 0; x < ScreenW; x += 4) {
            out[x] = argb[in[x]];
            out[x + 1] = argb[in[x + 1]];
            out[x + 2] = argb[in[x + 2]];
            out[x + 3] = argb[in[x + 3]];
        }
    }
}

// The texture has to be a streaming one, since SDL locks no other kind. False means that nothing
// new was presented.
bool sdlPresentPage(SDL_Renderer* renderer, SDL_Texture* texture, const uint8_t* page, const uint32_t* argb,
                    const SDL_Rect* viewport) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    // A locked texture's old contents are not guaranteed, so the full page is written each time.
    sdlConvertPage(page, argb, pixels, pitch);
    SDL_UnlockTexture(texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (SDL_RenderCopy(renderer, texture, nullptr, viewport) != 0) return false;
    SDL_RenderPresent(renderer);
    return true;
}

namespace {

// The screen pixel shown at position i of n window pixels across `size` screen pixels: the one
// whose span holds the window pixel's centre, as the renderer's nearest scaling picks it.
inline int sourceOf(int i, int n, int size) { return static_cast<int>((2L * i + 1) * size / (2L * n)); }

}  // namespace

namespace {

// Pixels are stored as raw 0xRRGGBB words, so a surface with another layout, or none at all, is
// refused before anything is drawn.
bool plainRgb(const SDL_Surface* s) {
    return s && s->format->BytesPerPixel == 4 && s->format->Rmask == 0xFF0000u && s->format->Gmask == 0xFF00u &&
           s->format->Bmask == 0xFFu;
}

// Draws screen pixels x0..x1, y0..y1 (colourOf(offset) gives each one's colour) scaled into
// the viewport of the window's surface, and sends them to the display; whole: all of the
// window, black around the picture.
template <class ColourOf>
bool scaleIntoSurface(SDL_Window* window, SDL_Surface* s, const SDL_Rect& v, int x0, int y0, int x1, int y1, bool whole,
                      ColourOf colourOf) {
    if (whole) SDL_FillRect(s, nullptr, 0);
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    // The window columns and rows that show the rectangle, inside the surface.
    int ca = v.w, cb = -1, ra = v.h, rb = -1;
    for (int i = 0; i < v.w; ++i) {
        // With 480 window columns for 320 screen columns, i = 0, 1, 2, 3 give 0, 1, 1, 2: uneven
        // scales repeat some columns.
        const int c = sourceOf(i, v.w, ScreenW);
        // The viewport may reach past the surface; columns outside it are dropped here, so the
        // writes below need no check of their own.
        if (c < x0 || c > x1 || v.x + i < 0 || v.x + i >= s->w) continue;
        if (i < ca) ca = i;
        cb = i;
    }
    for (int j = 0; j < v.h; ++j) {
        const int r = sourceOf(j, v.h, ScreenH);
        if (r < y0 || r > y1 || v.y + j < 0 || v.y + j >= s->h) continue;
        if (j < ra) ra = j;
        rb = j;
    }
    // Read only after the lock, because a surface that needs locking has valid pixels only while
    // it is held.
    uint8_t* pixels = static_cast<uint8_t*>(s->pixels);
    const uint32_t* made = nullptr;  // the window row last made, and the screen row it shows
    int madeRow = -1;
    for (int j = ra; j <= rb; ++j) {
        const int r = sourceOf(j, v.h, ScreenH);
        uint32_t* out = reinterpret_cast<uint32_t*>(pixels + (v.y + j) * s->pitch) + v.x;
        // Window rows showing the same screen row are copied from the first one made. At 600 rows
        // for 200, one row is computed and two are copied.
        if (r == madeRow) {
            std::memcpy(out + ca, made + ca, 4 * static_cast<size_t>(cb - ca + 1));
            continue;
        }
        for (int i = ca; i <= cb; ++i) out[i] = colourOf(r * ScreenW + sourceOf(i, v.w, ScreenW));
        made = out;
        madeRow = r;
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (whole) return SDL_UpdateWindowSurface(window) == 0;
    if (cb < ca || rb < ra) return true;
    // In window coordinates. In a 960x600 viewport at 0,0, screen pixel 10,20 becomes a 3x3
    // rectangle at 30,60.
    const SDL_Rect changed = {v.x + ca, v.y + ra, cb - ca + 1, rb - ra + 1};
    return SDL_UpdateWindowSurfaceRects(window, &changed, 1) == 0;
}

}  // namespace

// With `before`, only the rectangle where the two pages differ is redrawn; null redraws
// everything, borders included. The comparison sees neither colours nor viewport, so after a
// change of either the caller passes null.
bool sdlPresentSurface(SDL_Window* window, const uint8_t* page, const uint8_t* before, const uint32_t* argb,
                       const SDL_Rect* viewport) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!plainRgb(s)) return false;
    int x0 = 0, y0 = 0, x1 = ScreenW - 1, y1 = ScreenH - 1;
    if (before && !liveChangedRect(page, before, &x0, &y0, &x1, &y1)) return true;
    return scaleIntoSurface(window, s, *viewport, x0, y0, x1, y1, !before,
                            [page, argb](int offset) { return argb[page[offset]]; });
}

bool sdlPresentSurfaceArgb(SDL_Window* window, const uint32_t* picture, const SDL_Rect* viewport) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!plainRgb(s)) return false;
    return scaleIntoSurface(window, s, *viewport, 0, 0, ScreenW - 1, ScreenH - 1, true,
                            [picture](int offset) { return picture[offset]; });
}

// Takes finished ARGB pixels, ScreenW * 4 bytes a row, and falls back to the window's surface when
// there is no renderer or texture.
bool sdlPresentArgb(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture, const uint32_t* picture,
                    const SDL_Rect* viewport) {
    if (!renderer || !texture) return sdlPresentSurfaceArgb(window, picture, viewport);
    if (SDL_UpdateTexture(texture, nullptr, picture, ScreenW * 4) != 0) return false;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (SDL_RenderCopy(renderer, texture, nullptr, viewport) != 0) return false;
    SDL_RenderPresent(renderer);
    return true;
}

// Null when SDL can make no surface or cursor; otherwise the caller owns the cursor. The hot spot
// is the top left pixel.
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
            const char c = line[x / scaleX];
            // X is black, o is white and anything else is transparent.
            out[x] = c == 'X' ? 0xFF000000u : c == 'o' ? 0xFFFFFFFFu : 0u;
        }
    }
    SDL_UnlockSurface(s);
    SDL_Cursor* cursor = SDL_CreateColorCursor(s, 0, 0);
    SDL_FreeSurface(s);
    return cursor;
}
