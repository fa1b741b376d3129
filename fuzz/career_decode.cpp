// Feeds arbitrary career files to the loader: whatever it accepts must be safe to play with.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "career/careerfile.h"
#include "career/ranking.h"
#include "game/record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
