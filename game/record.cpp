// The game record's tables, start values and the small operations shared by every hand.
#include "game/record.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

// Holds the single game record with its constant start tables, and the helpers that change it.
// resetGameRecord copies the start tables into the writable record, so later changes never touch
// the constants. Betting moves money from seats to pot through addMoney, which clamps at the
// 32-bit limits. The text helpers build on one another: appendNumber formats and calls appendText,
// which finds the end and lets copyText do the bounded write.
const BarRow BarTable[BarCount] = {
    {5, 10, 200, 1},  {5, 25, 300, 2},   {10, 50, 500, 1},
    {20, 100, 600, 2}, {30, 200, 900, 1}, {50, 250, 2800, 1},
};

const char* const barName[BarCount] = {
    "BLUE RIVER BAR", "RED SHOES BAR", "NORMAN BATES NIGHTCLUB",
    "DEVILS ROOM",    "RAZORBLADE",    "RED SNOW CLUB",
};

const int32_t StartCharacterMoney[CharacterCount] = {
    800, 1200, 900, 2800, 3200, 8000, 12000, 19000, 17500, 22000, 36000, 44300, 58800,
};
const uint8_t StartPortraitX[CharacterCount] = {5, 0, 50, 100, 150, 200, 250, 0, 50, 100, 150, 200, 250};
const uint8_t StartPortraitY[CharacterCount] = {146, 0, 0, 0, 0, 0, 0, 52, 52, 52, 52, 52, 52};
const uint8_t StartBarOpponents[BarCount][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}};

// The last two entries break the top-to-bottom order: code 7 lies at y 136, code 8 at y 123.
const LabelPos statusLabelPos[9] = {
    {159, 110}, {159, 123}, {159, 136}, {209, 110}, {209, 123},
    {209, 136}, {260, 110}, {260, 136}, {260, 123},
};

GameRecord game;
char playerName[PlayerNameLen];
// Entry 0 points at the playerName buffer, so a changed name shows here without updating the
// table.
const char* characterName[CharacterCount] = {
    playerName, "JOHNNY", "JOSEF", "MARK", "JENNY", "TINA", "PETE",
    "BOB",      "LILLY",  "SUE",   "TOM",  "JACK",  "KATE",
};
char TextBuffer[TextLen];
char SpeechBuffer[TextLen];

void resetGameRecord() {
    // Must come first: it would wipe the start values written below.
    std::memset(&game, 0, sizeof game);
    copyText(playerName, PlayerNameLen, "NONAME....................");
    std::memset(TextBuffer, 0, sizeof TextBuffer);
    std::memset(SpeechBuffer, 0, sizeof SpeechBuffer);
    game.actionDelay = 500;
    for (int c = 0; c < CharacterCount; ++c) {
        game.characterMoney[c] = StartCharacterMoney[c];
        game.portraitX[c] = StartPortraitX[c];
        game.portraitY[c] = StartPortraitY[c];
    }
    game.capital[0] = 800;
    for (int b = 0; b < BarCount; ++b) {
        game.barOpponents[b][0] = StartBarOpponents[b][0];
        game.barOpponents[b][1] = StartBarOpponents[b][1];
    }
    game.deckSize = 52;
}

int barSeatCharacter(int bar, int seat) {
    if (bar < 0 || bar >= BarCount || seat < 1 || seat >= SeatCount) return 0;
    const int c = game.barOpponents[bar][seat - 1];
    // An entry of 0 or 13 and above falls back: bar 2, seat 1 then gives 5.
    return c >= 1 && c < CharacterCount ? c : StartBarOpponents[bar][seat - 1];
}

int32_t addMoney(int32_t money, int32_t amount) {
    // Widened before adding, so 2147483600 + 100 is seen as too large and becomes 2147483647.
    const int64_t sum = static_cast<int64_t>(money) + amount;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

int countInPlay() {
    int n = 0;
    for (int s = 0; s < SeatCount; ++s) n += game.inPlay[s] == 1;
    return n;
}

void collectBets() {
    for (int s = 0; s < SeatCount; ++s) {
        if (game.inPlay[s] != 1) continue;
        game.pot = addMoney(game.pot, game.currentBet);
        // Money may go below zero here; a seat with 5 paying 10 ends at -5.
        game.seatMoney[s] = addMoney(game.seatMoney[s], -game.currentBet);
    }
}

int nextSeat(int s) { return s >= 2 ? 0 : s + 1; }

void copyText(char* dst, int dstSize, const char* src) {
    if (dstSize <= 0) return;
    int i = 0;
    for (; i < dstSize - 1 && src[i]; ++i) dst[i] = src[i];
    dst[i] = 0;
}

void appendText(char* dst, int dstSize, const char* src) {
    int len = static_cast<int>(strnlen(dst, static_cast<size_t>(dstSize)));
    // Without a terminator inside dstSize, len equals dstSize and nothing is written.
    if (len >= dstSize) return;
    copyText(dst + len, dstSize - len, src);
}

void appendNumber(char* dst, int dstSize, int32_t value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%ld", static_cast<long>(value));
    appendText(dst, dstSize, digits);
}
