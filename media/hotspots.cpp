// Which hot-spot of a screen the last click hit.
#include "media/hotspots.h"

#include "media/input.h"

int clickedSpot(const HotSpot* spots, int count) { return hotSpotAt(spots, count, mouseX, mouseY); }
