// The drawing kit of the artwork generator: canvas, shapes, dithering, blits, labels and writers.
#include "artgen/art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

// ---------------------------------------------------------------------------------------------
// Canvas and shapes

Canvas makeCanvas(int w, int h, int colour) {
    Canvas c;
    c.w = w;
    c.h = h;
    // px always holds w * h bytes in row order, and the functions that index it directly rely on
    // that. Both factors are widened before multiplying; w and h must not be negative, since
    // size_t would turn them into huge counts.
    c.px.assign(size_t(w) * size_t(h), uint8_t(colour));
    return c;
}

void putPixel(Canvas& c, int x, int y, int colour) {
    // A negative colour draws nothing, so an "outside" result of getPixel can be passed on without
    // harm. Colours above 255 keep their low 8 bits only.
    if (x < 0 || y < 0 || x >= c.w || y >= c.h || colour < 0) return;
    c.px[size_t(y) * c.w + x] = uint8_t(colour);
}

int getPixel(const Canvas& c, int x, int y) {
    // -1 can't be mistaken for a palette index, so callers can tell "outside" from colour 0.
    if (x < 0 || y < 0 || x >= c.w || y >= c.h) return -1;
    return c.px[size_t(y) * c.w + x];
}

void clearCanvas(Canvas& c, int colour) { std::fill(c.px.begin(), c.px.end(), uint8_t(colour)); }

void fillRect(Canvas& c, int x, int y, int w, int h, int colour) {
    // Clipping happens once here, so the loops write without a test per pixel. With x = -3 and w =
    // 10, columns 0..6 are filled; a zero or negative size leaves the loops empty. Unlike
    // putPixel, this doesn't skip a negative colour: -1 would be stored as 255.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, c.w), y1 = std::min(y + h, c.h);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) c.px[size_t(yy) * c.w + xx] = uint8_t(colour);
}

void hLine(Canvas& c, int x0, int x1, int y, int colour) {
    // Both ends are drawn and may come in either order; equal ends give one pixel.
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) putPixel(c, x, y, colour);
}

void vLine(Canvas& c, int x, int y0, int y1, int colour) {
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) putPixel(c, x, y, colour);
}

void frameRect(Canvas& c, int x, int y, int w, int h, int colour) {
    // The far edges lie at x + w - 1 and y + h - 1. Without this test a width of 0 would give
    // hLine the ends x and x - 1, which it would swap and draw as two pixels.
    if (w <= 0 || h <= 0) return;
    hLine(c, x, x + w - 1, y, colour);
    hLine(c, x, x + w - 1, y + h - 1, colour);
    vLine(c, x, y, y + h - 1, colour);
    vLine(c, x + w - 1, y, y + h - 1, colour);
}

void drawLine(Canvas& c, int x0, int y0, int x1, int y1, int colour) {
    // Bresenham's line in integers. dy is kept negative, so one error term serves both axes and
    // all directions. From (0,0) to (3,1), err starts at 2 and the pixels are (0,0), (1,0), (2,1),
    // (3,1).
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        putPixel(c, x0, y0, colour);
        // Testing after the pixel is set draws both ends, and a line of length zero still gives
        // one pixel.
        if (x0 == x1 && y0 == y1) break;
        // Doubled once before either step, so both tests see the same error and one round can move
        // diagonally.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

namespace {

// Is (dx, dy) inside the ellipse of radii rx, ry around the origin (pixel centres)?
bool inEllipse(int dx, int dy, int rx, int ry) {
    // With either radius at zero or below only the centre pixel counts, which also avoids a
    // degenerate scale below.
    if (rx <= 0 || ry <= 0) return dx == 0 && dy == 0;
    // The extra half pixel makes the shape reach the full radius with a rounded tip instead of a
    // single point. For radii of 3, column 3 holds rows -1..1: (3,1) gives about 0.82 and is
    // inside, (3,2) gives about 1.06 and is outside.
    double fx = double(dx) / (rx + 0.5), fy = double(dy) / (ry + 0.5);
    return fx * fx + fy * fy <= 1.0;
}

}  // namespace

void fillEllipse(Canvas& c, int cx, int cy, int rx, int ry, int colour) {
    // The box is 2 * rx + 1 by 2 * ry + 1 pixels around the centre; negative radii draw nothing.
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx)
            if (inEllipse(dx, dy, rx, ry)) putPixel(c, cx + dx, cy + dy, colour);
}

void drawEllipse(Canvas& c, int cx, int cy, int rx, int ry, int colour) {
    // A pixel of the ellipse with a 4-neighbour outside it.
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx) {
            if (!inEllipse(dx, dy, rx, ry)) continue;
            // The rim belongs to the filled shape, so an outline drawn over fillEllipse with the
            // same radii covers its border exactly and adds no pixel outside.
            if (!inEllipse(dx + 1, dy, rx, ry) || !inEllipse(dx - 1, dy, rx, ry) ||
                !inEllipse(dx, dy + 1, rx, ry) || !inEllipse(dx, dy - 1, rx, ry))
                putPixel(c, cx + dx, cy + dy, colour);
        }
}

void fillCircle(Canvas& c, int cx, int cy, int r, int colour) { fillEllipse(c, cx, cy, r, r, colour); }
void drawCircle(Canvas& c, int cx, int cy, int r, int colour) { drawEllipse(c, cx, cy, r, r, colour); }

namespace {

// Is (x, y) inside the rounded rectangle?
bool inRoundRect(int px, int py, int x, int y, int w, int h, int r) {
    // Everything outside the rectangle is rejected first; frameRoundRect needs this to recognise
    // the straight sides as border.
    if (px < x || py < y || px >= x + w || py >= y + h) return false;
    // Picks the centre of the nearest corner circle, or the pixel itself between the corners,
    // where the distance becomes 0. With x = 0, w = 20, r = 4: px 1 is measured from 4, px 17 from
    // 15, px 10 from itself.
    int cx = px < x + r ? x + r : (px >= x + w - r ? x + w - 1 - r : px);
    int cy = py < y + r ? y + r : (py >= y + h - r ? y + h - 1 - r : py);
    int dx = px - cx, dy = py - cy;
    // The added r / 2 softens the cut. For r = 4 the limit is 18, so an offset of (3,3) stays and
    // (4,2), at 20, goes. With r = 0 the corners stay square.
    return dx * dx + dy * dy <= r * r + r / 2;
}

}  // namespace

void fillRoundRect(Canvas& c, int x, int y, int w, int h, int r, int colour) {
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (inRoundRect(px, py, x, y, w, h, r)) putPixel(c, px, py, colour);
}

void frameRoundRect(Canvas& c, int x, int y, int w, int h, int r, int colour) {
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            if (!inRoundRect(px, py, x, y, w, h, r)) continue;
            // The same 4-neighbour test as in drawEllipse, so the frame is one pixel thick and
            // lies within the area fillRoundRect covers.
            if (!inRoundRect(px + 1, py, x, y, w, h, r) || !inRoundRect(px - 1, py, x, y, w, h, r) ||
                !inRoundRect(px, py + 1, x, y, w, h, r) || !inRoundRect(px, py - 1, x, y, w, h, r))
                putPixel(c, px, py, colour);
        }
}

void fillPolygon(Canvas& c, const int* xy, int n, int colour) {
    // Also keeps the reads of the first corner below from touching an empty list.
    if (n < 3) return;
    int ymin = xy[1], ymax = xy[1];
    for (int i = 1; i < n; ++i) {
        ymin = std::min(ymin, xy[i * 2 + 1]);
        ymax = std::max(ymax, xy[i * 2 + 1]);
    }
    std::vector<double> xs;
    for (int y = ymin; y <= ymax; ++y) {
        // Corners are whole numbers and the scan line runs at a half, so it never passes through a
        // corner. No corner is counted twice, and horizontal edges never cross it, which keeps the
        // division below away from zero.
        double fy = y + 0.5;
        xs.clear();
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            double x0 = xy[i * 2], y0 = xy[i * 2 + 1], x1 = xy[j * 2], y1 = xy[j * 2 + 1];
            // An edge counts when its ends lie on different sides of the scan line, whichever way
            // it runs. The last corner is joined to the first by the modulo above.
            if ((y0 <= fy && y1 > fy) || (y1 <= fy && y0 > fy))
                xs.push_back(x0 + (fy - y0) * (x1 - x0) / (y1 - y0));
        }
        // Sorted crossings form pairs of entry and exit, which is the even-odd rule: overlapping
        // parts of an outline can leave holes.
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            // Keeps the pixels whose centres lie between the two crossings. Crossings at 2.0 and
            // 6.0 give a = 2 and b = 5, so a square with corners at 2 and 6 is 4 pixels wide, not
            // 5.
            int a = int(std::ceil(xs[k] - 0.5)), b = int(std::floor(xs[k + 1] - 0.5));
            for (int x = a; x <= b; ++x) putPixel(c, x, y, colour);
        }
    }
}

void replaceColour(Canvas& c, int x, int y, int w, int h, int from, int to) {
    // Each pixel is visited once, so a changed pixel isn't changed again in the same call.
    // Exchanging two colours therefore takes three calls with a spare colour.
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (getPixel(c, px, py) == from) putPixel(c, px, py, to);
}

// ---------------------------------------------------------------------------------------------
// Dithered shading

int bayer4(int x, int y) {
    static const int M[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The mask also wraps negative coordinates into 0..3. The pattern is fixed to the canvas and
    // not to the shape, so neighbouring shaded areas join without a break in the dither.
    return M[y & 3][x & 3];
}

int ditherPick(int a, int b, double t, int x, int y) {
    // Each threshold 0..15 occurs once per 4x4 block, and the half centres it. t = 0.25 gives 4.0,
    // which exceeds 0.5, 1.5, 2.5 and 3.5, so 4 of 16 pixels become b. t = 0 gives none and t = 1
    // gives all.
    return t * 16.0 > bayer4(x, y) + 0.5 ? b : a;
}

int ditherRamp(int ramp, double level, int x, int y) {
    if (level <= 0) return rampColour(ramp, 0);
    // Levels beyond either end are clamped; this test also keeps base + 1 below from passing the
    // last level.
    if (level >= RampLevels - 1) return rampColour(ramp, RampLevels - 1);
    // Level 5.5 gives base 5 and f = 0.5, so half of the pixels in each 4x4 block take level 6 and
    // the rest level 5.
    int base = int(level);
    double f = level - base;
    return rampColour(ramp, base + (f * 16.0 > bayer4(x, y) + 0.5 ? 1 : 0));
}

void fillShaded(Canvas& c, int x, int y, int w, int h, int ramp,
                const std::function<double(int, int)>& level) {
    // Clipped here because the pixels are written directly. The callback is called only for
    // visible pixels.
    for (int py = std::max(y, 0); py < std::min(y + h, c.h); ++py)
        for (int px = std::max(x, 0); px < std::min(x + w, c.w); ++px) {
            double l = level(px, py);
            // Tested before ditherRamp, which would turn a negative level into the darkest end of
            // its clamped range at level 0. Gradients running below 0 leave those pixels untouched
            // too.
            if (l < 0) continue;
            c.px[size_t(py) * c.w + px] = uint8_t(ditherRamp(ramp, l, px, py));
        }
}

void gradientV(Canvas& c, int x, int y, int w, int h, int ramp, double a, double b) {
    fillShaded(c, x, y, w, h, ramp, [&](int, int py) {
        // The last row gets exactly b, hence h - 1; one row would divide by zero and takes a
        // instead. For h = 11, a = 2, b = 12, the row at y + 5 has level 7.
        return h <= 1 ? a : a + (b - a) * (py - y) / double(h - 1);
    });
}

void gradientH(Canvas& c, int x, int y, int w, int h, int ramp, double a, double b) {
    fillShaded(c, x, y, w, h, ramp, [&](int px, int) {
        // Measured from the given x, not from the clipped edge, so a gradient partly off the
        // canvas keeps its course.
        return w <= 1 ? a : a + (b - a) * (px - x) / double(w - 1);
    });
}

void gradientRadial(Canvas& c, int x, int y, int w, int h, int ramp, int cx, int cy, int radius,
                    double a, double b) {
    fillShaded(c, x, y, w, h, ramp, [&](int px, int py) {
        double d = std::sqrt(double(px - cx) * (px - cx) + double(py - cy) * (py - cy));
        // Capped at 1, so everything past the radius stays at b, and a radius of 0 gives b
        // throughout. With a = 12, b = 4 and radius 20, a pixel at distance 5 gets level 10.
        double t = radius > 0 ? std::min(1.0, d / radius) : 1.0;
        return a + (b - a) * t;
    });
}

void shadedEllipse(Canvas& c, int cx, int cy, int rx, int ry, int ramp, double lo, double hi) {
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx) {
            if (!inEllipse(dx, dy, rx, ry)) continue;
            // Surface normal of a dome, lit from the upper left.
            double nx = double(dx) / (rx + 0.5), ny = double(dy) / (ry + 0.5);
            double nz2 = 1.0 - nx * nx - ny * ny;
            // Rounding at the rim may leave nz2 slightly below zero, where the root would not be a
            // number.
            double nz = nz2 > 0 ? std::sqrt(nz2) : 0;
            // Dot product with a light direction of nearly unit length; y grows downwards, so
            // negative ny faces up. At the centre light is 0.70, so lo = 2 and hi = 12 give level
            // 9 there, and the peak lies up and to the left.
            double light = (-0.45 * nx - 0.55 * ny + 0.70 * nz);
            // Parts turned away from the light all get level lo.
            if (light < 0) light = 0;
            putPixel(c, cx + dx, cy + dy, ditherRamp(ramp, lo + (hi - lo) * light, cx + dx, cy + dy));
        }
}

int hashNoise(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates work and the same inputs
    // give the same value on every run.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    // The shifts bring high bits down, because only the lowest 8 bits are returned.
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return int(h & 255);
}

double smoothNoise(int x, int y, int cell, int seed) {
    // Avoids a division by zero; at size 1 each pixel simply gets its own hash value.
    if (cell < 1) cell = 1;
    // Rounds down for negative x too, where plain division rounds towards zero. For cell 8, x = -1
    // and x = -8 give -1, and x = -9 gives -2; otherwise the cells on both sides of 0 would merge.
    int gx = x >= 0 ? x / cell : (x - cell + 1) / cell;
    int gy = y >= 0 ? y / cell : (y - cell + 1) / cell;
    double fx = double(x - gx * cell) / cell, fy = double(y - gy * cell) / cell;
    // Eases the fraction so its slope is zero at the cell borders, which hides the grid that
    // straight interpolation would show.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    // Noise is hashed at the four cell corners. Neighbouring cells share those corners, so the
    // values meet without a jump.
    double a = hashNoise(gx, gy, seed), b = hashNoise(gx + 1, gy, seed);
    double d = hashNoise(gx, gy + 1, seed), e = hashNoise(gx + 1, gy + 1, seed);
    double top = a + (b - a) * fx, bottom = d + (e - d) * fx;
    return (top + (bottom - top) * fy) / 255.0;
}

// ---------------------------------------------------------------------------------------------
// Blits

void blit(const Canvas& src, int sx, int sy, int w, int h, Canvas& dst, int dx, int dy) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int v = getPixel(src, sx + x, sy + y);
            // Only pixels outside the source are skipped; colour 0 is copied. If both areas
            // overlap in one canvas, later reads can meet pixels already copied.
            if (v >= 0) putPixel(dst, dx + x, dy + y, v);
        }
}

void blitTransparent(const Canvas& src, int sx, int sy, int w, int h, Canvas& dst, int dx, int dy) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int v = getPixel(src, sx + x, sy + y);
            // A single test drops both -1 (outside) and colour 0 (transparent).
            if (v > 0) putPixel(dst, dx + x, dy + y, v);
        }
}

void blitMirrored(const Canvas& src, Canvas& dst, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            // Read backwards along the row: in a source 5 wide, target column 0 takes column 4.
            int v = getPixel(src, src.w - 1 - x, y);
            if (v > 0) putPixel(dst, dx + x, dy + y, v);
        }
}

void blitRotated(const Canvas& src, Canvas& dst, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            // Reversing both axes is a half turn, so the target's top-left pixel comes from the
            // source's bottom-right.
            int v = getPixel(src, src.w - 1 - x, src.h - 1 - y);
            if (v > 0) putPixel(dst, dx + x, dy + y, v);
        }
}

// ---------------------------------------------------------------------------------------------
// Labels

namespace {

// The heavy label face: capitals, digits and the signs of buttons, 6 wide and 7 high, as
// pixel rows ('#' set). Characters it lacks are drawn from the game font, thickened.
struct BoldGlyph {
    char ch;
    const char* rows[7];
};

// Searched from the top by boldRows, so the first entry for a character wins. Each row must have
// six characters, blanks included.
const BoldGlyph BoldGlyphs[] = {
    {'A', {" #### ", "##  ##", "##  ##", "######", "##  ##", "##  ##", "##  ##"}},
    {'B', {"##### ", "##  ##", "##  ##", "##### ", "##  ##", "##  ##", "##### "}},
    {'C', {" #### ", "##  ##", "##    ", "##    ", "##    ", "##  ##", " #### "}},
    {'D', {"####  ", "## ## ", "##  ##", "##  ##", "##  ##", "## ## ", "####  "}},
    {'E', {"######", "##    ", "##    ", "##### ", "##    ", "##    ", "######"}},
    {'F', {"######", "##    ", "##    ", "##### ", "##    ", "##    ", "##    "}},
    {'G', {" #### ", "##  ##", "##    ", "## ###", "##  ##", "##  ##", " #####"}},
    {'H', {"##  ##", "##  ##", "##  ##", "######", "##  ##", "##  ##", "##  ##"}},
    {'I', {"######", "  ##  ", "  ##  ", "  ##  ", "  ##  ", "  ##  ", "######"}},
    {'J', {"   ###", "    ##", "    ##", "    ##", "##  ##", "##  ##", " #### "}},
    {'K', {"##  ##", "## ## ", "####  ", "###   ", "####  ", "## ## ", "##  ##"}},
    {'L', {"##    ", "##    ", "##    ", "##    ", "##    ", "##    ", "######"}},
    {'M', {"##   #", "### ##", "######", "## # #", "##   #", "##   #", "##   #"}},
    {'N', {"##  ##", "### ##", "######", "## ###", "##  ##", "##  ##", "##  ##"}},
    {'O', {" #### ", "##  ##", "##  ##", "##  ##", "##  ##", "##  ##", " #### "}},
    {'P', {"##### ", "##  ##", "##  ##", "##### ", "##    ", "##    ", "##    "}},
    {'Q', {" #### ", "##  ##", "##  ##", "##  ##", "## ###", "##  ##", " ### #"}},
    {'R', {"##### ", "##  ##", "##  ##", "##### ", "## ## ", "##  ##", "##  ##"}},
    {'S', {" #### ", "##  ##", "##    ", " #### ", "    ##", "##  ##", " #### "}},
    {'T', {"######", "  ##  ", "  ##  ", "  ##  ", "  ##  ", "  ##  ", "  ##  "}},
    {'U', {"##  ##", "##  ##", "##  ##", "##  ##", "##  ##", "##  ##", " #### "}},
    {'V', {"##  ##", "##  ##", "##  ##", "##  ##", "##  ##", " #### ", "  ##  "}},
    {'W', {"##   #", "##   #", "##   #", "## # #", "######", "### ##", "##   #"}},
    {'X', {"##  ##", "##  ##", " #### ", "  ##  ", " #### ", "##  ##", "##  ##"}},
    {'Y', {"##  ##", "##  ##", "##  ##", " #### ", "  ##  ", "  ##  ", "  ##  "}},
    {'Z', {"######", "    ##", "   ## ", "  ##  ", " ##   ", "##    ", "######"}},
    {'0', {" #### ", "##  ##", "## ###", "######", "### ##", "##  ##", " #### "}},
    {'1', {"  ##  ", " ###  ", "####  ", "  ##  ", "  ##  ", "  ##  ", "######"}},
    {'2', {" #### ", "##  ##", "    ##", "  ### ", " ##   ", "##    ", "######"}},
    {'3', {" #### ", "##  ##", "    ##", "  ### ", "    ##", "##  ##", " #### "}},
    {'4', {"   ## ", "  ### ", " # ## ", "##  ##", "######", "    ##", "    ##"}},
    {'5', {"######", "##    ", "##### ", "    ##", "    ##", "##  ##", " #### "}},
    {'6', {" #### ", "##    ", "##    ", "##### ", "##  ##", "##  ##", " #### "}},
    {'7', {"######", "    ##", "   ## ", "  ##  ", "  ##  ", "  ##  ", "  ##  "}},
    {'8', {" #### ", "##  ##", "##  ##", " #### ", "##  ##", "##  ##", " #### "}},
    {'9', {" #### ", "##  ##", "##  ##", " #####", "    ##", "    ##", " #### "}},
    {'!', {"  ##  ", "  ##  ", "  ##  ", "  ##  ", "  ##  ", "      ", "  ##  "}},
    {'?', {" #### ", "##  ##", "    ##", "   ## ", "  ##  ", "      ", "  ##  "}},
    {'.', {"      ", "      ", "      ", "      ", "      ", "      ", " ##   "}},
    {',', {"      ", "      ", "      ", "      ", "      ", " ##   ", "##    "}},
    {':', {"      ", " ##   ", " ##   ", "      ", " ##   ", " ##   ", "      "}},
    {'-', {"      ", "      ", "      ", "######", "      ", "      ", "      "}},
    {'+', {"      ", "  ##  ", "  ##  ", "######", "  ##  ", "  ##  ", "      "}},
    {'=', {"      ", "      ", "######", "      ", "######", "      ", "      "}},
    {'/', {"    ##", "    ##", "   ## ", "  ##  ", " ##   ", "##    ", "##    "}},
    {'$', {"  ##  ", " #####", "## #  ", " #### ", "  # ##", "##### ", "  ##  "}},
    {'\'', {"  ##  ", "  ##  ", " ##   ", "      ", "      ", "      ", "      "}},
    {'(', {"   ## ", "  ##  ", " ##   ", " ##   ", " ##   ", "  ##  ", "   ## "}},
    {')', {" ##   ", "  ##  ", "   ## ", "   ## ", "   ## ", "  ##  ", " ##   "}},
    {'<', {"    ##", "   ## ", "  ##  ", " ##   ", "  ##  ", "   ## ", "    ##"}},
    {'>', {"##    ", " ##   ", "  ##  ", "   ## ", "  ##  ", " ##   ", "##    "}},
    // German capitals at their code page 437 codes.
    {char(0x8E), {"##  ##", "      ", " #### ", "##  ##", "######", "##  ##", "##  ##"}},
    {char(0x99), {"##  ##", "      ", " #### ", "##  ##", "##  ##", "##  ##", " #### "}},
    {char(0x9A), {"##  ##", "      ", "##  ##", "##  ##", "##  ##", "##  ##", " #### "}},
};

// Rows of a bold glyph as bit masks (bit k = column k from the left) and its width.
bool boldRows(unsigned char ch, uint8_t rows[8], int* width) {
    // The table has capitals only, so small letters are folded to them here and the small umlauts
    // of code page 437 just below.
    if (ch >= 'a' && ch <= 'z') ch = uint8_t(ch - 32);
    if (ch == 0x84) ch = 0x8E;
    if (ch == 0x94) ch = 0x99;
    if (ch == 0x81) ch = 0x9A;
    for (const BoldGlyph& g : BoldGlyphs) {
        // Plain char may be signed, which would make codes such as 0x8E negative; comparing as
        // bytes avoids a mismatch.
        if (uint8_t(g.ch) != ch) continue;
        int w = 0;
        for (int r = 0; r < 7; ++r) {
            rows[r] = 0;
            for (int k = 0; k < 6 && g.rows[r][k]; ++k)
                if (g.rows[r][k] == '#') {
                    rows[r] = uint8_t(rows[r] | (1 << k));
                    w = std::max(w, k + 1);
                }
        }
        // The face is 7 high but drawGlyphs reads 8 rows, so the last one must be cleared of the
        // previous glyph.
        rows[7] = 0;
        *width = (ch == '.' || ch == ',' || ch == ':' || ch == '\'' ) ? 3 : 6;
        // The 3 for narrow signs is only a minimum. The apostrophe has pixels up to column 3, so w
        // = 4 wins and its last column isn't cut from the measured width.
        if (w > *width) *width = w;
        return true;
    }
    // Fallback: the game glyph thickened one column to the right.
    const uint8_t* f = gameFontGlyphs() + ch * 8;
    // Keeps the five glyph columns and adds a copy shifted right, giving up to six: 00101 becomes
    // 01111.
    for (int r = 0; r < 8; ++r) rows[r] = uint8_t((f[r] & 31) | ((f[r] & 31) << 1));
    *width = 6;
    // Rows and width are filled on this path too; the result only tells whether the table had the
    // character.
    return false;
}

// Glyph rows and advance of one character in a font.
int glyphOf(int font, unsigned char ch, uint8_t rows[8], int* drawWidth) {
    if (font == FontBold) {
        // For a space rows stays unset, and the draw width of 0 tells the caller not to read it.
        if (ch == ' ') {
            *drawWidth = 0;
            return 4;
        }
        boldRows(ch, rows, drawWidth);
        // One empty column separates the letters, so a glyph 6 wide advances by 7.
        return *drawWidth + 1;
    }
    if (ch == ' ') {
        *drawWidth = 0;
        return 3;
    }
    const uint8_t* f = gameFontGlyphs() + ch * 8;
    // Bits above the fifth column are dropped, which keeps the sixth column of the cell free as
    // the gap.
    for (int r = 0; r < 8; ++r) rows[r] = uint8_t(f[r] & 31);
    *drawWidth = 5;
    return 6;
}

void drawGlyphs(Canvas& c, int font, const char* text, int x, int y, int colour, int scale,
                int ox, int oy) {
    uint8_t rows[8];
    int dw = 0;
    // Read as unsigned so that codes from 128 up index the second half of the font instead of
    // going negative.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        int adv = glyphOf(font, *p, rows, &dw);
        // The offsets ox and oy are in canvas pixels and are not multiplied by scale; callers
        // scale them beforehand.
        if (dw > 0)
            for (int r = 0; r < 8; ++r)
                for (int k = 0; k < 8; ++k)
                    if (rows[r] & (1 << k))
                        fillRect(c, x + k * scale + ox, y + r * scale + oy, scale, scale, colour);
        x += adv * scale;
    }
}

}  // namespace

int labelWidth(int font, const char* text, int scale) {
    uint8_t rows[8];
    int dw = 0, w = 0, last = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        int adv = glyphOf(font, *p, rows, &dw);
        // The empty part of the last advance: 1 after a letter, the whole advance after a space.
        // In the game font "AB" is 6 + 6 - 1 = 11 wide, and "AB " is 15 - 3 = 12. Empty text gives
        // 0.
        last = adv - dw;
        w += adv;
    }
    if (w > 0 && last > 0) w -= last;  // no gap after the last glyph
    return w * scale;
}

int drawLabel(Canvas& c, int font, const char* text, int x, int y, int colour, int shadow,
              int scale) {
    // The shadow goes first so that the text covers it where they overlap.
    if (shadow >= 0) drawGlyphs(c, font, text, x, y, shadow, scale, scale, scale);
    drawGlyphs(c, font, text, x, y, colour, scale, 0, 0);
    // Neither the gap after the last letter nor the shadow is included, so a caller continuing the
    // line has to add its own gap.
    return x + labelWidth(font, text, scale);
}

void drawLabelCentred(Canvas& c, int font, const char* text, int cx, int y, int colour, int shadow,
                      int scale) {
    // A label 11 wide centred on 100 starts at 95 and ends at 105. An even width puts the extra
    // pixel on the left; the shadow isn't counted.
    drawLabel(c, font, text, cx - labelWidth(font, text, scale) / 2, y, colour, shadow, scale);
}

void drawLabelOutlined(Canvas& c, int font, const char* text, int x, int y, int colour, int outline,
                       int scale) {
    // Eight shifted copies form the outline, which reaches one scaled pixel beyond the label's box
    // on every side. The text has to come last, as the copies also run through its strokes.
    for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox)
            if (ox || oy) drawGlyphs(c, font, text, x, y, outline, scale, ox * scale, oy * scale);
    drawGlyphs(c, font, text, x, y, colour, scale, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// Writers

namespace {

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Binary mode keeps bytes equal to a line feed from being translated on some platforms. An
    // existing file is emptied at this point.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so the file is closed even after a short write. Its result counts
    // because buffered bytes may only fail to reach the disk here.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) std::fprintf(stderr, "artgen: writing %s failed\n", path.c_str());
    return ok;
}

void put16(std::vector<uint8_t>& v, int value) {
    // Low byte first; bits above the sixteenth are lost.
    v.push_back(uint8_t(value & 255));
    v.push_back(uint8_t((value >> 8) & 255));
}

bool isScreen(const Canvas& c, const std::string& what) {
    // The pixel count is tested as well as the size because the fields can be set separately, and
    // the encoder indexes px by row.
    if (c.w == 320 && c.h == 200 && c.px.size() == 64000) return true;
    std::fprintf(stderr, "artgen: %s is %dx%d, not 320x200\n", what.c_str(), c.w, c.h);
    return false;
}

}  // namespace

std::vector<uint8_t> encodeRpk(const Canvas& c, const uint8_t* palette6) {
    std::vector<uint8_t> out;
    if (c.w != 320 || c.h != 200 || c.px.size() != 64000) return out;
    // The PCX header of a 320 x 200 picture with one 8-bit plane.
    out.assign(128, 0);
    out[0] = 10;  // manufacturer
    out[1] = 5;   // version
    out[2] = 1;   // run-length encoding
    out[3] = 8;   // bits per pixel
    auto at16 = [&](int off, int v) {
        out[off] = uint8_t(v & 255);
        out[off + 1] = uint8_t(v >> 8);
    };
    at16(4, 0);
    at16(6, 0);
    // The window's corners are inclusive, hence 319 and 199. at16 stores the low byte first: 319
    // becomes 3F 01.
    at16(8, 319);
    at16(10, 199);
    at16(12, 320);  // resolution
    at16(14, 200);
    out[65] = 1;    // planes
    at16(66, 320);  // bytes per line
    at16(68, 1);    // colour palette
    at16(70, 320);  // screen size
    at16(72, 200);
    // Runs never cross a line, as PCX readers expect.
    size_t dataStart = out.size();
    for (int y = 0; y < 200; ++y) {
        const uint8_t* row = &c.px[size_t(y) * 320];
        int x = 0;
        while (x < 320) {
            uint8_t v = row[x];
            // A run stops at 63 because the count has only the six low bits of its byte.
            int n = 1;
            while (x + n < 320 && n < 63 && row[x + n] == v) ++n;
            // A byte with both top bits set is read as a count, so single values from 0xC0 up need
            // a run of one. A lone 7 is stored as 07, three of them as C3 07, and a lone C5 as C1
            // C5.
            if (n > 1 || v >= 0xC0) {
                out.push_back(uint8_t(0xC0 | n));
                out.push_back(v);
            } else {
                out.push_back(v);
            }
            x += n;
        }
    }
    // The limit covers the runs alone, without header and palette. Noisy pictures can exceed it,
    // as a single high value takes two bytes.
    if (out.size() - dataStart > 64000) return std::vector<uint8_t>();
    // Marks the 256-colour palette; PCX readers look for it 769 bytes before the end, so nothing
    // may follow the palette.
    out.push_back(0x0C);
    uint8_t pal8[768];
    if (palette6) {
        // Scales 0..63 to 0..255, rounding up, so that dropping the two low bits gives back the
        // old value: 1 becomes 5, 32 becomes 130, 63 becomes 255.
        for (int i = 0; i < 768; ++i) pal8[i] = uint8_t((palette6[i] * 255 + 62) / 63);
    } else {
        gamePalette8(pal8);
    }
    out.insert(out.end(), pal8, pal8 + 768);
    return out;
}

bool writeRpk(const std::string& path, const Canvas& c, const uint8_t* palette6) {
    // Checked first because encodeRpk also returns nothing for a wrong size; after this, an empty
    // result can only mean too much data.
    if (!isScreen(c, path)) return false;
    std::vector<uint8_t> bytes = encodeRpk(c, palette6);
    if (bytes.empty()) {
        std::fprintf(stderr, "artgen: %s compresses to more than 64,000 bytes\n", path.c_str());
        return false;
    }
    return writeBytes(path, bytes);
}

bool writePic(const std::string& path, const Canvas& c) {
    if (!isScreen(c, path)) return false;
    return writeBytes(path, c.px);
}

bool writePem(const std::string& path, const Canvas& a, const Canvas& b, const Canvas& d) {
    const Canvas* pics[3] = {&a, &b, &d};
    std::vector<uint8_t> out;
    // The file starts with three 16-bit offsets, so the first picture lies at byte 6.
    int offset = 6;
    for (const Canvas* p : pics) {
        // Sizes are stored in one byte each. These limits also keep the third offset at 32,268 or
        // less, well within 16 bits. A failure here leaves the file untouched.
        if (p->w < 1 || p->w > 127 || p->h < 1 || p->h > 127) {
            std::fprintf(stderr, "artgen: %s: picture %dx%d out of range\n", path.c_str(), p->w, p->h);
            return false;
        }
        put16(out, offset);
        // Two size bytes plus the pixels. Three pictures of 60 x 76 take 4,562 bytes each, giving
        // offsets 6, 4568 and 9130 and a file of 13,692 bytes.
        offset += 2 + p->w * p->h;
    }
    for (const Canvas* p : pics) {
        out.push_back(uint8_t(p->w));
        out.push_back(uint8_t(p->h));
        // The offsets were computed from w * h, so px must hold exactly that many bytes or the
        // later pictures would be misplaced.
        out.insert(out.end(), p->px.begin(), p->px.end());
    }
    if (out.size() > 16000) {
        std::fprintf(stderr, "artgen: %s is %zu bytes, over 16,000\n", path.c_str(), out.size());
        return false;
    }
    return writeBytes(path, out);
}

bool writeFnt(const std::string& path, const uint8_t* glyphs) {
    // Copies 2,048 bytes unconditionally, so glyphs must point to at least that many.
    return writeBytes(path, std::vector<uint8_t>(glyphs, glyphs + 2048));
}

// ---------------------------------------------------------------------------------------------
// The register of files

namespace {

std::vector<ArtEntry>& registry() {
    // Created on first use, because registrations run while static objects of other source files
    // are initialised, in an order the language leaves open. A plain global might not exist yet.
    static std::vector<ArtEntry> entries;
    return entries;
}

bool endsWith(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    // Without this test the unsigned subtraction below would wrap for names shorter than the tail.
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        char a = s[s.size() - n + i], b = tail[i];
        // Only the name is folded to capitals, so the tail must be given in capitals.
        if (a >= 'a' && a <= 'z') a = char(a - 32);
        if (a != b) return false;
    }
    return true;
}

}  // namespace

// produceEntry doesn't look at this flag; each picture function has to test it, and it must be set
// before drawing starts.
bool ArtLeaveOutHotSpots = false;

int registerPicture(const char* name, PictureDraw draw) {
    ArtEntry e;
    e.name = name;
    e.draw = draw;
    registry().push_back(e);
    // The count mainly gives the static constant in ART_PICTURE a value to be initialised with.
    // Names aren't checked for duplicates.
    return int(registry().size());
}

int registerFile(const char* name, FileWrite write, int arg) {
    ArtEntry e;
    e.name = name;
    // draw stays null, and produceEntry tells the two kinds of entry apart by that.
    e.write = write;
    e.arg = arg;
    registry().push_back(e);
    return int(registry().size());
}

std::vector<ArtEntry> artEntries() {
    // Sorting works on a copy, so the register keeps its own order.
    std::vector<ArtEntry> v = registry();
    // Makes the order of distinct names independent of the order in which source files register;
    // equal names keep their registration order.
    std::stable_sort(v.begin(), v.end(),
                     [](const ArtEntry& a, const ArtEntry& b) { return a.name < b.name; });
    return v;
}

bool produceEntry(const ArtEntry& e, const std::string& folder) {
    std::string path = folder + "/" + e.name;
    // A writer takes precedence and gets no canvas; its own result is passed on.
    if (e.write) return e.write(path, e.arg);
    if (!e.draw) return false;
    // Each picture starts on a fresh canvas of colour 0, so nothing carries over from the one
    // before.
    Canvas c = makeCanvas(320, 200, 0);
    e.draw(c);
    // The extension is tested only after drawing, in either letter case; an unknown one writes no
    // file.
    if (endsWith(e.name, ".PIC")) return writePic(path, c);
    if (endsWith(e.name, ".RPK")) return writeRpk(path, c);
    std::fprintf(stderr, "artgen: %s: unknown kind of picture\n", e.name.c_str());
    return false;
}
