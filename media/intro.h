// The intro and title sequences played at start-up.
#pragma once

void playIntro();
void playTitle();
