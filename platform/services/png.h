// PNG pictures of the 320x200 screen and of the data files (headless shots, F12, the tools).
//
// libpng encodes and reads them (png_libpng.cpp); the browser's build has the platform's own
// encoder instead (platform/browser/web_png.cpp), and only the indexed pictures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A 6-bit palette component as 8 bits (63 -> 255).
inline uint8_t paletteComponent8(uint8_t v6) { return static_cast<uint8_t>((v6 & 63) * 255 / 63); }

// Writes width x height palette indices as an indexed PNG in the colours of palette6
// (256 entries of 6-bit red, green, blue). False, with errno saying why, when the file cannot be
// written.
bool pngWriteIndexed(const char* path, const uint8_t* pixels, int width, int height, const uint8_t* palette6);
// The build's encoder: an indexed PNG of width x height palette indices in 256 colours of 8-bit
// red, green, blue. False when it cannot.
bool pngEncodeIndexed(const uint8_t* pixels, int width, int height, const uint8_t* colours8, std::vector<uint8_t>* png);
// Writes the bytes safely: into a temporary file renamed over the target once complete.
bool pngWriteFile(const char* path, const std::vector<uint8_t>& png);
// Writes 8-bit red, green, blue pixels, row by row.
bool pngWriteRgb(const char* path, const uint8_t* rgb, int width, int height);
// The same with an alpha byte after each pixel (0 transparent .. 255 opaque): the desktop icons.
bool pngWriteRgba(const char* path, const uint8_t* rgba, int width, int height);
// Reads any PNG as 8-bit red, green, blue. False (and nothing stored) when it cannot be read.
bool pngReadRgb(const char* path, std::vector<uint8_t>* rgb, int* width, int* height);

// The first name PREFIX-0001.png, PREFIX-0002.png ... not yet present in the current folder
// (empty when all 9999 are taken).
std::string pngFreeName(const char* prefix);
