// The program's messages on stderr: one program name in front, text from outside shown harmless.
#include "platform/services/messages.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/os/os.h"

namespace {

// The program's name in front of every message, in one record: messagesReset begins afresh.
struct MessagesState {
    std::string name = "poker";
};

MessagesState messages;

void escape(std::string* out, unsigned char c) {
    static const char Hex[] = "0123456789abcdef";
    *out += "\\x";
    *out += Hex[c >> 4];
    *out += Hex[c & 15];
}

// The length of the well-formed UTF-8 character at s (at most n bytes there); 0 when there is none.
size_t utf8Length(const unsigned char* s, size_t n) {
    const unsigned char c = s[0];
    size_t len = 0;
    unsigned lowest = 0;
    if (c >= 0xC2 && c <= 0xDF) len = 2, lowest = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) len = 3, lowest = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) len = 4, lowest = 0x10000;
    else return 0;
    if (len > n) return 0;
    unsigned code = c & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        code = code << 6 | (s[i] & 0x3F);
    }
    // Overlong forms, surrogates and the C1 controls (U+0080..U+009F) are escaped.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code < 0xA0) return 0;
    return len;
}

}  // namespace

void messagesReset() { messages = MessagesState{}; }

void setProgramName(const char* given) {
    if (given && *given) messages.name = shownText(given);
}

const char* programName() { return messages.name.c_str(); }

std::string shownText(const std::string& text) {
    std::string out;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        // A backslash is doubled so that it cannot pass for an escape; on Windows, where it
        // separates a path's folders, only where an x follows.
        if (c == '\\' && (!osIsSeparator('\\') || (i + 1 < n && s[i + 1] == 'x'))) {
            out += "\\\\";
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (const size_t len = c >= 0x80 ? utf8Length(s + i, n - i) : 0) {
            out.append(text, i, len);
            i += len;
        } else {
            escape(&out, c);
            ++i;
        }
    }
    return out;
}

void tell(const std::string& message) {
    const std::string line = messages.name + ": " + shownText(message) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

void tellf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::vector<char> text(n > 0 ? static_cast<size_t>(n) + 1 : 1, 0);
    if (n > 0) std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    tell(text.data());
}
