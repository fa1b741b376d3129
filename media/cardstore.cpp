// The card store: the nineteen card-image files in memory, the manager checks and card drawing.
#include "media/cardstore.h"
#include "media/ems.h"

const EmsManager EmsAlwaysReady = {true, 0x40, 32, 32, true, true, 0, 0};
EmsManager emsManager = EmsAlwaysReady;

const char* const CardFileName[CardFileCount] = {
    "2KPH.PEM", "2KA3KP.PEM", "3HKA4K.PEM", "4PHKA.PEM", "5KPH.PEM", "5KA6KP.PEM", "6HKA7K.PEM",
    "7PHKA.PEM", "8KPH.PEM", "8KA9KP.PEM", "9HKA10K.PEM", "10PHKA.PEM", "BKPH.PEM", "BKADKP.PEM",
    "DHKAKOK.PEM", "KOPHKA.PEM", "ASSKPH.PEM", "ASSKAJ12.PEM", "J3R12.PEM"};

int emsInit() { return 1; }  // TODO
void emsMap(int, int) {}  // TODO
int emsRelease() { return 0; }  // TODO
bool emsReady() { return true; }  // TODO
void loadCardFile(int, int, const char*) {}  // TODO
void drawCardImage(int, int, int, int, int, int) {}  // TODO
