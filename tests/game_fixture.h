// Shared set-up of the table, hand, lobby and Ellie tests: a seated bar, queued clicks, chosen decks.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/frame.h"
#include "game/record.h"
#include "media/pages.h"
#include "media/text.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/paths.h"
#include "platform/platform.h"
#include "platform/services/random_feed.h"
#include "tests/leave_game.h"

namespace gamefix {

// The status the program ended with in the last run that ended it (-1: none).
inline int& exitStatus() {
    static int s = -1;
    return s;
}

enum RunResult { RanThrough = 0, Starved = 1, Exited = 2 };

// Runs one piece of the game; tells whether it ran through, waited for a click that was not
// queued, or ended the program.
template <class F>
RunResult run(F f) {
    headlessOnStarve(leave::onStarve);
    headlessOnExit(leave::onExit);
    exitStatus() = -1;
    try {
        f();
        return RanThrough;
    } catch (const leave::Starved&) {
        return Starved;
    } catch (const leave::Exited& e) {
        exitStatus() = e.status;
        return Exited;
    }
}

inline void click(int x, int y, int buttons = 1) { headlessQueueClick(x, y, buttons); }


// The r values that make the shuffle lay out this deck order, one draw per card.
inline void appendDeck(std::vector<int>& r, const std::vector<int>& firstCards) {
    bool used[52] = {};
    std::vector<int> order = firstCards;
    for (int c : firstCards) used[c] = true;
    for (int c = 0; c < 52; ++c)
        if (!used[c]) order.push_back(c);
    for (int c : order) r.push_back(drawValueFor(c, 52));
}

// The r values of the deck most table scripts deal: a pair of kings for the player, straights
// for the opponents (3 to 7, 8 to queen), so only their decisions draw.
inline std::vector<int> kingsAgainstStraightsDeck() {
    std::vector<int> r;
    appendDeck(r, {44, 45, 2, 15, 28, 4, 9, 14, 19, 20, 25, 31, 32, 37, 42});
    return r;
}

inline void feed(const std::vector<int>& r) { randomFeed(r.data(), static_cast<int>(r.size())); }

// Everything fed was drawn, nothing more.
inline void expectDrawsUsedUp() {
    EXPECT_EQ(randomFedLeft(), 0);
    EXPECT_EQ(randomFedOverrun(), 0);
}

// A fresh record and backend, the artwork folder, the table seated in the bar and the hand fields
// reset as the lobby leaves them.
inline void startTable(int bar) {
    platformReset();
    setDataFolder(POKER_DATA_DIR);
    resetGameRecord();
    std::memset(Pages, 0, sizeof Pages);
    loadFont("C_Z88.FNT");
    setVideoMode(0x13);
    copyText(playerName, PlayerNameLen, "ANNA");
    copyText(game.startName, NameLen, "ANNA");
    game.seatMoney[0] = 800;
    game.currentBar = static_cast<uint8_t>(bar);
    seatTable();
    resetHandFields();
    int none[1] = {0};
    randomFeed(none, 0);
}

// Pixels of a colour in a rectangle of a page (0 = the screen).
inline int countColour(int page, int colour, int x0, int y0, int w, int h) {
    const uint8_t* p = pageData(page);
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += p[y * 320 + x] == colour;
    return n;
}

// Whether the text, drawn alone in a colour of its own, has the same pixels as that rectangle of
// the page shows in that colour: the text is there, at that place.
inline bool textShownAt(int page, const char* text, int x, int y, int colour) {
    static uint8_t saved[PageSize];
    const int r = page == 4 ? 3 : 4;  // a page to draw the text on alone
    const uint8_t* p = pageData(page);
    std::memcpy(saved, Pages[r], PageSize);
    std::memset(Pages[r], 0, PageSize);
    drawText(r, text, x, y, 254, -1);
    bool same = true;
    bool any = false;
    for (int i = 0; i < PageSize; ++i) {
        if (Pages[r][i] != 254) continue;
        any = true;
        if (p[i] != colour) same = false;
    }
    std::memcpy(Pages[r], saved, PageSize);
    return any && same;
}

}  // namespace gamefix
