// The career file and saved games: 660 bytes, field by field, little-endian.
#include "career/careerfile.h"

#include <cstring>

#include "game/record.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/text.h"
#include "platform/platform.h"
#include "media/language.h"

// The file is thirteen blocks one after the other, no header and no padding:
//
//   offset size  block
//        0  406  ranking (names 14 x 21, money 14 x int32, hands won 14 x uint16, character 14 x uint16)
//      406    1  currentBar
//      407    2  actionDelay (uint16)
//      409   52  characterMoney (13 x int32)
//      461   12  seatMoney (3 x int32)
//      473   63  seatName (3 x 21)
//      536    6  ellieCards (5 codes, then one unused byte written as 0)
//      542    2  caughtCount (int16)
//      544   12  barOpponents (6 pairs of character bytes)
//      556   26  handsWon (13 x uint16)
//      582   52  capital (13 x int32)
//      634   13  portraitX
//      647   13  portraitY
//
// Loading rule. A file is read for its first 660 bytes. A block is applied only if the file holds
// it whole; a block the file covers only in part is dropped (its bytes are neither checked nor
// applied) and that field, like every block past the end, keeps the value it had. Before anything
// is applied, every block the file holds whole is checked; the whole file is refused, and nothing
// at all changes (as with a missing file), when any of them holds
//   - a name (ranking rows, seat names) without its NUL inside its 21 bytes,
//   - a ranking row's character above 12, or a character above 12 in barOpponents,
//   - currentBar above 5,
//   - caughtCount outside 0..3,
//   - one of Ellie's five cards above 51 (it would not be a card of the deck),
//   - a portrait corner that puts the 50 x 52 portrait off the 320 x 200 sheet.
// The player's name is taken from seat 0's name only when the seat-name block was applied.

namespace {

enum Block : int {
    BlkRanking, BlkCurrentBar, BlkActionDelay, BlkCharacterMoney, BlkSeatMoney, BlkSeatName,
    BlkEllieCards, BlkCaughtCount, BlkBarOpponents, BlkHandsWon, BlkCapital, BlkPortraitX,
    BlkPortraitY, BlockCount
};

struct BlockPos {
    int offset, size;
};
const BlockPos Blocks[BlockCount] = {
    {0, 406}, {406, 1}, {407, 2}, {409, 52}, {461, 12}, {473, 63}, {536, 6},
    {542, 2}, {544, 12}, {556, 26}, {582, 52}, {634, 13}, {647, 13},
};

constexpr int PortraitW = 50;
constexpr int PortraitH = 52;

void put8(uint8_t*& p, uint8_t v) { *p++ = v; }
void put16(uint8_t*& p, uint16_t v) {
    *p++ = static_cast<uint8_t>(v & 0xff);
    *p++ = static_cast<uint8_t>(v >> 8);
}
void put32(uint8_t*& p, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>((v >> (8 * i)) & 0xff);
}
void putBytes(uint8_t*& p, const void* src, int n) {
    std::memcpy(p, src, static_cast<size_t>(n));
    p += n;
}

uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
int32_t get32(const uint8_t* p) {
    uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                 (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    return static_cast<int32_t>(v);
}

bool nameTerminated(const uint8_t* field) { return std::memchr(field, 0, NameLen) != nullptr; }

// Is this whole block acceptable? b points at the block's first byte.
bool blockSound(int block, const uint8_t* b) {
    switch (block) {
    case BlkRanking:
        for (int r = 0; r < RankingRows; ++r) {
            if (!nameTerminated(b + NameLen * r)) return false;
            if (get16(b + 378 + 2 * r) >= CharacterCount) return false;
        }
        return true;
    case BlkCurrentBar: return b[0] < BarCount;
    case BlkSeatName:
        for (int s = 0; s < SeatCount; ++s)
            if (!nameTerminated(b + NameLen * s)) return false;
        return true;
    case BlkEllieCards:
        for (int i = 0; i < 5; ++i)
            if (b[i] > 51) return false;
        return true;
    case BlkCaughtCount: {
        int16_t n = static_cast<int16_t>(get16(b));
        return n >= 0 && n <= 3;
    }
    case BlkBarOpponents:
        for (int i = 0; i < 2 * BarCount; ++i)
            if (b[i] >= CharacterCount) return false;
        return true;
    case BlkPortraitX:
        for (int c = 0; c < CharacterCount; ++c)
            if (b[c] + PortraitW > ScreenW) return false;
        return true;
    case BlkPortraitY:
        for (int c = 0; c < CharacterCount; ++c)
            if (b[c] + PortraitH > ScreenH) return false;
        return true;
    default: return true;  // money, counts and the pause take any value
    }
}

void applyBlock(int block, const uint8_t* b) {
    switch (block) {
    case BlkRanking:
        std::memcpy(game.ranking.name, b, sizeof game.ranking.name);
        for (int r = 0; r < RankingRows; ++r) {
            game.ranking.money[r] = get32(b + 294 + 4 * r);
            game.ranking.handsWon[r] = get16(b + 350 + 2 * r);
            game.ranking.character[r] = get16(b + 378 + 2 * r);
        }
        break;
    case BlkCurrentBar: game.currentBar = b[0]; break;
    case BlkActionDelay: game.actionDelay = get16(b); break;
    case BlkCharacterMoney:
        for (int c = 0; c < CharacterCount; ++c) game.characterMoney[c] = get32(b + 4 * c);
        break;
    case BlkSeatMoney:
        for (int s = 0; s < SeatCount; ++s) game.seatMoney[s] = get32(b + 4 * s);
        break;
    case BlkSeatName: std::memcpy(game.seatName, b, sizeof game.seatName); break;
    case BlkEllieCards:
        std::memcpy(game.ellieCards, b, 5);
        game.ellieCards[5] = 0;
        break;
    case BlkCaughtCount: game.caughtCount = static_cast<int16_t>(get16(b)); break;
    case BlkBarOpponents:
        for (int i = 0; i < BarCount; ++i) {
            game.barOpponents[i][0] = b[2 * i];
            game.barOpponents[i][1] = b[2 * i + 1];
        }
        break;
    case BlkHandsWon:
        for (int c = 0; c < CharacterCount; ++c) game.handsWon[c] = get16(b + 2 * c);
        break;
    case BlkCapital:
        for (int c = 0; c < CharacterCount; ++c) game.capital[c] = get32(b + 4 * c);
        break;
    case BlkPortraitX: std::memcpy(game.portraitX, b, CharacterCount); break;
    case BlkPortraitY: std::memcpy(game.portraitY, b, CharacterCount); break;
    default: break;
    }
}

// Career files live in the current folder only: no separators, no hidden or parent names.
bool safeFileName(const char* name) {
    if (!name || !name[0] || name[0] == '.') return false;
    for (const char* p = name; *p; ++p)
        if (*p == '/' || *p == '\\') return false;
    return true;
}

}  // namespace

void encodeCareer(uint8_t* out) {
    uint8_t* p = out;
    const RankingTable& rk = game.ranking;
    putBytes(p, rk.name, sizeof rk.name);
    for (int r = 0; r < RankingRows; ++r) put32(p, rk.money[r]);
    for (int r = 0; r < RankingRows; ++r) put16(p, rk.handsWon[r]);
    for (int r = 0; r < RankingRows; ++r) put16(p, rk.character[r]);
    put8(p, game.currentBar);
    put16(p, game.actionDelay);
    for (int c = 0; c < CharacterCount; ++c) put32(p, game.characterMoney[c]);
    for (int s = 0; s < SeatCount; ++s) put32(p, game.seatMoney[s]);
    putBytes(p, game.seatName, sizeof game.seatName);
    putBytes(p, game.ellieCards, 5);
    put8(p, 0);  // the unused sixth byte of Ellie's hand
    put16(p, static_cast<uint16_t>(game.caughtCount));
    for (int b = 0; b < BarCount; ++b) {
        put8(p, game.barOpponents[b][0]);
        put8(p, game.barOpponents[b][1]);
    }
    for (int c = 0; c < CharacterCount; ++c) put16(p, game.handsWon[c]);
    for (int c = 0; c < CharacterCount; ++c) put32(p, game.capital[c]);
    putBytes(p, game.portraitX, CharacterCount);
    putBytes(p, game.portraitY, CharacterCount);
}

bool decodeCareer(const uint8_t* data, long len) {
    if (!data || len < 0) return false;
    if (len > CareerFileSize) len = CareerFileSize;
    bool whole[BlockCount];
    for (int k = 0; k < BlockCount; ++k) {
        whole[k] = Blocks[k].offset + Blocks[k].size <= len;
        if (whole[k] && !blockSound(k, data + Blocks[k].offset)) return false;
    }
    for (int k = 0; k < BlockCount; ++k)
        if (whole[k]) applyBlock(k, data + Blocks[k].offset);
    if (whole[BlkSeatName]) copyText(playerName, NameLen, game.seatName[0]);
    return true;
}

bool careerImageSound(const uint8_t* data, long len) {
    if (!data || len != CareerFileSize) return false;
    for (int k = 0; k < BlockCount; ++k)
        if (!blockSound(k, data + Blocks[k].offset)) return false;
    return true;
}

namespace {
// Why the last save failed (FileFailure).
int saveFailure = FileFailureOther;
}  // namespace

bool saveCareer(const char* fileName) {
    saveFailure = FileFailureOther;
    if (!safeFileName(fileName)) return false;
    uint8_t image[CareerFileSize];
    encodeCareer(image);
    // A failed save leaves the old file.
    if (!fileWriteAtomic(fileName, image, CareerFileSize)) {
        saveFailure = fileWriteFailure();
        return false;
    }
    careerMoved(false);
    return true;
}

void showSaveFailed() {
    // A black strip across the middle of whatever the screen shows, the line in white on it, and
    // under it the reason where there is one the player can act on.
    int reason = -1;
    switch (saveFailure) {
    case FileFailureDiskFull: reason = TextSaveFailedDiskFull; break;
    case FileFailureNoPermission: reason = TextSaveFailedNoPermission; break;
    case FileFailureReadOnly: reason = TextSaveFailedReadOnly; break;
    default: break;
    }
    mouseHide();
    uint8_t* screen = pageData(0);
    const int top = reason < 0 ? 93 : 88, bottom = reason < 0 ? 115 : 121;
    for (int y = top; y < bottom; ++y) std::memset(screen + y * ScreenW + 70, 0, 180);
    drawText(0, gameText(TextSaveFailed), -1, reason < 0 ? 100 : 95, 255, -1);
    if (reason >= 0) drawText(0, gameText(reason), -1, 107, 255, -1);
    mouseShow();
    waitClick(ClickAnywhere);
    mouseHide();
}

void loadCareer(const char* fileName) {
    if (!safeFileName(fileName)) return;
    uint8_t image[CareerFileSize];
    long got = fileReadAt(fileName, false, 0, image, CareerFileSize);
    if (got < 0) return;
    if (decodeCareer(image, got)) careerMoved(false);
}
