// Pages, blits, palette and the screen transitions: everything the game shows is composed here.
#include "media/pages.h"

#include <cstring>

#include "media/input.h"
#include "platform/platform.h"

uint8_t Pages[6][PageSize];
uint8_t PaletteBuffer[768];

namespace {

// The fade's own working copy: PaletteBuffer keeps the picture's colours for a later applyPalette.
uint8_t FadePalette[768];

// Pixels of the dissolve between two shown frames: about 34 frames, half a second at 70 Hz.
constexpr long DissolveFramePixels = 1900;

bool isScreen(const uint8_t* p) { return p == Pages[0]; }

// Whole-page copy; a page copied onto itself stays as it is.
void copyWhole(int src, int dst) {
    const uint8_t* s = pageData(src);
    uint8_t* d = pageData(dst);
    if (s == d) return;
    std::memcpy(d, s, PageSize);
    if (isScreen(d)) displayFrame();
}

// Cuts a source and a destination rectangle of the same size to what lies inside both pages.
// Returns false when nothing is left.
bool clipRect(int& sx, int& sy, int& w, int& h, int& dx, int& dy) {
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    if (w > ScreenW - sx) w = ScreenW - sx;
    if (w > ScreenW - dx) w = ScreenW - dx;
    if (h > ScreenH - sy) h = ScreenH - sy;
    if (h > ScreenH - dy) h = ScreenH - dy;
    return w >= 1 && h >= 1;
}

// One ring of the box wipes: two full-height columns and two rows over columns x0..x1.
void wipeRing(int column, int row, int x0, int x1, const uint8_t* from, int colour) {
    uint8_t* screen = Pages[0];
    const int columns[2] = {column, ScreenW - 1 - column};
    const int rows[2] = {row, ScreenH - 1 - row};
    for (int c : columns) {
        for (int y = 0; y < ScreenH; ++y) {
            const int o = y * ScreenW + c;
            screen[o] = from ? from[o] : static_cast<uint8_t>(colour);
        }
    }
    for (int r : rows) {
        const int o = r * ScreenW + x0;
        if (from) std::memcpy(screen + o, from + o, x1 - x0 + 1);
        else std::memset(screen + o, colour, x1 - x0 + 1);
    }
    displayScreenChanged();
}


}  // namespace

void pagesReset() {
    std::memset(Pages, 0, sizeof Pages);
    std::memset(PaletteBuffer, 0, sizeof PaletteBuffer);
    std::memset(FadePalette, 0, sizeof FadePalette);
}

uint8_t* pageData(int page) { return Pages[page >= 1 && page <= 5 ? page : 0]; }

void setVideoMode(int mode) {
    if (mode == 0x13) displayOpen(Pages[0]);
    else if (mode == 3) displayClose();
}

void copyPage(int src, int dst) { copyWhole(src, dst); }

void copyPageFast(int src, int dst) { copyWhole(src, dst); }

void grabScreen(int page) {
    if (page < 1 || page > 5) return;
    copyWhole(0, page);
}

void showPage(int page) { copyWhole(page, 0); }

void blitRect(int src, int sx, int sy, int w, int h, int dst, int dx, int dy) {
    if (!clipRect(sx, sy, w, h, dx, dy)) return;
    const uint8_t* s = pageData(src);
    uint8_t* d = pageData(dst);
    for (int r = 0; r < h; ++r) {
        const uint8_t* from = s + (sy + r) * ScreenW + sx;
        uint8_t* to = d + (dy + r) * ScreenW + dx;
        if (s != d) {
            std::memcpy(to, from, w);
        } else {
            // Within one page the row runs left to right byte by byte, overlapping or not.
            for (int i = 0; i < w; ++i) to[i] = from[i];
        }
    }
    if (isScreen(d)) displayScreenChanged();
}

// Sixteen pixels at a time: where a pixel of from is not 0 it replaces the one of to.
// The new career draws some 12,000 cards this way.
void copyOpaquePixels(uint8_t* to, const uint8_t* from, int n) {
    typedef uint8_t Pixels16 __attribute__((vector_size(16)));
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        Pixels16 f, t;
        std::memcpy(&f, from + i, 16);
        std::memcpy(&t, to + i, 16);
        const Pixels16 empty = reinterpret_cast<Pixels16>(f == 0);  // 0xFF where the pixel is 0
        t = (f & ~empty) | (t & empty);
        std::memcpy(to + i, &t, 16);
    }
    for (; i < n; ++i)
        if (from[i] != 0) to[i] = from[i];
}

void blitRectTransparent(int src, int sx, int sy, int w, int h, int dst, int dx, int dy) {
    if (!clipRect(sx, sy, w, h, dx, dy)) return;
    const uint8_t* s = pageData(src);
    uint8_t* d = pageData(dst);
    for (int r = 0; r < h; ++r) {
        const uint8_t* from = s + (sy + r) * ScreenW + sx;
        uint8_t* to = d + (dy + r) * ScreenW + dx;
        if (s != d) {
            copyOpaquePixels(to, from, w);
        } else {
            // Within one page the row runs left to right byte by byte, overlapping or not.
            for (int i = 0; i < w; ++i)
                if (from[i] != 0) to[i] = from[i];
        }
    }
    if (isScreen(d)) displayScreenChanged();
}

void clearPage(int colour, int page) {
    uint8_t* d = pageData(page);
    std::memset(d, static_cast<uint8_t>(colour), PageSize);
    if (isScreen(d)) displayFrame();
}

void waitRetrace() { displayWaitRetrace(); }

void applyPalette() { displaySetPalette(PaletteBuffer); }

void fadeOutPalette(int stepDelay) {
    std::memcpy(FadePalette, PaletteBuffer, sizeof FadePalette);
    int m = 0;
    for (uint8_t v : FadePalette) {
        if (v > m) m = v;
    }
    // Every component falls by one per step: darker colours are black first.
    for (int step = 0; step < m; ++step) {
        for (uint8_t& v : FadePalette) {
            if (v > 0) --v;
        }
        // Every step reaches the window, within the step's own wait.
        displaySetPalette(FadePalette);
        displayShowStep();
        pause(stepDelay);
    }
}

void dissolveToScreen(int page) {
    const uint8_t* s = pageData(page);
    uint8_t* screen = Pages[0];
    uint16_t p = 0;
    long count = 0;
    while (count < 65535) {
        p = static_cast<uint16_t>(dissolveNext(p));
        if (p >= PageSize) continue;
        screen[p] = s[p];
        ++count;
        if (count % DissolveFramePixels == 0) displayFrame();
    }
    displayFrame();
}

int dissolveNext(int p) { return (17 * (p & 0xFFFF) + 87) & 0xFFFF; }

void boxWipeInRing(int k, int colour, int fromPage5) {
    if (k < 0 || k > 99) return;
    wipeRing(k, k, k, ScreenW - 1 - k, fromPage5 == 1 ? Pages[5] : nullptr, colour);
}

void boxWipeOutRing(int t) {
    // Rings growing from the centre: the columns move outwards while the row spans shrink.
    if (t < 0 || t > 99) return;
    const int k = 99 - t;
    wipeRing(k, k, t + 1, ScreenW - 2 - t, Pages[5], 0);
}

void boxWipeInColour(int colour, int stepDelay) {
    for (int k = 0; k < 100; ++k) {
        boxWipeInRing(k, colour, 0);
        pause(stepDelay);
    }
}

void boxWipeInPage(int stepDelay) {
    for (int k = 0; k < 100; ++k) {
        boxWipeInRing(k, 0, 1);
        pause(stepDelay);
    }
}

void boxWipeOutPage(int stepDelay) {
    for (int t = 0; t < 100; ++t) {
        boxWipeOutRing(t);
        pause(stepDelay);
    }
}
