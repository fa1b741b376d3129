// The bitmap font and text drawing, typing and text input.
#include "media/text.h"

uint8_t Font[2048];

void loadFont(const char*) {}  // TODO
bool fontPixel(int, int, int) { return false; }  // TODO
void drawText(int, const char*, int, int, int, int) {}  // TODO
void drawNumberRight(int, int32_t, int, int, int, int) {}  // TODO
void drawNumber(int, int32_t, int, int, int, int) {}  // TODO
void typeText(const char*, int, int, int, int) {}  // TODO
void typeTextShadow(const char*, int, int, int, int, int) {}  // TODO
void inputText(int, int, int) {}  // TODO
