// The session recording: the seed and every input the game takes, written as a headless script as the run goes.
//
// A recording replays with `poker --headless FILE` (bit for bit: the same screens at every wait
// and the same files) or `poker --replay FILE` (in the window, at the recorded pace). It holds:
//   seed N                the seed handed to randomSeed
//   language en           the language the run was played in (none: German)
//   file NAME BASE64      a career file or save that was there before the run and that the run
//                         read (or listed in the file chooser), whatever its name (NAME with
//                         %XX for the bytes a line cannot hold); the headless runner writes it
//                         into its folder before the game starts
//   uncarried NAME WHY    such a file that could not be carried (unreadable, too-many: past 64
//                         files, too-large: only its first 64 KiB are in its file line)
//   click X Y [BUTTON]    a click as the waitClick that took it saw it
//   key NAME              a key as the text entry that took it read it
//   end WHY STEPS         the last line: where the session ended (closed: the window was closed;
//                         signal: the game was told to stop; quit: the game ended itself; over:
//                         a script's input was used up), STEPS of the game's steps after the last
//                         event, so that a replay ends at the same point with the same files
// Lines of other kinds may be added between the seed and the first event as the game learns to
// record more; the header is the seed, its note and the file lines.
// Each event carries the wall time since the previous one as a comment, "# +1234 ms".
// Input the game never took (clicks during an animation that no wait read, the window's own keys)
// is not in it. Every event is appended and flushed at once, so a killed run leaves a recording
// that replays up to its last event; a file line is put at the top by rewriting the recording
// (a new file renamed over the old one).
#pragma once
#include <cstdint>

// The program's entry (programStartRecording): records this run into path. With previousPath, an older recording of that name is
// first kept under previousPath. False (with a message on stderr) when the file cannot be
// made; the game then runs without a recording.
bool recordStart(const char* path, const char* previousPath);
// The program's entry, window and page runs: records into last-session.txt of the save folder, keeping the one
// before as previous-session.txt.
bool recordSession();
// How the header's comment tells the player to replay the recording: by default with the
// commands of the program as it was started ("barpoker --headless THIS-FILE ... or barpoker
// --replay THIS-FILE", barpoker.exe on Windows); the browser gives the page's own words. Set
// before the seed is recorded.
void recordSetReplayHow(const char* words);
// Stops recording (the file stays as written); tests.
void recordStop();
// Nothing recorded or traced, as before the first run (platformReset).
void recordReset();
// The run's clock (milliseconds, for the time before each event) and the count of the game's
// steps (for where the session ended), as the dispatch hands them over at the start.
void recordUseClock(uint32_t (*clockMs)(), uint32_t (*steps)());

// The hooks the platform calls for the input the game takes (inputTakenClick ...) and for its
// files; they do nothing while nothing is recorded.
// randomSeed: the seed of the run (the first one counts).
void recordSeed(uint32_t seed);
// waitClick took a click at screen pixel (x, y) with this button mask.
void recordClick(int x, int y, int buttons);
// The text entry read a key: a PC character code, or 0 with the scan code of an extended key.
// It is written with the number of times (modulo 201, the blink cycle of the typing marker) the
// entry found no key since the one before, so that a replay blinks the marker alike.
void recordKey(int code, int scan);
// The text entry looked for a key and found none.
void recordEntryIdle();
// A file of the save folder was read or listed by the game / written by it.
void recordFileRead(const char* name);
void recordFileWritten(const char* name);
// The input source (a headless script, a replay) says which line of its script gave the event
// taken last (0: none, or not a script); the trace names it with the event.
void recordScriptLine(int line);
// The session ends (see the end line above); the first call counts. platformExit writes "quit"
// when nothing wrote another reason before.
void recordSessionEnds(const char* why);
// Events recorded so far (a test driving the window waits for its input to be taken).
int recordEventCount();

// The trace (--trace FILE): one line per event the game takes, with a hash of the screen and
// palette the player saw then, and at the end the final screen and every career file and save
// of the folder with its size and hash. Regression replays compare traces line by line.
bool recordTraceStart(const char* path);
// What the trace hashes: the screen buffer and the palette the display was given.
void recordScreenIs(const uint8_t* screen);
void recordPaletteIs(const uint8_t* palette6);
// The run ends (the window closed, the script used up, the display back in text mode): the
// trace's end lines, once.
void recordEnd();
