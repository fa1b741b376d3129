// Picture files: compressed full-screen RPK pictures with their palette, and raw PIC pictures.
#include "media/picture.h"

#include <cstring>

#include "media/pages.h"
#include "platform/platform.h"

namespace {

constexpr long HeaderBytes = 128;
constexpr long PaletteBytes = 768;

// The last whole picture decoded, in one record: pictureReset forgets it. The new-career
// simulation loads the same showdown background for each of its 855 hands, so equal codes are
// answered with a copy of the same pixels.
struct PictureState {
    uint8_t codes[PageSize];
    long codesLen = -1;  // -1: none remembered
    uint8_t pixels[PageSize];
};
PictureState last;

void decodeRemembered(const uint8_t* src, long len, uint8_t* dst) {
    if (len == last.codesLen && src != dst && std::memcmp(src, last.codes, static_cast<size_t>(len)) == 0) {
        std::memcpy(dst, last.pixels, PageSize);
        return;
    }
    const long n = decodePicture(src, len, dst);
    // Only a picture that filled the whole page is remembered: a short one leaves old pixels.
    if (n == PageSize && src != dst) {
        std::memcpy(last.codes, src, static_cast<size_t>(len));
        last.codesLen = len;
        std::memcpy(last.pixels, dst, PageSize);
    } else {
        last.codesLen = -1;
    }
}

}  // namespace

void pictureReset() { last.codesLen = -1; }

long decodePicture(const uint8_t* src, long srcLen, uint8_t* dst) {
    long n = 0;
    long i = 0;
    while (n < PageSize && i < srcLen) {
        const uint8_t b = src[i++];
        if (b <= 0xC0) {
            dst[n++] = b;
            continue;
        }
        // A run: the low six bits count the copies of the next byte. A run without its value
        // byte ends the data.
        if (i >= srcLen) break;
        const uint8_t v = src[i++];
        long count = b & 0x3F;
        if (count > PageSize - n) count = PageSize - n;
        for (long k = 0; k < count; ++k) dst[n++] = v;
    }
    return n;
}

void loadPicture(int srcPage, int dstPage, const char* fileName, int withPalette) {
    const long length = fileLength(fileName, true);
    // Shorter than header and palette: no picture in it.
    if (length < HeaderBytes + PaletteBytes) return;
    long dataLen = length - HeaderBytes - PaletteBytes;
    if (dataLen > PageSize) dataLen = PageSize;
    uint8_t* src = pageData(srcPage);
    const long got = fileReadAt(fileName, true, HeaderBytes, src, dataLen);
    if (got < 0) return;
    if (withPalette == 1) {
        uint8_t raw[PaletteBytes];
        const long n = fileReadAt(fileName, true, length - PaletteBytes, raw, PaletteBytes);
        for (long i = 0; i < n; ++i) PaletteBuffer[i] = static_cast<uint8_t>(raw[i] * 63 / 255);
    }
    uint8_t* dst = pageData(dstPage);
    decodeRemembered(src, got, dst);
    // A picture decoded straight onto the screen is a whole new frame.
    if (dst == Pages[0]) displayFrame();
    else if (src == Pages[0]) displayScreenChanged();
}

void loadRawPicture(int page, const char* fileName) {
    uint8_t* d = pageData(page);
    const long got = fileReadAt(fileName, true, 0, d, PageSize);
    if (got > 0 && d == Pages[0]) displayFrame();
}
