// The help card of the window (F1): the controls, where saves and screenshots go and where the guide is, over the current screen.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/os.h"
#include "platform/services/paths.h"
#include "platform/window/sdl.h"
#include "platform/window/sdl_player.h"

namespace {

constexpr uint32_t TextColour = 0xFFFFFFFFu;
constexpr uint32_t KeyColour = 0xFFF0C850u;   // the gold of the bar signs
constexpr uint32_t FrameColour = 0xFFB08A30u;
constexpr int KeyX = 10, TextX = 112, PathX = 20, Top = 9, LineH = 11;
// The rows of keys stand closer: the card holds the mouse's, the keyboard's and the controller's.
constexpr int KeyLineH = 9;
constexpr int MaxPathLetters = (ScreenW - PathX - 8) / SdlLetterW;

// The players' guide beside the game's data: installed in share/doc/barpoker (the data in
// share/games/barpoker as a Debian game has it, or in share/barpoker), in guide/ beside a built
// program's or an unpacked zip's data folder. Empty when there is none.
std::string guideFile() {
    const std::string data = getDataFolder();
    if (data.empty()) return "";
    // The guide in the run's language, else the German one.
    for (const char* language : {languageWord(platformLanguage()), "de"})
        for (const char* folder : {"/../../doc/barpoker/guide.", "/../doc/barpoker/guide.", "/../guide/guide."}) {
            const std::string path = data + folder + language + ".html";
            if (osIsPlainFile(path.c_str())) return sdlShownFolder(path.c_str());
        }
    return "";
}

void letter(uint8_t* ink, const char* text, int x, int y, uint8_t colour) { sdlLetter(ink, text, x, y, colour); }

// A folder in lines under the line that names it; the y below them.
int letterPath(uint8_t* ink, const std::string& letters, int y) {
    for (const std::string& line : sdlBrokenPath(letters, MaxPathLetters)) {
        letter(ink, line.c_str(), PathX, y, SdlInkText);
        y += LineH;
    }
    return y;
}

// The card's lines in German and English side by side (code page 437: 0x84 a umlaut, 0x81 u
// umlaut, 0xE1 sharp s); the card speaks the language of the run.
struct CardLine {
    const char* german;
    const char* english;
};
enum CardText {
    CardTitle, CardLeftKey, CardLeft, CardRightKey, CardRight, CardClickKeys, CardClick, CardMoveKeys, CardMove,
    CardFullKey, CardFull, CardSkipKey, CardSkip, CardHelpKeys, CardHelp, CardLanguageGerman, CardLanguageEnglish, CardShot, CardKept1, CardKept2, CardGuide, CardClose, CardTexts
};
const CardLine CardLines[CardTexts] = {
    {"HILFE", "HELP"},
    {"Linke Taste, A", "Left button, A"},
    {"w\x84hlen, setzen, weiter", "choose, bet, go on"},
    {"Rechte Taste, B", "Right button, B"},
    {"zur\x81""ck, wo ein Bild es sagt", "back, where a picture says so"},
    {"Enter, Leertaste", "Enter, Space"},
    {"Linksklick; R\x81""cktaste: rechts", "left click; Backspace: right"},
    {"Pfeile, Tab", "Arrows, Tab"},
    {"zum n\x84""chsten Knopf (Kreuz, Stick)", "to the next button (d-pad, stick)"},
    {"F11, Alt+Enter", "F11, Alt+Enter"},
    {"Vollbild oder Fenster", "fullscreen or window"},
    {"Esc, Klick", "Esc, click"},
    {"den Vorspann \x81""berspringen", "skip the opening"},
    {"F1, Back", "F1, Back"},
    {"diese Hilfe; Start: Hauptmen\x81", "this help; Start: main menu"},
    {"Sprache beim Start: Deutsch", "language at start: Deutsch"},
    {"Sprache beim Start: English", "language at start: English"},
    {"Bildschirmfoto poker-NNNN.png in", "screenshot poker-NNNN.png in"},
    {"Karriere POKER.BRV, Spielst\x84nde *.PGA und", "Career POKER.BRV, saves *.PGA and"},
    {"das Fenster (settings.cfg) liegen in", "the window (settings.cfg) are kept in"},
    {"Anleitung", "Guide"},
    {"Taste, Knopf oder Klick schlie\xE1t die Hilfe", "A key, a button or a click closes the help"},
};
const char* cardText(int line) {
    return platformLanguage() == LanguageEnglish ? CardLines[line].english : CardLines[line].german;
}

void drawCardText(uint8_t* ink, int nextLanguage) {
    int y = Top;
    letter(ink, cardText(CardTitle), -1, y, SdlInkKey);
    y += LineH + 1;
    const char* const keys[][2] = {
        {cardText(CardLeftKey), cardText(CardLeft)},
        {cardText(CardRightKey), cardText(CardRight)},
        {cardText(CardClickKeys), cardText(CardClick)},
        {cardText(CardMoveKeys), cardText(CardMove)},
        {cardText(CardFullKey), cardText(CardFull)},
        {cardText(CardSkipKey), cardText(CardSkip)},
        {cardText(CardHelpKeys), cardText(CardHelp)},
        {"F2", cardText(nextLanguage == LanguageEnglish ? CardLanguageEnglish : CardLanguageGerman)},
        {"F12", cardText(CardShot)},
    };
    for (const auto& k : keys) {
        letter(ink, k[0], KeyX, y, SdlInkKey);
        letter(ink, k[1], TextX, y, SdlInkText);
        y += KeyLineH;
    }
    y = letterPath(ink, sdlShownFolder(sdlShotFolder().c_str()), y);
    y += 2;  // small gaps: the card holds the keys of three ways to play
    letter(ink, cardText(CardKept1), KeyX, y, SdlInkText);
    y += LineH;
    letter(ink, cardText(CardKept2), KeyX, y, SdlInkText);
    y = letterPath(ink, sdlShownFolder(getSaveFolder()), y + LineH);
    const std::string guide = guideFile();
    if (!guide.empty()) {
        // On the line of its name where it fits, else in lines under it.
        y += 2;
        letter(ink, cardText(CardGuide), KeyX, y, SdlInkKey);
        const int guideX = KeyX + SdlLetterW * 10;
        if (static_cast<int>(guide.size()) * SdlLetterW <= ScreenW - 8 - guideX) letter(ink, guide.c_str(), guideX, y, SdlInkText);
        else letterPath(ink, guide, y + LineH);
    }
    letter(ink, cardText(CardClose), -1, ScreenH - 8 - LineH, SdlInkKey);
}

void show(const SdlHelpView& v, const uint32_t* card) { sdlPresentArgb(v.window, v.renderer, v.texture, card, v.viewport); }

}  // namespace

void sdlHelpCompose(const uint8_t* screen, const uint32_t* colours, uint32_t* out) {
    static uint8_t ink[ScreenW * ScreenH];
    std::memset(ink, SdlInkNone, sizeof ink);
    drawCardText(ink, sdlSettingsNextLanguage());
    for (int y = 0; y < ScreenH; ++y) {
        for (int x = 0; x < ScreenW; ++x) {
            const int i = y * ScreenW + x;
            uint32_t c = (colours[screen[i]] >> 2) & 0x3F3F3Fu;  // the screen at a quarter of its light
            if (x == 4 || x == ScreenW - 5 || y == 4 || y == ScreenH - 5)
                if (x >= 4 && x <= ScreenW - 5 && y >= 4 && y <= ScreenH - 5) c = FrameColour;
            if (ink[i] == SdlInkText) c = TextColour;
            else if (ink[i] == SdlInkKey) c = KeyColour;
            else if (ink[i] == SdlInkShadow) c = 0;
            out[i] = 0xFF000000u | c;
        }
    }
}

void sdlHelpRun(const SdlHelpView& v) {
    if (!v.screen || !v.colours) return;
    static uint32_t card[ScreenW * ScreenH];
    sdlHelpCompose(v.screen, v.colours, card);
    show(v, card);
    for (;;) {
        SDL_Event e;
        if (!SDL_WaitEvent(&e)) return;
        if (e.type == SDL_QUIT || e.type == SDL_RENDER_DEVICE_RESET ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            SDL_PushEvent(&e);  // for the game's own handling
            return;
        }
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                v.relayout();
            show(v, card);
        } else if (e.type == SDL_RENDER_TARGETS_RESET) {
            show(v, card);
        } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F2) {
            // The language of the next start; the card stays and shows the new choice.
            if (!e.key.repeat) sdlSettingsSwitchLanguage();
            sdlHelpCompose(v.screen, v.colours, card);
            show(v, card);
        } else if (e.type == SDL_CONTROLLERDEVICEADDED || e.type == SDL_CONTROLLERDEVICEREMOVED) {
            sdlPadEvent(e);  // plugged in or out meanwhile
        } else if ((e.type == SDL_KEYDOWN && !e.key.repeat && !sdlModifierKey(e.key.keysym.sym)) ||
                   e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONDOWN) {
            break;
        }
    }
    // The key's own character comes as text input right behind it: it is not the game's either.
    SDL_PumpEvents();
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_TEXTINPUT)
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
}

bool sdlModifierKey(int k) {
    switch (k) {
    case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL:
    case SDLK_LALT: case SDLK_RALT: case SDLK_LGUI: case SDLK_RGUI: case SDLK_MODE:
    case SDLK_CAPSLOCK: case SDLK_NUMLOCKCLEAR: return true;
    default: return false;
    }
}
