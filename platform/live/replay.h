// Watching a recording in the window: its inputs come at the recorded pace until the player takes over.
#pragma once

// platformStart, --replay without --save-dir: a fresh folder of its own for the replay's files and its
// recording (the player's own saves are never touched); nullptr with a message on stderr.
const char* replayFolder(const char* recording);
// After the window's start (platformStart does it for --replay FILE): loads the recording,
// writes the files it carries into the save folder and gives the live core's input from it, each
// input after its recorded wait (at most a few seconds), the recording's seed for the time of day.
// Meanwhile the player's Space gives the next input at once and Escape stops. When it is used up
// or stopped, the game goes on with the player's own input from there (what the player did in the
// window meanwhile is dropped); a session that was closed or told to stop ends there, through the
// farewell. False with a message on stderr.
bool replayStart(const char* path);
bool replayRunning();
// No replay, as before the first run (platformReset).
void replayReset();
