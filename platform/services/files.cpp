// Files of the save folder (career file, saves) and of the current and data folders (the game's pictures, cards and font).
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/os/os.h"
#include "platform/services/messages.h"
#include "platform/platform.h"
#include "platform/services/paths.h"
#include "platform/services/settings.h"

namespace {
// A folder search looks at this many matching names at most.
constexpr size_t MaxListed = 4096;
// A data file larger than this is read from disk each time (the game's are at most 64,000 bytes).
constexpr long MaxKeptBytes = 1L << 20;

// Everything the files keep, in one record: filesReset begins afresh.
struct FilesState {
    // The folders data files are looked for in, in this order, before the current folder.
    std::vector<std::string> dataFolders;
    std::string saveFolder = ".";
    int language = LanguageGerman;
    // Data files as they were read, by the game's name: each is read from disk once in a run, and
    // every later read (the showdown's background once per simulated hand of a new career, a
    // picture's palette after its pixels) is answered from memory. A file that cannot be opened
    // is not kept and looked for again the next time; the folders or the language changing
    // forget all.
    std::map<std::string, std::vector<uint8_t>> keptData;
    // The save folder's lock a window game holds.
    intptr_t lockHandle = 0;
    bool locked = false;
    std::string lockedFolder;
    // errno of the last write that failed.
    int lastWriteWhy = 0;
    // The data files amiss at the start: how many, and the first one (its reason; 0 missing).
    int dataAmiss = 0;
    std::string firstAmiss;
    int firstAmissWhy = 0;
    // What the files tell whoever listens (the recording, the page's storage).
    FileHooks hooks;
};

FilesState files;

// A career file's name inside the save folder.
std::string inSaveFolder(const char* name) {
    if (files.saveFolder == ".") return name;
    return files.saveFolder + "/" + name;
}

bool isPlainFile(const std::string& path, struct stat* st) { return stat(path.c_str(), st) == 0 && S_ISREG(st->st_mode); }

// A data file: the first ordinary file of that name in the data folders, in their order, then in
// the current folder last, so that a stray copy in the folder the game was started from (the
// home folder, from the desktop's menu) never stands in for the game's own. In English each
// folder is first looked at in its en/ folder, where only the pictures with English lettering
// lie. Empty when none is.
std::string findData(const char* name, struct stat* st) {
    const bool english = files.language == LanguageEnglish;
    for (const std::string& folder : files.dataFolders) {
        if (english && isPlainFile(folder + "/en/" + name, st)) return folder + "/en/" + name;
        if (isPlainFile(folder + "/" + name, st)) return folder + "/" + name;
    }
    if (english && isPlainFile(std::string("en/") + name, st)) return std::string("en/") + name;
    if (isPlainFile(name, st)) return name;
    return std::string();
}


// The data file's bytes, read now if they are not kept yet; nullptr when it cannot be opened or
// read whole, or is too large to keep.
const std::vector<uint8_t>* keptDataFile(const char* name) {
    const auto kept = files.keptData.find(name);
    if (kept != files.keptData.end()) return &kept->second;
    if (files.hooks.dataComing) files.hooks.dataComing(name, true);  // the page's artwork still on its way: until it is there
    struct stat st;
    const std::string path = findData(name, &st);
    if (path.empty() || st.st_size > MaxKeptBytes) return nullptr;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
    const size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
    const bool whole = got == bytes.size() && std::fgetc(f) == EOF && !std::ferror(f);
    std::fclose(f);
    if (!whole) return nullptr;  // changed or failing while it was read: not kept
    return &files.keptData.emplace(name, std::move(bytes)).first->second;
}

// Data files: the data folders, then the current folder. Career files: the save folder only.
FILE* openRead(const char* name, bool dataFallback) {
    if (!dataFallback) return std::fopen(inSaveFolder(name).c_str(), "rb");
    struct stat st;
    const std::string path = findData(name, &st);
    return path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
}

// DOS-style match: '*' any run, '?' one character, letters compared without case.
bool matches(const char* pat, const char* s) {
    if (*pat == 0) return *s == 0;
    if (*pat == '*') return matches(pat + 1, s) || (*s && matches(pat, s + 1));
    if (*s == 0) return false;
    if (*pat != '?' && std::toupper(static_cast<unsigned char>(*pat)) != std::toupper(static_cast<unsigned char>(*s)))
        return false;
    return matches(pat + 1, s + 1);
}
}  // namespace

void setDataFolder(const char* folder) {
    files.dataFolders.clear();
    files.keptData.clear();
    addDataFolder(folder);
}
void addDataFolder(const char* folder) {
    if (!folder || !*folder) return;
    if (std::find(files.dataFolders.begin(), files.dataFolders.end(), folder) != files.dataFolders.end()) return;
    files.dataFolders.push_back(folder);
    files.keptData.clear();
}
const char* getDataFolder() { return files.dataFolders.empty() ? "" : files.dataFolders.front().c_str(); }

void platformSetLanguage(int l) {
    const int chosen = l == LanguageEnglish ? LanguageEnglish : LanguageGerman;
    if (chosen != files.language) files.keptData.clear();
    files.language = chosen;
}
int platformLanguage() { return files.language; }
const char* languageWord(int l) { return l == LanguageEnglish ? "en" : "de"; }
int languageOfWord(const char* word) {
    if (!word) return -1;
    if (matches("de", word)) return LanguageGerman;  // letters without case, no wildcard
    if (matches("en", word)) return LanguageEnglish;
    return -1;
}

void setSaveFolder(const char* folder) {
    files.saveFolder = folder && *folder ? folder : ".";
    // A trailing separator goes, but not the one of a root ("/", "C:\").
    while (files.saveFolder.size() > 1 && osIsSeparator(files.saveFolder.back()) && !(files.saveFolder.size() == 3 && files.saveFolder[1] == ':'))
        files.saveFolder.pop_back();
}
const char* getSaveFolder() { return files.saveFolder.c_str(); }

long fileLength(const char* name, bool dataFallback) {
    if (dataFallback) {
        if (const std::vector<uint8_t>* kept = keptDataFile(name)) return static_cast<long>(kept->size());
    }
    FILE* f = openRead(name, dataFallback);
    if (!f) return -1;
    long len = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) len = std::ftell(f);
    std::fclose(f);
    return len;
}

long fileReadAt(const char* name, bool dataFallback, long offset, uint8_t* buffer, long count) {
    if (!dataFallback && files.hooks.read) files.hooks.read(name);  // a career file or save: a recording carries it
    if (dataFallback) {
        if (const std::vector<uint8_t>* kept = keptDataFile(name)) {
            const long size = static_cast<long>(kept->size());
            if (offset < 0 || count <= 0 || offset >= size) return 0;
            const long got = count < size - offset ? count : size - offset;
            std::memcpy(buffer, kept->data() + offset, static_cast<size_t>(got));
            return got;
        }
    }
    FILE* f = openRead(name, dataFallback);
    if (!f) return -1;
    long got = 0;
    if (offset >= 0 && count > 0 && std::fseek(f, offset, SEEK_SET) == 0)
        got = static_cast<long>(std::fread(buffer, 1, static_cast<size_t>(count), f));
    std::fclose(f);
    return got;
}

namespace {
// A data file amiss at the start: noted for the message box, the check's answer false.
bool amiss(const char* name, int why) {
    if (files.dataAmiss++ == 0) {
        files.firstAmiss = name;
        files.firstAmissWhy = why;
    }
    return false;
}
}  // namespace

int fileWriteFailure() {
    switch (files.lastWriteWhy) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return FileFailureDiskFull;
    case EACCES:
    case EPERM: return FileFailureNoPermission;
    case EROFS: return FileFailureReadOnly;
    default: return FileFailureOther;
    }
}

bool fileWriteAtomic(const char* name, const uint8_t* data, long count) {
    const std::string target = inSaveFolder(name);
    std::string tmp = target + ".tmp" + std::to_string(osProcessId());
    // The first step that fails gives the reason told on stderr.
    int why = 0;
    auto step = [&why](bool done) {
        if (!done && why == 0) why = errno ? errno : EIO;
        return done;
    };
    errno = 0;
    FILE* f = std::fopen(tmp.c_str(), "wb");
    bool ok = step(f != nullptr);
    if (f) {
        ok = step(count <= 0 || std::fwrite(data, 1, static_cast<size_t>(count), f) == static_cast<size_t>(count)) && ok;
        ok = step(std::fflush(f) == 0) && ok;
        ok = step(osSyncFile(f)) && ok;
        ok = step(std::fclose(f) == 0) && ok;
        if (ok) ok = step(osReplaceFile(tmp.c_str(), target.c_str()));
        if (!ok) std::remove(tmp.c_str());
    }
    if (!ok) tell("cannot write " + target + ": " + std::strerror(why));
    if (!ok) files.lastWriteWhy = why;
    if (ok && files.hooks.written) files.hooks.written(name);
    return ok;
}

int fileList(const char* pattern, char (*names)[21], int maxNames) {
    if (files.hooks.listing) files.hooks.listing();
    DIR* dir = opendir(files.saveFolder.c_str());
    if (!dir) return 0;
    // In name order: the order of the folder itself differs from one file system to the next,
    // and a replayed session must see the list it was recorded with.
    std::vector<std::string> found;
    while (found.size() < MaxListed) {
        dirent* e = readdir(dir);
        if (!e) break;
        if (std::strlen(e->d_name) > 20 || !matches(pattern, e->d_name)) continue;
        struct stat st;
        if (stat(inSaveFolder(e->d_name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        found.push_back(e->d_name);
    }
    closedir(dir);
    std::sort(found.begin(), found.end());
    int n = 0;
    for (; n < maxNames && n < static_cast<int>(found.size()); ++n) std::strcpy(names[n], found[static_cast<size_t>(n)].c_str());
    // The chooser shows them: a replay needs them.
    if (files.hooks.read)
        for (int i = 0; i < n; ++i) files.hooks.read(names[i]);
    return n;
}

namespace {
// NAME.tmpDIGITS where NAME is a career file (POKER.BRV or a *.PGA save, letters without case)
// or the window's settings: the temporary file a save writes before its rename. Gives the digits as the writer's process.
bool staleSaveTemporary(const char* name, long* pid) {
    const char* tmp = std::strstr(name, ".tmp");
    if (!tmp || tmp == name) return false;
    while (const char* later = std::strstr(tmp + 1, ".tmp")) tmp = later;
    const char* digits = tmp + 4;
    if (!*digits || std::strlen(digits) > 9) return false;
    for (const char* p = digits; *p; ++p)
        if (*p < '0' || *p > '9') return false;
    const std::string base(name, static_cast<size_t>(tmp - name));
    if (!matches("POKER.BRV", base.c_str()) && !(base[0] != '.' && matches("*.PGA", base.c_str())) &&
        base != SettingsFile)
        return false;
    *pid = std::strtol(digits, nullptr, 10);
    return true;
}
}  // namespace

int fileRemoveStaleSaveTemporaries() {
    DIR* dir = opendir(files.saveFolder.c_str());
    if (!dir) return 0;
    const long self = osProcessId();
    int removed = 0;
    while (dirent* e = readdir(dir)) {
        long pid = 0;
        if (!staleSaveTemporary(e->d_name, &pid) || pid == self) continue;
        // A save of another game still running (its process alive) is not stale.
        if (osProcessAlive(pid)) continue;
        const std::string path = inSaveFolder(e->d_name);
        if (!osIsPlainFile(path.c_str())) continue;
        if (std::remove(path.c_str()) == 0) ++removed;
    }
    closedir(dir);
    return removed;
}

bool fileCheckData(const char* name, long minBytes) {
    // The page's artwork on its way is checked by the length it will have.
    const long coming = files.hooks.dataComing ? files.hooks.dataComing(name, false) : -1;
    if (coming >= 0) {
        if (coming >= minBytes && coming > 0) return true;
        tell(std::string("the data file ") + name + " is damaged: " + std::to_string(coming) + " bytes, at least " +
             std::to_string(minBytes) + " expected");
        return false;
    }
    struct stat st;
    const std::string path = findData(name, &st);
    if (path.empty()) {
        char cwd[4096];
        const std::string here = getcwd(cwd, sizeof cwd) ? cwd : ".";
        std::string where;
        for (const std::string& folder : files.dataFolders) where += folder + ", ";
        tell(std::string("the data file ") + name + " is missing (looked for in " + where + "the current folder " + here +
             (files.language == LanguageEnglish ? ", each first in its en folder" : "") + ")");
        return amiss(name, 0);
    }
    // Opened, not read: each data file is read once, whole, by the game's first load of it.
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        const int why = errno ? errno : EIO;
        tell("the data file " + path + " cannot be read: " + std::strerror(why));
        return amiss(name, why);
    }
    std::fclose(f);
    if (st.st_size == 0) {
        tell("the data file " + path + " is empty");
        return amiss(name, EIO);
    }
    if (st.st_size < minBytes) {
        tell("the data file " + path + " is damaged: " + std::to_string(static_cast<long>(st.st_size)) +
             " bytes, at least " + std::to_string(minBytes) + " expected");
        return amiss(name, EIO);
    }
    return true;
}

int filesDataAmiss(std::string* first, int* why) {
    *first = files.firstAmiss;
    *why = files.firstAmissWhy;
    return files.dataAmiss;
}

int lockSaveFolder() {
    if (files.locked && files.lockedFolder == files.saveFolder) return 1;
    if (files.locked) osUnlockFile(files.lockHandle);  // another folder chosen since (tests): that one is let go
    files.locked = false;
    const int got = osLockFile(inSaveFolder(SaveFolderLockFile).c_str(), &files.lockHandle);
    if (got == 1) {
        files.locked = true;
        files.lockedFolder = files.saveFolder;
    }
    return got;
}

long saveFolderHolder() { return osLockHolder(inSaveFolder(SaveFolderLockFile).c_str()); }

void filesReset() {
    if (files.locked) osUnlockFile(files.lockHandle);
    files = FilesState{};
}

void filesUseHooks(const FileHooks& hooks) { files.hooks = hooks; }
