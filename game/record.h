// The game record: the one global state of the game, its constant tables and its start values.
#pragma once
#include <cstdint>

// Seats 0 (the player), 1 (left), 2 (right); characters 0 (player) .. 12; bars 0..5.
constexpr int SeatCount = 3;
constexpr int CharacterCount = 13;
constexpr int BarCount = 6;
constexpr int NameLen = 21;        // seat names, ranking names, startName: 20 characters + NUL
constexpr int PlayerNameLen = 27;  // the player-name buffer: 26 characters + NUL
constexpr int TextLen = 76;        // TextBuffer and SpeechBuffer
constexpr int EmptySlot = 56;      // card code of an empty hand slot
constexpr int NoSeat = 3;          // "none" where a seat number is expected (no winner)

// One bar: chip value, entry stake, round ceiling and card-back design.
struct BarRow {
    int16_t stakeUnit;
    uint16_t ante;     // used through its low byte
    int16_t betLimit;
    uint16_t cardBack; // used through its low byte
};
extern const BarRow BarTable[BarCount];
extern const char* const barName[BarCount];

// Start values of the per-character tables (until a career is set up or loaded).
extern const int32_t StartCharacterMoney[CharacterCount];
extern const uint8_t StartPortraitX[CharacterCount];
extern const uint8_t StartPortraitY[CharacterCount];
extern const uint8_t StartBarOpponents[BarCount][2];

// Corner of each seat label (49 x 12) on the table-elements sheet, by seatAction.
struct LabelPos {
    int16_t x, y;
};
extern const LabelPos statusLabelPos[9];

// seatAction codes.
enum SeatActionCode : uint8_t {
    ActNone = 0, ActBids = 1, ActJoins = 2, ActRaises = 3, ActExchanges = 4,
    ActPasses = 5, ActPushes = 6, ActOut = 7, ActWantsToSee = 8
};

// The ranking: 14 rows held column by column, ascending by money (row 13 is first place).
constexpr int RankingRows = 14;
struct RankingTable {
    char name[RankingRows][NameLen];
    int32_t money[RankingRows];
    uint16_t handsWon[RankingRows];
    uint16_t character[RankingRows];
};

struct GameRecord {
    // Career fields: carried by the career file.
    RankingTable ranking;
    uint8_t currentBar;
    uint16_t actionDelay;
    int32_t characterMoney[CharacterCount];
    int32_t seatMoney[SeatCount];
    char seatName[SeatCount][NameLen];
    uint8_t ellieCards[6];
    int16_t caughtCount;
    uint8_t barOpponents[BarCount][2];
    uint16_t handsWon[CharacterCount];
    int32_t capital[CharacterCount];
    uint8_t portraitX[CharacterCount];
    uint8_t portraitY[CharacterCount];

    // Run fields.
    uint8_t hiddenMode;
    uint8_t bailouts;
    uint8_t careerWon;
    uint8_t newCareerChosen;
    int16_t lobbyPassCount;
    char startName[NameLen];
    uint8_t seated;
    uint8_t cheatBarred;
    uint8_t lastCheatCaught;

    // Table fields: set when a bar's table is seated.
    uint8_t seatCharacter[SeatCount];
    int16_t seatPortraitX[SeatCount];
    int16_t seatPortraitY[SeatCount];
    int16_t stakeUnit;
    uint16_t ante;      // the new-career simulation raises it up to 325
    int16_t betLimit;
    uint8_t cardBack;
    uint8_t deckSize;
    uint8_t opener;
    int32_t pot;
    uint8_t fadeInNext;

    // Hand fields: reset at every lobby pass before a hand.
    uint8_t phase;
    int16_t currentBet;
    uint8_t inPlay[SeatCount];
    uint8_t checked[SeatCount];
    uint8_t called[SeatCount];
    uint8_t allCalled;
    uint8_t seatAction[SeatCount];
    uint8_t faceUp[SeatCount];
    uint8_t hand[SeatCount][6];
    uint8_t keepFlags[SeatCount][6];
    int32_t handScore[SeatCount];
    uint8_t deck[52];
    uint8_t deckPos;
    uint8_t playerChoice;
};

extern GameRecord game;

// The player-name buffer (characterName entry 0) and the table of character names.
extern char playerName[PlayerNameLen];
extern const char* characterName[CharacterCount];

// The two shared text lines: speaker line / typed text, and a computer seat's statement.
extern char TextBuffer[TextLen];
extern char SpeechBuffer[TextLen];

// Puts the record, the player-name buffer and the text lines to the program-start values.
void resetGameRecord();

// The character seated in seat 1 or 2 of a bar: its barOpponents entry, or the bar's own default
// when the career data holds no character there (a number outside 1..12).
int barSeatCharacter(int bar, int seat);

// Money changes: the sum saturates at the limits of the 32-bit field instead of wrapping, since
// money read from a career file may lie anywhere in it. Every addition to money goes through here.
int32_t addMoney(int32_t money, int32_t amount);

// Number of seats whose inPlay is 1.
int countInPlay();
// Every seat in play, in seat order, pays currentBet into the pot (currentBet is not reset).
void collectBets();
// The seat after s: s + 1, and 0 after 2.
int nextSeat(int s);

// Small string helpers for the fixed-size text fields (always terminate, never overrun).
void copyText(char* dst, int dstSize, const char* src);
void appendText(char* dst, int dstSize, const char* src);
void appendNumber(char* dst, int dstSize, int32_t value);
