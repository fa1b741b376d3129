// The file chooser for saved games: the file list, load and save modes.
#include "media/chooser.h"

#include <cstring>

#include "game/record.h"
#include "media/hotspots.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/platform.h"
#include "media/language.h"

char FileList[FileSlots][21];
int fileCount;

void chooserReset() {
    std::memset(FileList, 0, sizeof FileList);
    fileCount = 0;
}

namespace {

constexpr int MaxFound = 19;      // the last slot always stays empty
constexpr int LastTop = 12;       // the scroll buttons' last page
constexpr int Background = 2;     // the chooser's picture, with title and count line drawn in
constexpr int Compose = 5;
const char EmptyName[] = ">";

// Slots past the twentieth can come into view after a page down; they show as empty.
const char* slotName(int slot) { return slot >= 0 && slot < FileSlots ? FileList[slot] : EmptyName; }

void drawView(int sel, int top) {
    copyPage(Background, Compose);
    drawNumber(Compose, sel + 1, 10, 8, 42, -1);
    for (int i = 0; i < 6; ++i) {
        int slot = top + i;
        drawText(Compose, slotName(slot), 30, 32 + 11 * i, slot == sel ? 31 : 0, -1);
    }
    copyText(TextBuffer, TextLen, slotName(sel));
    drawText(Compose, TextBuffer, 30, 113, 42, -1);
    mouseHide();
    waitRetrace();
    showPage(Compose);
    mouseShow();
}

// Asks for a new file name under the list; false when the player gave none.
bool askNewName() {
    TextBuffer[0] = 0;
    mouseHide();
    drawText(0, gameText(TextEnterName), -1, 153, 4, -1);
    inputText(220, 166, 8);
    return TextBuffer[0] != 0;
}

}  // namespace

void listFiles(const char* pattern) {
    for (int i = 0; i < FileSlots; ++i) copyText(FileList[i], 21, EmptyName);
    fileCount = 0;
    int n = fileList(pattern, FileList, MaxFound);
    if (n < 0) n = 0;
    if (n > MaxFound) n = MaxFound;
    fileCount = n;
}

int chooseFile(int mode, const char* pattern) {
    int sel = 0;
    int top = 0;
    loadRawPicture(Background, "FILKIT1.PIC");
    // The title stands centred in its box about x 280 ("LADEN" from 265, "SPEICHERN" from 253).
    const char* title = gameText(mode == 0 ? TextLoad : TextSave);
    drawText(Background, title, 280 - 3 * static_cast<int>(std::strlen(title)), 23, 0, -1);
    if (mode != 0) {
        drawText(Background, gameText(TextNew), 81, 128, 31, -1);
    }

    listFiles(pattern);
    char countLine[TextLen];
    fillText(countLine, TextLen, TextFilesFound, pattern, fileCount);
    drawText(Background, countLine, -1, 185, 0, -1);
    copyText(TextBuffer, TextLen, EmptyName);

    for (;;) {
        drawView(sel, top);
        bool redraw = false;
        while (!redraw) {
            waitClick(mode == 0 ? ChooserLoadWalk : ChooserSaveWalk);
            const int spot = clickedSpot(ChooserSpots, ChooserSpotCount);
            redraw = spot >= ChooserList && spot <= ChooserOneDown;
            bool askName = false;
            switch (spot) {
            case ChooserList: {
                int row = (mouseY - 30) / 11;
                if (row < 0) row = 0;
                if (row > 5) row = 5;
                sel = top + row;
                break;
            }
            case ChooserOneUp:
                if (top > 0) --top;
                break;
            case ChooserPageUp: top = top > 4 ? top - 5 : 0; break;
            case ChooserFirstPage: top = 0; break;
            case ChooserLastPage: top = LastTop; break;
            case ChooserPageDown:
                top = top < LastTop ? top + 6 : LastTop;  // from 7..11 it passes 12
                break;
            case ChooserOneDown:
                if (top < LastTop) ++top;
                break;
            case ChooserCancel: return -1;
            case ChooserOk: {
                bool found = std::strlen(TextBuffer) >= 2;  // an empty slot shows ">"
                if (found) return mode == 0 ? 1 : 2;
                askName = mode != 0;
                break;
            }
            case ChooserNew: askName = mode != 0; break;
            default: break;
            }
            if (askName) {
                if (askNewName()) return 1;
                redraw = true;  // no name given: the list again
            }
        }
    }
}
