// Picture files: compressed full-screen RPK pictures with their palette, and raw PIC pictures.
#pragma once
#include <cstdint>

// Reads fileName's compressed data into srcPage and decodes it into dstPage; withPalette 1 also
// fills PaletteBuffer. A missing file changes nothing.
void loadPicture(int srcPage, int dstPage, const char* fileName, int withPalette);
// Reads at most 64,000 bytes of a raw picture into the page. A missing file changes nothing.
void loadRawPicture(int page, const char* fileName);

// No picture remembered, as before the first load (mediaReset).
void pictureReset();

// The decoder alone: codes from src (srcLen bytes) into a 64,000-pixel page. Returns the number
// of pixels written (64,000 unless the data ran out first).
long decodePicture(const uint8_t* src, long srcLen, uint8_t* dst);
