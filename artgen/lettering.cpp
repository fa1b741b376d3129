// The pictures' lettering in German and English, one pair per text drawn.
#include "artgen/lettering.h"

#include <cstring>
#include <string>
#include <unordered_map>

// Turns the German text handed to a drawing call into the text to be painted, according to
// ArtEnglish. The one-argument lookup goes through an index built once from the table; the
// two-argument form takes its pair from the caller and remembers both sides. That memory and the
// index's English set let a text that has already been chosen pass through the lookup again
// unchanged. Texts found nowhere are returned as they are and, if a record is attached, noted
// there. ArtEnglish is read on each call, so a switch affects later calls only.
bool ArtEnglish = false;
// Null means no recording. The set belongs to whoever attaches it and must live for as long as
// this points to it.
std::set<std::string>* ArtUnlettered = nullptr;
std::set<std::string>* ArtLetteringUsed = nullptr;

namespace {

// Keys match byte for byte: "DEIN NAME ?" is found with its space and missed without it, and
// umlauts need the same encoding as in the caller's text. A German text should stand here once,
// since the index keeps the first of two. Pairs with equal sides keep such words out of the
// unlettered record. Some sentences span several entries, such as "UND KOMM JA" and "NICHT
// WIEDER!", whose English halves only make sense together, so change them together.
const LetteringPair Table[] = {
    {"OK", "OK"},
    {"POKER", "POKER"},
    {"BAR POKER", "BAR POKER"},
    {"BAR", "BAR"},
    {"BLUE RIVER", "BLUE RIVER"},
    {"ELLIE", "ELLIE"},
    {"KOMET SOFT", "KOMET SOFT"},
    {"(C) 1993 KOMET SOFT", "(C) 1993 KOMET SOFT"},
    {"LIMIT", "LIMIT"},
    {"CHIP", "CHIP"},
    {"POT", "POT"},
    {"NAME", "NAME"},
    {"TREND", "TREND"},
    {"PGA", "PGA"},
    {"X", "X"},
    {"G", "D"},
    {"PRÄSENTIERT", "PRESENTS"},
    {"HEUTE NACHT", "TONIGHT"},
    {"AB 21 UHR", "FROM 9 PM"},
    {"KÖNIG DER SECHS BARS", "KING OF THE SIX BARS"},
    {"VON DER BLUE RIVER BAR BIS ZUM RED SNOW CLUB", "FROM THE BLUE RIVER BAR TO THE RED SNOW CLUB"},
    {"DEIN NAME ?", "YOUR NAME?"},
    {"RETURN: WEITER", "RETURN: CONTINUE"},
    {"HÖCHSTENS 8 ZEICHEN", "8 CHARACTERS AT MOST"},
    {"NEUE KARRIERE", "NEW CAREER"},
    {"KARRIERE FORTSETZEN", "CONTINUE CAREER"},
    {"EINSATZ", "ANTE"},
    {"GELD", "MONEY"},
    {"DUELL", "DUEL"},
    {"SPIELEN", "PLAY"},
    {"BAR WECHSELN", "CHANGE BAR"},
    {"MENÜ", "MENU"},
    {"BIER", "BEER"},
    {"BIETEN", "BET"},
    {"SCHIEBEN", "CHECK"},
    {"PASSEN", "FOLD"},
    {"ERHÖHEN", "RAISE"},
    {"SEHEN", "CALL"},
    {"TAUSCHEN", "EXCHANGE"},
    {"MITGEHEN", "CALL"},
    {"BEHALTEN", "STAND PAT"},
    {"BIETET", "BETS"},
    {"GEHT MIT", "CALLS"},
    {"ERHÖHT", "RAISES"},
    {"TAUSCHT", "EXCHANGES"},
    {"PASST", "FOLDS"},
    {"SCHIEBT", "CHECKS"},
    {"RAUS", "OUT"},
    {"WILL~SEHEN", "CALLS"},
    {"TABU", "BARRED"},
    {"PLEITE", "BROKE"},
    {"KARTEN ZUM TAUSCHEN ANKLICKEN", "CLICK THE CARDS TO EXCHANGE"},
    {"NOCHMAL KLICKEN: DIE KARTE BLEIBT", "CLICK AGAIN: THE CARD STAYS"},
    {"FERTIG", "DONE"},
    {"AUFDECKEN", "SHOWDOWN"},
    {"HAUPTMENÜ", "MAIN MENU"},
    {"NEUSTART", "RESTART"},
    {"LADEN", "LOAD"},
    {"SICHERN", "SAVE"},
    {"RANGLISTE", "RANKING"},
    {"STATISTIK", "STATS"},
    {"ENDE", "EXIT"},
    {"RECHTE MAUSTASTE: ZURÜCK", "RIGHT MOUSE BUTTON: BACK"},
    {"KLICKEN: WEITER", "CLICK TO CONTINUE"},
    {"SIEGE", "WINS"},
    {"KAPITAL", "CAPITAL"},
    {"JETZT", "NOW"},
    {"NR.", "NO."},
    {"DATEIEN", "FILES"},
    {"ABBRUCH", "CANCEL"},
    {"UNTER DEM TISCH", "UNDER THE TABLE"},
    {"DU", "YOU"},
    {"KARTE", "CARD"},
    {"TAUSCH", "SWAP"},
    {"RECHTE TASTE:", "RIGHT BUTTON:"},
    {"ZURÜCK", "BACK"},
    {"IHRE KARTEN", "HER CARDS"},
    {"FÜR DEN NOTFALL", "FOR EMERGENCIES"},
    {"AM TISCH ANKLICKEN", "CLICK HER AT THE TABLE"},
    {"KARTE ZIEHEN", "DRAW A CARD"},
    {"AUFGEBEN", "GIVE UP"},
    {"RECHTE", "RIGHT"},
    {"MAUSTASTE:", "BUTTON:"},
    {"AUFHÖREN", "STOP"},
    {"EINE KARTE AUS DEM FÄCHER WÄHLEN", "PICK A CARD FROM THE FAN"},
    {"DEIN", "YOUR"},
    {"BLATT", "HAND"},
    {"KARTENZIEHEN", "CARD DRAW"},
    {"HERAUSFORDERER", "CHALLENGER"},
    {"SPIELT MIT DIR", "WILL PLAY YOU"},
    {"LUST AUF EIN SPIELCHEN ?", "FANCY A LITTLE GAME?"},
    {"JEDER BEKOMMT DREI KARTEN.", "EACH GETS THREE CARDS."},
    {"ZWEIMAL ZIEHEN ODER AUFGEBEN,", "DRAW TWICE OR GIVE UP,"},
    {"DAS BESSERE BLATT GEWINNT.", "THE BETTER HAND WINS."},
    {"JE RUNDE 20 + 100 + 20", "EACH ROUND 20 + 100 + 20"},
    {"JA, SPIELEN", "YES, PLAY"},
    {"NEIN DANKE", "NO THANKS"},
    {"GEGNER", "OPPONENT"},
    {"SEINE ZAHL", "THEIR NUMBER"},
    {"DEINE ZAHL", "YOUR NUMBER"},
    {"WÜRFEL ANKLICKEN", "CLICK A DIE"},
    {"DIE KLEINERE ZAHL GEWINNT", "THE LOWER NUMBER WINS"},
    {"GESUCHT", "WANTED"},
    {"DREI WÜRFE, DREI ZIFFERN", "THREE THROWS, THREE DIGITS"},
    {"WER WAGT EIN DUELL MIT MIR ?", "WHO DARES TO DUEL ME?"},
    {"PLEITE! DIE LETZTE KARTE", "BROKE! THE LAST CARD"},
    {"HAT ALLES GEKOSTET.", "COST HIM EVERYTHING."},
    {"KEIN EINZIGER", "NOT A SINGLE"},
    {"DOLLAR MEHR ...", "DOLLAR LEFT ..."},
    {"UND NIEMAND LEIHT EINEM VERLIERER GELD.", "AND NOBODY LENDS A LOSER MONEY."},
    {"DU BIST DOCH DER", "AREN'T YOU THE KID"},
    {"JUNGE VOM POKERTISCH?", "FROM THE POKER TABLE?"},
    {"DA HÄLT EINE LANGE", "A LONG BLACK LIMOUSINE"},
    {"SCHWARZE LIMOUSINE ...", "PULLS UP ..."},
    {"ICH HAB DICH", "I SAW YOU"},
    {"SPIELEN SEHEN.", "PLAY."},
    {"IM FOND DES WAGENS ...", "IN THE BACK SEAT ..."},
    {"1000 DOLLAR. FÜR DICH.", "1000 DOLLARS. FOR YOU."},
    {"GEWINN SIE MIR", "WIN IT BACK"},
    {"ZURÜCK, JUNGE!", "FOR ME, KID!"},
    {"EIN HANDSCHLAG ...", "A HANDSHAKE ..."},
    {"ZURÜCK AN", "BACK TO"},
    {"DEN TISCH!", "THE TABLE!"},
    {"SCHON WIEDER PLEITE?", "BROKE AGAIN?"},
    {"NA GUT - NOCH EINMAL 1000.", "ALL RIGHT - ANOTHER 1000."},
    {"DAS ZWEITE MAL ...", "THE SECOND TIME ..."},
    {"ER IST NICHT BEGEISTERT.", "HE IS NOT AMUSED."},
    {"MITTERNACHT. DIE VILLA DES GÖNNERS.", "MIDNIGHT. THE PATRON'S VILLA."},
    {"KLOPF! KLOPF!", "KNOCK! KNOCK!"},
    {"ZUM DRITTEN MAL PLEITE ...", "BROKE FOR THE THIRD TIME ..."},
    {"ER WAGT ES TROTZDEM.", "HE TRIES ALL THE SAME."},
    {"DU SCHON WIEDER?!", "YOU AGAIN?!"},
    {"WEISST DU, WIE SPÄT ES IST?", "DO YOU KNOW WHAT TIME IT IS?"},
    {"DER GÖNNER IST NICHT ERFREUT.", "THE PATRON IS NOT PLEASED."},
    {"DAS SIND DIE LETZTEN 1000.", "HERE IS THE LAST 1000."},
    {"MEHR GIBT ES NICHT!", "THERE IS NO MORE!"},
    {"ZÄHNEKNIRSCHEND ZÄHLT ER ES HIN.", "GRINDING HIS TEETH, HE COUNTS IT OUT."},
    {"RUMMS!", "SLAM!"},
    {"UND KOMM JA", "AND DON'T YOU EVER"},
    {"NICHT WIEDER!", "COME BACK!"},
    {"DIE ALLERLETZTE CHANCE.", "THE VERY LAST CHANCE."},
    {"ZUM VIERTEN MAL PLEITE.", "BROKE FOR THE FOURTH TIME."},
    {"UND KEINE TÜR GEHT MEHR AUF.", "AND NO DOOR OPENS ANY MORE."},
    {"DIE KARRIERE", "THE CAREER"},
    {"IST VORBEI.", "IS OVER."},
    {"ALLES BEGINNT VON VORN ...", "BACK TO WHERE IT ALL BEGAN ..."},
    {"ERWISCHT!", "CAUGHT!"},
    {"ZUM DRITTEN MAL BEIM SCHUMMELN ERTAPPT!", "CAUGHT CHEATING FOR THE THIRD TIME!"},
    {"AUA!", "OUCH!"},
    {"RAUS! UND LASS DICH HIER", "OUT! AND DON'T YOU EVER"},
    {"NIE WIEDER BLICKEN!", "SHOW YOUR FACE HERE AGAIN!"},
    {"DER RUF IST RUINIERT.", "HIS GOOD NAME IS RUINED."},
    {"MIT EINEM FALSCHSPIELER?", "WITH A CARDSHARP?"},
    {"OHNE MICH!", "COUNT ME OUT!"},
    {"AUCH ELLIE IST FORT.", "ELLIE IS GONE TOO."},
    {"ABENDPOST", "EVENING POST"},
    {"EXTRABLATT", "EXTRA EDITION"},
    {"PREIS 20 PFENNIG", "PRICE 5 CENTS"},
    {"NEUER KÖNIG DES POKERS!", "NEW KING OF POKER!"},
    {"DER SIEGER DER SAISON", "THE WINNER OF THE SEASON"},
    {"REICHER ALS JEDER", "RICHER THAN ANY"},
    {"ANDERE SPIELER", "OTHER PLAYER"},
    {"DIE BARS", "THE BARS"},
    {"TRAUERN", "MOURN"},
    {"DIE GANZE STADT", "THE WHOLE TOWN"},
    {"SPRICHT VON IHM!", "TALKS ABOUT HIM!"},
    {"PLOPP!", "POP!"},
    {"CHAMPAGNER FÜR ALLE!", "CHAMPAGNE FOR EVERYONE!"},
    {"AUF DEN KÖNIG", "TO THE KING"},
    {"DES POKERS!", "OF POKER!"},
    {"ALLE GESCHLAGEN!", "ALL BEATEN!"},
    {"KEINER IN DER STADT HAT MEHR GELD ALS ER.", "NOBODY IN TOWN HAS MORE MONEY THAN HIM."},
    {"ALLES ZURÜCK - MIT ZINSEN!", "PAID BACK - WITH INTEREST!"},
    {"ICH WUSSTE ES DOCH!", "I KNEW IT!"},
    {"DER GÖNNER BEKOMMT SEIN GELD ZURÜCK.", "THE PATRON GETS HIS MONEY BACK."},
    {"EIN NEUES LEBEN BEGINNT ...", "A NEW LIFE BEGINS ..."},
    {"WOHIN, KÖNIG DES POKERS?", "WHERE TO, KING OF POKER?"},
    {"DAHIN, WO DIE SONNE SCHEINT!", "WHERE THE SUN SHINES!"},
    {"DIE GANZE STADT FEIERT DEN NEUEN KÖNIG!", "THE WHOLE TOWN CHEERS THE NEW KING!"},
    {"DER KÖNIG DES POKERS - FÜR IMMER!", "THE KING OF POKER - FOREVER!"},
};

// Both directions of the table: German to its English, and the bare English texts for recognising
// one that comes in again.
struct Index {
    // The values point at the table's string literals, which last for the whole program, so they
    // can be handed out without copying.
    std::unordered_map<std::string, const char*> toEnglish;
    // Smaller than the table, because German texts may share an English one: "SEHEN" and
    // "MITGEHEN" both give "CALL".
    std::set<std::string> english;
};

Index& index() {
    // Filled on the first call and kept. The table holds only constant pointers, so it is ready
    // even if that call comes during static initialisation.
    static Index ix = [] {
        Index i;
        for (const LetteringPair& p : Table) {
            i.toEnglish.emplace(p.german, p.english);
            i.english.insert(p.english);
        }
        return i;
    }();
    return ix;
}

// The English given at the place of a lettering (lettering with two arguments).
std::set<std::string>& placedEnglish() {
    // Grows with the two-argument calls and is not cleared when the language changes. There is no
    // lock, so lettering calls must stay on one thread.
    static std::set<std::string> s;
    return s;
}
std::set<std::string>& placedGerman() {
    static std::set<std::string> s;
    return s;
}

// Numbers, signs and marks read alike in both languages.
bool hasLetters(const char* text) {
    // Read as unsigned, because plain char may be signed and bytes from 0x80 up would then compare
    // as negative. Those bytes count as letters, which covers umlauts. "20 + 100" has no letters,
    // "NR." has.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || *p >= 0x80) return true;
    return false;
}

}  // namespace

// The count must not be null; it receives the number of pairs, not bytes. The pairs are static and
// not the caller's to free.
const LetteringPair* letteringTable(int* count) {
    *count = int(sizeof Table / sizeof Table[0]);
    return Table;
}

// Tries the table first, then the texts already lettered, then the unlettered record. The table's
// precedence matters: an English text that is also a German key with a different English would be
// translated a second time when handed on.
const char* lettering(const char* german) {
    // Null has to be ruled out first, since hasLetters reads through the pointer. Empty texts and
    // pure numbers leave here without being recorded.
    if (!german || !hasLetters(german)) return german;
    Index& ix = index();
    auto it = ix.toEnglish.find(german);
    if (it != ix.toEnglish.end()) {
        if (ArtLetteringUsed) ArtLetteringUsed->insert(german);
        // In German the caller's own pointer comes back, so it lives only as long as the caller's
        // buffer; in English it is a table literal. "PASSEN" gives "FOLD" or itself.
        return ArtEnglish ? it->second : german;
    }
    // an English text handed on to a drawing call underneath is already lettered
    if (ArtEnglish && (ix.english.count(german) || placedEnglish().count(german))) return german;
    // Only German texts from two-argument calls are accepted here. The English set is not
    // consulted in German, so "FOLD" would go on to the record.
    if (!ArtEnglish && placedGerman().count(german)) return german;
    // An unknown text is still drawn, in its given wording; the record is the only sign of the
    // miss.
    if (ArtUnlettered) ArtUnlettered->insert(german);
    return german;
}

// Bypasses the table, so the same German word can have a different English at each place. Neither
// argument may be null, as both become std::string.
const char* lettering(const char* german, const char* english) {
    // Both sides are stored before returning, whatever the language, so that a drawing call
    // passing the result to the one-argument form finds it known.
    placedEnglish().insert(english);
    placedGerman().insert(german);
    // Noted even when the German is not in the table, so the record can hold texts that
    // letteringTable does not list.
    if (ArtLetteringUsed) ArtLetteringUsed->insert(german);
    return ArtEnglish ? english : german;
}
