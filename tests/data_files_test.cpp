// The start-up check of the data files: a missing, empty or short picture, card file or font ends the program with its name.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Runs the program on a copy of the artwork folder changed by the shell command `damage`
// (run inside the copy); gives the exit status and stderr.
int runWithData(const std::string& damage, std::string* err) {
    char tmpl[] = "/tmp/poker-data_XXXXXX";
    if (!mkdtemp(tmpl)) return -1;
    const std::string folder = tmpl;
    const std::string command = "cd '" + folder + "' && cp -r '" POKER_DATA_DIR "' data && (cd data && " + damage +
                                ") && printf 'seed 1\\nclick 160 100\\n' >s.txt && '" POKER_BINARY
                                "' --headless s.txt --data data >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    err->clear();
    if (FILE* f = std::fopen((folder + "/err.txt").c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) err->append(buf, n);
        std::fclose(f);
    }
    std::system(("rm -rf '" + folder + "'").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(DataFiles, AMissingOrDamagedFileEndsTheStartWithItsNameAndWhereItWasLookedFor) {
    struct Case { const char* damage; const char* said; };
    const Case cases[] = {
        {"rm POK95.RPK", "the data file POK95.RPK is missing (looked for in /tmp/poker-data_"},
        {"rm C_Z88.FNT", "the data file C_Z88.FNT is missing"},
        {": >POK3.RPK", "the data file data/POK3.RPK is empty"},
        {"head -c 895 POK2.RPK >x && mv x POK2.RPK", "data/POK2.RPK is damaged: 895 bytes, at least 896 expected"},
        {"head -c 2047 C_Z88.FNT >x && mv x C_Z88.FNT", "data/C_Z88.FNT is damaged: 2047 bytes, at least 2048 expected"},
        {"head -c 63999 POK73.PIC >x && mv x POK73.PIC", "data/POK73.PIC is damaged: 63999 bytes, at least 64000"},
        {"head -c 5 J3R12.PEM >x && mv x J3R12.PEM", "data/J3R12.PEM is damaged: 5 bytes, at least 6 expected"},
        {"rm 2KPH.PEM && mkdir 2KPH.PEM", "the data file 2KPH.PEM is missing"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(runWithData(c.damage, &err), 1) << c.damage;
        EXPECT_NE(err.find(c.said), std::string::npos) << c.damage << ": " << err;
        if (std::string(c.said).find("missing") != std::string::npos) {
            EXPECT_NE(err.find(" and in data)"), std::string::npos) << err;
        }
    }
    // A picture that is whole enough to load starts the game, whatever its pixels.
    std::string err;
    EXPECT_EQ(runWithData("head -c 896 POK2.RPK >x && mv x POK2.RPK", &err), 0) << err;
}
