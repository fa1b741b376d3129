// The program frame: start-up, the career's outer loop, the lobby and its events, and the exit.
#pragma once

// Runs the whole program from start-up to the farewell; returns the exit status.
int runGame();
// The farewell and the release of the card store; safe to call from any screen (window closed,
// script used up). Ends the process.
[[noreturn]] void exitGame();
