// The new career: the characters' fortunes, 855 simulated hands among them, ranking and bar seating.
#include "rules/simulate.h"

void setUpNewCareer() {}  // TODO
void playSimulatedHand() {}  // TODO
