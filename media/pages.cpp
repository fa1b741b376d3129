// Pages, blits, palette and the screen transitions.
#include "media/pages.h"

uint8_t Pages[6][PageSize];
uint8_t PaletteBuffer[768];

uint8_t* pageData(int page) { return Pages[page >= 1 && page <= 5 ? page : 0]; }

void setVideoMode(int) {}  // TODO
void copyPage(int, int) {}  // TODO
void copyPageFast(int, int) {}  // TODO
void grabScreen(int) {}  // TODO
void showPage(int) {}  // TODO
void blitRect(int, int, int, int, int, int, int, int) {}  // TODO
void blitRectTransparent(int, int, int, int, int, int, int, int) {}  // TODO
void clearPage(int, int) {}  // TODO
void waitRetrace() {}  // TODO
void applyPalette() {}  // TODO
void fadeOutPalette(int) {}  // TODO
void dissolveToScreen(int) {}  // TODO
void boxWipeInColour(int, int) {}  // TODO
void boxWipeInPage(int) {}  // TODO
void boxWipeOutPage(int) {}  // TODO
