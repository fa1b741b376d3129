// Every test runs in a fresh empty folder of its own, so that tests writing the career file, saves, shots or recordings into the current folder can run side by side (ctest -j), and on a fresh platform, media layer and game record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/record.h"
#include "media/media.h"
#include "platform/backend.h"
#include "platform/os/os.h"

namespace {

// Made before the test's fixture starts, removed with all it holds after the fixture has ended.
// The platform, the media layer and the game record start afresh with it: a test sees nothing
// another test left, whether each test has a process of its own (CTest) or all share one.
class FolderPerTest : public testing::EmptyTestEventListener {
    std::string home, folder;

    void OnTestStart(const testing::TestInfo&) override {
        char cwd[4096];
        home = getcwd(cwd, sizeof cwd) ? cwd : "";
        folder = osMakeTempFolder("poker-test");
        if (folder.empty() || chdir(folder.c_str()) != 0) {
            std::fprintf(stderr, "no folder of its own for the test: it runs in %s\n", home.c_str());
            folder.clear();
        }
        platformReset();
        mediaReset();
        resetGameRecord();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        if (folder.empty()) return;
        if (home.empty() || chdir(home.c_str()) != 0) {
            std::fprintf(stderr, "cannot go back to %s: %s is kept\n", home.c_str(), folder.c_str());
            return;
        }
        // Links inside are removed, never followed.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        folder.clear();
    }
};

// Installed before main starts the tests; the listener list owns it.
[[maybe_unused]] const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FolderPerTest);
    return true;
}();

}  // namespace
