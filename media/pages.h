// Pages, blits, palette and the screen transitions: everything the game shows is composed here.
#pragma once
#include <cstdint>

constexpr int PageSize = 64000;
// Page 0 is the screen; 1..5 are the off-screen pages (5 composes and holds compressed data).
extern uint8_t Pages[6][PageSize];
// The current palette: 256 entries of red, green, blue, each 0..63.
extern uint8_t PaletteBuffer[768];

// Every page and both palettes black (mediaReset).
void pagesReset();

// Any number other than 1..5 means the screen.
uint8_t* pageData(int page);

void setVideoMode(int mode);  // 0x13 opens the game screen, 3 returns to text mode
void copyPage(int src, int dst);
void copyPageFast(int src, int dst);
void grabScreen(int page);
void showPage(int page);
void blitRect(int src, int sx, int sy, int w, int h, int dst, int dx, int dy);
void blitRectTransparent(int src, int sx, int sy, int w, int h, int dst, int dx, int dy);
void clearPage(int colour, int page);
// The n pixels of from that are not colour 0 over to (a transparent blit's row); the two rows
// must not overlap.
void copyOpaquePixels(uint8_t* to, const uint8_t* from, int n);
void waitRetrace();
void applyPalette();
void fadeOutPalette(int stepDelay);
void dissolveToScreen(int page);
void boxWipeInColour(int colour, int stepDelay);
void boxWipeInPage(int stepDelay);
void boxWipeOutPage(int stepDelay);

// The pieces the transitions are made of (tests look at them one by one).
// The dissolve's next pixel position: (17p + 87) mod 65,536.
int dissolveNext(int p);
// Ring k (0..99) of the wipes closing in: columns k and 319-k, rows k and 199-k over columns
// k..319-k, from page 5 when fromPage5 is 1, otherwise in the colour.
void boxWipeInRing(int k, int colour, int fromPage5);
// Ring t (0..99) of boxWipeOutPage: columns 99-t and 220+t, rows 99-t and 100+t over columns
// t+1..318-t, from page 5.
void boxWipeOutRing(int t);
