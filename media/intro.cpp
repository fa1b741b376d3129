// The intro and title sequences: pieces of a logo slide up, title pictures dissolve and rise.
#include "media/intro.h"

#include "media/input.h"
#include "media/pages.h"
#include "media/picture.h"

void (*introFrameHook)(int slide, int frame) = nullptr;

namespace {

void frameDone(int slide, int frame) {
    if (introFrameHook) introFrameHook(slide, frame);
}

}  // namespace

void playIntro() {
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
        copyPageFast(2, 5);
        blitRectTransparent(1, 0, 0, 320, h, 5, 0, y);
        copyPageFast(5, 0);
        frameDone(SlideLogo, ++frame);
        if (h < 40) ++h;
    }
    pause(2000);
    dissolveToScreen(3);

    // The caption: a 100 x 16 piece rises at x 135 over the background and stops at row 131.
    h = 1;
    frame = 0;
    for (int y = 199; y != 130; --y) {
        copyPage(3, 5);
        blitRectTransparent(1, 0, 155, 100, h, 5, 135, y);
        showPage(5);
        frameDone(SlideCaption, ++frame);
        if (h < 16) ++h;
    }
    pause(1000);
    fadeOutPalette(5);
    clearPage(0, 0);
}

void playTitle() {
    loadPicture(5, 1, "PT0.RPK", 1);
    showPage(1);
    applyPalette();
    // The other title pictures share the first one's palette.
    loadPicture(5, 1, "PT1.RPK", 0);
    loadPicture(5, 2, "PT2.RPK", 0);
    loadPicture(5, 3, "PT3.RPK", 0);
    pause(2500);
    dissolveToScreen(1);
    pause(2500);
    dissolveToScreen(2);
    pause(2500);

    // The rise: the fourth picture climbs from the bottom edge over the third, a row per frame,
    // until its rows 0..198 stand on screen rows 1..199; its colour 0 lets the third show.
    int h = 1;
    int frame = 0;
    for (int y = 199; y != 0; --y) {
        copyPageFast(2, 5);
        blitRectTransparent(3, 0, 0, 320, h, 5, 0, y);
        copyPageFast(5, 0);
        frameDone(SlideTitleRise, ++frame);
        if (h < 199) ++h;
    }
    // Any button, anywhere; the cursor stays hidden.
    waitClick();
    boxWipeInColour(0, 5);
}
