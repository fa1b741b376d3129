// Feeds arbitrary bytes to the window's settings reader: what it keeps is within its ranges, and what it writes reads back the same.
#include <cstdint>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/services/settings.h"

namespace {

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The game reads at most 4,096 bytes of the file.
    const long len = static_cast<long>(size > 4096 ? 4096 : size);
    const Presentation p = parseSettings(reinterpret_cast<const char*>(data), len, "fuzz.cfg");
    if (!within(p.fullscreen, -1, 1) || !within(p.aspect, -1, 1) || !within(p.scale, -1, 16)) std::abort();
    if (p.width != 0 && !within(p.width, ScreenW, 16384)) std::abort();
    if (p.height != 0 && !within(p.height, ScreenH, 16384)) std::abort();
    char text[512];
    const int n = formatSettings(p, text, sizeof text);
    if (n < 0 || n >= static_cast<int>(sizeof text)) std::abort();
    const Presentation q = parseSettings(text, n, "fuzz.cfg");
    const bool sized = p.width > 0 && p.height > 0;  // a size is written whole or not at all
    if (q.fullscreen != p.fullscreen || q.aspect != p.aspect || q.scale != p.scale ||
        q.width != (sized ? p.width : 0) || q.height != (sized ? p.height : 0))
        std::abort();
    return 0;
}
