// Files of the current folder (and the data folder for the game's pictures, cards and font).
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/paths.h"

namespace {
// Reads, writes and lists files relative to the current folder. Both read functions open the file
// anew on each call through one helper, which can fall back to the data folder set beforehand.
// Writing and listing never look there.
std::string dataFolder;

// Opens name in the current folder, or in the data folder when allowed and not found here.
FILE* openRead(const char* name, bool dataFallback) {
    FILE* f = std::fopen(name, "rb");
    if (f || !dataFallback || dataFolder.empty()) return f;
    std::string alt = dataFolder + "/" + name;
    return std::fopen(alt.c_str(), "rb");
}

// DOS-style match: '*' any run, '?' one character, letters compared without case.
bool matches(const char* pat, const char* s) {
    if (*pat == 0) return *s == 0;
    // The star first matches nothing, then takes one character and tries again: for "*.PGA" and
    // "ab.pga" it takes "ab" before the rest fits. "*.*" needs a real dot.
    if (*pat == '*') return matches(pat + 1, s) || (*s && matches(pat, s + 1));
    if (*s == 0) return false;
    if (*pat != '?' && std::toupper(static_cast<unsigned char>(*pat)) != std::toupper(static_cast<unsigned char>(*s)))
        return false;
    return matches(pat + 1, s + 1);
}
}  // namespace

void setDataFolder(const char* folder) { dataFolder = folder ? folder : ""; }
const char* getDataFolder() { return dataFolder.c_str(); }

long fileLength(const char* name, bool dataFallback) {
    FILE* f = openRead(name, dataFallback);
    if (!f) return -1;
    long len = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) len = std::ftell(f);
    std::fclose(f);
    return len;
}

long fileReadAt(const char* name, bool dataFallback, long offset, uint8_t* buffer, long count) {
    FILE* f = openRead(name, dataFallback);
    if (!f) return -1;
    // A file that cannot be opened gives -1, while a bad offset or a read past the end gives 0; a
    // shorter count than asked is possible near the end.
    long got = 0;
    if (offset >= 0 && count > 0 && std::fseek(f, offset, SEEK_SET) == 0)
        got = static_cast<long>(std::fread(buffer, 1, static_cast<size_t>(count), f));
    std::fclose(f);
    return got;
}

bool fileWriteAtomic(const char* name, const uint8_t* data, long count) {
    // The temporary file sits beside the target, so the rename stays within one folder and
    // replaces the old file in one step.
    std::string tmp = std::string(name) + ".tmp" + std::to_string(static_cast<long>(getpid()));
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = count <= 0 || std::fwrite(data, 1, static_cast<size_t>(count), f) == static_cast<size_t>(count);
    ok = std::fflush(f) == 0 && ok;
    // fflush hands the C library's buffer to the system, and fsync then pushes it to disk; both
    // come before the rename, so the name never moves to unsaved contents.
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(tmp.c_str(), name) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

int fileList(const char* pattern, char (*names)[21], int maxNames) {
    DIR* dir = opendir(".");
    if (!dir) return 0;
    int n = 0;
    while (n < maxNames) {
        dirent* e = readdir(dir);
        if (!e) break;
        // Twenty characters and the terminating zero just fill a 21-byte entry.
        if (std::strlen(e->d_name) > 20 || !matches(pattern, e->d_name)) continue;
        struct stat st;
        if (stat(e->d_name, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        std::strcpy(names[n++], e->d_name);
    }
    closedir(dir);
    return n;
}
