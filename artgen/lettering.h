// The languages of the pictures' lettering: German, the game's own, and English beside it.
#pragma once
#include <set>
#include <string>

// While set, every picture is lettered in English: labels, buttons, signs, captions and the
// card letters (J, Q, K instead of B, D, K). German is the default.
extern bool ArtEnglish;

// The text a picture shows for a German lettering: the German itself, or its English
// counterpart while ArtEnglish is set. Texts that read alike in both (names, numbers, "OK")
// stand in the table with themselves.
const char* lettering(const char* german);
// A lettering whose English depends on where it stands (the same German word meaning two
// things): the pair is given at the place.
const char* lettering(const char* german, const char* english);

// One German lettering and its English.
struct LetteringPair {
    const char* german;
    const char* english;
};
// The whole table, and its length.
const LetteringPair* letteringTable(int* count);

// The art tests' record: while it points to a set, every text handed to the lettering that is
// neither a German lettering of the table nor an English one is added to it.
extern std::set<std::string>* ArtUnlettered;
// While it points to a set, every German lettering looked up is added to it.
extern std::set<std::string>* ArtLetteringUsed;
