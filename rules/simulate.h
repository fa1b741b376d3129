// The new career: the characters' fortunes, 855 simulated hands among them, ranking and bar seating.
#pragma once

void setUpNewCareer();
void playSimulatedHand();
