// The artwork generator: draws every registered picture, card file and the font into one folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "artgen/art.h"
#include "artgen/icons.h"

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--icons") {
        std::vector<int> sizes;
        for (int i = 3; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
        return writeIcons(argv[2], sizes) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <data folder>  |  artgen --icons <folder> <size>...\n");
        return 2;
    }
    std::string folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::set<std::string> seen;
    int failed = 0;
    for (const ArtEntry& e : artEntries()) {
        if (!seen.insert(e.name).second) {
            std::fprintf(stderr, "artgen: %s is drawn twice\n", e.name.c_str());
            ++failed;
            continue;
        }
        if (!produceEntry(e, folder)) ++failed;
    }
    if (failed) {
        std::fprintf(stderr, "artgen: %d file(s) failed\n", failed);
        return 1;
    }
    std::printf("artgen: %zu files written to %s\n", seen.size(), folder.c_str());
    return 0;
}
