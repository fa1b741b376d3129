// The desktop icons: the ace of spades and the ace of hearts fanned on a round table of the game's felt.
#include "artgen/icons.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "artgen/art.h"
#include "platform/services/paths.h"
#include "platform/services/png.h"

namespace {

constexpr int Design = 128;  // drawn at this size; larger icons are its pixels doubled
constexpr int AceOfSpades = 4 * (14 - 2) + (2 - 1);
constexpr int AceOfHearts = 4 * (14 - 2) + (3 - 1);

// The icon at its design size, colour 0 transparent.
Canvas drawIcon() {
    Canvas c = makeCanvas(Design, Design, 0);
    const int mid = Design / 2;
    // The table seen from above: a wooden rim round the lit felt.
    shadedEllipse(c, mid, mid, 62, 62, RampWood, 3, 12);
    gradientRadial(c, 0, 0, Design, Design, RampFelt, mid - 10, mid - 12, 58, 12, 4);
    for (int y = 0; y < Design; ++y)
        for (int x = 0; x < Design; ++x) {
            const int dx = x - mid, dy = y - mid;
            if (dx * dx + dy * dy > 55 * 55 && dx * dx + dy * dy <= 62 * 62)
                putPixel(c, x, y, ditherRamp(RampWood, 4 + 7.0 * (mid - y + 64) / 128, x, y));
            else if (dx * dx + dy * dy > 62 * 62)
                putPixel(c, x, y, 0);
        }
    // Two cards of the game's deck, the front one over the other.
    drawCard(c, AceOfSpades, 18, 18);
    drawCard(c, AceOfHearts, 50, 34);
    return c;
}

// The design as red, green, blue, alpha bytes.
std::vector<uint8_t> toRgba(const Canvas& c) {
    const uint8_t* pal = gamePalette6();
    std::vector<uint8_t> out(static_cast<size_t>(c.w) * c.h * 4);
    for (int i = 0; i < c.w * c.h; ++i) {
        const int v = c.px[i];
        for (int k = 0; k < 3; ++k) out[4 * i + k] = v ? paletteComponent8(pal[3 * v + k]) : 0;
        out[4 * i + 3] = v ? 255 : 0;
    }
    return out;
}

// Resampled to size: whole multiples copy pixels, smaller sizes average the covered pixels
// (colours weighted by their cover, so the transparent rim does not darken the edge).
std::vector<uint8_t> resample(const std::vector<uint8_t>& src, int size) {
    std::vector<uint8_t> out(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int x0 = x * Design / size, x1 = ((x + 1) * Design + size - 1) / size;
            const int y0 = y * Design / size, y1 = ((y + 1) * Design + size - 1) / size;
            long sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx, ++n) {
                    const uint8_t* p = &src[(static_cast<size_t>(sy) * Design + sx) * 4];
                    for (int k = 0; k < 3; ++k) sum[k] += p[k] * p[3];
                    sum[3] += p[3];
                }
            uint8_t* o = &out[(static_cast<size_t>(y) * size + x) * 4];
            for (int k = 0; k < 3; ++k) o[k] = static_cast<uint8_t>(sum[3] ? sum[k] / sum[3] : 0);
            o[3] = static_cast<uint8_t>(n ? sum[3] / n : 0);
        }
    return out;
}

}  // namespace

bool writeIcons(const std::string& folder, const std::vector<int>& sizes) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::vector<uint8_t> design = toRgba(drawIcon());
    for (int size : sizes) {
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "artgen: no icon of %d pixels\n", size);
            return false;
        }
        const std::vector<uint8_t> px = resample(design, size);
        const std::string path = folder + "/" + std::to_string(size) + "x" + std::to_string(size) + ".png";
        if (!pngWriteRgba(path.c_str(), px.data(), size, size)) {
            std::fprintf(stderr, "artgen: %s cannot be written\n", path.c_str());
            return false;
        }
    }
    return true;
}

bool writeWindowIcon(const std::string& folder) {
    const std::vector<uint8_t> px = resample(toRgba(drawIcon()), WindowIconSize);
    const std::string path = folder + "/" + WindowIconFile;
    FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(px.data(), 1, px.size(), f) == px.size();
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok) std::fprintf(stderr, "artgen: %s cannot be written\n", path.c_str());
    return ok;
}
