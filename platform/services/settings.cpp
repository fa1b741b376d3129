// The window's remembered presentation: reading and writing the "key = value" settings file.
#include "platform/services/settings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/services/messages.h"

namespace {

constexpr long MaxFileBytes = 4096;  // a few lines; a larger file is read only this far
constexpr int MaxSide = 16384;
constexpr int MaxToldLines = 3;  // a damaged file is told of by its first lines only

std::string trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return s.substr(a, b - a);
}

// yes/no and their usual spellings; -1 when it is neither.
int readFlag(const std::string& v) {
    for (const char* t : {"yes", "true", "on", "1"})
        if (v == t) return 1;
    for (const char* f : {"no", "false", "off", "0"})
        if (v == f) return 0;
    return -1;
}

// A whole decimal number within lo..hi; -1 otherwise.
int readNumber(const std::string& v, int lo, int hi) {
    if (v.empty() || v.size() > 6) return -1;
    for (char c : v)
        if (c < '0' || c > '9') return -1;
    const int n = std::atoi(v.c_str());
    return n >= lo && n <= hi ? n : -1;
}

// Stores one key's value; false when the key is unknown or the value does not fit it.
bool applySetting(Presentation& p, const std::string& key, const std::string& value) {
    int v = -1;
    if (key == "fullscreen") {
        if ((v = readFlag(value)) >= 0) p.fullscreen = v;
    } else if (key == "aspect") {
        if ((v = readFlag(value)) >= 0) p.aspect = v;
    } else if (key == "scale") {
        if ((v = readNumber(value, 0, 16)) >= 0) p.scale = v;
    } else if (key == "width") {
        if ((v = readNumber(value, ScreenW, MaxSide)) >= 0) p.width = v;
    } else if (key == "height") {
        if ((v = readNumber(value, ScreenH, MaxSide)) >= 0) p.height = v;
    } else if (key == "language") {
        if ((v = languageOfWord(value.c_str())) >= 0) p.language = v;
    }
    return v >= 0;
}

}  // namespace

Presentation parseSettings(const char* text, long len, const char* fileName) {
    Presentation p;
    int lineNo = 0;
    int ignored = 0;
    for (long at = 0; at < len;) {
        long end = at;
        while (end < len && text[end] != '\n') ++end;
        const std::string line = trimmed(std::string(text + at, static_cast<size_t>(end - at)));
        at = end + 1;
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        const size_t eq = line.find('=');
        const bool known = eq != std::string::npos &&
                           applySetting(p, trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)));
        // At most the first 60 bytes of a few lines, shown harmless: the file may hold anything.
        if (!known && ++ignored <= MaxToldLines)
            tell(std::string(fileName) + " line " + std::to_string(lineNo) + " ignored: " + line.substr(0, 60));
    }
    if (ignored > MaxToldLines)
        tell(std::string(fileName) + ": " + std::to_string(ignored - MaxToldLines) + " more lines ignored");
    return p;
}

int formatSettings(const Presentation& p, char* out, int size) {
    int n = std::snprintf(out, static_cast<size_t>(size), "# The window as it was left; the command line wins over it.\n");
    auto add = [&](const char* key, int value, bool flag) {
        if (n < 0 || n >= size) return;
        n += std::snprintf(out + n, static_cast<size_t>(size - n), "%s = %s\n", key,
                           flag ? (value ? "yes" : "no") : std::to_string(value).c_str());
    };
    if (p.fullscreen >= 0) add("fullscreen", p.fullscreen, true);
    if (p.aspect >= 0) add("aspect", p.aspect, true);
    if (p.scale >= 0) add("scale", p.scale, false);
    if (p.width > 0 && p.height > 0) {
        add("width", p.width, false);
        add("height", p.height, false);
    }
    if (p.language >= 0 && n >= 0 && n < size)
        n += std::snprintf(out + n, static_cast<size_t>(size - n), "language = %s\n", languageWord(p.language));
    if (n >= size) n = size - 1;
    return n < 0 ? 0 : n;
}

Presentation readSettings() {
    char text[MaxFileBytes];
    const long got = fileReadAt(SettingsFile, false, 0, reinterpret_cast<uint8_t*>(text), MaxFileBytes);
    if (got <= 0) return Presentation{};
    return parseSettings(text, got, SettingsFile);
}

bool writeSettings(const Presentation& p) {
    char text[512];
    const int n = formatSettings(p, text, sizeof text);
    return fileWriteAtomic(SettingsFile, reinterpret_cast<const uint8_t*>(text), n);
}
