// The window's remembered presentation: a small file of "key = value" lines beside the saves.
#pragma once

// What the window looked like when the game last ended. -1 (or 0 for the size) where the file
// says nothing.
struct Presentation {
    int fullscreen = -1;  // 1 fullscreen, 0 a window
    int aspect = -1;      // 1 the 4:3 picture, 0 square pixels
    int scale = -1;       // 0 the largest that fits, 1..16 that multiple
    int width = 0;        // the window's size when it was last a window
    int height = 0;
    int language = -1;    // the language of the next start: LanguageGerman, LanguageEnglish
};

// The file's name inside the save folder.
constexpr const char* SettingsFile = "settings.cfg";

// Reads the lines of text (len bytes). Unknown keys and lines that cannot be read are skipped
// with a note on stderr naming the file and the line; the others are kept.
Presentation parseSettings(const char* text, long len, const char* fileName);
// The file's lines for these settings (only what is known); returns the length (< size).
int formatSettings(const Presentation& p, char* out, int size);
// The settings file of the save folder; nothing known when it is missing.
Presentation readSettings();
// Writes the settings file of the save folder safely (temporary file, then renamed). False on failure.
bool writeSettings(const Presentation& p);
