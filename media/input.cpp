// Mouse and keyboard input, the click wait and the millisecond pause.
#include "media/input.h"

int16_t mouseX;
int16_t mouseY;
int16_t mouseButtonState;

void mouseReset() {}  // TODO
void mouseShow() {}  // TODO
void mouseHide() {}  // TODO
int mousePoll() { return mouseX; }  // TODO
int mouseButtons() { return 0; }  // TODO
int waitClick() { return 0; }  // TODO
void pause(int) {}  // TODO
