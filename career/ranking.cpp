// The ranking of all thirteen characters by money, and its screen.
#include "career/ranking.h"

void insertRanking(const char*, int32_t, uint16_t, uint16_t) {}  // TODO
void rebuildRanking() {}  // TODO
void showRanking() {}  // TODO
