// Feeds arbitrary career files to the loader: whatever it accepts must be safe to play with, its
// money too: a pot paid out, a bail-out and a whole duel run on the money the file holds.
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "career/careerfile.h"
#include "career/duel.h"
#include "career/ranking.h"
#include "game/frame.h"
#include "game/record.h"
#include "game/showdown.h"
#include "media/pages.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

std::jmp_buf back;
[[noreturn]] void leave() { std::longjmp(back, 1); }
[[noreturn]] void leaveWith(int) { std::longjmp(back, 1); }

// The r value whose draw r * n div 32768 gives exactly v.
int rFor(int v, int n) { return (v * 32768 + n - 1) / n; }

// The game's own money arithmetic on money of any value: a sound career whose money fields are
// the input's first bytes (seatMoney, then capital, then characterMoney) is loaded, the table
// seated from it, a pot of any size paid to the player, the second bail-out's gift given, and a
// duel the player wins every round. Seats 1 and 2 take their money from characterMoney when the
// table is seated, so their four bytes each steer the run: byte 4 whether a duel is played (one
// input in eight: a duel draws some ten thousand pictures) and against whom, byte 5 the pot.
void playWithTheMoney(const uint8_t* data, size_t size) {
    uint8_t image[CareerFileSize];
    resetGameRecord();
    encodeCareer(image);
    const int moneyAt[3][2] = {{461, 473}, {582, 634}, {409, 461}};  // from, to
    size_t used = 0;
    for (const auto& field : moneyAt)
        for (int at = field[0]; at < field[1] && used < size; ++at) image[at] = data[used++];
    if (!decodeCareer(image, CareerFileSize)) std::abort();  // money takes any value
    const int duelBy = size > 4 && data[4] % 8 == 0 ? 1 + data[4] / 8 % 12 : 0;
    const int potFrom = 1 + (size > 5 ? data[5] % 12 : 0);

    headlessReset();
    headlessOnStarve(leave);
    headlessOnExit(leaveWith);
    static bool open = false;
    if (!open) setVideoMode(0x13);
    open = true;
    if (setjmp(back) != 0) return;

    seatTable();
    resetHandFields();
    game.inPlay[0] = 1;
    game.pot = game.capital[potFrom];
    settleSilently();

    game.bailouts = 1;
    headlessQueueClick(160, 100);
    bailOut();

    // The player throws ones, the other side twos, so the player takes every pot.
    if (duelBy == 0) return;
    std::vector<int> r = {rFor(40, 70), rFor(duelBy - 1, 12)};
    headlessQueueClick(160, 60);
    for (int round = 0; round < 5; ++round) {
        for (int k = 0; k < 3; ++k) {
            for (int b = 0; b < 3; ++b) r.push_back(rFor(0, 6));
            for (int b = 0; b < 3; ++b) r.push_back(rFor(1, 6));
            headlessQueueClick(180, 110);
        }
        headlessQueueClick(160, 60);
    }
    randomFeed(r.data(), static_cast<int>(r.size()));
    diceDuel();
    rebuildRanking();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One input in four is also played with as money (the pictures make it slow).
    if (size > 0 && data[0] % 4 == 0) playWithTheMoney(data, size);
    resetGameRecord();
    long len = size > 4096 ? 4096 : static_cast<long>(size);
    if (!decodeCareer(data, len)) return 0;
    if (game.currentBar >= BarCount) std::abort();
    if (game.caughtCount < 0 || game.caughtCount > 3) std::abort();
    for (int b = 0; b < BarCount; ++b)
        if (game.barOpponents[b][0] >= CharacterCount || game.barOpponents[b][1] >= CharacterCount) std::abort();
    for (int c = 0; c < CharacterCount; ++c)
        if (game.portraitX[c] + 50 > 320 || game.portraitY[c] + 52 > 200) std::abort();
    for (int r = 0; r < RankingRows; ++r) {
        if (game.ranking.character[r] >= CharacterCount) std::abort();
        if (!std::memchr(game.ranking.name[r], 0, NameLen)) std::abort();
    }
    for (int s = 0; s < SeatCount; ++s)
        if (!std::memchr(game.seatName[s], 0, NameLen)) std::abort();
    if (std::strlen(playerName) > 26) std::abort();
    // What was accepted saves back and ranks without trouble.
    uint8_t image[CareerFileSize];
    encodeCareer(image);
    if (!decodeCareer(image, CareerFileSize)) std::abort();
    rebuildRanking();
    return 0;
}
