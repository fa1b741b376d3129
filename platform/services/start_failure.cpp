// A failed start in a message box where no terminal shows stderr: the texts in both languages, side by side.
#include "platform/services/start_failure.h"

#include <cerrno>
#include <cstring>

#include "platform/os/os.h"
#include "platform/platform.h"
#include "platform/services/messages.h"
#include "platform/services/paths.h"

namespace {

// Everything kept, in one record: startFailureReset begins afresh.
struct StartFailureState {
    // Null until platformOnMessageBox sets it; while it is null, startFailureShowsBox is false and
    // startFailed returns without a box.
    bool (*messageBox)(const char* title, const char* text) = nullptr;
    int (*rememberedLanguage)(const char* saveDir) = nullptr;
    bool boxes = true;
};
StartFailureState state;

struct Words {
    const char* german;
    const char* english;
};

// Any value but LanguageEnglish gives the German text, an unknown language of -1 included.
const char* in(const Words& w, int language) { return language == LanguageEnglish ? w.english : w.german; }

// What failed; # stands for the name of what failed (a data file: missing, or with a reason damaged).
const Words Failed[] = {
    {"Bar Poker kann seine Dateien nicht lesen: #", "Bar Poker cannot read its files: #"},
    {"Bar Poker findet keine Anzeige für sein Fenster (#).", "Bar Poker finds no display for its window (#)."},
    {"Bar Poker kann sein Fenster nicht öffnen (#).", "Bar Poker cannot open its window (#)."},
    {"Bar Poker kann den Ordner der Spielstände nicht anlegen:\n#", "Bar Poker cannot make the folder of its saves:\n#"},
    {"Bar Poker versteht die Angabe \u201E#\u201C nicht.", "Bar Poker does not understand the option \u201C#\u201D."},
};

// What to do, one sentence; # stands for the program's name.
#ifdef _WIN32
const Words UnpackFirst = {"Entpacken Sie zuerst den ganzen Ordner (im Explorer: \u201EAlle extrahieren\u201C) und starten "
                           "Sie # dann darin.",
                           "Unpack the whole folder first (in Explorer: \u201CExtract all\u201D), then start # from it."};
const Words Desktop = {"Starten Sie das Spiel in Ihrer Windows-Sitzung.", "Start the game in your Windows session."};
const Words Driver = {"Bringen Sie den Grafiktreiber auf den neuesten Stand und starten Sie das Spiel noch einmal.",
                      "Update the graphics driver, then start the game again."};
#else
// The package name is joined in by the compiler, so POKER_NAME_LITERAL must be a string literal.
// With no # left in the text, filled returns it unchanged.
const Words UnpackFirst = {"Installieren Sie das Spiel neu (sudo apt install --reinstall " POKER_NAME_LITERAL ").",
                           "Install the game again (sudo apt install --reinstall " POKER_NAME_LITERAL ")."};
const Words Desktop = {"Starten Sie das Spiel in einer grafischen Sitzung (auf dem Desktop).",
                       "Start the game in a graphical session (from the desktop)."};
const Words Driver = {"Bringen Sie den Grafiktreiber auf den neuesten Stand und starten Sie das Spiel noch einmal.",
                      "Update the graphics driver, then start the game again."};
#endif
const Words OtherFolder = {"Geben Sie mit --save-dir ORDNER einen anderen an.", "Name another one with --save-dir FOLDER."};
const Words CheckCommand = {"Prüfen Sie den Befehl der Verknüpfung; # --help nennt alle Angaben.",
                            "Check the shortcut's command; # --help lists the options."};

// Appended straight after the file name, hence the leading space and no full stop; AndMore,
// AndOneMore or a plain "." ends the sentence.
const Words Missing = {" fehlt", " is missing"};
const Words Damaged = {" ist beschädigt", " is damaged"};
const Words AndMore = {" (und # weitere).", " (and # more)."};
const Words AndOneMore = {" (und eine weitere).", " (and one more)."};

const Words DiskFull = {"der Datenträger ist voll", "the disk is full"};
const Words NoPermission = {"keine Berechtigung", "no permission"};
const Words ReadOnly = {"schreibgeschützt", "read-only"};
const Words NoFolder = {"kein Ordner", "no folder"};

// The text with # filled in; " (#)" goes when there is nothing to fill in.
std::string filled(const char* text, const std::string& with) {
    // Only the first # is replaced, and the inserted text is not searched again, so a # inside a
    // file name stays as it is.
    std::string out = text;
    const size_t at = out.find('#');
    if (at == std::string::npos) return out;
    // With nothing to fill in, "cannot open its window (#)." becomes "cannot open its window.":
    // the four characters from the space to the closing bracket go. at >= 2 keeps the unsigned at
    // - 2 from wrapping round.
    if (with.empty() && at >= 2 && out.compare(at - 2, 4, " (#)") == 0) return out.erase(at - 2, 4);
    return out.replace(at, 1, with);
}

}  // namespace

// Turns an errno value into a short phrase that fits inside brackets. Codes without a phrase of
// their own get the C library's text, which does not follow the language argument; 0 gives an
// empty string.
std::string failureReason(int why, int language) {
    switch (why) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return in(DiskFull, language);
    case EACCES:
    case EPERM: return in(NoPermission, language);
    case EROFS: return in(ReadOnly, language);
    case ENOTDIR:
    case EEXIST:
    case EISDIR: return in(NoFolder, language);
    default: return why ? std::strerror(why) : "";
    }
}

// The meaning of why depends on the failure: for StartNoData any nonzero value says damaged
// instead of missing, for StartSaveFolder it is the errno to explain, and the others ignore it.
// StartNoData with "A.DAT", why 0 and more 2 gives "Bar Poker cannot read its files: A.DAT is
// missing (and 2 more).", a blank line, then the advice.
std::string startFailureText(int failure, const std::string& what, int why, int more, int language) {
    // failure indexes Failed below, so the table must keep the order of the Start... codes and
    // grow with them.
    if (failure < StartNoData || failure > StartOption) return "";
    std::string text = filled(in(Failed[failure], language), what);
    // Stays in place for StartOption, which has no case of its own.
    const Words* todo = &CheckCommand;
    switch (failure) {
    case StartNoData:
        text += in(why ? Damaged : Missing, language);
        text += more > 1 ? filled(in(AndMore, language), std::to_string(more)) : more == 1 ? in(AndOneMore, language) : ".";
        todo = &UnpackFirst;
        break;
    case StartNoDisplay: todo = &Desktop; break;
    case StartNoWindow: todo = &Driver; break;
    case StartSaveFolder:
        if (why) text += " (" + failureReason(why, language) + ")";
        todo = &OtherFolder;
        break;
    default: break;
    }
    return text + "\n\n" + filled(in(*todo, language), programName());
}

// osHasTerminal is asked last, only when boxes are on and a function to show them is set.
bool startFailureShowsBox() { return state.boxes && state.messageBox && !osHasTerminal(); }

void startFailed(int failure, const std::string& what, int why, int more) {
    if (!startFailureShowsBox()) return;
    const std::string text = startFailureText(failure, what, why, more, platformLanguage());
    state.messageBox("Bar Poker", text.c_str());
}

void platformOnMessageBox(bool (*show)(const char* title, const char* text)) { state.messageBox = show; }
void platformOnRememberedLanguage(int (*remembered)(const char* saveDir)) { state.rememberedLanguage = remembered; }
// -1 when no function is set, the same value Presentation::language uses for unknown.
int startFailureRememberedLanguage(const char* saveDir) {
    return state.rememberedLanguage ? state.rememberedLanguage(saveDir) : -1;
}
void startFailureBoxes(bool on) { state.boxes = on; }
// Drops both registered functions and turns boxes on again, so platformOnMessageBox and
// platformOnRememberedLanguage must be called after a reset, not before.
void startFailureReset() { state = StartFailureState{}; }
