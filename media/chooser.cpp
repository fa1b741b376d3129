// The file chooser for saved games: the file list, load and save modes.
#include "media/chooser.h"

#include <cstring>

#include "game/record.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/picture.h"
#include "media/text.h"
#include "platform/platform.h"

char FileList[FileSlots][21];
int fileCount;

namespace {

constexpr int MaxFound = 19;      // the last slot always stays empty
constexpr int LastTop = 12;       // the scroll buttons' last page
constexpr int Background = 2;     // the chooser's picture, with title and count line drawn in
constexpr int Compose = 5;
const char EmptyName[] = ">";

bool inside(int x0, int x1, int y0, int y1) {
    return mouseX >= x0 && mouseX <= x1 && mouseY >= y0 && mouseY <= y1;
}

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
    drawText(0, "Filename eingeben max. 8 Zeichen Abbruch mit ESC", -1, 153, 4, -1);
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
    if (mode == 0) {
        drawText(Background, "LADEN", 265, 23, 0, -1);
    } else {
        drawText(Background, "SPEICHERN", 253, 23, 0, -1);
        drawText(Background, "NEU", 81, 128, 31, -1);
    }

    listFiles(pattern);
    char countLine[TextLen];
    countLine[0] = 0;
    appendNumber(countLine, TextLen, fileCount);
    appendText(countLine, TextLen, "   ");
    appendText(countLine, TextLen, pattern);
    appendText(countLine, TextLen, " Files gefunden");
    drawText(Background, countLine, -1, 185, 0, -1);
    copyText(TextBuffer, TextLen, EmptyName);

    for (;;) {
        drawView(sel, top);
        bool redraw = false;
        while (!redraw) {
            waitClick();
            if (inside(18, 194, 31, 94)) {
                int row = (mouseY - 30) / 11;
                if (row < 0) row = 0;
                if (row > 5) row = 5;
                sel = top + row;
                redraw = true;
            } else if (mouseX >= 205 && mouseX <= 217 && mouseY >= 20 && mouseY <= 104) {
                // Only the scroll buttons' rows: below them the column crosses the cancel button.
                redraw = true;
                if (mouseY >= 20 && mouseY <= 28) {
                    if (top > 0) --top;  // one up
                } else if (mouseY >= 30 && mouseY <= 38) {
                    top = top > 4 ? top - 5 : 0;  // page up
                } else if (mouseY >= 41 && mouseY <= 49) {
                    top = 0;  // first page
                } else if (mouseY >= 75 && mouseY <= 83) {
                    top = LastTop;  // last page
                } else if (mouseY >= 86 && mouseY <= 94) {
                    top = top < LastTop ? top + 6 : LastTop;  // page down: from 7..11 it passes 12
                } else if (mouseY >= 97 && mouseY <= 104) {
                    if (top < LastTop) ++top;  // one down
                } else {
                    redraw = false;
                }
            } else if (mouseY >= 124 && mouseY <= 136) {
                if (mouseX >= 188 && mouseX <= 241) return -1;  // cancel
                bool askName = false;
                if (mouseX >= 7 && mouseX <= 59) {  // OK
                    bool found = std::strlen(TextBuffer) >= 2;  // an empty slot shows ">"
                    if (mode == 0) {
                        if (found) return 1;
                    } else {
                        if (found) return 2;
                        askName = true;
                    }
                } else if (mouseX >= 63 && mouseX <= 115 && mode != 0) {  // NEU
                    askName = true;
                }
                if (askName) {
                    if (askNewName()) return 1;
                    redraw = true;  // no name given: the list again
                }
            }
        }
    }
}
