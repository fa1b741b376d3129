// A start that fails is said where the player looks: its line on stderr, and where no terminal shows that line, a message box in the game's language with what to do.
#pragma once
#include <string>

// What ended the start.
enum StartFailure : int {
    StartNoData,      // a data file is missing, unreadable or damaged (what: its name)
    StartNoDisplay,   // no display to open the window on (what: the display asked for)
    StartNoWindow,    // the window cannot be made or drawn (what: the video library's reason)
    StartSaveFolder,  // the save folder cannot be made or is no folder (what: the folder)
    StartOption,      // an option given wrongly (what: the option as it was given)
};

// Where the failure is found, after its line on stderr: shows the message box when the program
// has one to show (the window's, platformOnMessageBox) and no terminal shows stderr (a game
// started from the desktop's menu, or by a double-click on Windows). `why` is the errno of a
// folder that cannot be made, of a data file that is there but damaged or unreadable (0: missing);
// `more` the number of other data files amiss.
// Returns when the box is closed (at once without one); the caller then ends the program.
void startFailed(int failure, const std::string& what, int why = 0, int more = 0);

// The box's text in the language (LanguageGerman, LanguageEnglish): what failed, naming it,
// then one short sentence of what to do on this system. UTF-8.
std::string startFailureText(int failure, const std::string& what, int why, int more, int language);

// The reason of a failed write or a folder that cannot be made, in the language, for a player:
// "the disk is full", "no permission", "read-only", "no folder"; the system's own words (in
// English) for any other.
std::string failureReason(int why, int language);

// Whether a failed start is shown in a message box now: boxes are on, the program has one to
// show, and no terminal shows stderr.
bool startFailureShowsBox();

// The window backend's message box (title and UTF-8 text; false when none can be shown).
void platformOnMessageBox(bool (*show)(const char* title, const char* text));
// The window backend's remembered language: the one it keeps for the next start in a save folder
// (nullptr: the player's own), -1 for none. A box for a command line read wrongly asks it.
void platformOnRememberedLanguage(int (*remembered)(const char* saveDir));
// That language (-1 when none is remembered, or there is no window to remember one).
int startFailureRememberedLanguage(const char* saveDir);
// Boxes are for window runs only: platformStart turns them off for a headless run.
void startFailureBoxes(bool on);
// No box and boxes wanted, as before any start (platformReset).
void startFailureReset();
