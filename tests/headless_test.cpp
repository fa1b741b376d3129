// The headless backend as the game meets it: clicks, held buttons, keys, cursor, clock, screen pictures, text screen.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/record.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/text.h"
#include "platform/services/console.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/platform.h"
#include "platform/services/png.h"

namespace {

// Each test starts from a reset platform, so the absolute numbers checked below, such as a clock
// at 0 or 4 events used, do not depend on the tests run before.
class Headless : public ::testing::Test {
protected:
    void SetUp() override { platformReset(); }
};

// A file of the test's own folder (each test runs in a fresh one, tests/test_folders.cpp).
std::string tempPath(const char* name) { return name; }

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison. Binary mode keeps the bytes as they are on disk.
std::string readAll(const std::string& path) {
    std::string s;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
    return s;
}

}  // namespace

TEST_F(Headless, EachQueuedClickEndsExactlyOneWaitClick) {
    // The driver counts columns at twice the game's x, so x 319 is column 638, while rows are not
    // scaled. The button value comes back unchanged, 3 and 4 included.
    struct Case { int x, y, buttons, column; };
    const Case cases[] = {{319, 0, 1, 638}, {0, 199, 2, 0}, {160, 100, 3, 320}, {1, 5, 4, 2}};
    for (const Case& c : cases) headlessQueueClick(c.x, c.y, c.buttons);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(waitClick(ClickAnywhere), c.buttons);
        EXPECT_EQ(mouseX, c.x);
        EXPECT_EQ(mouseY, c.y);
        EXPECT_EQ(mouseButtonState, c.buttons);
        EXPECT_EQ(headlessMouseColumn(), c.column);
    }
    EXPECT_EQ(scriptPending(), 0);
    EXPECT_EQ(scriptEventsUsed(), 4);
}

TEST_F(Headless, ClickIsLetGoByTheNextWaitWhichTakesNoFurtherEvent) {
    headlessQueueClick(10, 20);
    headlessQueueClick(30, 40);
    waitClick(ClickAnywhere);
    // As in the window: the button is held until a wait takes its let-go.
    EXPECT_EQ(mouseButtons(), 1);
    // This wait takes only the let-go of the first click. The click at 30, 40 must stay queued, or
    // a loop that waits once more after a click would swallow the next one.
    inputWait(WantClick, 0);
    EXPECT_EQ(mouseButtons(), 0);
    EXPECT_EQ(scriptPending(), 1);
}

TEST_F(Headless, PollingWithOneReadPerLoopAlsoTakesOneClickEach) {
    headlessQueueClick(10, 10);
    headlessQueueClick(20, 30);
    int column = 0, row = 0, buttons = 0;
    // The first read finds no button down, the wait then delivers the first click, and the second
    // read ends the loop with that button still held.
    for (;;) {
        mouseDriverRead(&column, &row, &buttons);
        if (buttons) break;
        inputWait(WantClick, 0);
    }
    // This is still the first click: its x of 10 doubled to a driver column. The second click,
    // whose x is also 20, is taken by the waitClick below.
    EXPECT_EQ(column, 20);
    EXPECT_EQ(waitClick(ClickAnywhere), 1);
    EXPECT_EQ(mouseX, 20);
    EXPECT_EQ(mouseY, 30);
    EXPECT_EQ(scriptPending(), 0);
}

TEST_F(Headless, ButtonHeldWhenTheWaitStartsIsNoClick) {
    headlessQueueMouseDown(5, 6, 1);
    inputWait(WantClick, 0);  // the button goes down before anybody waits for a click
    ASSERT_EQ(mouseButtons(), 1);
    headlessQueueMouseUp();
    headlessQueueClick(200, 150, 2);
    // The wait has to pass over the button already held and its release before it accepts a press,
    // so it returns 2 from the later click and not 1 from the old one.
    EXPECT_EQ(waitClick(ClickAnywhere), 2);
    EXPECT_EQ(mouseX, 200);
    EXPECT_EQ(mouseY, 150);
    EXPECT_EQ(scriptPending(), 0);
}

TEST_F(Headless, ClickWhileAButtonIsHeldReleasesItFirst) {
    headlessQueueMouseDown(5, 6, 1);
    inputWait(WantClick, 0);
    // No mouse-up is queued here. The click brings its own release of the held button, otherwise
    // the wait would never see all buttons up before the new press.
    headlessQueueClick(70, 80);
    EXPECT_EQ(waitClick(ClickAnywhere), 1);
    EXPECT_EQ(mouseX, 70);
    EXPECT_EQ(scriptPending(), 0);
}

TEST_F(Headless, MouseDownIsAClickWhenAllButtonsWereUp) {
    headlessQueueMouseDown(100, 50, 1);
    EXPECT_EQ(waitClick(ClickAnywhere), 1);
    EXPECT_EQ(mouseX, 100);
    EXPECT_EQ(mouseButtons(), 1);  // still held until a mouse-up
}

TEST_F(Headless, CursorFollowsTheDriversShowHideCount) {
    // mouseShow and mouseHide remember whether the cursor is shown, unlike the driver calls
    // further down. Two shows therefore reach the driver once, and a single hide is enough.
    mouseReset();
    EXPECT_FALSE(headlessCursorVisible());
    mouseShow();
    EXPECT_TRUE(headlessCursorVisible());
    mouseShow();  // a second show changes nothing
    mouseHide();
    EXPECT_FALSE(headlessCursorVisible());
    EXPECT_EQ(headlessCursorShows(), 1);

    // The driver itself: two hides need two shows.
    mouseDriverReset();
    mouseDriverHide();
    mouseDriverShow();
    EXPECT_FALSE(mouseDriverVisible());
    mouseDriverShow();
    EXPECT_TRUE(mouseDriverVisible());
    // Shows do not pile up once the cursor is visible. Counting visible as 0, the steps run -1
    // after the reset, -2, -1, 0, still 0 after this extra show, and -1 after the last hide.
    mouseDriverShow();
    mouseDriverHide();
    EXPECT_FALSE(mouseDriverVisible());
}

TEST_F(Headless, KeysArriveAsPcCodesInOrder) {
    headlessQueueText("a1 ");
    headlessQueueExtendedKey(0x53);
    headlessQueueKey(8);
    headlessQueueKey(13);
    // An extended key is read as two codes, a 0 and then its own code. Together with the three
    // characters that makes seven codes from four events, since a queued text counts as one event
    // however long it is.
    const int expected[] = {'a', '1', ' ', 0, 0x53, 8, 13};
    for (int code : expected) {
        ASSERT_TRUE(keyWaiting());
        EXPECT_EQ(keyRead(), code);
    }
    EXPECT_EQ(scriptPending(), 0);
    EXPECT_EQ(scriptEventsUsed(), 4);
}

TEST_F(Headless, TypedNameReachesTheTextBuffer) {
    headlessQueueText("ab c");
    headlessQueueKey(13);
    inputText(200, 156, 8);
    // The typed letters come out as capitals and the space as an underscore; code 13 ends the
    // input.
    EXPECT_STREQ(TextBuffer, "AB_C");

    headlessQueueText("xyz");
    headlessQueueExtendedKey(0x53);
    headlessQueueText("q");
    headlessQueueKey(13);
    inputText(200, 156, 8);
    // The extended key 0x53 throws away everything typed so far, so only the q after it remains.
    EXPECT_STREQ(TextBuffer, "Q");
}

TEST_F(Headless, KeyWhereAClickIsAwaitedStopsTheRun) {
    headlessQueueKey('a');
    // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test
    // program. Code 2 stands for an event of the wrong kind, code 3 in the test further down for
    // an empty queue.
    EXPECT_EXIT(waitClick(ClickAnywhere), ::testing::ExitedWithCode(2), "waits for a click, but the queue gives a key");
}

TEST_F(Headless, ClickWhereAKeyIsAwaitedStopsTheRun) {
    headlessQueueClick(1, 1);
    EXPECT_EXIT(keyWaiting(), ::testing::ExitedWithCode(2), "waits for a key, but the queue gives a click");
}

TEST_F(Headless, WaitingWithNothingQueuedEndsTheRun) {
    EXPECT_EXIT(waitClick(ClickAnywhere), ::testing::ExitedWithCode(3), "no input is queued");
}

namespace {
void farewellAndExit() {
    // The text is in code page 437, where 9A is the capital U umlaut. A hex escape runs on through
    // every following hex digit; the R ends it here.
    consolePrintAt(1, 5, "DANKE F\x9AR IHR INTERESSE AN DIESEM BRAVADORA-GAME");
    platformExit(0);
}
}  // namespace

TEST_F(Headless, WaitingWithNothingQueuedRunsTheEndHandler) {
    const std::string out = tempPath("farewell.txt");
    // The handler and the redirected stdout exist only in the child process. Exit code 9 marks a
    // failed redirect, so it cannot be mistaken for the handler's own exit with 0.
    EXPECT_EXIT(
        {
            platformOnEnd(farewellAndExit);
            if (!std::freopen(out.c_str(), "w", stdout)) std::_Exit(9);
            waitClick(ClickAnywhere);
        },
        ::testing::ExitedWithCode(0), "");
    // The farewell is on stdout in UTF-8, on the fifth line of the text screen.
    EXPECT_EQ(readAll(out), "\n\n\n\nDANKE F\xC3\x9CR IHR INTERESSE AN DIESEM BRAVADORA-GAME\n");
}

TEST_F(Headless, SleepAdvancesTheVirtualClockAtOnce) {
    EXPECT_EQ(clockMs(), 0u);
    // 200 pauses of 5 ms make 1000, and the sleep of 65535 below brings the clock to 66535 without
    // any real waiting.
    for (int i = 0; i < 200; ++i) pause(5);
    EXPECT_EQ(clockMs(), 1000u);
    clockSleep(65535);
    EXPECT_EQ(headlessClock(), 66535u);
    displayFrame();
    displayWaitRetrace();
    displayScreenChanged();
    EXPECT_EQ(clockMs(), 66535u);  // frames are not paced without a window
    // Of the three display calls only one counts as a frame.
    EXPECT_EQ(headlessFrames(), 1);
}

TEST_F(Headless, TimeOfDayIsTheSetSeed) {
    headlessSetTimeOfDay(123456);
    EXPECT_EQ(clockTimeOfDay(), 123456u);
}

TEST_F(Headless, ScreenPngHasTheScreensSizeAndPaletteColours) {
    static uint8_t screen[ScreenW * ScreenH];
    uint8_t palette[768] = {0};
    const uint8_t six[][3] = {{0, 0, 0}, {63, 0, 0}, {0, 32, 0}, {1, 2, 63}};
    for (int i = 0; i < 4; ++i) std::memcpy(palette + 3 * i, six[i], 3);
    // Adding y starts each row one colour later than the row above, so a shifted or repeated row
    // would give wrong colours at the points checked below.
    for (int y = 0; y < ScreenH; ++y)
        for (int x = 0; x < ScreenW; ++x) screen[y * ScreenW + x] = static_cast<uint8_t>((x + y) % 4);
    displayOpen(screen);
    displaySetPalette(palette);
    ASSERT_EQ(headlessScreen(), screen);
    const std::string path = tempPath("screen.png");
    // headlessWritePng refuses to replace a file this run did not write, so a leftover picture
    // would make the call fail.
    std::remove(path.c_str());
    ASSERT_TRUE(headlessWritePng(path.c_str()));

    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(pngReadRgb(path.c_str(), &rgb, &w, &h));
    ASSERT_EQ(w, ScreenW);
    ASSERT_EQ(h, ScreenH);
    // Palette levels 0 to 63 are scaled by 255 / 63 and rounded down: 32 gives 129.5 and so 129, 1
    // gives 4, 2 gives 8 and 63 gives 255.
    const uint8_t eight[][3] = {{0, 0, 0}, {255, 0, 0}, {0, 129, 0}, {4, 8, 255}};
    const int at[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {319, 199}, {318, 0}, {0, 197}};
    for (const auto& p : at) {
        const int i = (p[0] + p[1]) % 4;
        const uint8_t* px = &rgb[(static_cast<size_t>(p[1]) * ScreenW + p[0]) * 3];
        EXPECT_EQ(px[0], eight[i][0]) << p[0] << "," << p[1];
        EXPECT_EQ(px[1], eight[i][1]) << p[0] << "," << p[1];
        EXPECT_EQ(px[2], eight[i][2]) << p[0] << "," << p[1];
    }
}

TEST_F(Headless, QueuedShotIsTakenWhenTheGameNextWaits) {
    static uint8_t screen[ScreenW * ScreenH];
    uint8_t palette[768] = {0};
    palette[3] = 63;
    displayOpen(screen);
    displaySetPalette(palette);
    const std::string path = tempPath("shot.png");
    std::remove(path.c_str());
    headlessQueueShot(path.c_str());
    headlessQueueClick(0, 0);
    // The display works on this very buffer, so the change needs no further call to show. The shot
    // was queued earlier but is taken only inside waitClick.
    screen[0] = 1;  // drawn before the wait: in the picture
    waitClick(ClickAnywhere);
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(pngReadRgb(path.c_str(), &rgb, &w, &h));
    EXPECT_EQ(rgb[0], 255);
    // Byte 3 is the red of the second pixel, which still has colour 0.
    EXPECT_EQ(rgb[3], 0);
}

TEST(HeadlessConsole, CodePage437BecomesUtf8) {
    EXPECT_EQ(cp437ToUtf8("\x8E\x99\x9A\x84\x94\x81\xE1"), "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F");
    EXPECT_EQ(cp437ToUtf8("A <B>"), "A <B>");
    const char* p = "\xC3\x9C";
    EXPECT_EQ(utf8ToCp437(&p), 0x9A);
    const char* capitalSharpS = "\xE1\xBA\x9E";  // the capital sharp s types the sharp s
    EXPECT_EQ(utf8ToCp437(&capitalSharpS), 0xE1);
    // A code point as the page's typing field gives it: the same characters, and none for what
    // the code page lacks (a surrogate, an emoji, the euro sign).
    const struct {
        uint32_t codePoint;
        // 0 means that the code page has no such character; code point 0 gives the same result.
        int code;
    } cases[] = {{'A', 'A'}, {0xDC, 0x9A}, {0xE4, 0x84}, {0xDF, 0xE1}, {0x1E9E, 0xE1}, {0x2591, 0xB0},
                 {0xD800, 0},  {0x1F600, 0}, {0x20AC, 0},  {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(unicodeToCp437(c.codePoint), c.code) << c.codePoint;
}

TEST_F(Headless, FarewellKeepsItsRowOnTheTextScreen) {
    displayClose();  // the text mode of the exit
    consolePrintAt(1, 5, "DANKE F\x9AR IHR INTERESSE AN DIESEM BRAVADORA-GAME");
    consolePrintAt(1, 9, "F\x9AHREN SIE AM BESTEN EINEN < RESET > DURCH !");
    EXPECT_EQ(consoleRow(5), "DANKE F\xC3\x9CR IHR INTERESSE AN DIESEM BRAVADORA-GAME");
    EXPECT_EQ(consoleRow(9), "F\xC3\x9CHREN SIE AM BESTEN EINEN < RESET > DURCH !");
    EXPECT_EQ(consoleRow(6), "");
}

TEST_F(Headless, FailedShotLeavesWhateverStoodThereAndNoTemporaryFile) {
    static uint8_t screen[ScreenW * ScreenH];
    displayOpen(screen);
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/pokershot_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string folder = tmpl;
    const std::string file = folder + "/old.png";
    const std::string sub = folder + "/sub";
    {
        FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("not ours", f);
        std::fclose(f);
    }
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    auto entries = [&] {
        int n = 0;
        if (DIR* d = opendir(folder.c_str())) {
            while (dirent* e = readdir(d)) n += e->d_name[0] != '.';
            closedir(d);
        }
        return n;
    };

    // A shot whose folder does not exist, and one onto a folder: nothing is written or removed.
    EXPECT_FALSE(headlessWritePng((folder + "/none/a.png").c_str()));
    EXPECT_FALSE(headlessWritePng(sub.c_str()));
    struct stat st;
    EXPECT_EQ(stat(sub.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));

    // A picture whose write fails half-way (the file-size limit) keeps the old file as it was,
    // even where the writer was asked to replace it (as the tools do).
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Going over the file-size limit raises this signal, which would kill the child. Ignored,
        // it lets the write fail with an error that the writer can handle.
        signal(SIGXFSZ, SIG_IGN);
        // 200 bytes cannot even hold the 768 bytes of the palette, so the write breaks off
        // part-way. The limit is set in a child process to leave the test program's own files
        // alone.
        struct rlimit lim = {200, 200};
        setrlimit(RLIMIT_FSIZE, &lim);
        const uint8_t palette[768] = {0};
        // The child reports 0 when the write failed as expected. _exit skips the exit handlers and
        // the flushing of output buffers copied from the parent.
        _exit(pngWriteIndexed(file.c_str(), screen, ScreenW, ScreenH, palette) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readAll(file), "not ours");
    EXPECT_EQ(entries(), 2);  // old.png and sub: no temporary file is left

    // A file the run did not write is never replaced; a shot of this run is.
    EXPECT_FALSE(headlessWritePng(file.c_str()));
    EXPECT_EQ(readAll(file), "not ours");
    std::remove(file.c_str());
    EXPECT_TRUE(headlessWritePng(file.c_str()));
    EXPECT_EQ(readAll(file).substr(1, 3), "PNG");
    // The picture differs from the one just written, and the second write to the same path
    // succeeds because that file now comes from this run.
    screen[0] = 1;
    EXPECT_TRUE(headlessWritePng(file.c_str()));
    EXPECT_EQ(entries(), 2);

    // rmdir removes only empty folders, so the file and the inner folder go before the outer one.
    std::remove(file.c_str());
    rmdir(sub.c_str());
    rmdir(folder.c_str());
}
