// The program frame: start-up, seating a bar, the lobby, the career events and the farewell.
#include "game/frame.h"

#include "platform/platform.h"

int runGame() { return 0; }  // TODO
void exitGame() { platformExit(0); }
