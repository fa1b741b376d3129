// The main menu and the statistics screen.
#pragma once
#include <cstdint>

int mainMenu();        // 0, 1, 2, 3, 4, 5 or 10
void showStatistics();
// The statistics trend: "+" when a character holds more than it brought in, "-" less, "." equal.
const char* trendSign(int32_t money, int32_t capital);
