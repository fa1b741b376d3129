// Leaving the game's loops from a test: the headless hooks throw, the test catches, and the unwinding ends every object the game's code held on the way.
#pragma once
#include "platform/headless/headless.h"

namespace leave {

struct Starved {};             // the game waited for input nobody queued
struct Exited { int status; };  // the game ended the program with this status

[[noreturn]] inline void onStarve() { throw Starved{}; }
[[noreturn]] inline void onExit(int status) { throw Exited{status}; }

}  // namespace leave
