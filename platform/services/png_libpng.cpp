// PNG encoding and reading through libpng's simplified interface (every build but the browser's).
#include <png.h>

#include <cstring>

#include "platform/services/png.h"

namespace {

// The image's PNG bytes in memory: libpng says how many first, then writes them.
bool encode(png_image* image, const void* pixels, int rowStride, const void* colours, std::vector<uint8_t>* png) {
    // With no buffer given, the first call only works out the size; the pixels must stay unchanged
    // until the second call has encoded them again.
    png_alloc_size_t size = 0;
    bool ok = png_image_write_to_memory(image, nullptr, &size, 0, pixels, rowStride, colours) != 0 && size > 0;
    if (ok) {
        png->resize(size);
        ok = png_image_write_to_memory(image, png->data(), &size, 0, pixels, rowStride, colours) != 0;
        // The second call sets size to the bytes it wrote, and the vector is cut to that; after a
        // failure it is empty.
        png->resize(ok ? size : 0);
    }
    png_image_free(image);
    return ok;
}

png_image imageOf(int width, int height, png_uint_32 format) {
    // libpng expects the structure zeroed apart from the fields set here, and refuses one whose
    // version does not match.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    return image;
}

// 8-bit pixels of the given format, channels bytes each, row by row.
bool writeDirect(const char* path, const uint8_t* pixels, int width, int height, png_uint_32 format, int channels) {
    if (!path || !pixels || width <= 0 || height <= 0) return false;
    png_image image = imageOf(width, height, format);
    std::vector<uint8_t> png;
    // The row stride counts components, one byte each here: 320 RGBA pixels make 1280. When
    // encoding fails, the file at path is not touched.
    return encode(&image, pixels, width * channels, nullptr, &png) && pngWriteFile(path, png);
}

}  // namespace

bool pngEncodeIndexed(const uint8_t* pixels, int width, int height, const uint8_t* colours8, std::vector<uint8_t>* png) {
    // Each pixel is a single palette index, so the stride is simply width; colours8 must hold all
    // 256 entries, 768 bytes, even if the picture uses fewer.
    png_image image = imageOf(width, height, PNG_FORMAT_RGB_COLORMAP);
    image.colormap_entries = 256;
    return encode(&image, pixels, width, colours8, png);
}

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
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it: 320x200 needs 192,000 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> data(PNG_IMAGE_SIZE(image));
    // Without a background colour, libpng blends transparent pixels onto the buffer, which starts
    // zeroed, so they turn black.
    if (!png_image_finish_read(&image, nullptr, data.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    rgb->swap(data);
    return true;
}
