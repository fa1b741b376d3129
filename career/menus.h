// The main menu and the statistics screen.
#pragma once

int mainMenu();        // 0, 1, 2, 3, 4, 5 or 10
void showStatistics();
