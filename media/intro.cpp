// The intro and title sequences: pieces of a logo slide up, title pictures dissolve and rise.
#include "media/intro.h"

#include "media/hotspots.h"
#include "media/input.h"
#include "media/pages.h"
#include "media/picture.h"
#include "platform/platform.h"

void (*introFrameHook)(int slide, int frame) = nullptr;

namespace {

// A skip is looked for this often during the sequences' long pauses.
constexpr int SkipSliceMs = 25;

// The sequences' state, in one record: introReset begins afresh.
struct IntroState {
    // The player asked to go straight to the risen title (a click or Escape in the window). The
    // title goes on from the intro's answer; played on its own it starts afresh.
    bool skipped = false;
    bool titleFollowsIntro = false;
};

IntroState intro;

bool skipAsked() {
    if (!intro.skipped && inputSkipRequested()) intro.skipped = true;
    return intro.skipped;
}

void forgetSkip() {
    inputSkipRequested();  // only what comes from now on counts
    intro.skipped = false;
}

// A pause of the sequences, cut short by a skip; without one it lasts its milliseconds.
void sequencePause(int ms) {
    while (ms > 0 && !skipAsked()) {
        const int slice = ms < SkipSliceMs ? ms : SkipSliceMs;
        pause(slice);
        ms -= slice;
    }
}

void frameDone(int slide, int frame) {
    if (introFrameHook) introFrameHook(slide, frame);
}

// One frame of the title's rise: the fourth picture's top h rows at row y over the third.
void riseFrame(int y, int h) {
    copyPageFast(2, 5);
    blitRectTransparent(3, 0, 0, 320, h, 5, 0, y);
    copyPageFast(5, 0);
}

}  // namespace

void introReset() {
    intro = IntroState{};
    introFrameHook = nullptr;
}

void playIntro() {
    forgetSkip();
    intro.titleFollowsIntro = true;
    clearPage(0, 0);
    loadPicture(5, 1, "LGO0.RPK", 1);
    clearPage(0, 2);
    loadPicture(5, 3, "LGO2.RPK", 0);
    applyPalette();
    // Black onto black: nothing changes, but it takes a dissolve's time before the logo moves.
    dissolveToScreen(2);

    // The logo band: its top 40 rows rise from the bottom edge over black, growing a row per
    // frame at first, and stop with their top at row 65.
    int h = 1;
    int frame = 0;
    for (int y = 199; y != 64; --y) {
        if (skipAsked()) return;
        copyPageFast(2, 5);
        blitRectTransparent(1, 0, 0, 320, h, 5, 0, y);
        copyPageFast(5, 0);
        frameDone(SlideLogo, ++frame);
        if (h < 40) ++h;
    }
    sequencePause(2000);
    if (skipAsked()) return;
    dissolveToScreen(3);

    // The caption: a 100 x 16 piece rises at x 135 over the background and stops at row 131.
    h = 1;
    frame = 0;
    for (int y = 199; y != 130; --y) {
        if (skipAsked()) return;
        copyPage(3, 5);
        blitRectTransparent(1, 0, 155, 100, h, 5, 135, y);
        showPage(5);
        frameDone(SlideCaption, ++frame);
        if (h < 16) ++h;
    }
    sequencePause(1000);
    if (skipAsked()) return;
    fadeOutPalette(5);
    clearPage(0, 0);
}

void playTitle() {
    if (!intro.titleFollowsIntro) forgetSkip();
    intro.titleFollowsIntro = false;
    loadPicture(5, 1, "PT0.RPK", 1);
    if (!skipAsked()) {
        showPage(1);
        applyPalette();
    }
    // The other title pictures share the first one's palette.
    loadPicture(5, 1, "PT1.RPK", 0);
    loadPicture(5, 2, "PT2.RPK", 0);
    loadPicture(5, 3, "PT3.RPK", 0);
    sequencePause(2500);
    if (!skipAsked()) dissolveToScreen(1);
    sequencePause(2500);
    if (!skipAsked()) dissolveToScreen(2);
    sequencePause(2500);

    // The rise: the fourth picture climbs from the bottom edge over the third, a row per frame,
    // until its rows 0..198 stand on screen rows 1..199; its colour 0 lets the third show.
    int h = 1;
    int frame = 0;
    for (int y = 199; y != 0 && !skipAsked(); --y) {
        riseFrame(y, h);
        frameDone(SlideTitleRise, ++frame);
        if (h < 199) ++h;
    }
    if (skipAsked()) {
        // Straight to the risen title, shown at once with its palette.
        applyPalette();
        riseFrame(1, 199);
    }
    // Any button, anywhere; the cursor stays hidden.
    waitClick(ClickAnywhere);
    boxWipeInColour(0, 5);
    // Keys typed during the sequences are not the player's name.
    keyFlush();
}
