// Input scripts: the text read as events (a seed, clicks, keys, texts, shots, carried files, an end) and the queue they are taken from.
#include "platform/services/script.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/services/base64.h"
#include "platform/services/console.h"
#include "platform/services/messages.h"
#include "platform/platform.h"

namespace {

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

bool sameWord(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

// Two names alike but for the case of ASCII letters.
bool sameBlind(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// A decimal number in lo..hi, nothing else.
bool number(const std::string& s, long long lo, long long hi, long long* value) {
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
    for (++i; i < line.size() && line[i] >= '0' && line[i] <= '9' && digits < 10; ++i, ++digits)
        ms = ms * 10 + (line[i] - '0');
    if (digits == 0 || line.compare(i, 3, " ms") != 0) return -1;
    return ms > 0x7fffffff ? 0x7fffffff : static_cast<int>(ms);
}

bool fail(std::string* error, const char* name, int line, const std::string& why) {
    if (error) *error = std::string(name) + ":" + std::to_string(line) + ": " + why;
    return false;
}

// A file a recording carries into the folder of its replay.
struct ScriptFile {
    std::string name;
    std::vector<uint8_t> bytes;
    int line = 0;
    const char* why = nullptr;  // an 'uncarried' line: what the replay says of it
};
// The queue and the script loaded last, in one record: scriptReset begins afresh.
struct ScriptState {
    std::deque<ScriptEvent> queue;
    size_t textTaken = 0;    // keys already taken from a text event at the front
    int eventsQueued = 0;
    int eventsUsed = 0;
    int frontOrdinal = 0;    // ordinal of the event at the front of the queue
    int lastLine = 0;        // script line of the event taken last
    uint32_t stepsMark = 0;  // the game's steps when the event before was taken

    bool loaded = false;  // a script, not events a test queued
    std::string name;     // the script's name, for messages
    uint32_t seed = 0;
    std::vector<ScriptFile> files, uncarried;
    int language = -1;    // the language line
    bool cutOff = false;  // a recording without its end line
};

ScriptState script;

constexpr size_t MaxScriptFiles = 64;
constexpr size_t MaxScriptFileBytes = 64 * 1024;

bool endsWithBlind(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && sameWord(s.substr(s.size() - n), tail);
}

// A shot's path: relative, inside the run's folder. The line may come from a recording someone
// sent, so it reaches no other folder: no absolute path, no "..", no control characters.
bool shotPath(const std::string& s) {
    if (s.empty() || s[0] == '/' || s.back() == '/') return false;
#ifdef _WIN32
    if (s.find('\\') != std::string::npos || s.find(':') != std::string::npos) return false;
#endif
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    for (size_t at = 0; at <= s.size();) {
        size_t slash = s.find('/', at);
        if (slash == std::string::npos) slash = s.size();
        if (s.compare(at, slash - at, "..") == 0 && slash - at == 2) return false;
        at = slash + 1;
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The reasons an 'uncarried' line may give, and what the replay says of them.
struct Uncarried {
    const char* word;
    const char* told;
};
const Uncarried UncarriedReasons[] = {
    {"unreadable", "the recording could not read it"},
    {"too-many", "the recording carries at most 64 files"},
    {"too-large", "only its first 64 KiB are carried"},
};

const char* const EndReasons[] = {"closed", "signal", "quit", "over"};

}  // namespace

std::string scriptNameEncode(const std::string& name) {
    static const char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : name) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c > ' ' && c < 0x7F && c != '%' && c != '#' && c != '\\') {
            out += ch;
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

bool scriptNameDecode(const std::string& text, std::string* name) {
    name->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        // A '%' without two hex digits is itself (the names older recordings wrote).
        const int hi = text[i] == '%' && i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int lo = hi >= 0 ? hexDigit(text[i + 2]) : -1;
        if (lo >= 0) {
            *name += static_cast<char>(hi << 4 | lo);
            i += 2;
        } else {
            *name += text[i];
        }
    }
    return scriptCarriesName(*name);
}

bool scriptCarriesName(const std::string& name) {
    if (name.empty() || name.size() > ScriptMaxNameBytes || name == "." || name == "..") return false;
    for (char c : name)
        if (c == 0 || c == '/') return false;
#ifdef _WIN32
    for (char c : name)
        if (c == '\\' || c == ':') return false;
#endif
    if (sameWord(name, "poker.brv")) return true;
    return name.size() >= 4 && endsWithBlind(name, ".pga");
}

bool scriptLoad(const char* text, const char* name, std::string* error) {
    std::vector<ScriptEvent> events;
    std::vector<ScriptFile> files, uncarried;
    bool seeded = false;
    bool ended = false;  // an 'end' line came: nothing may follow it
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
        if (t.empty()) continue;
        // A recording copied or cut while it was written may end inside a line: a last line
        // without its end and its time is left out, the events before it replay.
        if (!end && timed && recordedWait(line) < 0) {
            tell(std::string(name) + ":" + std::to_string(lineNo) + ": the recording ends inside this line; it is left out");
            break;
        }
        const std::string& op = t[0];
        if (ended) return fail(error, name, lineNo, "nothing comes after the 'end' line");
        if (!seeded) {
            long long v = 0;
            if (op != "seed") return fail(error, name, lineNo, "the script must begin with 'seed N'");
            if (t.size() != 2 || !number(t[1], 0, 4294967295LL, &v))
                return fail(error, name, lineNo, "expected 'seed N' with N from 0 to 4294967295");
            seed = static_cast<uint32_t>(v);
            seeded = true;
            continue;
        }
        ScriptEvent e;
        e.line = lineNo;
        e.waitMs = recordedWait(line);
        if (e.waitMs >= 0) timed = true;
        if (op == "click") {
            long long x = 0, y = 0;
            if (t.size() < 3 || t.size() > 4) return fail(error, name, lineNo, "expected 'click X Y [left|right|middle|both|1..7]'");
            if (!number(t[1], 0, ScreenW - 1, &x)) return fail(error, name, lineNo, "click: X must be 0..319");
            if (!number(t[2], 0, ScreenH - 1, &y)) return fail(error, name, lineNo, "click: Y must be 0..199");
            int buttons = 1;
            if (t.size() == 4) {
                if (t[3] == "left") buttons = 1;
                else if (t[3] == "right") buttons = 2;
                else if (t[3] == "middle") buttons = 4;
                else if (t[3] == "both") buttons = 3;
                else if (t[3].size() == 1 && t[3][0] >= '1' && t[3][0] <= '7') buttons = t[3][0] - '0';  // any mask
                else return fail(error, name, lineNo, "click: the button is left, right, middle, both or a mask 1..7");
            }
            e.kind = EventClick;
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
            e.idleGiven = t.size() == 3;
            const std::string& k = t[1];
            std::vector<int> single;
            if (sameWord(k, "enter")) e.codes = {13};
            else if (sameWord(k, "escape")) e.codes = {27};
            else if (sameWord(k, "backspace")) e.codes = {8};
            else if (sameWord(k, "delete")) e.codes = {0, 0x53};
            else if (sameWord(k, "space")) e.codes = {' '};
            else if (sameWord(k, "tab")) e.codes = {9};
            else if (sameWord(k, "shift+tab")) e.codes = {0, 0x0F};
            else if (sameWord(k, "up")) e.codes = {0, 0x48};
            else if (sameWord(k, "down")) e.codes = {0, 0x50};
            else if (sameWord(k, "left")) e.codes = {0, 0x4B};
            else if (sameWord(k, "right")) e.codes = {0, 0x4D};
            else if (keyCodes(k, &single) && single.size() == 1) e.codes = single;
            else
                return fail(error, name, lineNo,
                            "key: '" + k + "' is not Enter, Escape, Backspace, Delete, Space, Tab, Shift+Tab, Up, Down, "
                            "Left, Right or one character");
        } else if (op == "text") {
            if (t.size() != 2) return fail(error, name, lineNo, "expected 'text WORD'");
            e.kind = EventText;
            if (!keyCodes(t[1], &e.codes)) return fail(error, name, lineNo, "text: a character cannot be typed");
        } else if (op == "shot") {
            if (t.size() != 2) return fail(error, name, lineNo, "expected 'shot FILE.png'");
            if (!shotPath(t[1]))
                return fail(error, name, lineNo,
                            "shot: '" + t[1] + "' is not a path inside this folder (no leading '/', no '..')");
            e.kind = EventShot;
            e.path = t[1];
        } else if (op == "file" || op == "uncarried") {
            const bool carried = op == "file";
            if (t.size() != 3)
                return fail(error, name, lineNo, carried ? "expected 'file NAME BASE64'" : "expected 'uncarried NAME WHY'");
            if (!events.empty()) return fail(error, name, lineNo, "'" + op + "' lines come right after the seed, before any event");
            ScriptFile f;
            f.line = lineNo;
            if (!scriptNameDecode(t[1], &f.name))
                return fail(error, name, lineNo, op + ": '" + t[1] + "' is not the name of a save (*.PGA) or POKER.BRV");
            if (!carried) {
                for (const Uncarried& u : UncarriedReasons)
                    if (t[2] == u.word) f.why = u.told;
                if (!f.why) return fail(error, name, lineNo, "uncarried: WHY is unreadable, too-many or too-large");
                if (uncarried.size() >= 2 * MaxScriptFiles)
                    return fail(error, name, lineNo, "uncarried: too many lines");
                uncarried.push_back(f);
                continue;
            }
            if (files.size() >= MaxScriptFiles)
                return fail(error, name, lineNo, "file: more than " + std::to_string(MaxScriptFiles) + " files");
            // The names as the folder holds them: A.PGA and a.pga are two saves.
            for (const ScriptFile& other : files)
                if (other.name == f.name) return fail(error, name, lineNo, "file: '" + t[1] + "' comes twice");
            // At most 64 KiB exactly: the text's length first, so that no long line is decoded.
            if (t[2] != "-" && (t[2].size() > (MaxScriptFileBytes + 2) / 3 * 4 || !base64Decode(t[2], &f.bytes) ||
                                f.bytes.size() > MaxScriptFileBytes))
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
        } else if (op == "end") {
            // The recorded session ended here: after STEPS of the game's steps, or at its next wait.
            if (t.size() != 2 && t.size() != 3) return fail(error, name, lineNo, "expected 'end WHY [STEPS]'");
            for (const char* why : EndReasons)
                if (t[1] == why) e.path = why;
            if (e.path.empty()) return fail(error, name, lineNo, "end: WHY is closed, signal, quit or over");
            long long steps = -1;
            if (t.size() == 3 && !number(t[2], 0, 0x7fffffff, &steps))
                return fail(error, name, lineNo, "end: STEPS is a number");
            e.kind = EventEnd;
            e.steps = static_cast<int>(steps);
            ended = true;
            events.push_back(e);
            continue;
        } else if (op == "seed") {
            return fail(error, name, lineNo, "'seed' only as the first line");
        } else {
            return fail(error, name, lineNo, "unknown event '" + op + "' (click, key, text, shot, file, language, end)");
        }
        events.push_back(e);
    }
    if (!seeded) return fail(error, name, lineNo > 0 ? lineNo : 1, "the script must begin with 'seed N'");

    // A recording replays in the language it was played in; one without the line is German
    // unless the command line says otherwise.
    if (language >= 0) platformSetLanguage(language);
    script.language = language;
    scriptClearQueue();
    for (const ScriptEvent& e : events) scriptPush(e);
    script.files = files;
    script.uncarried = uncarried;
    script.name = name;
    script.cutOff = timed && !ended;
    script.loaded = true;
    script.seed = seed;
    return true;
}

bool scriptLoadFile(const char* path, std::string* error) {
    struct stat st;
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
    while (text.size() <= ScriptMaxBytes && (n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    const bool readError = std::ferror(f) != 0;
    const int readErrno = errno;
    std::fclose(f);
    if (text.size() > ScriptMaxBytes) {
        if (error)
            *error = std::string(path) + ": the script is larger than " + std::to_string(ScriptMaxBytes) +
                     " bytes";
        return false;
    }
    if (readError) {
        if (error) *error = std::string(path) + ": cannot read the script: " + std::strerror(readErrno);
        return false;
    }
    if (text.find('\0') != std::string::npos) {
        if (error) *error = std::string(path) + ": not a script (binary data)";
        return false;
    }
    return scriptLoad(text.c_str(), path, error);
}

bool scriptWriteFiles(std::string* error) {
    // Before the game starts: where the recorded game saw a file that is not here, the replay
    // may go another way from there.
    for (const ScriptFile& f : script.uncarried)
        tell(script.name + ":" + std::to_string(f.line) + ": '" + f.name + "' is not carried (" + f.why +
             "); the replay may go another way where the game lists or reads it");
    if (script.cutOff)
        tell(script.name + ": the recording has no 'end' line (the session was cut off); the replay ends at the "
             "game's next wait after its last event");
    for (const ScriptFile& f : script.files) {
        const std::string where = script.name + ":" + std::to_string(f.line) + ": ";
        // One byte more than the contents: a longer file differs too.
        std::vector<uint8_t> here(f.bytes.size() + 1);
        const long got = fileReadAt(f.name.c_str(), false, 0, here.data(), static_cast<long>(here.size()));
        if (got >= 0) {
            here.resize(static_cast<size_t>(got));
            if (here == f.bytes) continue;
            // A folder that does not tell the case of letters apart holds one file for both names.
            for (const ScriptFile& before : script.files) {
                if (&before == &f) break;
                if (sameBlind(before.name, f.name)) {
                    if (error)
                        *error = where + "this folder takes " + f.name + " for " + before.name +
                                 " (letters without case); replay in a folder that tells them apart";
                    return false;
                }
            }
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

void scriptReset() { script = ScriptState{}; }

int scriptFileCount() { return static_cast<int>(script.files.size()); }
int scriptLanguage() { return script.language; }

bool scriptFileAt(int i, std::string* name, std::vector<uint8_t>* bytes) {
    if (i < 0 || i >= static_cast<int>(script.files.size())) return false;
    *name = script.files[static_cast<size_t>(i)].name;
    *bytes = script.files[static_cast<size_t>(i)].bytes;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The queue

void scriptPush(const ScriptEvent& event) {
    script.queue.push_back(event);
    if (event.kind != EventEnd) ++script.eventsQueued;
}

void scriptClearQueue() {
    script.queue.clear();
    script.textTaken = 0;
    script.eventsQueued = 0;
    script.eventsUsed = 0;
    script.frontOrdinal = 0;
    script.lastLine = 0;
}

ScriptEvent* scriptQueued(size_t i) { return i < script.queue.size() ? &script.queue[i] : nullptr; }

namespace {
// The event at the front, or a key of it, was taken.
void taken(uint32_t steps) {
    if (script.eventsUsed < script.frontOrdinal + 1) script.eventsUsed = script.frontOrdinal + 1;
    script.lastLine = script.queue.front().line;
    script.stepsMark = steps;
}

void popFront() {
    script.queue.pop_front();
    script.textTaken = 0;
    ++script.frontOrdinal;
}
}  // namespace

void scriptTakeFront(uint32_t steps) {
    if (script.queue.empty()) return;
    taken(steps);
    popFront();
}

int scriptTextKey(uint32_t steps) {
    if (script.queue.empty()) return 0;
    const ScriptEvent& e = script.queue.front();
    const int code = script.textTaken < e.codes.size() ? e.codes[script.textTaken++] : 0;
    taken(steps);
    if (script.textTaken >= e.codes.size()) popFront();
    return code;
}

void scriptDropEnd() {
    if (script.queue.empty()) return;
    popFront();
}

uint32_t scriptStepsMark() { return script.stepsMark; }
void scriptMarkSteps(uint32_t steps) { script.stepsMark = steps; }

int scriptPending() {
    // The end line is no event of the counts.
    const int n = static_cast<int>(script.queue.size());
    return n - (n > 0 && script.queue.back().kind == EventEnd ? 1 : 0);
}
int scriptEventsUsed() { return script.eventsUsed; }
int scriptEventsTotal() { return script.eventsQueued; }
int scriptFrontOrdinal() { return script.frontOrdinal; }
int scriptEventLine() { return script.lastLine; }

bool scriptLoaded() { return script.loaded; }
const std::string& scriptName() { return script.name; }
uint32_t scriptSeed() { return script.seed; }
void scriptSetSeed(uint32_t seed) { script.seed = seed; }

void scriptUnload() {
    scriptClearQueue();
    script.loaded = false;
    script.name.clear();
    script.seed = 0;
}
