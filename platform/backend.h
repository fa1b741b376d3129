// The dispatch behind the contract: the backend in use and the whole platform's start afresh.
#pragma once

// The whole platform afresh, as at the program's start: the headless backend active with a fresh
// queue and clock, no program backend handed over, no hooks, no end handler, no recording, trace
// or replay, the current folder as the save folder, no data folder, German, an empty text screen,
// the generator unseeded. Every test starts with it.
void platformReset();
