// Runs the built program in a fresh folder of its own and reads back what it left there.
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// A whole file as bytes; empty when it cannot be read.
inline std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ProgramFolder {
    std::string folder, out, err;

    // A new empty folder under /tmp; false when it cannot be made.
    bool make(const char* prefix) {
        std::string tmpl = std::string("/tmp/") + prefix + "-XXXXXX";
        if (!mkdtemp(&tmpl[0])) return false;
        folder = tmpl;
        return true;
    }
    ~ProgramFolder() {
        if (!folder.empty()) std::system(("rm -rf '" + folder + "'").c_str());
    }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    std::string read(const std::string& name) const { return readWhole(path(name)); }
    bool has(const std::string& name) const { return std::ifstream(path(name)).good(); }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    // The program with these arguments (and environment variables NAME=VALUE ...), in the folder,
    // with the built artwork; its exit status.
    int run(const std::string& args, const std::string& environment = "") {
        const std::string command = "cd '" + folder + "' && " + environment + " '" POKER_BINARY "' " + args +
                                    " --data '" POKER_DATA_DIR "' >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        out = read("out.txt");
        err = read("err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// The lines of a text.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream s(text);
    std::string line;
    while (std::getline(s, line)) lines.push_back(line);
    return lines;
}
