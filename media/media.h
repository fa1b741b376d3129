// The media layer afresh: pages, palettes, the last picture decoded, font, card store, file list, the sequences' skip and the mouse's readings.
#pragma once

// Every module of the media layer as before the game's start (tests begin with it).
void mediaReset();
