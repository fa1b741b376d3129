// The browser build's PNG encoder: the platform's own (node's zlib for the scripted runs' shots; the page's screenshots come from its canvas).
#include <cstdlib>

#include "platform/services/png.h"

extern "C" {
// platform/browser/library.js: the PNG's bytes in a buffer of malloc's, or 0.
int webEncodePng(const uint8_t* pixels, int width, int height, const uint8_t* colours8, uint8_t** out, int* length);
}

bool pngEncodeIndexed(const uint8_t* pixels, int width, int height, const uint8_t* colours8, std::vector<uint8_t>* png) {
    uint8_t* bytes = nullptr;
    int length = 0;
    if (!webEncodePng(pixels, width, height, colours8, &bytes, &length) || !bytes) return false;
    png->assign(bytes, bytes + length);
    std::free(bytes);
    return true;
}
