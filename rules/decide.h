// The computer seats' betting decisions: 0 pass, 1 bet/join/raise, 2 push (opening) or call.
#pragma once

int decideOpening(int seat);
int decideJoining(int seat);
int decideRaise(int seat);
int decideFinalRaise(int seat);
