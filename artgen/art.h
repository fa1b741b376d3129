// The artwork generator's drawing kit: indexed canvas, shapes, dithered shading, labels, data-file writers.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "artgen/palette.h"

// ---------------------------------------------------------------------------------------------
// Canvas: w x h palette indices, row by row. Every drawing call clips to the canvas.

struct Canvas {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
};

Canvas makeCanvas(int w, int h, int colour = 0);
void putPixel(Canvas& c, int x, int y, int colour);
int getPixel(const Canvas& c, int x, int y);  // -1 outside
void clearCanvas(Canvas& c, int colour);

// Shapes. Rectangles are given by top-left corner and size.
void fillRect(Canvas& c, int x, int y, int w, int h, int colour);
void frameRect(Canvas& c, int x, int y, int w, int h, int colour);
void drawLine(Canvas& c, int x0, int y0, int x1, int y1, int colour);
void hLine(Canvas& c, int x0, int x1, int y, int colour);
void vLine(Canvas& c, int x, int y0, int y1, int colour);
void fillCircle(Canvas& c, int cx, int cy, int r, int colour);
void drawCircle(Canvas& c, int cx, int cy, int r, int colour);
void fillEllipse(Canvas& c, int cx, int cy, int rx, int ry, int colour);
void drawEllipse(Canvas& c, int cx, int cy, int rx, int ry, int colour);
// Rounded rectangle: corners of radius r cut away.
void fillRoundRect(Canvas& c, int x, int y, int w, int h, int r, int colour);
void frameRoundRect(Canvas& c, int x, int y, int w, int h, int r, int colour);
// Filled polygon of n corners (xy holds x0, y0, x1, y1, ...), even-odd rule, pixel centres.
void fillPolygon(Canvas& c, const int* xy, int n, int colour);
// Colour-for-colour replacement inside a rectangle.
void replaceColour(Canvas& c, int x, int y, int w, int h, int from, int to);

// ---------------------------------------------------------------------------------------------
// Shading with ordered (4x4 Bayer) dithering between neighbouring ramp levels.

// Threshold of the 4x4 Bayer matrix at a pixel, 0..15.
int bayer4(int x, int y);
// The ramp colour for a fractional level (0.0 .. 15.0) at pixel (x, y), dithered.
int ditherRamp(int ramp, double level, int x, int y);
// Chooses between two colours: b where fraction t (0..1) exceeds the pixel's threshold.
int ditherPick(int a, int b, double t, int x, int y);

// Fills a rectangle with a ramp; level(x, y) gives the fractional level per pixel (canvas
// coordinates), or a negative value to leave the pixel alone.
void fillShaded(Canvas& c, int x, int y, int w, int h, int ramp,
                const std::function<double(int, int)>& level);
// Vertical and horizontal ramp gradients from level a (top / left) to level b.
void gradientV(Canvas& c, int x, int y, int w, int h, int ramp, double a, double b);
void gradientH(Canvas& c, int x, int y, int w, int h, int ramp, double a, double b);
// Radial gradient: level a at (cx, cy) to level b at distance radius and beyond.
void gradientRadial(Canvas& c, int x, int y, int w, int h, int ramp, int cx, int cy,
                    int radius, double a, double b);
// Shaded ellipse: lit from the upper left, level lo at the shadowed rim to hi at the highlight.
void shadedEllipse(Canvas& c, int cx, int cy, int rx, int ry, int ramp, double lo, double hi);

// Repeatable value noise for textures: 0..255 from a pixel and a seed.
int hashNoise(int x, int y, int seed);
// Smooth noise, 0.0..1.0, over cells of the given size.
double smoothNoise(int x, int y, int cell, int seed);

// ---------------------------------------------------------------------------------------------
// Blits between canvases (clipped at both ends).

void blit(const Canvas& src, int sx, int sy, int w, int h, Canvas& dst, int dx, int dy);
// Colour 0 of the source is not copied.
void blitTransparent(const Canvas& src, int sx, int sy, int w, int h, Canvas& dst, int dx, int dy);
// The whole source, mirrored left-right / turned by 180 degrees, colour 0 transparent.
void blitMirrored(const Canvas& src, Canvas& dst, int dx, int dy);
void blitRotated(const Canvas& src, Canvas& dst, int dx, int dy);

// ---------------------------------------------------------------------------------------------
// Labels drawn into pictures.

enum LabelFont : int {
    FontGame = 0,  // the game's own 5x8 font (C_Z88.FNT), cell 6 wide, space 3
    FontBold = 1,  // a heavy label face, capitals 7 high, cell 7 wide, for buttons and signs
};

// The game font's 2,048 bytes (glyph c at c * 8, bit k = column k from the left).
const uint8_t* gameFontGlyphs();

// Pixel width of a label (no trailing gap). scale multiplies every pixel.
int labelWidth(int font, const char* text, int scale = 1);
// Draws a label with its top-left at (x, y); shadow >= 0 first draws it one pixel (scale
// pixels) right and down in that colour. Returns the x just past the text.
int drawLabel(Canvas& c, int font, const char* text, int x, int y, int colour, int shadow = -1,
              int scale = 1);
// Centred on cx.
void drawLabelCentred(Canvas& c, int font, const char* text, int cx, int y, int colour,
                      int shadow = -1, int scale = 1);
// Outlined label: every pixel around the text in the outline colour, then the text.
void drawLabelOutlined(Canvas& c, int font, const char* text, int x, int y, int colour,
                       int outline, int scale = 1);

// ---------------------------------------------------------------------------------------------
// Shared figures, so that every picture shows the same people and cards.

constexpr int PortraitW = 50;
constexpr int PortraitH = 52;
// Character 0 (the player) .. 12, a 50 x 52 portrait with its frame, top-left at (x, y).
void drawPortrait(Canvas& c, int character, int x, int y);
// Ellie, the player's accomplice with the red hair, as a figure without background filling the
// box's width (50 pixels is her portrait size; smaller or larger boxes are resampled). Boxes
// about as high as wide show head and shoulders; taller ones show her down to the waist, the
// skirt and, for boxes over 2.3 times as high as wide, her legs. Her portrait with its
// background and frame is on the portrait sheet at EllieSheetX, EllieSheetY.
void drawEllie(Canvas& c, int x, int y, int w, int h);
// Where Ellie's 50 x 52 portrait lies on the portrait sheet "POK7.RPK".
constexpr int EllieSheetX = 55;
constexpr int EllieSheetY = 146;

constexpr int CardW = 60;
constexpr int CardH = 76;
// Card picture of a card code 0..56 (as in the card files), colour 0 in the cut corners.
Canvas cardPicture(int code);
// The same drawn into a picture, colour 0 transparent.
void drawCard(Canvas& c, int code, int x, int y);

// ---------------------------------------------------------------------------------------------
// Writers of the game's data formats. They return false (with a message on stderr) when the
// file cannot be written or the picture does not fit its format.

// A 320 x 200 picture as RPK (PCX, 8 bits, with the palette; default the game palette).
bool writeRpk(const std::string& path, const Canvas& c, const uint8_t* palette6 = nullptr);
// The PCX body (header, runs, marker, palette) as bytes; compressed data over 64,000 bytes
// gives an empty vector.
std::vector<uint8_t> encodeRpk(const Canvas& c, const uint8_t* palette6 = nullptr);
// A 320 x 200 picture as 64,000 raw bytes.
bool writePic(const std::string& path, const Canvas& c);
// Three pictures (each 1..127 wide and high) as a card file within 16,000 bytes.
bool writePem(const std::string& path, const Canvas& a, const Canvas& b, const Canvas& d);
// 2,048 font bytes.
bool writeFnt(const std::string& path, const uint8_t* glyphs);

// ---------------------------------------------------------------------------------------------
// The files artgen writes. Each drawing registers itself from its own source file:
//   ART_PICTURE("POK2.RPK", drawTablePicture);   // void drawTablePicture(Canvas&) on 320 x 200
// The name's extension picks the writer (.RPK with the game palette, .PIC raw). Files of other
// kinds register a writer that gets the full path:
//   ART_FILE("C_Z88.FNT", writeFontFile, 0);     // bool writeFontFile(const std::string&, int)

using PictureDraw = void (*)(Canvas&);

// When set, every picture is drawn without the pictures of its click areas (buttons, the figures
// and fields that take a click): the art tests draw a screen with and without them and check
// that everything they change lies inside the rectangles where the game takes the click.
extern bool ArtLeaveOutHotSpots;
using FileWrite = bool (*)(const std::string& path, int arg);

struct ArtEntry {
    std::string name;
    PictureDraw draw = nullptr;
    FileWrite write = nullptr;
    int arg = 0;
};

int registerPicture(const char* name, PictureDraw draw);
int registerFile(const char* name, FileWrite write, int arg);
// All registered entries, sorted by name.
std::vector<ArtEntry> artEntries();
// Draws and writes one entry into the folder; false on failure.
bool produceEntry(const ArtEntry& e, const std::string& folder);

#define ART_CONCAT2(a, b) a##b
#define ART_CONCAT(a, b) ART_CONCAT2(a, b)
#define ART_PICTURE(name, fn) \
    [[maybe_unused]] static const int ART_CONCAT(artRegistered, __LINE__) = registerPicture(name, fn)
#define ART_FILE(name, fn, arg) \
    [[maybe_unused]] static const int ART_CONCAT(artRegistered, __LINE__) = registerFile(name, fn, arg)
