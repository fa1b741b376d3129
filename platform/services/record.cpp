// The session recording: the seed and every input the game takes, written as a headless script as the run goes.
#include "platform/services/record.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/base64.h"
#include "platform/services/console.h"
#include "platform/os/os.h"
#include "platform/services/base64.h"
#include "platform/services/console.h"
#include "platform/services/messages.h"
#include "platform/services/paths.h"
#include "platform/platform.h"

namespace {

// A recording carries at most this many files, each by at most this many bytes: the game reads
// 660 bytes of a career file, and a folder may hold anything under a save's name.
constexpr int MaxFiles = 64;
constexpr long MaxFileBytes = 64 * 1024;
// The typing marker runs through colours 0..200.
constexpr int BlinkCycle = 201;

bool active = false;
std::string path;
FILE* out = nullptr;
std::string header;  // the seed and the file lines
std::string body;    // the events
bool seeded = false;
int events = 0;
uint32_t lastEventMs = 0;
uint32_t stepsMark = 0;  // the game's steps at the last event
bool endWritten = false;
// The entry's loops without a key since the last key recorded (a key a script cannot give
// counts as one more: the replay makes no loop for it).
int entryIdle = 0;
std::vector<std::string> embedded, written;
bool reading = false;  // the recorder reads a file itself: not a read of the game
int scriptLine = 0;    // the input source's script line of the event taken last
std::string replayHow;  // how the header tells to replay it (empty: the program's own commands)

FILE* trace = nullptr;
bool traceEnded = false;
const uint8_t* screen = nullptr;
uint8_t palette[768];

bool listed(const std::vector<std::string>& names, const char* name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

void giveUp(const char* what) {
    tell("the session recording " + path + " cannot be written (" + what + "): " + std::strerror(errno) +
         "; the game goes on unrecorded");
    if (out) std::fclose(out);
    out = nullptr;
    active = false;
}

// The whole recording anew: a new file beside it, renamed over the old one, then appended to.
void rewrite() {
    if (!active) return;
    if (out) std::fclose(out);
    out = nullptr;
    const std::string tmp = path + ".tmp" + std::to_string(osProcessId());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return giveUp("create");
    const std::string all = header + body;
    bool ok = std::fwrite(all.data(), 1, all.size(), f) == all.size();
    ok = std::fflush(f) == 0 && ok;
    ok = osSyncFile(f) && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || !osReplaceFile(tmp.c_str(), path.c_str())) {
        std::remove(tmp.c_str());
        return giveUp("write");
    }
    out = std::fopen(path.c_str(), "ab");
    if (!out) giveUp("open");
}

void append(const std::string& line) {
    body += line;
    if (!active || !out) return;
    bool ok = std::fwrite(line.data(), 1, line.size(), out) == line.size();
    ok = std::fflush(out) == 0 && ok;
    // On the disk at once, so that a crash of the machine keeps it too.
    ok = osSyncData(out) && ok;
    if (!ok) giveUp("append");
}

uint64_t fnv(uint64_t h, const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

constexpr uint64_t FnvStart = 14695981039346656037ull;

std::string hex(uint64_t h) {
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(h));
    return s;
}

std::string screenHash() {
    static const uint8_t black[ScreenW * ScreenH] = {0};
    uint64_t h = fnv(FnvStart, screen ? screen : black, ScreenW * ScreenH);
    return hex(fnv(h, palette, sizeof palette));
}

void traceLine(const std::string& line) {
    if (!trace) return;
    std::fputs(line.c_str(), trace);
    std::fflush(trace);
}

// One event: into the recording with the time since the last one, and into the trace.
void event(const std::string& text) {
    if (!active && !trace) return;
    ++events;
    const uint32_t now = clockMs();
    std::string line = text;
    if (line.size() < 16) line.append(16 - line.size(), ' ');
    line += " # +" + std::to_string(now - lastEventMs) + " ms\n";
    lastEventMs = now;
    stepsMark = platformSteps();
    if (active) append(line);
    traceLine("event " + std::to_string(events) + " line " + std::to_string(scriptLine) + " screen " + screenHash() +
              "  " + text + "\n");
}

// The script's name of a key the text entry read; false for keys a script cannot give (the
// entry ignores all of them).
bool keyName(int code, int scan, std::string* name) {
    if (code == 0) {
        if (scan != 0x53) return false;
        *name = "Delete";
        return true;
    }
    switch (code) {
    case 8: *name = "Backspace"; return true;
    case 13: *name = "Enter"; return true;
    case 27: *name = "Escape"; return true;
    case ' ': *name = "Space"; return true;
    case '#': return false;  // a comment in a script
    default: break;
    }
    if (code < 0x21 || code == 0x7F || code > 0xFF) return false;
    const char c[2] = {static_cast<char>(code), 0};
    *name = cp437ToUtf8(c);
    const char* p = name->c_str();
    return utf8ToCp437(&p) == code && *p == 0;
}

// A file the recording cannot carry: the replay says so before it starts.
void notCarried(const char* name, const char* why) {
    header += "uncarried " + scriptNameEncode(name) + " " + why + "\n";
    rewrite();
}

}  // namespace

bool recordStart(const char* file, const char* previousPath) {
    recordStop();
    path = file;
    // Only a recording that is there is kept: a folder without one (the first run, a read-only
    // folder) has nothing to keep and nothing to report.
    if (previousPath && osPathTaken(file) && !osReplaceFile(file, previousPath) && errno != ENOENT)
        tell(std::string("the last session could not be kept as ") + previousPath + ": " + std::strerror(errno));
    out = std::fopen(file, "wb");
    if (!out) {
        tell(std::string("the session recording ") + file + " cannot be made: " + std::strerror(errno));
        return false;
    }
    active = true;
    header.clear();
    body.clear();
    seeded = false;
    events = 0;
    entryIdle = 0;
    lastEventMs = clockMs();
    stepsMark = platformSteps();
    endWritten = false;
    embedded.clear();
    written.clear();
    return true;
}

bool recordSession() {
    const std::string folder = getSaveFolder();
    return recordStart((folder + "/last-session.txt").c_str(), (folder + "/previous-session.txt").c_str());
}

void recordSetReplayHow(const char* words) { replayHow = words ? words : ""; }

void recordStop() {
    if (out) std::fclose(out);
    out = nullptr;
    active = false;
}

bool recordActive() { return active; }

void recordSeed(uint32_t seed) {
    if (seeded) return;
    seeded = true;
    char when[64] = "";
    const time_t now = time(nullptr);
    struct tm utc;
    if (osUniversalTime(now, &utc)) std::strftime(when, sizeof when, " of %Y-%m-%d %H:%M:%S UTC", &utc);
    // The language the run was played in; a recording without the line is German.
    const std::string language =
        platformLanguage() == LanguageGerman ? std::string() : "language " + std::string(languageWord(platformLanguage())) + "\n";
    const std::string command = programName();
    const std::string how = !replayHow.empty() ? replayHow
                                               : command + " --headless THIS-FILE (in an empty folder) or " + command +
                                                     " --replay THIS-FILE";
    header = "seed " + std::to_string(seed) + "\n" + language + "# poker session" + when + "; replay: " + how + "\n" + header;
    rewrite();
}

void recordClick(int x, int y, int buttons) {
    std::string text = "click " + std::to_string(x) + " " + std::to_string(y);
    switch (buttons) {
    case 1: break;
    case 2: text += " right"; break;
    case 3: text += " both"; break;
    case 4: text += " middle"; break;
    default: text += " " + std::to_string(buttons & 7); break;
    }
    event(text);
}

void recordKey(int code, int scan) {
    std::string name;
    if (!keyName(code, scan, &name)) {
        entryIdle = (entryIdle + 1) % BlinkCycle;
        return;
    }
    const int idle = entryIdle;
    entryIdle = 0;
    event("key " + name + (idle > 0 ? " " + std::to_string(idle) : std::string()));
}

void recordEntryIdle() { entryIdle = (entryIdle + 1) % BlinkCycle; }

void recordFileRead(const char* name) {
    if (!active || reading || !name || listed(embedded, name) || listed(written, name)) return;
    if (!scriptCarriesName(name)) return;  // no career file or save (the window's settings)
    embedded.push_back(name);
    if (static_cast<int>(embedded.size()) > MaxFiles) return notCarried(name, "too-many");
    // One byte past the limit tells a longer file.
    std::vector<uint8_t> bytes(MaxFileBytes + 1);
    reading = true;
    errno = 0;
    long got = fileReadAt(name, false, 0, bytes.data(), MaxFileBytes + 1);
    reading = false;
    if (got < 0) {
        if (errno == ENOENT) {  // not there: the replay's folder lacks it too
            embedded.pop_back();
            return;
        }
        return notCarried(name, "unreadable");
    }
    const bool cut = got > MaxFileBytes;
    if (cut) got = MaxFileBytes;  // the game reads 660 bytes of it
    header += "file " + scriptNameEncode(name) + " " +
              (got > 0 ? base64Encode(bytes.data(), static_cast<size_t>(got)) : std::string("-")) + "\n";
    if (cut) return notCarried(name, "too-large");
    rewrite();
}

void recordSessionEnds(const char* why) {
    if (!active || endWritten || !why) return;
    endWritten = true;
    append("end " + std::string(why) + " " + std::to_string(platformSteps() - stepsMark) + "\n");
}

void recordFileWritten(const char* name) {
    if (!name || listed(written, name)) return;
    written.push_back(name);
}

int recordEventCount() { return events; }
void recordScriptLine(int line) { scriptLine = line; }

bool recordTraceStart(const char* file) {
    if (trace) std::fclose(trace);
    trace = std::fopen(file, "wb");
    traceEnded = false;
    if (!trace) {
        tell(std::string("the trace ") + file + " cannot be made: " + std::strerror(errno));
        return false;
    }
    return true;
}

void recordScreenIs(const uint8_t* s) {
    if (s) screen = s;
}

void recordPaletteIs(const uint8_t* p) { std::memcpy(palette, p, sizeof palette); }

void recordEnd() {
    if (!trace || traceEnded) return;
    traceEnded = true;
    traceLine("end screen " + screenHash() + "\n");
    // The career file and the saves the run leaves behind, in name order.
    reading = true;
    char names[65][21];
    int n = fileList("*.PGA", names, 64);
    std::strcpy(names[n++], "POKER.BRV");
    std::vector<std::string> sorted(names, names + n);
    std::sort(sorted.begin(), sorted.end());
    std::vector<uint8_t> bytes(MaxFileBytes);
    for (const std::string& name : sorted) {
        const long got = fileReadAt(name.c_str(), false, 0, bytes.data(), MaxFileBytes);
        if (got < 0) continue;
        traceLine("file " + name + " " + std::to_string(got) + " " +
                  hex(fnv(FnvStart, bytes.data(), static_cast<size_t>(got))) + "\n");
    }
    reading = false;
    std::fclose(trace);
    trace = nullptr;
}
