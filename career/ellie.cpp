// Cheating with Ellie at the table, and her screen in the lobby.
#include "career/ellie.h"

int cheatWithEllie() { return 0; }  // TODO
void showCaughtCount() {}
