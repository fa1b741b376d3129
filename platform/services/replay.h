// Watching a recording in the window: its inputs come at the recorded pace until the player takes over.
#pragma once

// main(), --replay without --save-dir: a fresh folder of its own for the replay's files and its
// recording (the player's own saves are never touched); nullptr with a message on stderr.
const char* replayFolder(const char* recording);
// main(), --replay FILE, after platformStart: loads the recording, writes the files it carries
// into the save folder and takes the game's mouse, keyboard and seed from it, each input after
// its recorded wait (at most a few seconds). When it is used up, or the player presses Escape,
// the game goes on with the player's own input from there; forgetLive then drops what the
// player did in the window meanwhile. showClick puts the pointer where each replayed click goes
// (the driver's column and row). False with a message on stderr.
bool replayStart(const char* path, void (*forgetLive)(), void (*showClick)(int column, int row));
// The live core's input while the replay runs: the recording's queue, paced.
struct PlatformBackend;
const PlatformBackend* replayInput();
bool replayRunning();
// No replay, as before the first run (platformReset).
void replayReset();
// The player's keys while replaying (the live core hands them over): Space gives the next input
// at once, Escape stops.
void replayPlayOn();
void replayStop();
