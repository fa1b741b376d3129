// PNG writing for the browser build, where there is no libpng: stored (uncompressed) deflate blocks.
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/services/png.h"

namespace {

// Builds a whole PNG in memory and writes it to disk in one go. The two public functions at the
// end choose palette or RGB output and share one writer, which puts a filter byte before each row,
// wraps the rows in an uncompressed zlib stream and frames everything as length, type, body and
// CRC. The CRC table is the only state kept between calls; it is filled on first use.
uint32_t crcTable[256];

uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    // Entry 1 is nonzero once the table is filled, so it serves as the marker; entry 0 is zero
    // even then and could not.
    if (crcTable[1] == 0)
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            crcTable[i] = c;
        }
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = crcTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    put32(out, static_cast<uint32_t>(body.size()));
    // Taken after the length is written, because the CRC covers the type and body but not the
    // length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

// The rows (each with filter byte 0 in front) as a zlib stream of stored blocks.
std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t at = 0;
    do {
        // A stored block's length field has 16 bits, so longer data is split: 320x200 RGB gives
        // 961 * 200 = 192200 bytes, in blocks of 65535, 65535 and 61130.
        const size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        // The length is followed by its complement, both low byte first, unlike the big-endian
        // numbers of put32.
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
        at += n;
    } while (at < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    // Both sums stay below 65521, so each fits its 16-bit half of the Adler-32 checksum.
    put32(z, b << 16 | a);
    return z;
}

// colourType 3 (palette, plte = 256 colours) or 2 (red, green, blue); bytesPerPixel 1 or 3.
bool writePng(const char* path, const uint8_t* pixels, int width, int height, int colourType,
              const std::vector<uint8_t>& plte) {
    if (!path || !pixels || width <= 0 || height <= 0) return false;
    const size_t rowBytes = static_cast<size_t>(width) * (colourType == 3 ? 1 : 3);
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const uint8_t* row = pixels + rowBytes * static_cast<size_t>(y);
        raw.insert(raw.end(), row, row + rowBytes);
    }
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, static_cast<uint8_t>(colourType), 0, 0, 0});
    chunk(out, "IHDR", header);
    if (colourType == 3) chunk(out, "PLTE", plte);
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose stands first so that the file is closed even after a short write; its result counts
    // because buffered bytes may fail only there.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace

bool pngWriteIndexed(const char* path, const uint8_t* pixels, int width, int height, const uint8_t* palette6) {
    if (!palette6) return false;
    std::vector<uint8_t> plte(768);
    for (int i = 0; i < 768; ++i) plte[static_cast<size_t>(i)] = paletteComponent8(palette6[i]);
    return writePng(path, pixels, width, height, 3, plte);
}

bool pngWriteRgb(const char* path, const uint8_t* rgb, int width, int height) {
    return writePng(path, rgb, width, height, 2, {});
}
