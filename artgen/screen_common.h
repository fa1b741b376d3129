// Shared pieces of the screen pictures: compact label faces, buttons, panels, felt, wood, chips.
#pragma once
#include <string>
#include <vector>

#include "artgen/art.h"
#include "media/hotspots.h"

// Label faces of the screens. Both are proportional capitals; "Ä", "Ö", "Ü" (UTF-8 in the
// source) carry their dots two rows above the capital.
enum ScreenFont : int {
    ScreenSmall = 0,  // 5 rows high, mostly 3 wide: seat plates, narrow menu buttons, column heads
    ScreenMid = 1,    // 7 rows high, mostly 5 wide: buttons, signs, captions
    ScreenBold = 2,   // the heavy label face of the drawing kit, 7 rows: the big buttons
};

// The art tests' record of the labels drawn: while ArtLabelLog points to a list, screenText
// appends every label it draws (which canvas, where, in which colours).
struct DrawnLabel {
    const Canvas* canvas;
    int font;
    std::string text;
    int x, y, colour, shadow, scale;
};
extern std::vector<DrawnLabel>* ArtLabelLog;

// Pixel width of a text in a screen face at a scale (no trailing gap).
int screenTextWidth(int font, const char* text, int scale = 1);
// Draws the text with its top-left at (x, y); shadow >= 0 first draws it one scale step right
// and down in that colour. Returns the x just past the text.
int screenText(Canvas& c, int font, const char* text, int x, int y, int colour, int shadow = -1,
               int scale = 1);
// Centred on cx.
void screenTextCentred(Canvas& c, int font, const char* text, int cx, int y, int colour,
                       int shadow = -1, int scale = 1);
// A title: the text scaled, filled with a vertical ramp gradient (lo at the top, hi at the
// bottom), a dark outline all round and a drop shadow.
void screenTitle(Canvas& c, int font, const char* text, int cx, int y, int scale, int ramp,
                 double lo, double hi, int outline);
// Lettering printed into the table's cloth, centred on cx: the felt under the letters lifted
// by lift levels, one more along their top and left edges.
void feltLettering(Canvas& c, int font, const char* text, int cx, int y, int scale, int lift);

// Button styles: the ramp of the face and how it is lit.
struct ButtonStyle {
    int ramp;        // face colour
    double face;     // middle level of the face
    int text;        // label colour
    int textShadow;  // label shadow (-1 none)
};
// A bevelled button filling the rectangle (inclusive corners at x0,y0 .. x1,y1), never colour
// 0 inside, with its label centred; two-line labels are split at '\n'. Buttons are click
// areas: give the rectangle that takes the click (or one inside it). Both kinds of button are
// left out under ArtLeaveOutHotSpots.
void drawButton(Canvas& c, int x0, int y0, int x1, int y1, const ButtonStyle& s,
                const char* label, int font = ScreenMid);
// The same on a hot-spot of the game's table, moved by (dx, dy) for a picture that is pasted
// elsewhere than it is drawn.
void drawButton(Canvas& c, const HotSpot& spot, const ButtonStyle& s, const char* label,
                int font = ScreenMid, int dx = 0, int dy = 0);
// A greyed, sunken, inactive field with an optional dim label.
void drawInactiveButton(Canvas& c, int x0, int y0, int x1, int y1, const char* label,
                        int font = ScreenMid);
void drawInactiveButton(Canvas& c, const HotSpot& spot, const char* label, int font = ScreenMid);
// A hot-spot's width and height.
inline int spotWidth(const HotSpot& s) { return s.x1 - s.x0 + 1; }
inline int spotHeight(const HotSpot& s) { return s.y1 - s.y0 + 1; }

// A raised or sunken frame of a ramp around a rectangle (inclusive corners).
void bevelFrame(Canvas& c, int x0, int y0, int x1, int y1, int ramp, bool raised, int width = 1);
// A calm dark field for text the game prints: a near-black fill with a thin sunken rim.
void textField(Canvas& c, int x0, int y0, int x1, int y1, int ramp = RampBlue, double level = 1.0);

// Textures.
// Wood: grain running horizontally (or vertically), levels lo..hi of the wood ramp.
void fillWood(Canvas& c, int x0, int y0, int x1, int y1, double lo, double hi, int seed,
              bool vertical = false);
// Table felt lit by a lamp at (cx, cy): bright in the cone, darker to the edges, fine nap.
void fillFelt(Canvas& c, int x0, int y0, int x1, int y1, int cx, int cy, int radius,
              double centre, double edge);
// Velvet/curtain folds in a ramp.
void fillCurtain(Canvas& c, int x0, int y0, int x1, int y1, int ramp, double lo, double hi,
                 int fold);

// Objects.
// A poker chip seen from above, centred, radius r, in a ramp (edge marks in white).
void drawChipTop(Canvas& c, int cx, int cy, int r, int ramp, int level);
// A stack of n chips seen from the side, bottom centre (cx, by), half-width rx.
void drawChipStack(Canvas& c, int cx, int by, int rx, int n, int ramp, int level);
// A die, size s, top-left (x, y), showing pips 1..6.
void drawDie(Canvas& c, int x, int y, int s, int pips);
// A bottle standing on y = by, centre cx, height h, glass ramp, label colour.
void drawBottle(Canvas& c, int cx, int by, int h, int ramp, int level, int label);
// A soft pool of light added onto what is there: lifts pixels of a ramp by up to amount levels.
void lightPool(Canvas& c, int x0, int y0, int x1, int y1, int cx, int cy, int rx, int ry,
               double amount);
// A wooden picture frame around a portrait place (the portrait rectangle itself stays free).
void portraitFrame(Canvas& c, int x, int y, int w, int h, int ramp);

// The ramp level of a palette index inside a ramp, or -1 when the index is not of that ramp.
int rampLevelOf(int colour, int ramp);
// Shorthand for a ramp colour.
inline int rc(int ramp, int level) { return rampColour(ramp, level); }
