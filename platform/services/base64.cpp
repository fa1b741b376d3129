// Base64 (the standard alphabet, with padding) for the files a session recording carries.
#include "platform/services/base64.h"

namespace {

// Converts bytes to base64 text and back, three bytes to four characters, by way of a 24-bit
// number. Encoding indexes this table and decoding uses digit(), its inverse, so the two have to
// agree.
const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // '=' ends up here as well, so padding in a wrong place is refused like any foreign character.
    return -1;
}

}  // namespace

std::string base64Encode(const uint8_t* data, size_t count) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need 8 characters.
    out.reserve((count + 2) / 3 * 4);
    for (size_t i = 0; i < count; i += 3) {
        const uint32_t a = data[i];
        const uint32_t b = i + 1 < count ? data[i + 1] : 0;
        const uint32_t c = i + 2 < count ? data[i + 2] : 0;
        // Missing bytes count as 0. The single byte 0x4D gives 0x4D0000, whose first two digits
        // are 19 and 16, hence "TQ==".
        const uint32_t v = a << 16 | b << 8 | c;
        out += Alphabet[v >> 18 & 63];
        out += Alphabet[v >> 12 & 63];
        out += i + 1 < count ? Alphabet[v >> 6 & 63] : '=';
        out += i + 2 < count ? Alphabet[v & 63] : '=';
    }
    return out;
}

bool base64Decode(const std::string& text, std::vector<uint8_t>* out) {
    out->clear();
    if (text.size() % 4 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int d[4];
        for (int k = 0; k < 4; ++k) d[k] = digit(text[i + k]);
        // '=' only as the last one or two characters of the text.
        const int pad = last && text[i + 3] == '=' ? (text[i + 2] == '=' ? 2 : 1) : 0;
        // Only the characters before the padding must be digits; in "TQ==" those are the first
        // two.
        for (int k = 0; k < 4 - pad; ++k)
            if (d[k] < 0) {
                // Earlier groups may already have stored bytes, and a failure must leave the
                // result empty.
                out->clear();
                return false;
            }
        const uint32_t v = static_cast<uint32_t>(d[0]) << 18 | static_cast<uint32_t>(d[1]) << 12 |
                           static_cast<uint32_t>(pad < 2 ? d[2] : 0) << 6 | static_cast<uint32_t>(pad < 1 ? d[3] : 0);
        out->push_back(static_cast<uint8_t>(v >> 16));
        // Each padding character stands for one byte less, so "TQ==" yields just 0x4D.
        if (pad < 2) out->push_back(static_cast<uint8_t>(v >> 8));
        if (pad < 1) out->push_back(static_cast<uint8_t>(v));
    }
    return true;
}
