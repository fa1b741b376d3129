// The ranking of all thirteen characters by money, and its screen.
#pragma once
#include <cstdint>

void insertRanking(const char* name, int32_t money, uint16_t handsWon, uint16_t character);
void rebuildRanking();
void showRanking();
