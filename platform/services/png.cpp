// PNG writing and reading through libpng's simplified interface.
#include "platform/services/png.h"

#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/os/os.h"

namespace {

// Writes the image into a fresh temporary file beside the target and renames it over the target
// only when the whole picture is written: a failed write leaves whatever stood there, and the
// only file ever removed is the temporary one this call created.
bool writeImageSafely(const char* path, png_image* image, const void* pixels, int rowStride, const void* colours) {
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
    bool ok = step(png_image_write_to_stdio(image, f, 0, pixels, rowStride, colours) != 0);
    ok = step(std::fflush(f) == 0) && ok;
    ok = step(std::fclose(f) == 0) && ok;
    if (ok) ok = step(osReplaceFile(tmp.c_str(), path));
    if (!ok) {
        std::remove(tmp.c_str());
        errno = why;
    }
    return ok;
}

}  // namespace

bool pngWriteIndexed(const char* path, const uint8_t* pixels, int width, int height, const uint8_t* palette6) {
    if (!path || !pixels || !palette6 || width <= 0 || height <= 0) return false;
    uint8_t colours[256 * 3];
    for (int i = 0; i < 256 * 3; ++i) colours[i] = paletteComponent8(palette6[i]);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 256;
    const bool ok = writeImageSafely(path, &image, pixels, width, colours);
    png_image_free(&image);
    return ok;
}

namespace {
// 8-bit pixels of the given format, channels bytes each, row by row.
bool writeDirect(const char* path, const uint8_t* pixels, int width, int height, png_uint_32 format, int channels) {
    if (!path || !pixels || width <= 0 || height <= 0) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    const bool ok = writeImageSafely(path, &image, pixels, width * channels, nullptr);
    png_image_free(&image);
    return ok;
}
}  // namespace

bool pngWriteRgb(const char* path, const uint8_t* rgb, int width, int height) {
    return writeDirect(path, rgb, width, height, PNG_FORMAT_RGB, 3);
}

bool pngWriteRgba(const char* path, const uint8_t* rgba, int width, int height) {
    return writeDirect(path, rgba, width, height, PNG_FORMAT_RGBA, 4);
}

bool pngReadRgb(const char* path, std::vector<uint8_t>* rgb, int* width, int* height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> data(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, data.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    rgb->swap(data);
    return true;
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
