// The main menu and the statistics screen.
#include "career/menus.h"

int mainMenu() { return 0; }  // TODO
void showStatistics() {}  // TODO
