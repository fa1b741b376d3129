// The game's texts in German and English, and filling in their names and numbers.
#include "media/language.h"

#include <cstdio>

#include "game/record.h"
#include "platform/platform.h"

// The English is that of an English release of its day: short, in capitals, the same tone; the
// bars and the characters keep their names. Rooms: typed between x1 and x2 gives x2 - x1; drawn
// from x, what lies free of the picture's next box; centred, the screen.
const GameText GameTexts[TextCount] = {
    // The hand at the table
    {"NIEMAND MACHT HIER MIT !", "NOBODY WANTS TO PLAY!", 300, 0},
    {"ALLE SPIELER SCHIEBEN !", "EVERYBODY CHECKS!", 290, 0},
    {"FEHLER VORHAND", "OPENER ERROR", 320, 0},
    {"RUNDE 2 !", "ROUND 2!", 304, 0},
    {"ENDRUNDE !", "FINAL ROUND!", 304, 0},
    // The statements, typed into the speech bubble between x 130 and 251; the speaker line from x 148
    {"@ SAGT ....", "@ SAYS ....", 103, 0},
    {"ICH BIN PLEITE !!!", "I'M BROKE!!!", 121, 0},
    {"ICH SCHIEBE !!!", "I CHECK!!!", 121, 0},
    {"ICH BIETE #", "I BET #", 121, 4},
    {"ICH PASSE !!!", "I FOLD!!!", 121, 0},
    {"ICH BIN DABEI !!!", "COUNT ME IN!!!", 121, 0},
    {"ICH GEHE MIT ", "I CALL ", 121, 0},
    {"ICH ERHOEHE UM #", "I RAISE YOU #", 121, 4},
    {"ICH WILL SEHEN", "I CALL - LET'S SEE", 121, 0},
    {"@ TAUSCHT # KARTEN  ", "@ EXCHANGES # CARDS  ", 290, 1, "@ EXCHANGES # CARD  "},
    // The showdown
    {"DER GEWINNER IST @", "THE WINNER IS @", 270, 0},
    {"KEIN GEWINNER POTT BLEIBT !!! ", "NO WINNER - THE POT STAYS!!! ", 300, 0},
    // Ellie
    {"@ BEOBACHTET EUCH", "@ IS WATCHING YOU", 220, 0},
    {"ELLIE SPRICHT MIT @", "ELLIE TALKS TO @", 220, 0},
    {"UEBERS WETTER ...", "ABOUT THE WEATHER ...", 220, 0},
    {"UEBERS KINDERKRIEGEN ...", "ABOUT HAVING BABIES ...", 220, 0},
    {"UEBER IHR SEXLEBEN ...", "ABOUT HER LOVE LIFE ...", 220, 0},
    {"UEBER DIE TRINKS ...", "ABOUT THE DRINKS ...", 220, 0},
    {"UEBER ROTE SCHUHE ANSICH ...", "ABOUT RED SHOES AS SUCH ...", 220, 0},
    {"UEBER PLEITEN ALS SOLCHE ...", "ABOUT GOING BUST AS SUCH ...", 220, 0},
    {"UEBER BRAVADORISMUS IM GANZEN ...", "ABOUT BRAVADORISM IN GENERAL ...", 220, 0},
    {"UEBER IHR NEUES BUCH ...", "ABOUT HER NEW BOOK ...", 220, 0},
    {"DAS LENKT AB !!!", "WHAT A DISTRACTION!!!", 220, 0},
    {"VERDAMMT ERWISCHT ...", "DAMN, CAUGHT ...", 300, 0},
    {"DU MUSST PASSEN DAS BIEGTS WIEDER HIN", "YOU MUST FOLD - THAT WILL SMOOTH IT OVER", 300, 0},
    {"WIR SIND ENTGUELTIG AUS DEM SPIEL !!!", "WE ARE OUT OF THE GAME FOR GOOD!!!", 300, 0},
    {"MAN HAT UNS # MAL ERWISCHT !!!", "WE HAVE BEEN CAUGHT # TIMES!!!", 300, 1,
     "WE HAVE BEEN CAUGHT # TIME!!!"},
    {"KEINE CHANCE HIER WAS ZU DREHEN !", "NO CHANCE TO PULL A TRICK HERE!", 300, 0},
    {"LASS UNS HIER POKERN DAS VERBESSERT UNSEREN RUF!", "LET'S PLAY STRAIGHT HERE, IT CLEARS OUR NAME!", 300, 0},
    // The card-draw game: the offer beside its buttons (x 142 on), the rounds left from x 220
    {"# RUNDEN !", "# ROUNDS!", 132, 1, "# ROUND!"},
    {"NOCH # RUNDEN !", "# ROUNDS TO GO!", 100, 1, "# ROUND TO GO!"},
    {"KOSTET 20 .-", "COSTS 20", 132, 0},
    {"KOSTET 120 .-", "COSTS 120", 132, 0},
    {"ZIEHE EINE KARTE .... @", "DRAW A CARD .... @", 300, 0},
    {"SEI EIN KAMIKAZE - DU FEIGLING", "BE A KAMIKAZE - YOU COWARD", 270, 0},
    // The dice duel: the answers typed centred at the foot; rounds and stake from x 260
    {"KEINE REAKTION !!!", "NO ANSWER!!!", 304, 0},
    {"MIT PLEITEGEIERN SPIELT NIEMAND !!!", "NOBODY PLAYS WITH DEADBEATS!!!", 304, 0},
    {"JAA DOCH ! KLAR DOCH ! ICH KOMME !!!", "YEAH YEAH! SURE THING! I'M COMING!!!", 304, 0},
    {"# RUNDEN !", "# ROUNDS!", 60, 1, "# ROUND!"},
    {"# EINSATZ", "STAKE #", 60, 2},
    {"BEIDE VERLIEREN !!", "BOTH LOSE!!", 300, 0},
    {"DER GEWINNER IST ... @", "THE WINNER IS ... @", 300, 0},
    // The file chooser: the titles centred in their box about x 280, NEU on its button
    {"LADEN", "LOAD", 54, 0},
    {"SPEICHERN", "SAVE", 54, 0},
    {"NEU", "NEW", 34, 0},
    {"#   @ Files gefunden", "#   @ files found", 320, 2, "#   @ file found"},
    {"Filename eingeben max. 8 Zeichen Abbruch mit ESC", "Enter filename, max. 8 characters, ESC cancels", 320, 0},
    // Messages over the screen: on the black strip of x 70..249
    {"SPEICHERN FEHLGESCHLAGEN", "SAVING FAILED", 180, 0},
    {"DER DATENTRAEGER IST VOLL", "THE DISK IS FULL", 180, 0},
    {"KEINE SCHREIBERLAUBNIS", "NO PERMISSION TO WRITE", 180, 0},
    {"SCHREIBGESCHUETZT", "READ-ONLY", 180, 0},
    // The text screen (code page 437, 80 columns)
    {"DANKE F\x9AR IHR INTERESSE AN DIESEM BRAVADORA-GAME", "THANK YOU FOR YOUR INTEREST IN THIS BRAVADORA GAME", 474, 0},
    {"FEHLER BEIM FREIGEBEN DES EMS-SPEICHERS ....", "ERROR WHILE RELEASING THE EMS MEMORY ....", 474, 0},
    {"F\x9AHREN SIE AM BESTEN EINEN < RESET > DURCH !", "YOU HAD BEST PERFORM A < RESET >!", 474, 0},
    {"EMS-TREIBER NICHT GEFUNDEN", "EMS DRIVER NOT FOUND", 474, 0},
    {"EMS-VERSION FEHLER AUFGETRETEN", "EMS VERSION ERROR OCCURRED", 474, 0},
    {"EMS-SEITEN zuwenig oder FEHLER @", "EMS PAGES too few or ERROR @", 474, 0},
    {"EMS-SEITEN zuwenig FREI oder FEHLER @", "EMS PAGES too few FREE or ERROR @", 474, 0},
    {"EMS-PAGEFRAME FEHLER", "EMS PAGEFRAME ERROR", 474, 0},
    {"EMS-ALLOC-FEHLER", "EMS ALLOC ERROR", 474, 0},
    {"EMS-MAP-FEHLER", "EMS MAP ERROR", 474, 0},
};

const char* gameText(int id) {
    if (id < 0 || id >= TextCount) return "";
    return platformLanguage() == LanguageEnglish ? GameTexts[id].english : GameTexts[id].german;
}

void fillText(char* out, int size, int id, const char* name, int32_t number) {
    if (size <= 0) return;
    out[0] = 0;
    const char* t = gameText(id);
    if (number == 1 && id >= 0 && id < TextCount && GameTexts[id].englishOne && platformLanguage() == LanguageEnglish)
        t = GameTexts[id].englishOne;
    // Runs of plain text are appended whole, as the game always built its lines piece by piece.
    char run[TextLen];
    int n = 0;
    auto flush = [&]() {
        run[n] = 0;
        if (n > 0) appendText(out, size, run);
        n = 0;
    };
    for (; *t; ++t) {
        if (*t == '@' || *t == '#') {
            flush();
            if (*t == '@') appendText(out, size, name ? name : "");
            else appendNumber(out, size, number);
        } else if (n < TextLen - 1) {
            run[n++] = *t;
        }
    }
    flush();
}
