// Finding the game's data beside the installed or built program, and making the save folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/services/paths.h"

#ifndef POKER_NAME
#define POKER_NAME "barpoker"
#endif
#ifndef POKER_DATA_FROM_BIN
#define POKER_DATA_FROM_BIN "../share/" POKER_NAME
#endif

namespace {

std::string located;

bool isFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder holding the running program, with a trailing slash; empty when unknown.
std::string programFolder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    path[n] = 0;
    char* slash = std::strrchr(path, '/');
    if (!slash) return "";
    slash[1] = 0;
    return path;
}

}  // namespace

const char* locateDataFolder(const char* buildDataFolder) {
    const std::string here = programFolder();
    located = buildDataFolder ? buildDataFolder : "data";
    if (!here.empty()) {
        for (const std::string& candidate : {here + POKER_DATA_FROM_BIN, here + "data"}) {
            if (isFolder(candidate)) {
                located = candidate;
                break;
            }
        }
    }
    return located.c_str();
}

bool useSaveFolder(const char* folder) {
    if (!folder || !*folder) folder = ".";
    std::string path = folder;
    // Every missing parent first, as mkdir -p does.
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
        if (!isFolder(path.substr(0, at))) mkdir(path.substr(0, at).c_str(), 0700);
    if (!isFolder(path) && mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "poker: the save folder %s cannot be made: %s\n", folder, std::strerror(errno));
        return false;
    }
    if (!isFolder(path)) {
        std::fprintf(stderr, "poker: the save folder %s is not a folder\n", folder);
        return false;
    }
    setSaveFolder(folder);
    return true;
}
