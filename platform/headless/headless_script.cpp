// Input scripts for headless runs: a seed, then clicks, keys, texts and screenshots, one per line.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/services/base64.h"
#include "platform/services/console.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_queue.h"
#include "platform/platform.h"

namespace {

// A word runs to the next blank, tab or carriage return, so a file with CRLF line ends reads the
// same as one with plain ones. "click 10 20 # +50 ms" gives three words; a blank or comment-only
// line gives none.
std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size() || line[i] == '#') break;  // a comment runs to the end of the line
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// Only a is folded to lower case, and only A to Z. b is compared as it stands, so a fixed word
// passed as b must be written in lower case to match.
bool sameWord(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

// A decimal number in lo..hi, nothing else.
bool number(const std::string& s, long long lo, long long hi, long long* value) {
    // Twelve digits at most always fit a long long, so strtoll cannot overflow and the range test
    // below sees the true value. Signs and blanks fail the digit loop; leading zeros pass, so
    // "007" is 7.
    if (s.empty() || s.size() > 12) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    const long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (v < lo || v > hi) return false;
    *value = v;
    return true;
}

// The characters of a word as the keyboard's codes (UTF-8 letters as code page 437).
bool keyCodes(const std::string& word, std::vector<int>* codes) {
    const char* p = word.c_str();
    while (*p) {
        // utf8ToCp437 moves p past the character it reads, which is what brings the loop to its
        // end. A result of 0 refuses the whole word, though codes may already hold the characters
        // before it.
        const int c = utf8ToCp437(&p);
        if (c == 0) return false;
        codes->push_back(c);
    }
    return true;
}

// A recording's note of the time before an event, "# +1234 ms"; -1 when the line has none.
int recordedWait(const std::string& line) {
    const size_t hash = line.find('#');
    if (hash == std::string::npos) return -1;
    size_t i = hash + 1;
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size() || line[i] != '+') return -1;
    long long ms = 0;
    size_t digits = 0;
    // At most ten digits are taken, so ms stays below 10^10 and cannot overflow. An eleventh digit
    // then stands where " ms" must be and the note counts as none. Ten digits may still exceed an
    // int: 9999999999 is returned as 2147483647.
    for (++i; i < line.size() && line[i] >= '0' && line[i] <= '9' && digits < 10; ++i, ++digits)
        ms = ms * 10 + (line[i] - '0');
    if (digits == 0 || line.compare(i, 3, " ms") != 0) return -1;
    return ms > 0x7fffffff ? 0x7fffffff : static_cast<int>(ms);
}

// Always returns false, so that a parser branch can report and leave in one statement. The message
// reads like "name:3: why"; a null error drops the text but not the failure.
bool fail(std::string* error, const char* name, int line, const std::string& why) {
    if (error) *error = std::string(name) + ":" + std::to_string(line) + ": " + why;
    return false;
}

// A file a recording carries into the folder of its replay.
struct ScriptFile {
    std::string name;
    std::vector<uint8_t> bytes;
    int line = 0;
};
// Replaced as a whole once a script has parsed without error. Loading writes nothing to disk;
// headlessWriteScriptFiles does that from this list.
std::vector<ScriptFile> scriptFiles;
// -1 means that the script has no language line, or that none has been loaded yet.
int scriptLanguage = -1;  // the language line of the script loaded last
std::string scriptFilesOf;  // the script's name, for messages

constexpr size_t MaxScriptFiles = 64;
constexpr size_t MaxScriptFileBytes = 64 * 1024;

// The size test comes first because s.size() - n would wrap around for a string shorter than the
// tail. As with sameWord, the tail must be in lower case.
bool endsWithBlind(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && sameWord(s.substr(s.size() - n), tail);
}

// Only a plain name of a save or the career file: the line comes from outside and must not
// reach any other file or folder.
bool saveName(const std::string& s) {
    // The leading dot is refused along with "." and ".."; together with the ban on both slashes
    // below, the name cannot climb out of the current folder.
    if (s.empty() || s.size() > 20 || s[0] == '.') return false;
    for (char c : s)
        if (c <= ' ' || c > '~' || c == '/' || c == '\\') return false;
    return sameWord(s, "poker.brv") || (s.size() > 4 && endsWithBlind(s, ".pga"));
}

}  // namespace

// Parses everything into locals and touches the shared state only after the last line has passed,
// so a script that fails leaves the queue, the files and the language as they were. A null text is
// treated as empty and fails for want of a seed.
bool headlessLoadScript(const char* text, const char* name, std::string* error) {
    std::vector<HeadlessEvent> events;
    std::vector<ScriptFile> files;
    bool seeded = false;
    uint32_t seed = 0;
    int lineNo = 0;
    bool timed = false;  // a recording: its events carry the time before them
    int language = -1;   // the script's language line; none: the run's language stays
    const char* p = text ? text : "";
    while (*p) {
        const char* end = std::strchr(p, '\n');
        std::string line = end ? std::string(p, static_cast<size_t>(end - p)) : std::string(p);
        p = end ? end + 1 : p + line.size();
        ++lineNo;
        const std::vector<std::string> t = tokens(line);
        // Skipped lines have already been counted, so messages still give the line number an
        // editor shows. Comments and blank lines may therefore stand before the seed.
        if (t.empty()) continue;
        // A recording copied or cut while it was written may end inside a line: a last line
        // without its end and its time is left out, the events before it replay.
        if (!end && timed && recordedWait(line) < 0) {
            std::fprintf(stderr, "%s:%d: the recording ends inside this line; it is left out\n", name, lineNo);
            break;
        }
        const std::string& op = t[0];
        if (!seeded) {
            long long v = 0;
            if (op != "seed") return fail(error, name, lineNo, "the script must begin with 'seed N'");
            // The upper bound is the largest uint32_t, so the cast below loses nothing.
            if (t.size() != 2 || !number(t[1], 0, 4294967295LL, &v))
                return fail(error, name, lineNo, "expected 'seed N' with N from 0 to 4294967295");
            seed = static_cast<uint32_t>(v);
            seeded = true;
            continue;
        }
        HeadlessEvent e;
        e.line = lineNo;
        e.waitMs = recordedWait(line);
        // Once one event carries a time the script counts as a recording, and only then is an
        // unfinished last line dropped. A script written by hand may end without a newline and
        // keep its last event.
        if (e.waitMs >= 0) timed = true;
        if (op == "click") {
            long long x = 0, y = 0;
            if (t.size() < 3 || t.size() > 4) return fail(error, name, lineNo, "expected 'click X Y [left|right|middle|both|1..7]'");
            if (!number(t[1], 0, ScreenW - 1, &x)) return fail(error, name, lineNo, "click: X must be 0..319");
            if (!number(t[2], 0, ScreenH - 1, &y)) return fail(error, name, lineNo, "click: Y must be 0..199");
            int buttons = 1;
            // Without a fourth word the left button is meant. The buttons are bits, 1 left, 2
            // right and 4 middle, so "both" is 3 and a mask of 5 is left with middle.
            if (t.size() == 4) {
                if (t[3] == "left") buttons = 1;
                else if (t[3] == "right") buttons = 2;
                else if (t[3] == "middle") buttons = 4;
                else if (t[3] == "both") buttons = 3;
                else if (t[3].size() == 1 && t[3][0] >= '1' && t[3][0] <= '7') buttons = t[3][0] - '0';  // any mask
                else return fail(error, name, lineNo, "click: the button is left, right, middle, both or a mask 1..7");
            }
            e.kind = EventClick;
            // The driver counts two columns to a screen pixel: X 319 becomes column 638. Rows are
            // not scaled.
            e.column = static_cast<int>(x) * 2;
            e.row = static_cast<int>(y);
            e.buttons = buttons;
        } else if (op == "key") {
            if (t.size() != 2 && t.size() != 3) return fail(error, name, lineNo, "expected 'key NAME' or 'key NAME IDLE'");
            e.kind = EventKeys;
            long long idle = 0;
            if (t.size() == 3 && !number(t[2], 0, 200, &idle))
                return fail(error, name, lineNo, "key: IDLE (the entry's looks without a key before it) is 0..200");
            e.idle = static_cast<int>(idle);
            // Keeps "key a 0" apart from "key a": both have idle 0, but only the first says so
            // itself.
            e.idleGiven = t.size() == 3;
            const std::string& k = t[1];
            std::vector<int> single;
            // Named keys are tried before single characters. Delete is an extended key, so its 0
            // and scan code go into one event and stay together. A letter of several UTF-8 bytes
            // still passes as one character, since the codes are counted and not the bytes.
            if (sameWord(k, "enter")) e.codes = {13};
            else if (sameWord(k, "escape")) e.codes = {27};
            else if (sameWord(k, "backspace")) e.codes = {8};
            else if (sameWord(k, "delete")) e.codes = {0, 0x53};
            else if (sameWord(k, "space")) e.codes = {' '};
            else if (keyCodes(k, &single) && single.size() == 1) e.codes = single;
            else return fail(error, name, lineNo, "key: '" + k + "' is not Enter, Escape, Backspace, Delete, Space or one character");
        } else if (op == "text") {
            // Words are split at blanks, so a text cannot contain one; a space has to be sent as
            // "key Space" between two text lines.
            if (t.size() != 2) return fail(error, name, lineNo, "expected 'text WORD'");
            e.kind = EventText;
            if (!keyCodes(t[1], &e.codes)) return fail(error, name, lineNo, "text: a character cannot be typed");
        } else if (op == "shot") {
            if (t.size() != 2) return fail(error, name, lineNo, "expected 'shot FILE.png'");
            e.kind = EventShot;
            e.path = t[1];
        } else if (op == "file") {
            if (t.size() != 3) return fail(error, name, lineNo, "expected 'file NAME BASE64'");
            // Only events fill this list, so file and language lines may come in either order
            // among themselves. A shot counts as an event too.
            if (!events.empty()) return fail(error, name, lineNo, "'file' lines come right after the seed, before any event");
            if (!saveName(t[1]))
                return fail(error, name, lineNo, "file: '" + t[1] + "' is not a plain name of a save (*.PGA) or POKER.BRV");
            if (files.size() >= MaxScriptFiles)
                return fail(error, name, lineNo, "file: more than " + std::to_string(MaxScriptFiles) + " files");
            for (const ScriptFile& f : files)
                if (sameWord(f.name, t[1].c_str()) || sameWord(t[1], f.name.c_str()))
                    return fail(error, name, lineNo, "file: '" + t[1] + "' comes twice");
            ScriptFile f;
            f.name = t[1];
            f.line = lineNo;
            // The length is tested before decoding, so an oversized word is never decoded. For
            // 65536 bytes the limit is 65538 / 3 * 4 = 87384 characters, padding included. A "-"
            // leaves the contents empty.
            if (t[2] != "-" && (t[2].size() > (MaxScriptFileBytes + 2) / 3 * 4 || !base64Decode(t[2], &f.bytes)))
                return fail(error, name, lineNo, "file: the contents are not base64 of at most 64 KiB ('-' for none)");
            files.push_back(f);
            continue;
        } else if (op == "language") {
            if (t.size() != 2 || languageOfWord(t[1].c_str()) < 0)
                return fail(error, name, lineNo, "expected 'language de' or 'language en'");
            if (!events.empty()) return fail(error, name, lineNo, "'language' comes right after the seed, before any event");
            if (language >= 0) return fail(error, name, lineNo, "'language' comes once");
            language = languageOfWord(t[1].c_str());
            continue;
        } else if (op == "seed") {
            return fail(error, name, lineNo, "'seed' only as the first line");
        } else {
            return fail(error, name, lineNo, "unknown event '" + op + "' (click, key, text, shot, file, language)");
        }
        // Reached by click, key, text and shot alone; the seed, file and language lines have gone
        // on to the next line before this.
        events.push_back(e);
    }
    if (!seeded) return fail(error, name, lineNo > 0 ? lineNo : 1, "the script must begin with 'seed N'");

    // A recording replays in the language it was played in; one without the line is German
    // unless the command line says otherwise.
    if (language >= 0) platformSetLanguage(language);
    scriptLanguage = language;
    // From here on nothing can fail. Events left from before are dropped first, or they would be
    // played ahead of the script's own.
    headlessClearQueue();
    for (const HeadlessEvent& e : events) headlessPush(e);
    scriptFiles = files;
    scriptFilesOf = name;
    headlessSetScript(true, seed, name);
    return true;
}

// Reads the whole file into memory, refuses what cannot be a script, and hands the rest to
// headlessLoadScript with the path as the name for its messages.
bool headlessLoadScriptFile(const char* path, std::string* error) {
    struct stat st;
    // Opening a folder for reading can succeed on some systems and fail only at the first read, so
    // it is caught here with a clearer message. If stat itself fails, fopen below reports the
    // reason.
    if (stat(path, &st) == 0 && S_ISDIR(st.st_mode)) {
        if (error) *error = std::string(path) + ": is a folder, not a script";
        return false;
    }
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        if (error) *error = std::string(path) + ": cannot open the script: " + std::strerror(errno);
        return false;
    }
    // Read at most one byte past the limit: an endless input (a device, a pipe) stops there.
    std::string text;
    char buf[4096];
    size_t n;
    while (text.size() <= HeadlessScriptMaxBytes && (n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    // The error flag and errno are saved before fclose, which ends the stream and may change
    // errno.
    const bool readError = std::ferror(f) != 0;
    const int readErrno = errno;
    std::fclose(f);
    if (text.size() > HeadlessScriptMaxBytes) {
        if (error)
            *error = std::string(path) + ": the script is larger than " + std::to_string(HeadlessScriptMaxBytes) +
                     " bytes";
        return false;
    }
    if (readError) {
        if (error) *error = std::string(path) + ": cannot read the script: " + std::strerror(readErrno);
        return false;
    }
    // The text goes on as a C string, which ends at its first zero byte; without this test
    // everything after that byte would be ignored silently.
    if (text.find('\0') != std::string::npos) {
        if (error) *error = std::string(path) + ": not a script (binary data)";
        return false;
    }
    return headlessLoadScript(text.c_str(), path, error);
}

// Works on the files of the script loaded last, so it belongs after a successful load. It stops at
// the first failure, and files written before that stay. With no files it succeeds at once.
bool headlessWriteScriptFiles(std::string* error) {
    for (const ScriptFile& f : scriptFiles) {
        const std::string where = scriptFilesOf + ":" + std::to_string(f.line) + ": ";
        // One byte more than the contents: a longer file differs too.
        std::vector<uint8_t> here(f.bytes.size() + 1);
        // For contents of 100 bytes it asks for 101: a file of 150 bytes yields 101 and differs,
        // one of 100 is compared byte for byte. Equal files are left alone, so a replay can be
        // repeated in the same folder while they are unchanged. A negative result leads to writing
        // the file.
        const long got = fileReadAt(f.name.c_str(), false, 0, here.data(), static_cast<long>(here.size()));
        if (got >= 0) {
            here.resize(static_cast<size_t>(got));
            if (here == f.bytes) continue;
            // Never over a player's own file: a recording is played in a folder of its own.
            if (error) *error = where + f.name + " is already here with other contents; replay in an empty folder";
            return false;
        }
        if (!fileWriteAtomic(f.name.c_str(), f.bytes.data(), static_cast<long>(f.bytes.size()))) {
            if (error) *error = where + f.name + " cannot be written: " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

int headlessScriptFileCount() { return static_cast<int>(scriptFiles.size()); }
int headlessScriptLanguage() { return scriptLanguage; }
