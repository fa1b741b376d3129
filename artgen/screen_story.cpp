// The story sequences: the three bail-outs, the lost career, the caught-out and the career won.
#include "artgen/screen_common.h"

namespace {

// A plain panel with a caption until the scenes are drawn.
void captionPanel(Canvas& c, const char* caption) {
    gradientV(c, 0, 0, 320, 200, RampBlue, 1.0, 5.0);
    screenTextCentred(c, ScreenMid, caption, 160, 96, ColWhite, 16);
}

void drawPok10(Canvas& c) { captionPanel(c, "POK10"); }  // TODO
void drawPok11(Canvas& c) { captionPanel(c, "POK11"); }  // TODO
void drawPok12(Canvas& c) { captionPanel(c, "POK12"); }  // TODO
void drawPok13(Canvas& c) { captionPanel(c, "POK13"); }  // TODO
void drawPok20(Canvas& c) { captionPanel(c, "POK20"); }  // TODO
void drawPok21(Canvas& c) { captionPanel(c, "POK21"); }  // TODO
void drawPok22(Canvas& c) { captionPanel(c, "POK22"); }  // TODO
void drawPok23(Canvas& c) { captionPanel(c, "POK23"); }  // TODO
void drawPok24(Canvas& c) { captionPanel(c, "POK24"); }  // TODO
void drawPok80(Canvas& c) { captionPanel(c, "POK80"); }  // TODO
void drawPok82(Canvas& c) { captionPanel(c, "POK82"); }  // TODO
void drawPok81(Canvas& c) { captionPanel(c, "POK81"); }  // TODO
void drawPok83(Canvas& c) { captionPanel(c, "POK83"); }  // TODO
void drawPok84(Canvas& c) { captionPanel(c, "POK84"); }  // TODO
void drawPok98(Canvas& c) { captionPanel(c, "POK98"); }  // TODO
void drawPok98a(Canvas& c) { captionPanel(c, "POK98A"); }  // TODO
void drawPok98b(Canvas& c) { captionPanel(c, "POK98B"); }  // TODO
void drawPok98c(Canvas& c) { captionPanel(c, "POK98C"); }  // TODO
void drawPok98d(Canvas& c) { captionPanel(c, "POK98D"); }  // TODO
void drawPok98e(Canvas& c) { captionPanel(c, "POK98E"); }  // TODO
void drawPok98f(Canvas& c) { captionPanel(c, "POK98F"); }  // TODO

}  // namespace

ART_PICTURE("POK10.RPK", drawPok10);
ART_PICTURE("POK11.RPK", drawPok11);
ART_PICTURE("POK12.RPK", drawPok12);
ART_PICTURE("POK13.RPK", drawPok13);
ART_PICTURE("POK20.RPK", drawPok20);
ART_PICTURE("POK21.RPK", drawPok21);
ART_PICTURE("POK22.RPK", drawPok22);
ART_PICTURE("POK23.RPK", drawPok23);
ART_PICTURE("POK24.RPK", drawPok24);
ART_PICTURE("POK80.RPK", drawPok80);
ART_PICTURE("POK82.RPK", drawPok82);
ART_PICTURE("POK81.RPK", drawPok81);
ART_PICTURE("POK83.RPK", drawPok83);
ART_PICTURE("POK84.RPK", drawPok84);
ART_PICTURE("POK98.RPK", drawPok98);
ART_PICTURE("POK98A.RPK", drawPok98a);
ART_PICTURE("POK98B.RPK", drawPok98b);
ART_PICTURE("POK98C.RPK", drawPok98c);
ART_PICTURE("POK98D.RPK", drawPok98d);
ART_PICTURE("POK98E.RPK", drawPok98e);
ART_PICTURE("POK98F.RPK", drawPok98f);
