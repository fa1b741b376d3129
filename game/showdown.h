// The showdown at the end of a hand and the silent settlement of simulated hands.
#pragma once

enum TieBreak : int { TieByRanks = 0, TieByCode = 1 };
int pickWinner(int tieBreak);      // seat 0..2, or NoSeat
void showdown();
void settleSilently();
