// The bitmap font and text: drawing strings and numbers, typing them out, and reading typed text.
#pragma once
#include <cstdint>

extern uint8_t Font[2048];

// No font loaded: every glyph blank (mediaReset).
void textReset();
void loadFont(const char* fileName);
bool fontPixel(int character, int row, int column);
void drawText(int page, const char* text, int x, int y, int fg, int bg);
// drawText without centring into any 320x200 buffer of palette indices (the window's help card).
void drawTextInto(uint8_t* pixels, const char* text, int x, int y, int fg, int bg);
void drawNumberRight(int page, int32_t value, int xRight, int y, int fg, int bg);
void drawNumber(int page, int32_t value, int x, int y, int fg, int bg);
// Text and numbers over the pictures: a shadow in colour 0 one pixel right and down, then the
// item itself in its colour.
void drawTextShadowed(int page, const char* text, int x, int y, int colour);
void drawNumberShadowed(int page, int32_t value, int x, int y, int colour);
void typeText(const char* text, int x, int y, int fg, int bg);
void typeTextShadow(const char* text, int x1, int x2, int y, int fg, int bg);
// Reads at most maxLen characters into TextBuffer (empty when cancelled with Escape).
void inputText(int xRight, int y, int maxLen);
