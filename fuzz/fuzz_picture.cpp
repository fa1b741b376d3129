// Feeds arbitrary compressed pictures to the decoder and to loadPicture: no read or write may leave its page.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "media/pages.h"
#include "platform/services/paths.h"
#include "media/picture.h"

namespace {

const std::string& tempName() {
    static const std::string name = "/tmp/fuzz_picture_" + std::to_string(getpid()) + ".RPK";
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The decoder alone, straight from the input.
    const long n = decodePicture(data, static_cast<long>(size), Pages[2]);
    if (n < 0 || n > PageSize) std::abort();

    // The whole loader through a file, with and without the palette.
    FILE* f = std::fopen(tempName().c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    filesReset();  // the platform keeps a data file it read: each input is a new file
    loadPicture(5, 1, tempName().c_str(), size & 1 ? 1 : 0);
    for (uint8_t v : PaletteBuffer) {
        if (v > 63) std::abort();
    }
    std::remove(tempName().c_str());
    return 0;
}
