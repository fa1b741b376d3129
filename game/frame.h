// The program frame: start-up, the career's outer loop, the lobby and its events, and the exit.
#pragma once

// Whether every data file the game needs is there and whole enough to load (each one that is not
// is named on stderr with the folders it was looked for in).
bool dataFilesPresent();
// Runs the whole program from start-up to the farewell; returns the exit status. Ends with status
// 1 before anything is shown when a data file is missing.
int runGame();
// The farewell and the release of the card store; safe to call from any screen (window closed,
// script used up). Ends the process.
[[noreturn]] void exitGame();

// The states of the career's outer loop.
enum FrameStep : int { StepSeatTable = 0, StepLobbyPass = 1, StepCareerRestart = 2, StepBailOut = 3, StepExit = 4 };

// Start-up from the seed to the career choice; returns the first step (StepExit without a card store).
int startUp();
// Seats the current bar's two characters at the table.
void seatTable();
// Reads the career back from its file and puts the player back at the start.
void careerRestart();
// One lobby pass: its career events, the lobby screen and its clicks. Returns the next step.
int lobbyPass();
// The player is broke: a bail-out story and fresh money, or the lost career. Returns the next step.
int bailOut();
// True when no way of playing is left although the player has more than 10: at every bar either
// the player cannot pay the ante or neither opponent can, no duel can be answered, no card-draw
// game can hold a round, and hidden mode (with its gift) is off.
bool careerStuck();
// Clears the hand fields before a hand: no phase, no bets, empty hands, only the player face up.
void resetHandFields();
// Runs the outer loop from the given step until it reaches StepExit.
void runCareer(int step);
