// The window's remembered settings file: reading lines, refusing broken ones, writing it back.
#include <gtest/gtest.h>

#include <string>

#include "platform/services/paths.h"
#include "platform/platform.h"
#include "platform/services/settings.h"
#include "tests/scratch_folder.h"

namespace {

Presentation parsed(const std::string& text) { return parseSettings(text.data(), static_cast<long>(text.size()), "t.cfg"); }

}  // namespace

TEST(Settings, KnownLinesAreReadAndBrokenOnesSkippedWithANote) {
    struct Case {
        const char* text;
        int fullscreen, aspect, scale, width, height;
        const char* note;  // what stderr must say, empty for nothing
    };
    const Case cases[] = {
        {"fullscreen = yes\naspect = no\nscale = 3\nwidth = 900\nheight = 700\n", 1, 0, 3, 900, 700, ""},
        {"  fullscreen=off  \r\n# a comment\n\nscale =0", 0, -1, 0, 0, 0, ""},
        {"colour = red\nscale = 2\n", -1, -1, 2, 0, 0, "t.cfg line 1 ignored: colour = red"},
        {"scale = 17\nscale = -1\nscale = 2x\nwidth = 319\nheight = 99999999\n", -1, -1, -1, 0, 0,
         "t.cfg: 2 more lines ignored"},  // a damaged file is told of by its first three lines
        {"\x1b[2J = \xff\x01\nscale = 2\n", -1, -1, 2, 0, 0, "t.cfg line 1 ignored: \\x1b[2J = \\xff\\x01"},
        {"fullscreen\naspect = maybe\nwidth = 640\n", -1, -1, -1, 640, 0, "t.cfg line 2 ignored: aspect = maybe"},
        {"= yes\nscale = 4", -1, -1, 4, 0, 0, "t.cfg line 1 ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testing::internal::CaptureStderr();
        const Presentation p = parsed(c.text);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(p.fullscreen, c.fullscreen);
        EXPECT_EQ(p.aspect, c.aspect);
        EXPECT_EQ(p.scale, c.scale);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        if (*c.note) EXPECT_NE(err.find(c.note), std::string::npos) << err;
        else EXPECT_EQ(err, "");
        EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;  // nothing reaches the terminal as a command
    }
}

TEST(Settings, WrittenFileReadsBackTheSameInTheSaveFolder) {
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.enter("settings"));
    const std::string saves = scratch.folder + "/own";
    ASSERT_TRUE(useSaveFolder(saves.c_str()));  // made on first use
    const Presentation p = {1, 0, 5, 1280, 800};  // fullscreen, aspect, scale, width, height
    ASSERT_TRUE(writeSettings(p));
    testing::internal::CaptureStderr();
    const Presentation back = readSettings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(back.fullscreen, 1);
    EXPECT_EQ(back.aspect, 0);
    EXPECT_EQ(back.scale, 5);
    EXPECT_EQ(back.width, 1280);
    EXPECT_EQ(back.height, 800);
    // Only the file itself is there: the temporary file was renamed over it.
    char names[20][21];
    EXPECT_EQ(fileList("*", names, 20), 1);
    EXPECT_TRUE(readFile(SettingsFile).empty());  // nothing in the current folder

    // What is not known is not written; a missing file knows nothing.
    ASSERT_TRUE(writeSettings(Presentation{}));
    const Presentation none = readSettings();
    EXPECT_EQ(none.scale, -1);
    EXPECT_EQ(none.width, 0);
    std::remove((saves + "/" + SettingsFile).c_str());
    EXPECT_EQ(readSettings().fullscreen, -1);
    rmdir(saves.c_str());
    setSaveFolder(".");
    EXPECT_TRUE(scratch.leave());
}

TEST(Settings, SaveFolderThatIsAFileIsRefused) {
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.enter("settings"));
    FILE* f = std::fopen("plain", "wb");
    ASSERT_TRUE(f);
    std::fclose(f);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(useSaveFolder("plain"));
    EXPECT_FALSE(useSaveFolder("plain/sub"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("save folder"), std::string::npos);
    EXPECT_STREQ(getSaveFolder(), ".");
    ASSERT_TRUE(useSaveFolder("a/b/c"));  // parents are made too
    EXPECT_STREQ(getSaveFolder(), "a/b/c");
    setSaveFolder(".");
    rmdir("a/b/c");
    rmdir("a/b");
    rmdir("a");
    EXPECT_TRUE(scratch.leave());
}
