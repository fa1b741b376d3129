// The new career: the characters' fortunes, 855 simulated hands among them, ranking and bar seating.
#pragma once

void setUpNewCareer();
void playSimulatedHand();
// The ten groups of the set-up with their stakes and 855 hands, from the characters' current money.
void playSimulatedGroups();

// Counted by playSimulatedHand since program start: hands started, and hands that passed the
// entry test (at least two seats with 3500) and were dealt.
extern long simulatedHandsStarted;
extern long simulatedHandsDealt;
