// Finding the game's data beside the installed or built program, and making the save folder.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/os/os.h"
#include "platform/services/messages.h"
#include "platform/services/paths.h"

#ifndef POKER_NAME
#define POKER_NAME "barpoker"
#endif
#ifndef POKER_DATA_FROM_BIN
// Appended to the program's folder without a separator, so that folder must already end in one:
// /usr/bin/ gives /usr/bin/../share/barpoker.
#define POKER_DATA_FROM_BIN "../share/" POKER_NAME
#endif

namespace {

bool isFolder(const std::string& path) { return osIsFolder(path.c_str()); }

}  // namespace

std::string locateDataFolder(const char* buildDataFolder) {
    const std::string here = osProgramFolder();
    std::string located = buildDataFolder ? buildDataFolder : "data";
    // With the program's folder unknown, both candidates would be relative paths and could match
    // something in the current folder, so they are skipped.
    if (!here.empty()) {
        for (const std::string& candidate : {here + POKER_DATA_FROM_BIN, here + "data"}) {
            if (isFolder(candidate)) {
                located = candidate;
                break;
            }
        }
    }
    return located;
}

bool useSaveFolder(const char* folder) {
    if (!folder || !*folder) folder = ".";
    const std::string path = folder;
    // Cleared so that an error left by an earlier call is not reported as the reason.
    errno = 0;
    // errno says why when it fails (ENOTDIR: something else stands there).
    if (!osMakeFolders(folder) && !isFolder(path)) {
        // Kept aside because writing the message may itself change errno.
        const int why = errno ? errno : EIO;
        tell(std::string("the save folder ") + folder + " cannot be made: " + std::strerror(why));
        errno = why;
        return false;
    }
    if (!isFolder(path)) {
        tell(std::string("the save folder ") + folder + " is not a folder");
        errno = ENOTDIR;
        return false;
    }
    // Reached only once the folder exists, so a failure leaves the earlier save folder chosen.
    setSaveFolder(folder);
    return true;
}
