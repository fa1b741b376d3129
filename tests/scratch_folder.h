// A fresh empty folder for a test that writes files of the current folder (career files, saves), and reading them back.
#pragma once
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/os.h"

// enter() makes a new folder among the system's temporary ones and changes into it; leave() removes every file in it,
// changes back and removes the folder. Both report failure by returning false.
struct ScratchFolder {
    std::string home, folder;

    bool enter(const char* prefix) {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) return false;
        home = cwd;
        folder = osMakeTempFolder(prefix);
        return !folder.empty() && chdir(folder.c_str()) == 0;
    }

    bool leave() {
        if (DIR* d = opendir(".")) {
            while (dirent* e = readdir(d))
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) std::remove(e->d_name);
            closedir(d);
        }
        bool back = chdir(home.c_str()) == 0;
        rmdir(folder.c_str());
        return back;
    }
};

// A file of the current folder as bytes; nothing when it cannot be opened.
inline std::vector<uint8_t> readFile(const char* name) {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(name, "rb");
    if (!f) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return bytes;
}
