// The main menu and the statistics screen.
#pragma once
#include <cstdint>

// What the main menu asks the lobby for (the numbers the original's screens handed on).
enum MenuChoice : int {
    ChoiceBack = 0,  // the right button: back to the lobby
    ChoiceQuit = 1,
    ChoiceLoad = 2,
    ChoiceSave = 3,
    ChoiceRanking = 4,
    ChoiceStatistics = 5,
    ChoiceRestart = 10,  // a new career
};
MenuChoice mainMenu();
void showStatistics();
// The statistics trend: "+" when a character holds more than it brought in, "-" less, "." equal.
const char* trendSign(int32_t money, int32_t capital);
