// The artwork generator: draws every registered picture, card file and the font into one folder, and the pictures lettered in English into its en/ folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "artgen/art.h"
#include "artgen/icons.h"
#include "artgen/lettering.h"

namespace {

// Whether two files hold the same bytes (a missing file holds none).
bool sameBytes(const std::string& a, const std::string& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb) return false;
    std::vector<char> da((std::istreambuf_iterator<char>(fa)), std::istreambuf_iterator<char>());
    std::vector<char> db((std::istreambuf_iterator<char>(fb)), std::istreambuf_iterator<char>());
    return da == db;
}

}  // namespace
#include "platform/services/paths.h"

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
    // The English lettering: the same files drawn again, kept in en/ where they differ.
    const std::string english = folder + "/en";
    std::filesystem::create_directories(english, ec);
    ArtEnglish = true;
    size_t lettered = 0;
    for (const ArtEntry& e : artEntries()) {
        if (!produceEntry(e, english)) {
            ++failed;
            continue;
        }
        const std::string path = english + "/" + e.name;
        if (sameBytes(path, folder + "/" + e.name))
            std::filesystem::remove(path, ec);
        else
            ++lettered;
    }
    ArtEnglish = false;
    // The window's icon, the same picture as the desktop's.
    if (writeWindowIcon(folder)) seen.insert(WindowIconFile);
    else ++failed;
    if (failed) {
        std::fprintf(stderr, "artgen: %d file(s) failed\n", failed);
        return 1;
    }
    std::printf("artgen: %zu files written to %s, %zu of them lettered in English in %s\n",
                seen.size(), folder.c_str(), lettered, english.c_str());
    return 0;
}
