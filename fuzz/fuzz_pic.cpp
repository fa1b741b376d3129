// Feeds arbitrary raw pictures to loadRawPicture: short and long files alike stay within the page.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "media/pages.h"
#include "platform/services/paths.h"
#include "media/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string name = "/tmp/fuzz_pic_" + std::to_string(getpid()) + ".PIC";
    FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    filesReset();  // the platform keeps a data file it read: each input is a new file
    std::memset(Pages[4], 0xEE, PageSize);
    std::memset(Pages[5], 0xDD, PageSize);
    loadRawPicture(4, name.c_str());
    const size_t kept = size < PageSize ? size : PageSize;
    if (kept && std::memcmp(Pages[4], data, kept) != 0) std::abort();
    if (kept < PageSize && Pages[4][kept] != 0xEE) std::abort();
    if (Pages[5][0] != 0xDD) std::abort();  // nothing past the page
    std::remove(name.c_str());
    return 0;
}
