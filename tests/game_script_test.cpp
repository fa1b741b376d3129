// Whole runs of the built program with a headless script, from the name entry to the farewell.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A file that cannot be opened gives an empty string, not an error, so a run that left no output
// fails later, at the check that looks for text in it.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A file that is not there gives -1 and an empty one gives 0, so the tests can tell "never
// written" from "written with nothing in it".
long fileSize(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

class GameScript : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/poker-script-XXXXXX";
        // mkdtemp writes the chosen name over the six X's, so the pattern has to be a writable
        // array. Each test gets a folder of its own, but all runs inside one test share it.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

    // Runs the program in the temporary folder; returns its exit status.
    int play(const std::string& script) {
        {
            // The inner block closes the stream before the program starts; otherwise part of the
            // script could still sit in the buffer while the program reads the file.
            std::ofstream out(folder + "/run.txt");
            out << script;
        }
        // The two macros must be string literals, because they are joined with their neighbours at
        // compile time. The cd makes relative names in the script, such as lobby.png, land in the
        // temporary folder.
        std::string command = "cd '" + folder + "' && '" POKER_BINARY "' --headless run.txt --data '" POKER_DATA_DIR
                              "' >out.txt 2>err.txt";
        int status = std::system(command.c_str());
        out = readFile(folder + "/out.txt");
        err = readFile(folder + "/err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string folder, out, err;
};

// UTF-8, as the program prints it. The letter after \x9C is an R, which is no hex digit; a letter
// from A to F there would be swallowed by the escape.
const char* const Farewell = "DANKE F\xC3\x9CR IHR INTERESSE AN DIESEM BRAVADORA-GAME";

TEST_F(GameScript, FromTheNameEntryThroughTheLobbyAndTheMenuToTheFarewell) {
    const std::string script =
        "seed 1234\n"
        "click 160 100    # the title\n"
        "key Escape       # the name entry starts again\n"
        "text ANNA\n"
        "key Enter\n"
        "click 160 120    # not a career button\n"
        "click 160 183    # the existing career (there is no file: the start values)\n"
        "shot lobby.png\n"
        "click 20 120     # Ellie's screen\n"
        "click 160 100\n"
        "click 250 185    # the main menu\n"
        "click 250 160    # quit\n";
    ASSERT_EQ(play(script), 0) << err;
    // Row 5 of the text screen: four empty rows first.
    EXPECT_EQ(out.find(std::string("\n\n\n\n") + Farewell), 0u) << out;
    EXPECT_EQ(out.find("FEHLER"), std::string::npos);
    // The seed line is no event, while the shot is one and a whole text line counts as one: eight
    // clicks or keys before and after would not add up otherwise, but seven clicks, two keys, one
    // text and one shot make 11.
    EXPECT_NE(err.find("script: 11 of 11 events used"), std::string::npos) << err;
    EXPECT_GT(fileSize(folder + "/lobby.png"), 0);
    EXPECT_EQ(fileSize(folder + "/POKER.BRV"), -1);  // nothing was written
}

TEST_F(GameScript, ScriptUsedUpInTheMiddleOfAHandStillSaysFarewell) {
    const std::string script =
        "seed 99\n"
        "click 160 100    # the title\n"
        "text BEN\n"
        "key Enter\n"
        "click 160 183\n"
        "click 60 185     # play\n"
        "shot table.png\n"
        "click 10 100     # bet\n"
        "click 310 100    # one chip\n";
    // The script stops while the hand still wants input, and running dry there has to count as a
    // normal end with status 0.
    ASSERT_EQ(play(script), 0) << err;
    EXPECT_NE(out.find(Farewell), std::string::npos) << out;
    EXPECT_GT(fileSize(folder + "/table.png"), 0);
}

TEST_F(GameScript, ANewCareerWritesTheCareerFileThatTheNextStartReadsBack) {
    const std::string script =
        "seed 7\n"
        "click 160 100    # the title\n"
        "text CARLA\n"
        "key Enter\n"
        "click 160 160    # new career\n"
        "click 250 185\n"
        "click 250 160\n";
    ASSERT_EQ(play(script), 0) << err;
    EXPECT_NE(out.find(Farewell), std::string::npos);
    EXPECT_EQ(fileSize(folder + "/POKER.BRV"), 660);
    // Same folder as the first run, so the career file is still there. play() overwrites run.txt,
    // out.txt and err.txt, and the checks below see the second run alone.
    const std::string again =
        "seed 8\n"
        "click 160 100    # the title\n"
        "text CARLA\n"
        "key Enter\n"
        "click 160 183    # the existing career\n"
        "click 250 185\n"
        "click 250 160\n";
    ASSERT_EQ(play(again), 0) << err;
    EXPECT_NE(out.find(Farewell), std::string::npos);
    EXPECT_NE(err.find("script: 6 of 6 events used"), std::string::npos) << err;
}

TEST_F(GameScript, ClicksAnywhereNeverBreakTheGame) {
    // Long runs of clicks at random places with random buttons, through every screen they reach.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        // Everything derives from the seed in unsigned 32-bit arithmetic, which wraps by
        // definition, so a failing seed gives the same script again on every machine.
        uint32_t state = seed * 2654435761u;
        auto next = [&state](uint32_t n) {
            state = state * 1103515245u + 12345u;
            // The low bits of such a generator repeat after very few steps (the lowest just
            // alternates), so they are shifted out before the remainder is taken.
            return (state >> 8) % n;
        };
        std::ostringstream script;
        script << "seed " << seed << "\nclick 160 100\ntext P" << seed << "\nkey Enter\n";
        // Odd seeds start a new career and even ones take the existing one. The folder is shared
        // by all twelve runs, so an even seed can meet a career file left by an earlier odd one.
        script << (seed % 2 ? "click 160 160\n" : "click 160 183\n");
        const char* const buttons[] = {"left", "right", "middle", "both"};
        for (int i = 0; i < 1500; ++i) {
            // Half of the clicks go to the button rows where most screens have their spots.
            int x = static_cast<int>(next(320));
            int y = next(2) ? static_cast<int>(next(200)) : static_cast<int>(90 + next(110));
            // Left comes up in 6 of 8 draws directly and in a quarter of the other 2, which is 13
            // of 16 clicks; the other three choices get 1 of 16 each.
            script << "click " << x << " " << y << " " << buttons[next(8) < 6 ? 0 : next(4)] << "\n";
        }
        int status = play(script.str());
        // 0: the script was used up or the game was quit; 2: a screen wanted keys (a file name).
        EXPECT_TRUE(status == 0 || status == 2) << "seed " << seed << " status " << status << "\n" << err;
        // Some sanitizer reports do not stop the program, so a run can print one and still exit
        // with 0; the error output has to be searched as well.
        EXPECT_EQ(err.find("runtime error"), std::string::npos) << err;
        EXPECT_EQ(err.find("Sanitizer"), std::string::npos) << err;
        if (status == 0) {
            EXPECT_NE(out.find(Farewell), std::string::npos) << "seed " << seed;
        }
    }
}

}  // namespace
