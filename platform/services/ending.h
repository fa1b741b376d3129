// The program's way out, for every layer of the platform: the game's farewell when the player ends the run, and the exit.
#pragma once

// platformOnEnd (platform.h) registers the game's end handler here, platformExit ends here.

// The player closed the window, or the script is used up: runs the registered end handler
// once (the game's farewell, which ends in platformExit). A second request, or none
// registered, ends the process at once with this status.
[[noreturn]] void platformEndRequested(int statusWithoutHandler);
// Whether an end handler has been registered and not yet run.
bool platformEndHandlerSet();
// Clears the end handler and the ending state (a test that ends the game more than once).
void platformEndReset();
// What platformExit does with the backend before the process ends: its stop (the dispatch's).
void endingOnExit(void (*stop)(int status));
// No end handler, no stop, as before the first start (platformReset).
void endingReset();
