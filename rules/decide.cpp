// The computer seats' betting decisions in the four rounds of a hand.
#include "rules/decide.h"

int decideOpening(int) { return 0; }     // TODO
int decideJoining(int) { return 0; }     // TODO
int decideRaise(int) { return 0; }       // TODO
int decideFinalRaise(int) { return 0; }  // TODO
