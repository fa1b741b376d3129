// PNG files of the screen: the encoder of the build (png_libpng.cpp, or the browser's own) and writing them safely.
#include "platform/services/png.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/os/os.h"

// Writes the bytes into a fresh temporary file beside the target and renames it over the target
// only when all of them are written: a failed write leaves whatever stood there, and the only
// file ever removed is the temporary one this call created.
bool pngWriteFile(const char* path, const std::vector<uint8_t>& png) {
    static unsigned serial = 0;
    std::string tmp;
    FILE* f = nullptr;
    for (int attempt = 0; attempt < 100 && !f; ++attempt) {
        tmp = std::string(path) + ".tmp" + std::to_string(osProcessId()) + "-" + std::to_string(++serial);
        f = osCreateNewFile(tmp.c_str());  // binary: a PNG holds bytes that text mode would change
        if (!f && errno != EEXIST) return false;
    }
    if (!f) return false;
    // The first step that fails gives the reason in errno.
    int why = 0;
    auto step = [&why](bool done) {
        if (!done && why == 0) why = errno ? errno : EIO;
        return done;
    };
    errno = 0;
    bool ok = step(png.empty() || std::fwrite(png.data(), 1, png.size(), f) == png.size());
    ok = step(std::fflush(f) == 0) && ok;
    ok = step(std::fclose(f) == 0) && ok;
    if (ok) ok = step(osReplaceFile(tmp.c_str(), path));
    if (!ok) {
        std::remove(tmp.c_str());
        errno = why;
    }
    return ok;
}

bool pngWriteIndexed(const char* path, const uint8_t* pixels, int width, int height, const uint8_t* palette6) {
    if (!path || !pixels || !palette6 || width <= 0 || height <= 0) return false;
    uint8_t colours[256 * 3];
    for (int i = 0; i < 256 * 3; ++i) colours[i] = paletteComponent8(palette6[i]);
    std::vector<uint8_t> png;
    if (!pngEncodeIndexed(pixels, width, height, colours, &png)) {
        errno = ENOMEM;  // the encoder fails only short of memory
        return false;
    }
    return pngWriteFile(path, png);
}

std::string pngFreeName(const char* prefix) {
    for (int n = 1; n <= 9999; ++n) {
        char name[256];
        std::snprintf(name, sizeof name, "%s-%04d.png", prefix, n);
        struct stat st;
        if (stat(name, &st) != 0) return name;
    }
    return std::string();
}
