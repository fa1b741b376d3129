// What the artwork tests share: the built data files, and a fixture that looks at loaded pictures.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "artgen/lettering.h"
#include "media/hotspots.h"
#include "media/pages.h"
#include "media/picture.h"
#include "platform/services/paths.h"

// An inclusive rectangle of screen pixels.
struct Box {
    int x0, y0, x1, y1;
};

// The game's hot-spots as boxes: one, or the first n of a screen's table.
inline Box boxOf(const HotSpot& s) { return {s.x0, s.y0, s.x1, s.y1}; }
inline std::vector<Box> boxesOf(const HotSpot* spots, int n) {
    std::vector<Box> boxes;
    for (int i = 0; i < n; ++i) boxes.push_back(boxOf(spots[i]));
    return boxes;
}

// Relative luminance of an entry of a 6-bit palette as the eye weighs it (sRGB), 0 .. 1.
inline double luminance(const uint8_t* palette6, int colour) {
    double l = 0;
    const double weight[3] = {0.2126, 0.7152, 0.0722};
    for (int k = 0; k < 3; ++k) {
        double v = palette6[colour * 3 + k] / 63.0;
        l += weight[k] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return l;
}

// The contrast ratio of two luminances, 1 .. 21.
inline double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Which lettering the tests look at: the German files, or the English ones of en/ (a picture
// without English lettering of its own is shown from its German file in English too).
inline bool& artTestEnglish() {
    static bool english = false;
    return english;
}

// A file the artwork generator wrote into the build's data folder, in the language looked at.
inline std::string dataPath(const std::string& name) {
    const std::string folder = std::string(POKER_DATA_DIR) + "/";
    if (artTestEnglish()) {
        if (FILE* f = std::fopen((folder + "en/" + name).c_str(), "rb")) {
            std::fclose(f);
            return folder + "en/" + name;
        }
    }
    return folder + name;
}

// Runs a test's checks on the German pictures, then on the English ones (drawn and as files).
template <class Body>
void forBothLanguages(Body body) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English lettering" : "German lettering");
        artTestEnglish() = english;
        ArtEnglish = english;
        body();
    }
    artTestEnglish() = false;
    ArtEnglish = false;
}

// The whole file, or nothing when it cannot be opened.
inline std::vector<uint8_t> readAll(const std::string& name) {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(dataPath(name).c_str(), "rb");
    if (!f) return bytes;
    uint8_t buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    return bytes;
}

// Pictures loaded the way the game loads them, and what a player would see of them.
class ArtPictureTest : public ::testing::Test {
protected:
    void SetUp() override { setDataFolder(""); }
    // Takes the game palette from the table picture, as the screens are shown with it.
    void useGamePalette() {
        std::memset(PaletteBuffer, 0x2A, sizeof PaletteBuffer);
        loadPicture(5, 1, dataPath("POK2.RPK").c_str(), 1);
        std::memcpy(palette, PaletteBuffer, sizeof palette);
    }
    // Loads a picture into a page the way the game does (compressed data through page 5).
    // Returns false when the file did not change the page.
    bool load(const char* name, int page = 4, uint8_t filler = 0xEE) {
        std::memset(Pages[page], filler, PageSize);
        if (std::strstr(name, ".PIC"))
            loadRawPicture(page, dataPath(name).c_str());
        else
            loadPicture(5, page, dataPath(name).c_str(), 0);
        int same = 0;
        for (int i = 0; i < PageSize; ++i) same += Pages[page][i] == filler;
        return same < PageSize;
    }
    int pixel(int x, int y, int page = 4) const { return Pages[page][y * 320 + x]; }
    // Brightness of a palette entry, 0 (black) .. 100 (white).
    int brightness(int colour) const {
        const uint8_t* p = palette + colour * 3;
        return (30 * p[0] + 59 * p[1] + 11 * p[2]) / 63;
    }
    int distinctColours(const Box& b) const {
        bool seen[256] = {false};
        int n = 0;
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x)
                if (!seen[pixel(x, y)]) {
                    seen[pixel(x, y)] = true;
                    ++n;
                }
        return n;
    }
    int brightest(const Box& b) const {
        int m = 0;
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x) m = std::max(m, brightness(pixel(x, y)));
        return m;
    }
    int darkest(const Box& b) const {
        int m = 100;
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x) m = std::min(m, brightness(pixel(x, y)));
        return m;
    }
    uint8_t palette[768] = {};
};
