// Recorded whole sessions kept as regression tests: each replays to the same screens and files it once gave.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

// Replays recorded sessions through the built program and compares the trace each one writes with
// the trace stored beside it. The names come from the .txt files in the folder, and each needs a
// .trace of the same name. Every session runs in its own temporary folder, and the first differing
// line is reported with its place in the recording.
const std::string Folder = POKER_SOURCE_DIR "/tests/replays/";

std::vector<std::string> recordings() {
    std::vector<std::string> names;
    if (DIR* d = opendir(Folder.c_str())) {
        // A folder that cannot be opened gives an empty list, which the count check in the test
        // turns into a failure.
        while (dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".txt") == 0) names.push_back(n.substr(0, n.size() - 4));
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The recording's line an expected trace line belongs to, for the message.
std::string where(const std::string& name, const std::string& expectedLine) {
    const size_t at = expectedLine.find(" line ");
    const std::string line = at == std::string::npos ? "end" : expectedLine.substr(at + 6, expectedLine.find(' ', at + 6) - at - 6);
    return "tests/replays/" + name + ".txt:" + line;
}

}  // namespace

// One test for each recorded session, named after its file (a CTest entry of its own).
class Replays : public ::testing::TestWithParam<std::string> {};

TEST_P(Replays, TheRecordedSessionGivesTheScreensAndFilesItGaveWhenItWasRecorded) {
    const std::string name = GetParam();
    ProgramFolder run;
    ASSERT_TRUE(run.make("poker-replays"));
    run.write("recording.txt", readWhole(Folder + name + ".txt"));
    const int status = run.run("--headless recording.txt --trace got.trace");
    const std::vector<std::string> expected = linesOf(readWhole(Folder + name + ".trace"));
    const std::vector<std::string> got = linesOf(run.read("got.trace"));
    // The run really went through: it took its inputs and ended on a screen with files.
    ASSERT_GT(expected.size(), 50u) << name << ".trace is missing or short: tests/replays/update.sh writes it";
    EXPECT_EQ(status, 0) << run.err;
    size_t i = 0;
    while (i < expected.size() && i < got.size() && expected[i] == got[i]) ++i;
    if (i < expected.size() || i < got.size()) {
        const std::string& want = i < expected.size() ? expected[i] : std::string("(nothing)");
        ADD_FAILURE() << where(name, i < expected.size() ? expected[i] : expected.back())
                      << ": the game no longer gives what this session gave (first difference at trace line "
                      << i + 1 << ")\n  expected: " << want << "\n  got:      "
                      << (i < got.size() ? got[i] : std::string("(nothing)")) << "\n"
                      << run.err << "If the change is meant, tests/replays/update.sh writes the traces anew.";
    }
}

// Every recording of tests/replays/, by its name with '_' for what a test's name cannot hold.
INSTANTIATE_TEST_SUITE_P(Recorded, Replays, ::testing::ValuesIn(recordings()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST(ReplaysFolder, HoldsTheRecordedSessions) {
    EXPECT_GE(recordings().size(), 3u) << "no recorded sessions in " << Folder;
}
