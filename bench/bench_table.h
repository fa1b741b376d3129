// The first bar seated as start-up leaves it (artwork, cards, the table pages), for benchmarks.
#pragma once
#include "game/frame.h"
#include "game/record.h"
#include "media/cardstore.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/services/paths.h"

// starved runs when the game waits for input that was not queued.
inline void benchSeatFirstBar(void (*starved)()) {
    platformReset();
    headlessOnStarve(starved);
    setDataFolder(POKER_DATA_DIR);
    resetGameRecord();
    loadFont("C_Z88.FNT");
    emsInit();
    setVideoMode(0x13);
    for (int i = 0; i < CardFileCount; ++i) loadCardFile(i, 0, CardFileName[i]);
    loadPicture(5, 1, "POK2.RPK", 1);
    applyPalette();
    loadPicture(5, 2, "POK3.RPK", 0);
    loadPicture(5, 3, "POK7.RPK", 0);
    copyText(playerName, PlayerNameLen, "BENCH");
}
