// The session recording: the seed and every input the game takes, written as a headless script as the run goes.
#include "platform/services/record.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/services/script.h"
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

// Everything the recorder keeps, in one record: recordReset begins afresh.
struct RecordState {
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
    bool reading = false;   // the recorder reads a file itself: not a read of the game
    int scriptLine = 0;     // the input source's script line of the event taken last
    std::string replayHow;  // how the header tells to replay it (empty: the program's own commands)

    // The run's clock and the game's steps, as the dispatch hands them over.
    uint32_t (*clockMs)() = nullptr;
    uint32_t (*steps)() = nullptr;

    FILE* trace = nullptr;
    bool traceEnded = false;
    const uint8_t* screen = nullptr;
    uint8_t palette[768] = {};
};

RecordState rec;

uint32_t nowMs() { return rec.clockMs ? rec.clockMs() : 0; }
uint32_t stepsNow() { return rec.steps ? rec.steps() : 0; }

bool listed(const std::vector<std::string>& names, const char* name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

void giveUp(const char* what) {
    tell("the session recording " + rec.path + " cannot be written (" + what + "): " + std::strerror(errno) +
         "; the game goes on unrecorded");
    if (rec.out) std::fclose(rec.out);
    rec.out = nullptr;
    rec.active = false;
}

// The whole recording anew: a new file beside it, renamed over the old one, then appended to.
void rewrite() {
    if (!rec.active) return;
    if (rec.out) std::fclose(rec.out);
    rec.out = nullptr;
    const std::string tmp = rec.path + ".tmp" + std::to_string(osProcessId());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return giveUp("create");
    const std::string all = rec.header + rec.body;
    bool ok = std::fwrite(all.data(), 1, all.size(), f) == all.size();
    ok = std::fflush(f) == 0 && ok;
    ok = osSyncFile(f) && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || !osReplaceFile(tmp.c_str(), rec.path.c_str())) {
        std::remove(tmp.c_str());
        return giveUp("write");
    }
    rec.out = std::fopen(rec.path.c_str(), "ab");
    if (!rec.out) giveUp("open");
}

void appendLine(const std::string& line) {
    rec.body += line;
    if (!rec.active || !rec.out) return;
    bool ok = std::fwrite(line.data(), 1, line.size(), rec.out) == line.size();
    ok = std::fflush(rec.out) == 0 && ok;
    // On the disk at once, so that a crash of the machine keeps it too.
    ok = osSyncData(rec.out) && ok;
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
    uint64_t h = fnv(FnvStart, rec.screen ? rec.screen : black, ScreenW * ScreenH);
    return hex(fnv(h, rec.palette, sizeof rec.palette));
}

void traceLine(const std::string& line) {
    if (!rec.trace) return;
    std::fputs(line.c_str(), rec.trace);
    std::fflush(rec.trace);
}

// One event: into the recording with the time since the last one, and into the trace.
void event(const std::string& text) {
    if (!rec.active && !rec.trace) return;
    ++rec.events;
    const uint32_t now = nowMs();
    std::string line = text;
    if (line.size() < 16) line.append(16 - line.size(), ' ');
    line += " # +" + std::to_string(now - rec.lastEventMs) + " ms\n";
    rec.lastEventMs = now;
    rec.stepsMark = stepsNow();
    if (rec.active) appendLine(line);
    traceLine("event " + std::to_string(rec.events) + " line " + std::to_string(rec.scriptLine) + " screen " + screenHash() +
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
    rec.header += "uncarried " + scriptNameEncode(name) + " " + why + "\n";
    rewrite();
}

}  // namespace

bool recordStart(const char* file, const char* previousPath) {
    recordStop();
    rec.path = file;
    // Only a recording that is there is kept: a folder without one (the first run, a read-only
    // folder) has nothing to keep and nothing to report.
    if (previousPath && osPathTaken(file) && !osReplaceFile(file, previousPath) && errno != ENOENT)
        tell(std::string("the last session could not be kept as ") + previousPath + ": " + std::strerror(errno));
    rec.out = std::fopen(file, "wb");
    if (!rec.out) {
        tell(std::string("the session recording ") + file + " cannot be made: " + std::strerror(errno));
        return false;
    }
    rec.active = true;
    rec.header.clear();
    rec.body.clear();
    rec.seeded = false;
    rec.events = 0;
    rec.entryIdle = 0;
    rec.lastEventMs = nowMs();
    rec.stepsMark = stepsNow();
    rec.endWritten = false;
    rec.embedded.clear();
    rec.written.clear();
    return true;
}

bool recordSession() {
    const std::string folder = getSaveFolder();
    return recordStart((folder + "/last-session.txt").c_str(), (folder + "/previous-session.txt").c_str());
}

void recordSetReplayHow(const char* words) { rec.replayHow = words ? words : ""; }

void recordStop() {
    if (rec.out) std::fclose(rec.out);
    rec.out = nullptr;
    rec.active = false;
}

void recordReset() {
    recordStop();
    if (rec.trace) std::fclose(rec.trace);
    rec = RecordState{};
}

void recordUseClock(uint32_t (*clockMs)(), uint32_t (*steps)()) {
    rec.clockMs = clockMs;
    rec.steps = steps;
}

void recordSeed(uint32_t seed) {
    if (rec.seeded) return;
    rec.seeded = true;
    char when[64] = "";
    const time_t now = time(nullptr);
    struct tm utc;
    if (osUniversalTime(now, &utc)) std::strftime(when, sizeof when, " of %Y-%m-%d %H:%M:%S UTC", &utc);
    // The language the run was played in; a recording without the line is German.
    const std::string language =
        platformLanguage() == LanguageGerman ? std::string() : "language " + std::string(languageWord(platformLanguage())) + "\n";
    const std::string command = programName();
    const std::string how = !rec.replayHow.empty() ? rec.replayHow
                                               : command + " --headless THIS-FILE (in an empty folder) or " + command +
                                                     " --replay THIS-FILE";
    rec.header = "seed " + std::to_string(seed) + "\n" + language + "# poker session" + when + "; replay: " + how + "\n" + rec.header;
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
        rec.entryIdle = (rec.entryIdle + 1) % BlinkCycle;
        return;
    }
    const int idle = rec.entryIdle;
    rec.entryIdle = 0;
    event("key " + name + (idle > 0 ? " " + std::to_string(idle) : std::string()));
}

void recordEntryIdle() { rec.entryIdle = (rec.entryIdle + 1) % BlinkCycle; }

void recordFileRead(const char* name) {
    if (!rec.active || rec.reading || !name || listed(rec.embedded, name) || listed(rec.written, name)) return;
    if (!scriptCarriesName(name)) return;  // no career file or save (the window's settings)
    rec.embedded.push_back(name);
    if (static_cast<int>(rec.embedded.size()) > MaxFiles) return notCarried(name, "too-many");
    // One byte past the limit tells a longer file.
    std::vector<uint8_t> bytes(MaxFileBytes + 1);
    rec.reading = true;
    errno = 0;
    long got = fileReadAt(name, false, 0, bytes.data(), MaxFileBytes + 1);
    rec.reading = false;
    if (got < 0) {
        if (errno == ENOENT) {  // not there: the replay's folder lacks it too
            rec.embedded.pop_back();
            return;
        }
        return notCarried(name, "unreadable");
    }
    const bool cut = got > MaxFileBytes;
    if (cut) got = MaxFileBytes;  // the game reads 660 bytes of it
    rec.header += "file " + scriptNameEncode(name) + " " +
              (got > 0 ? base64Encode(bytes.data(), static_cast<size_t>(got)) : std::string("-")) + "\n";
    if (cut) return notCarried(name, "too-large");
    rewrite();
}

void recordSessionEnds(const char* why) {
    if (!rec.active || rec.endWritten || !why) return;
    rec.endWritten = true;
    appendLine("end " + std::string(why) + " " + std::to_string(stepsNow() - rec.stepsMark) + "\n");
}

void recordFileWritten(const char* name) {
    if (!name || listed(rec.written, name)) return;
    rec.written.push_back(name);
}

int recordEventCount() { return rec.events; }
void recordScriptLine(int line) { rec.scriptLine = line; }

bool recordTraceStart(const char* file) {
    if (rec.trace) std::fclose(rec.trace);
    rec.trace = std::fopen(file, "wb");
    rec.traceEnded = false;
    if (!rec.trace) {
        tell(std::string("the trace ") + file + " cannot be made: " + std::strerror(errno));
        return false;
    }
    return true;
}

void recordScreenIs(const uint8_t* s) {
    if (s) rec.screen = s;
}

void recordPaletteIs(const uint8_t* p) { std::memcpy(rec.palette, p, sizeof rec.palette); }

void recordEnd() {
    if (!rec.trace || rec.traceEnded) return;
    rec.traceEnded = true;
    traceLine("end screen " + screenHash() + "\n");
    // The career file and the saves the run leaves behind, in name order.
    rec.reading = true;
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
    rec.reading = false;
    std::fclose(rec.trace);
    rec.trace = nullptr;
}
