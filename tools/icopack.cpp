// Packs the icons artgen draws (PNG files, 256 pixels at most) into one Windows icon file (.ico).
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Appends to bytes. fread returns 0 both at the end and on an error, so ferror has to tell them
// apart. An empty file succeeds here and is refused later by its size.
bool readAll(const char* path, std::vector<uint8_t>* bytes) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    uint8_t chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes->insert(bytes->end(), chunk, chunk + n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// PNG stores numbers high byte first: 00 00 01 00 is 256. The casts come before the shifts because
// a byte of 128 or more shifted by 24 would not fit a signed int.
uint32_t bigEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// The icon format wants the low byte first, the reverse of PNG. Bits above the lower 16 are
// dropped.
void put16(std::vector<uint8_t>* out, uint32_t v) {
    out->push_back(static_cast<uint8_t>(v));
    out->push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>* out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icopack OUT.ico ICON.png...\n");
        return 2;
    }
    static const uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::vector<uint8_t>> images;
    std::vector<uint32_t> sizes;
    for (int i = 2; i < argc; ++i) {
        std::vector<uint8_t> png;
        if (!readAll(argv[i], &png)) {
            std::fprintf(stderr, "icopack: %s cannot be read\n", argv[i]);
            return 1;
        }
        // The signature, then the header chunk with width and height.
        bool isPng = png.size() >= 24;
        // The 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type, then width
        // at 16 and height at 20. The size test comes first so that none of these reads leaves the
        // buffer.
        for (int b = 0; isPng && b < 8; ++b) isPng = png[static_cast<size_t>(b)] == Signature[b];
        const uint32_t w = isPng ? bigEndian32(&png[16]) : 0, h = isPng ? bigEndian32(&png[20]) : 0;
        if (!isPng || w == 0 || w > 256 || w != h) {
            std::fprintf(stderr, "icopack: %s is no square PNG of 1 to 256 pixels\n", argv[i]);
            return 1;
        }
        images.push_back(png);
        sizes.push_back(w);
    }
    // The directory: a 6-byte header, 16 bytes for each image, then the PNG files as they are.
    std::vector<uint8_t> out;
    // Reserved word 0, type 1 for an icon, then the number of images.
    put16(&out, 0);
    put16(&out, 1);
    put16(&out, static_cast<uint32_t>(images.size()));
    // Image data starts right behind the directory: with two images at 38, and if the first has
    // 1000 bytes, the second at 1038. The files must be appended in this same order.
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        out.push_back(static_cast<uint8_t>(sizes[i] == 256 ? 0 : sizes[i]));  // 0 stands for 256
        out.push_back(static_cast<uint8_t>(sizes[i] == 256 ? 0 : sizes[i]));
        out.push_back(0);  // no palette
        out.push_back(0);
        put16(&out, 1);   // colour planes
        put16(&out, 32);  // bits a pixel
        put32(&out, static_cast<uint32_t>(images[i].size()));
        put32(&out, offset);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const std::vector<uint8_t>& png : images) out.insert(out.end(), png.begin(), png.end());
    FILE* f = std::fopen(argv[1], "wb");
    bool ok = f && std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose is called even after a failed write, and its result counts, because buffered bytes
    // may only reach the disk then.
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::fprintf(stderr, "icopack: %s cannot be written\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
