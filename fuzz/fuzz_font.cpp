// Feeds short and long font files to loadFont, then draws every character at the page edges.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "media/pages.h"
#include "platform/services/paths.h"
#include "media/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string name = "/tmp/fuzz_font_" + std::to_string(getpid()) + ".FNT";
    FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    filesReset();  // the platform keeps a data file it read: each input is a new file
    std::memset(Font, 0xA5, sizeof Font);
    loadFont(name.c_str());
    std::remove(name.c_str());
    const size_t kept = size < sizeof Font ? size : sizeof Font;
    if (kept && std::memcmp(Font, data, kept) != 0) std::abort();
    if (kept < sizeof Font && Font[kept] != 0xA5) std::abort();

    // Every character code, drawn where it reaches over the edges of a page.
    static char all[256];
    for (int c = 1; c < 256; ++c) all[c - 1] = static_cast<char>(c);
    drawText(1, all, 0, 0, 255, 7);
    drawText(2, all, -1, 196, 255, -1);
    drawText(3, all + 200, 300, -4, 1, 2);
    drawNumberRight(4, INT32_MIN, 5, 195, 1, 2);
    drawNumber(4, INT32_MAX, 300, 100, 1, -1);
    return 0;
}
