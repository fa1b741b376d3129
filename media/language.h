// Every text the game prints, in German and in English side by side, and the run's choice between them.
#pragma once
#include <cstdint>

// One text in both languages. '@' stands for a name and '#' for a decimal number, filled in by
// fillText; both languages hold the same ones. `room` is the width in pixels (6 per character,
// as the centring counts) that the place where the text stands leaves it, with a name of six
// letters and its number at its widest, `digits` long. `englishOne` is the English for a number
// of 1 where a count takes the singular ("1 ROUND"); the German keeps the original's one form.
struct GameText {
    const char* german;
    const char* english;
    int room;
    int digits;
    const char* englishOne = nullptr;
};

enum TextId : int {
    // The hand at the table
    TextNobodyPlays,
    TextAllPush,
    TextNoOpener,
    TextRoundTwo,
    TextFinalRound,
    // The computer seats' statements and their speaker line
    TextSays,
    TextBroke,
    TextPush,
    TextBid,
    TextPass,
    TextJoin,
    TextCall,
    TextRaise,
    TextWantToSee,
    TextDraws,
    // The showdown
    TextWinner,
    TextNoWinner,
    // Ellie
    TextWatching,
    TextEllieTalks,
    TextTopicWeather,
    TextTopicChildren,
    TextTopicLoveLife,
    TextTopicDrinks,
    TextTopicRedShoes,
    TextTopicBankruptcy,
    TextTopicBravadorism,
    TextTopicNewBook,
    TextDistracts,
    TextCaught,
    TextMustPass,
    TextOutForGood,
    TextCaughtCount,
    TextNoChanceHere,
    TextPlayFairHere,
    // The card-draw game
    TextRoundsOffered,
    TextRoundsLeft,
    TextCosts20,
    TextCosts120,
    TextDrawACard,
    TextKamikaze,
    // The dice duel
    TextNoReaction,
    TextNobodyPlaysBroke,
    TextComing,
    TextDuelRounds,
    TextDuelStake,
    TextBothLose,
    TextDuelWinner,
    // The file chooser
    TextLoad,
    TextSave,
    TextNew,
    TextFilesFound,
    TextEnterName,
    // Messages over the screen
    TextSaveFailed,
    // ... and why, on its second line (FileFailure of the platform: the disk full, no
    // permission, read-only)
    TextSaveFailedDiskFull,
    TextSaveFailedNoPermission,
    TextSaveFailedReadOnly,
    // The text screen: the farewell and the card store's messages
    TextFarewell,
    TextReleaseFailed,
    TextDoAReset,
    TextEmsNoDriver,
    TextEmsVersion,
    TextEmsTooFewPages,
    TextEmsTooFewFree,
    TextEmsPageFrame,
    TextEmsAlloc,
    TextEmsMap,
    TextCount
};

extern const GameText GameTexts[TextCount];

// The text in the language of the run (platformLanguage).
const char* gameText(int id);
// The text in the language of the run into out (size bytes, always ended), each '@' replaced by
// name and each '#' by number in decimal; cut where out ends, as copyText and appendText cut.
// In English a number of 1 takes the text's singular, where it has one.
void fillText(char* out, int size, int id, const char* name, int32_t number);
