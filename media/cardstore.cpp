// The card store: the nineteen card-image files held in memory, their start-up checks and drawing.
#include "media/cardstore.h"

#include <cstdio>

#include "media/ems.h"
#include "media/pages.h"
#include "platform/platform.h"
#include "media/language.h"

const EmsManager EmsAlwaysReady = {true, 0x40, 32, 32, true, true, 0, 0};
EmsManager emsManager = EmsAlwaysReady;

const char* const CardFileName[CardFileCount] = {
    "2KPH.PEM", "2KA3KP.PEM", "3HKA4K.PEM", "4PHKA.PEM", "5KPH.PEM", "5KA6KP.PEM", "6HKA7K.PEM",
    "7PHKA.PEM", "8KPH.PEM", "8KA9KP.PEM", "9HKA10K.PEM", "10PHKA.PEM", "BKPH.PEM", "BKADKP.PEM",
    "DHKAKOK.PEM", "KOPHKA.PEM", "ASSKPH.PEM", "ASSKAJ12.PEM", "J3R12.PEM"};

namespace {

constexpr int StorePageBytes = 16384;
constexpr int PhysicalPages = 4;

// The store, in one record: cardStoreReset begins afresh.
struct StoreState {
    // The thirty logical pages, and how many bytes of each a card file filled.
    uint8_t pages[CardStorePages][StorePageBytes] = {};
    long storedBytes[CardStorePages] = {};
    // The logical page each physical page of the frame shows.
    int mapped[PhysicalPages] = {};
    bool ready = false;
};

StoreState store;

// Waits for a key on the text screen after a start-up message.
void reportAndWait(int row, const char* text) {
    consolePrintAt(1, row, text);
    consoleWaitKey();
}

// A count of pages the manager gave: right-aligned in five places behind the message.
void reportPages(int text, int pages) {
    char count[16];
    std::snprintf(count, sizeof count, "%5d", pages);
    char line[64];
    fillText(line, sizeof line, text, count, 0);
    reportAndWait(4, line);
}

}  // namespace

void cardStoreReset() {
    store = StoreState{};
    emsManager = EmsAlwaysReady;
}

int emsInit() {
    store.ready = false;  // ready only after every check of this start-up has passed
    if (!emsManager.present) {
        consolePrintAt(1, 2, gameText(TextEmsNoDriver));
        return 0;
    }
    if (emsManager.version == 0) {
        reportAndWait(3, gameText(TextEmsVersion));
        return 0;
    }
    if (emsManager.totalPages < CardStorePages) {
        reportPages(TextEmsTooFewPages, emsManager.totalPages);
        return 0;
    }
    if (emsManager.freePages < CardStorePages) {
        reportPages(TextEmsTooFewFree, emsManager.freePages);
        return 0;
    }
    if (!emsManager.frameOk) {
        reportAndWait(5, gameText(TextEmsPageFrame));
        return 0;
    }
    if (!emsManager.allocateOk) {
        reportAndWait(5, gameText(TextEmsAlloc));
        return 0;
    }
    store.ready = true;
    return 1;
}

void emsMap(int logical, int physical) {
    // A page outside the store or the frame is refused like any failed mapping.
    if (emsManager.mapStatus != 0 || logical < 0 || logical >= CardStorePages || physical < 0 ||
        physical >= PhysicalPages) {
        consolePrintAt(1, 1, gameText(TextEmsMap));
        consoleWaitKey();
        platformExit(1);
    }
    store.mapped[physical] = logical;
}

int emsRelease() {
    const int status = emsManager.releaseStatus;
    if (status == 0) store.ready = false;
    return status;
}

bool emsReady() { return store.ready; }

void loadCardFile(int logical, int physical, const char* fileName) {
    emsMap(logical, physical);
    const int page = store.mapped[physical];
    const long got = fileReadAt(fileName, true, 0, store.pages[page], CardFileLimit);
    if (got >= 0) store.storedBytes[page] = got;
}

void drawCardImage(int file, int physical, int index, int page, int x, int y) {
    emsMap(file, physical);
    const int logical = store.mapped[physical];
    const uint8_t* data = store.pages[logical];
    long limit = store.storedBytes[logical];
    if (limit > CardFileLimit) limit = CardFileLimit;

    // Everything the table points to must lie within what the file filled.
    if (index < 0 || 2L * index + 2 > limit) return;
    const long offset = data[2 * index] | (data[2 * index + 1] << 8);
    if (offset + 2 > limit) return;
    const int w = static_cast<int8_t>(data[offset]);
    const int h = static_cast<int8_t>(data[offset + 1]);
    if (w < 1 || h < 1) return;
    if (offset + 2 + static_cast<long>(w) * h > limit) return;

    uint8_t* d = pageData(page);
    const uint8_t* pixels = data + offset + 2;
    // Only the columns and rows on the screen are drawn.
    const int c0 = x < 0 ? -x : 0;
    const int c1 = x + w > ScreenW ? ScreenW - x : w;
    for (int r = 0; r < h && c0 < c1; ++r) {
        const int py = y + r;
        if (py < 0 || py >= ScreenH) continue;
        copyOpaquePixels(d + py * ScreenW + x + c0, pixels + r * w + c0, c1 - c0);
    }
    if (d == Pages[0]) displayScreenChanged();
}
