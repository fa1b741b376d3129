// Feeds arbitrary card files to the card store and draws their pictures at the page edges.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "media/cardstore.h"
#include "media/pages.h"
#include "platform/services/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string name = "/tmp/fuzz_pem_" + std::to_string(getpid()) + ".PEM";
    FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    filesReset();  // the platform keeps a data file it read: each input is a new file
    loadCardFile(0, 0, name.c_str());
    std::remove(name.c_str());

    // The game's pictures 0..2, and one index taken from the file itself.
    const int extra = size > 0 ? data[0] & 127 : 3;
    const int places[][2] = {{0, 0}, {100, 60}, {310, 195}, {-20, -20}, {319, 199}};
    for (const auto& p : places) {
        for (int index : {0, 1, 2, extra}) drawCardImage(0, 0, index, 1, p[0], p[1]);
    }
    return 0;
}
