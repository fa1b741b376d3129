// The card store: the nineteen card-image files held in memory, their start-up checks and drawing.
#pragma once
#include <cstdint>

constexpr int CardFileCount = 19;
constexpr int CardStorePages = 30;
constexpr int CardFileLimit = 16000;
extern const char* const CardFileName[CardFileCount];

// No card in the store, the manager that always succeeds (mediaReset).
void cardStoreReset();
int emsInit();                 // 1 ready, 0 after a reported failure
void emsMap(int logical, int physical);  // a failed mapping reports and ends with exit code 1
int emsRelease();              // 0 = success
bool emsReady();               // emsInit succeeded and holds pages
void loadCardFile(int logical, int physical, const char* fileName);
void drawCardImage(int file, int physical, int index, int page, int x, int y);
