// The intro and title sequences played at start-up.
#pragma once

// No skip asked, no frame hook (mediaReset).
void introReset();

// The intro: the logo band slides up over black, then the caption over the intro background,
// and the display fades to black.
void playIntro();
// The title: three pictures dissolve into each other, the fourth rises over the third; a click
// ends it with the screen wiped to black.
void playTitle();

// The animations whose frames are counted: the logo band, the caption, the title's rise.
enum IntroSlide : int { SlideLogo = 1, SlideCaption = 2, SlideTitleRise = 3 };
// Called after every frame of a slide has reached the screen, with the slide and the frame's
// number from 1. For tests and shots; nullptr (the default) calls nothing.
extern void (*introFrameHook)(int slide, int frame);
