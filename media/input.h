// Mouse and keyboard input: the click wait every screen uses, and the millisecond pause.
#pragma once
#include <cstdint>

#include "platform/platform.h"

extern int16_t mouseX;            // 0..319 (the driver's column div 2)
extern int16_t mouseY;            // 0..199
extern int16_t mouseButtonState;  // 1 left, 2 right, 4 middle, of the click that ended waitClick

void mouseReset();
// The mouse's readings 0 and the cursor off, without a call to the driver (mediaReset).
void inputReset();
void mouseShow();
void mouseHide();
int mousePoll();
int mouseButtons();
// Waits for a click on a screen whose places to click are walk (ClickAnywhere, LobbyWalk ... of
// media/hotspots.h): the keyboard and a controller move the pointer between them.
int waitClick(const SpotWalk& walk);
void pause(int ms);
