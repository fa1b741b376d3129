// F12's sign: a short note over the picture in the game's font that names the screenshot's file or why it failed; shown by the window only, never part of the game's screen.
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/services/start_failure.h"
#include "platform/window/sdl_player.h"

namespace {

constexpr uint32_t TextColour = 0xFFFFFFFFu;
constexpr uint32_t KeyColour = 0xFFF0C850u;  // the gold of the help card
constexpr uint32_t FrameColour = 0xFFB08A30u;
// The strip along the bottom of the picture.
constexpr int Left = 8, Right = ScreenW - 9, Top = ScreenH - 36, Bottom = ScreenH - 9, LineH = 11;
constexpr int MaxLetters = (Right - Left - 8) / SdlLetterW;

struct Words {
    const char* german;
    const char* english;
};
const Words Saved = {"Bildschirmfoto gespeichert", "Screenshot saved"};
const Words Failed = {"Kein Bildschirmfoto", "No screenshot"};

std::string in(const Words& w) { return platformLanguage() == LanguageEnglish ? w.english : w.german; }

// The end of a path that is too long for the strip.
std::string fitted(const std::string& letters) {
    if (static_cast<int>(letters.size()) <= MaxLetters) return letters;
    return "..." + letters.substr(letters.size() - static_cast<size_t>(MaxLetters - 3));
}

}  // namespace

SdlShotSign sdlShotSign(const std::string& file, bool written, int why) {
    SdlShotSign sign;
    if (written) {
        sign.heading = sdlFontLetters(in(Saved));
        sign.detail = fitted(sdlShownFolder(file.c_str()));
    } else {
        const std::string reason = failureReason(why, platformLanguage());
        sign.heading = sdlFontLetters(in(Failed) + (reason.empty() ? "" : ": " + reason));
        sign.detail = fitted(sdlShownFolder(file.c_str()));
    }
    if (static_cast<int>(sign.heading.size()) > MaxLetters) sign.heading.resize(static_cast<size_t>(MaxLetters));
    return sign;
}

void sdlShotSignCompose(const uint8_t* screen, const uint32_t* colours, const SdlShotSign& sign, uint32_t* out) {
    static uint8_t ink[ScreenW * ScreenH];
    for (int y = Top; y <= Bottom; ++y) std::memset(ink + y * ScreenW, SdlInkNone, ScreenW);
    sdlLetter(ink, sign.heading, -1, Top + 4, SdlInkKey);
    sdlLetter(ink, sign.detail, -1, Top + 4 + LineH + 1, SdlInkText);
    for (int i = 0; i < ScreenW * ScreenH; ++i) out[i] = colours[screen[i]];
    // The strip: the picture behind it at a quarter of its light, a gold frame, the two lines.
    for (int y = Top; y <= Bottom; ++y)
        for (int x = Left; x <= Right; ++x) {
            const int i = y * ScreenW + x;
            uint32_t c = (colours[screen[i]] >> 2) & 0x3F3F3Fu;
            if (y == Top || y == Bottom || x == Left || x == Right) c = FrameColour;
            if (ink[i] == SdlInkText) c = TextColour;
            else if (ink[i] == SdlInkKey) c = KeyColour;
            else if (ink[i] == SdlInkShadow) c = 0;
            out[i] = 0xFF000000u | c;
        }
}
