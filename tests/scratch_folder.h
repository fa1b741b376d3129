// A fresh empty folder for a test that writes files of the current folder (career files, saves).
#pragma once
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// enter() makes a new folder under /tmp and changes into it; leave() removes every file in it,
// changes back and removes the folder. Both report failure by returning false.
struct ScratchFolder {
    std::string home, folder;

    bool enter(const char* prefix) {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) return false;
        home = cwd;
        std::string tmpl = std::string("/tmp/") + prefix + "_XXXXXX";
        if (!mkdtemp(&tmpl[0])) return false;
        folder = tmpl;
        return chdir(folder.c_str()) == 0;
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
