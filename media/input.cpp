// Mouse and keyboard input: the click wait every screen uses, and the millisecond pause.
#include "media/input.h"

#include "platform/platform.h"

int16_t mouseX;
int16_t mouseY;
int16_t mouseButtonState;

namespace {

// What the mouse keeps besides the readings, in one record: inputReset begins afresh.
struct InputState {
    // Whether the driver's cursor is on: show and hide act only on a change, so the driver's own
    // show/hide count always stays balanced.
    bool cursorOn = false;
};

InputState input;

}  // namespace

void inputReset() {
    mouseX = mouseY = mouseButtonState = 0;
    input.cursorOn = false;
}

void mouseReset() {
    mouseDriverReset();
    input.cursorOn = false;
}

void mouseShow() {
    if (input.cursorOn) return;
    mouseDriverShow();
    input.cursorOn = true;
}

void mouseHide() {
    if (!input.cursorOn) return;
    mouseDriverHide();
    input.cursorOn = false;
}

int mousePoll() {
    int column = 0, row = 0, buttons = 0;
    mouseDriverRead(&column, &row, &buttons);
    mouseX = static_cast<int16_t>(column / 2);
    mouseY = static_cast<int16_t>(row);
    return mouseX;
}

int mouseButtons() {
    int column = 0, row = 0, buttons = 0;
    mouseDriverRead(&column, &row, &buttons);
    return buttons;
}

int waitClick(const SpotWalk& walk) {
    inputSpotsAre(walk);
    // A button already held when the wait starts does not count: first all must be up.
    for (;;) {
        mouseButtonState = static_cast<int16_t>(mouseButtons());
        if (mouseButtonState == 0) break;
        inputWait(WantClick, 0);
    }
    // The click is the moment a button goes down; its position is the one read just before.
    for (;;) {
        mousePoll();
        mouseButtonState = static_cast<int16_t>(mouseButtons());
        if (mouseButtonState != 0) break;
        inputWait(WantClick, 0);
    }
    inputTakenClick(mouseX, mouseY, mouseButtonState);  // the click as the game took it, for a replay
    return mouseButtonState;
}

void pause(int ms) {
    // A negative delay is no delay (the callers' delays are 0..65535 ms).
    clockSleep(ms > 0 ? static_cast<uint32_t>(ms) : 0u);
}
