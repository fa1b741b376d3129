// Records arbitrary sessions (the seed, saves of any name, clicks, keys, the end) with shot lines put in, reads the text back: the same events come out, a shot outside the folder is refused at its line.
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/script.h"
#include "platform/platform.h"
#include "platform/services/console.h"
#include "platform/services/paths.h"
#include "platform/services/record.h"

namespace {

// Turns the input bytes into a session and sends it to the recorder, keeping a parallel list of
// what a replay should give back. Once the recorder stops, its text is read from the folder, shot
// lines are woven in between the events, and scriptLoad parses the result. The queued events, seed
// and files are then compared one by one with the lists, and a mismatch aborts. The event counts
// kept while recording and while weaving must agree, since they alone decide where a shot line
// goes.
struct Bytes {
    const uint8_t* p;
    size_t n, at = 0;
    // Past the end this gives 0 for ever, so a half-read event or file is filled with zeros; only
    // more() tells that the input has run out.
    int next() { return at < n ? p[at++] : 0; }
    bool more() const { return at < n; }
};

// What the replay must read: the events in order.
struct Expected {
    int kind = EventClick;
    int column = 0, row = 0, buttons = 0;
    std::vector<int> codes;
    int idle = 0;
    std::string path;  // a shot's path, an end's reason
};

// The keys a recording can write (the entry ignores the others).
bool writable(int code, int scan) {
    if (code == 0) return scan == 0x53;
    if (code == 8 || code == 13 || code == 27 || code == ' ') return true;
    if (code < 0x21 || code == 0x7F || code > 0xFF || code == '#') return false;
    const char c[2] = {static_cast<char>(code), 0};
    const std::string utf8 = cp437ToUtf8(c);
    const char* p = utf8.c_str();
    // The code must survive the trip through UTF-8: the text has to turn back into the same code
    // and be used up entirely.
    return utf8ToCp437(&p) == code && *p == 0;
}

// A shot's path that stays inside the run's folder.
bool inside(const std::string& s) {
    if (s.empty() || s[0] == '/' || s.back() == '/') return false;
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    size_t at = 0;
    for (;;) {
        const size_t slash = s.find('/', at);
        const std::string part = s.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        // Only a part that is exactly ".." is refused: "a/../b" fails, while "a..b" and "a//b"
        // pass.
        if (part == "..") return false;
        if (slash == std::string::npos) return true;
        at = slash + 1;
    }
}

// The folder of the recorded saves and the recording (the fuzzer's own folder stays the current one).
std::string folder;

void emptyFolder() {
    // unlink takes files, not directories, which is enough for the flat folder used here.
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                unlink((folder + "/" + e->d_name).c_str());
        closedir(d);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (folder.empty()) {
        char tmpl[] = "/tmp/poker-fuzz-recording-XXXXXX";
        if (!mkdtemp(tmpl)) std::abort();
        folder = tmpl;
        // Registered once, with the folder's creation. The files go first because rmdir removes
        // only an empty directory.
        std::atexit([] {
            emptyFolder();
            rmdir(folder.c_str());
        });
    }
    // The folder outlives a single input, so the last input's saves and recording are cleared
    // before new ones are written.
    emptyFolder();
    platformReset();
    setSaveFolder(folder.c_str());
    const std::string recording = folder + "/rec.txt";
    Bytes in{data, size > 4096 ? 4096 : size};
    if (!recordStart(recording.c_str(), nullptr)) std::abort();
    uint32_t seed = 0;
    // The first byte ends up highest: 0, 0, 1, 2 gives 258.
    for (int i = 0; i < 4; ++i) seed = seed << 8 | static_cast<uint32_t>(in.next());
    recordSeed(seed);

    // Saves of any name: every one the recorder may carry comes back with its bytes.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    const int fileCount = in.next() % 5;
    for (int f = 0; f < fileCount; ++f) {
        std::string name;
        const int len = in.next() % 24;
        for (int i = 0; i < len; ++i) name += static_cast<char>(in.next());
        // The name is passed on as a C string, which a zero byte would cut short.
        for (char& c : name)
            if (c == 0) c = '0';
        name += in.next() % 2 ? ".PGA" : ".pga";
        std::vector<uint8_t> bytes(static_cast<size_t>(in.next() * 8));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(in.next());
        bool seen = false;
        for (const auto& other : files) seen = seen || other.first == name;
        // A repeated name would overwrite the earlier file and spoil its expected bytes. A skipped
        // file has already used up its input bytes, so the events start after them.
        if (seen || !scriptCarriesName(name)) continue;
        FILE* out = std::fopen((folder + "/" + name).c_str(), "wb");
        if (!out) continue;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        if (std::fclose(out) != 0 || !written) std::abort();
        // The recorder gets just the name, so the file is complete and closed in the folder before
        // this call.
        recordFileRead(name.c_str());
        files.push_back({name, bytes});
    }

    // The events, with the shot lines to put in after so many events.
    std::vector<Expected> expected;
    std::vector<std::pair<int, std::string>> shots;  // after how many events, the path
    // events counts clicks and keys but neither shots nor the end, just as seenEvents does when
    // the text is read back.
    int events = 0, idle = 0;
    bool ended = false;
    while (in.more() && !ended && expected.size() < 200) {
        const int op = in.next() % 5;
        if (op == 0) {
            Expected e;
            const int x = (in.next() << 8 | in.next()) % ScreenW, y = in.next() % ScreenH;
            e.kind = EventClick;
            // The script's column is twice the recorded x: x 100 is expected back as 200.
            e.column = x * 2;
            e.row = y;
            e.buttons = 1 + in.next() % 7;
            recordClick(x, y, e.buttons);
            expected.push_back(e);
            ++events;
        } else if (op == 1) {
            const int code = in.next(), scan = in.next();
            recordKey(code, scan);
            if (!writable(code, scan)) {
                // A key that cannot be written counts as one idle turn, like recordEntryIdle
                // below. The count runs to 200 and then starts again at 0.
                idle = (idle + 1) % 201;
                continue;
            }
            Expected e;
            e.kind = EventKeys;
            e.codes = code == 0 ? std::vector<int>{0, 0x53} : std::vector<int>{code};
            // The idle turns gathered so far belong to this key. A click in between does not reset
            // them: two idle turns, a click and a key give that key an idle of 2.
            e.idle = idle;
            idle = 0;
            expected.push_back(e);
            ++events;
        } else if (op == 2) {
            recordEntryIdle();
            idle = (idle + 1) % 201;
        } else if (op == 3) {
            std::string path;
            const int len = 1 + in.next() % 24;
            for (int i = 0; i < len; ++i) {
                char c = static_cast<char>(in.next());
                // These characters could split or cut the shot line, so they become dots. Other
                // control characters stay in, to be refused by the script reader as inside()
                // expects.
                if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '#' || c == 0) c = '.';
                path += c;
            }
            shots.push_back({events, path});
            Expected e;
            e.kind = EventShot;
            e.path = path;
            expected.push_back(e);
        } else {
            static const char* const Reasons[] = {"closed", "signal", "quit", "over"};
            Expected e;
            e.kind = EventEnd;
            e.path = Reasons[in.next() % 4];
            recordSessionEnds(e.path.c_str());
            expected.push_back(e);
            ended = true;
        }
    }
    recordStop();

    // The recording's text with the shot lines in their places.
    std::string text;
    if (FILE* f = std::fopen(recording.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
    }
    std::string script;
    int seenEvents = 0, lineNo = 0, refusedAt = 0;
    size_t shot = 0;
    // Writes the shots due after seenEvents events, several in a row if they share that count.
    // With a click, a shot and a key recorded, the shot's count is 1, so its line lands between
    // the two. lineNo counts from 1 over recorded and added lines alike, and refusedAt keeps the
    // first bad one.
    auto putShots = [&]() {
        while (shot < shots.size() && shots[shot].first == seenEvents) {
            script += "shot " + shots[shot].second + "\n";
            ++lineNo;
            if (!refusedAt && !inside(shots[shot].second)) refusedAt = lineNo;
            ++shot;
        }
    };
    size_t at = 0;
    bool inEvents = false;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
        at = end == std::string::npos ? text.size() : end + 1;
        const bool event = line.rfind("click ", 0) == 0 || line.rfind("key ", 0) == 0;
        const bool last = line.rfind("end ", 0) == 0;
        // Shots taken before any event go right ahead of the first event or end line, after
        // whatever the recording opens with.
        if ((event || last) && !inEvents) {
            inEvents = true;
            putShots();
        }
        script += line;
        ++lineNo;
        if (event) {
            ++seenEvents;
            putShots();
        }
    }
    // A session without click, key or end never set inEvents, so its shots are still waiting and
    // go last.
    if (!inEvents) putShots();

    std::string error;
    const bool loaded = scriptLoad(script.c_str(), "fuzz-rec", &error);
    if (refusedAt) {
        // Refused at the first shot outside the folder, naming its line.
        if (loaded || error.rfind("fuzz-rec:" + std::to_string(refusedAt) + ": shot: ", 0) != 0) std::abort();
        return 0;
    }
    if (!loaded) std::abort();
    // The loaded script's seed shows up as the time of day, which makes it comparable here.
    if (clockTimeOfDay() != seed) std::abort();
    if (scriptFileCount() != static_cast<int>(files.size())) std::abort();
    for (int i = 0; i < scriptFileCount(); ++i) {
        std::string name;
        std::vector<uint8_t> bytes;
        if (!scriptFileAt(i, &name, &bytes) || name != files[static_cast<size_t>(i)].first ||
            bytes != files[static_cast<size_t>(i)].second)
            std::abort();
    }
    // Runs one step past the list on purpose: the extra step checks that the script holds no
    // further event.
    for (size_t i = 0; i <= expected.size(); ++i) {
        const ScriptEvent* got = scriptQueued(i);
        if (i == expected.size()) {
            if (got) std::abort();
            break;
        }
        const Expected& e = expected[i];
        if (!got || got->kind != e.kind) std::abort();
        if (e.kind == EventClick && (got->column != e.column || got->row != e.row || got->buttons != e.buttons))
            std::abort();
        // An idle of 0 must come back as not given at all, rather than as a given 0.
        if (e.kind == EventKeys && (got->codes != e.codes || got->idle != e.idle || got->idleGiven != (e.idle > 0)))
            std::abort();
        if ((e.kind == EventShot || e.kind == EventEnd) && got->path != e.path) std::abort();
        if (e.kind == EventEnd && got->steps != 0) std::abort();
    }
    return 0;
}
