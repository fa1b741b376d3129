// Plays career files' money of any value through the game's own arithmetic: a pot paid out, a
// bail-out and a whole duel. Money is any 32-bit value in a file, so no sum may overflow.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "career/careerfile.h"
#include "career/duel.h"
#include "career/ranking.h"
#include "game/frame.h"
#include "game/record.h"
#include "game/showdown.h"
#include "media/pages.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/services/random_feed.h"

namespace {

// A wait for input nobody queued, or the program's end, comes back to the target.
struct Left {};
[[noreturn]] void leave() { throw Left{}; }
[[noreturn]] void leaveWith(int) { throw Left{}; }

// The pot from that capital, the bail-out, and the duel against that character (0: none).
void play(int potFrom, int duelBy);

// A sound career whose money fields are the input's first bytes (seatMoney, then capital, then
// characterMoney) is loaded, the table seated from it, a pot of any size paid to the player, the
// second bail-out's gift given, and a duel the player wins every round. Seats 1 and 2 take their
// money from characterMoney when the table is seated, so their bytes steer the run instead: byte
// 4 whether a duel is played (one input in eight: a duel draws some ten thousand pictures) and
// against whom, byte 5 which capital is the pot.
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

    platformReset();
    headlessOnStarve(leave);
    headlessOnExit(leaveWith);
    static bool open = false;
    if (!open) setVideoMode(0x13);
    open = true;
    try {
        play(potFrom, duelBy);
    } catch (const Left&) {
    }
}

void play(int potFrom, int duelBy) {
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
    std::vector<int> r = {drawValueFor(40, 70), drawValueFor(duelBy - 1, 12)};
    headlessQueueClick(160, 60);
    for (int round = 0; round < 5; ++round) {
        for (int k = 0; k < 3; ++k) {
            for (int b = 0; b < 3; ++b) r.push_back(drawValueFor(0, 6));
            for (int b = 0; b < 3; ++b) r.push_back(drawValueFor(1, 6));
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
    playWithTheMoney(data, size);
    return 0;
}
