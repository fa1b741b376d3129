// Playing without a mouse: the keyboard's and a controller's moves between the stops of a screen, their clicks, and the row of letters a controller types with.
#include "platform/live/navigate.h"

#include <cmath>
#include <cstring>

#include "platform/live/arrow.h"

namespace {

// A held direction of the d-pad (or, typing, of the stick) moves again after this, then this often.
constexpr uint64_t RepeatFirstUs = 400000;
constexpr uint64_t RepeatUs = 120000;
// The stick: inside the dead zone it is at rest; pushed past the jump mark along one axis it
// jumps to the next stop that way (once, until it comes back under the release mark); held off
// centre it glides the pointer freely, after a jump only once it has been held a while, so that
// a flick of the stick is a jump alone. The glide's speed grows with the push, up to the whole
// screen's width in about a second and a half.
constexpr double DeadZone = 0.3;
constexpr double JumpMark = 0.75;
constexpr double ReleaseMark = 0.5;
constexpr uint64_t GlideAfterJumpUs = 300000;
constexpr uint64_t GlideStepUs = 1000000 / 60;
constexpr double GlideFullSpeed = 220.0;  // screen pixels a second, the stick pushed all the way
constexpr int PressQueueSize = 64;  // as many as the keyboard buffer holds keys

// The letter row: three rows of cells over the top of the picture, letters and digits at the
// left, deleting and being done at the right; what each cell types.
constexpr int RowTop = 6, RowPitch = 14, CellH = 13, CellLeft = 9, CellPitch = 15, CellW = 14;
constexpr int WordX0 = 210, WordX1 = 310;
constexpr int PanelX0 = 4, PanelY0 = 2, PanelX1 = 315, PanelY1 = RowTop + 3 * RowPitch + 1;
constexpr int LetterCellCount = 26 + 10 + 2 + 2;
struct LetterCell {
    HotSpot box;
    int code;
};
constexpr HotSpot charBox(int row, int column) {
    return {static_cast<int16_t>(CellLeft + CellPitch * column), static_cast<int16_t>(RowTop + RowPitch * row),
            static_cast<int16_t>(CellLeft + CellPitch * column + CellW - 1),
            static_cast<int16_t>(RowTop + RowPitch * row + CellH - 1)};
}
constexpr HotSpot wordBox(int row) {
    return {WordX0, static_cast<int16_t>(RowTop + RowPitch * row), WordX1,
            static_cast<int16_t>(RowTop + RowPitch * row + CellH - 1)};
}
struct LetterTable {
    HotSpot boxes[LetterCellCount];
    int codes[LetterCellCount];
};
// A to Z, 0 to 9, the space (which the game's entry writes as "_") and the backquote, the two
// signs its filter lets through; then delete (Backspace) and done (Enter).
constexpr LetterTable letterTable() {
    LetterTable t = {};
    int n = 0;
    for (int i = 0; i < 26; ++i, ++n) {
        t.boxes[n] = charBox(i / 13, i % 13);
        t.codes[n] = 'A' + i;
    }
    for (int i = 0; i < 10; ++i, ++n) {
        t.boxes[n] = charBox(2, i);
        t.codes[n] = '0' + i;
    }
    t.boxes[n] = charBox(2, 10);
    t.codes[n++] = ' ';
    t.boxes[n] = charBox(2, 11);
    t.codes[n++] = '`';
    t.boxes[n] = wordBox(0);
    t.codes[n++] = 8;
    t.boxes[n] = wordBox(1);
    t.codes[n++] = 13;
    return t;
}
constexpr LetterTable Letters = letterTable();
constexpr int DeleteCell = LetterCellCount - 2, DoneCell = LetterCellCount - 1;

// The word cells in the run's language (code page 437: 0x99 is the capital O umlaut).
const char* wordOf(int cell) {
    const bool english = platformLanguage() == LanguageEnglish;
    if (cell == DeleteCell) return english ? "DELETE" : "L\x99SCHEN";
    return english ? "DONE" : "FERTIG";
}

// Everything the module keeps, in one record: navStart begins afresh.
struct NavState {
    SpotWalk walk = {nullptr, 0, -1};
    int at = -1;             // the stop the keys last put the pointer on ...
    int atX = -1, atY = -1;  // ... at this pixel
    bool typing = false;
    bool rowShown = false;
    int cell = 0;  // the letter row's chosen cell

    // The controller: presses not taken yet, the direction held, the stick.
    int presses[PressQueueSize] = {};
    int pressHead = 0, pressCount = 0;
    int heldDir = -1;  // PadUp..PadRight, held on the d-pad or by the stick past the jump mark
    bool heldByStick = false;
    uint64_t repeatAt = 0;
    double stickX = 0, stickY = 0;
    int stickDir = -1;  // the way the stick jumped and is still held past the release mark
    uint64_t stickSince = 0;
    uint64_t glideAt = 0;  // the glide's last step (0: not gliding)
    double glideX = 0, glideY = 0;
    int glidePixelX = -1, glidePixelY = -1;  // where the glide last put the pointer
};

NavState nav;

bool isDirection(int button) { return button >= PadUp && button <= PadRight; }

int moveOf(int button) {
    switch (button) {
    case PadUp: return NavUp;
    case PadDown: return NavDown;
    case PadLeft: return NavLeft;
    default: return NavRight;
    }
}

// Of a stop's span from lo to hi, how far v lies outside it.
int gap(int v, int lo, int hi) { return v < lo ? lo - v : v > hi ? v - hi : 0; }

// The stop that holds the pointer: the one the keys put it on while it stays there, else the
// first of the walk that holds the pixel.
int stopAt(int x, int y) {
    if (nav.at >= 0 && nav.at < nav.walk.count && x == nav.atX && y == nav.atY) return nav.at;
    for (int i = 0; i < nav.walk.count; ++i) {
        const HotSpot& s = nav.walk.stops[i];
        if (x >= s.x0 && x <= s.x1 && y >= s.y0 && y <= s.y1) return i;
    }
    return -1;
}

// A move of the pointer over the walk: to the stop's centre.
bool moveOver(int move, int x, int y, NavAction* out) {
    const int to = navStep(nav.walk.stops, nav.walk.count, stopAt(x, y), x, y, move);
    if (to < 0) return false;
    const HotSpot& s = nav.walk.stops[to];
    nav.at = to;
    nav.atX = navCentreX(s);
    nav.atY = navCentreY(s);
    out->kind = NavPoint;
    out->x = nav.atX;
    out->y = nav.atY;
    return true;
}

void clickAt(int x, int y, int buttons, NavAction* out) {
    out->kind = NavClick;
    out->x = x;
    out->y = y;
    out->buttons = buttons;
}

void pushPress(int button) {
    if (nav.pressCount >= PressQueueSize) return;  // a full queue drops the press, as the keyboard's does
    nav.presses[(nav.pressHead + nav.pressCount) % PressQueueSize] = button;
    ++nav.pressCount;
}

// A press while the game waits for a click: a move over the walk, a click where the pointer is,
// or Start's click on the screen's menu button.
bool pressOnWalk(int button, int x, int y, NavAction* out) {
    if (isDirection(button)) return moveOver(moveOf(button), x, y, out);
    if (button == PadA) clickAt(x, y, 1, out);
    if (button == PadB) clickAt(x, y, 2, out);
    if (button == PadStart) {
        const int m = nav.walk.menu;
        if (m < 0 || m >= nav.walk.count) return false;
        const HotSpot& s = nav.walk.stops[m];
        nav.at = m;
        nav.atX = navCentreX(s);
        nav.atY = navCentreY(s);
        clickAt(nav.atX, nav.atY, 1, out);
    }
    return true;
}

// A press while the game waits for typed text: the first one brings the letter row up; then the
// directions choose a cell, A types it, B deletes, Start is done.
bool pressOnLetters(int button, NavAction* out) {
    if (!nav.rowShown) {
        nav.rowShown = true;
        return true;  // shown: the core draws it
    }
    if (isDirection(button)) {
        const HotSpot& c = Letters.boxes[nav.cell];
        const int to = navStep(Letters.boxes, LetterCellCount, nav.cell, navCentreX(c), navCentreY(c), moveOf(button));
        if (to >= 0) nav.cell = to;
        return true;
    }
    out->kind = NavType;
    out->code = button == PadA ? Letters.codes[nav.cell] : button == PadB ? 8 : 13;
    return true;
}

double stickPush() { return std::sqrt(nav.stickX * nav.stickX + nav.stickY * nav.stickY); }

bool gliding(uint64_t us) {
    if (nav.typing || stickPush() <= DeadZone) return false;
    return !(nav.stickDir >= 0 && us - nav.stickSince < GlideAfterJumpUs);
}

// One step of the glide: the pointer moves by the stick's push times the time since the last.
bool glideStep(uint64_t us, int x, int y, NavAction* out) {
    if (!gliding(us)) {
        nav.glideAt = 0;
        return false;
    }
    if (nav.glideAt == 0 || x != nav.glidePixelX || y != nav.glidePixelY) {
        // Gliding starts, or the pointer went elsewhere meanwhile: from where it is now.
        nav.glideX = x;
        nav.glideY = y;
    }
    if (nav.glideAt != 0 && us - nav.glideAt < GlideStepUs) return false;
    const double dt = nav.glideAt == 0 ? GlideStepUs / 1e6 : (us - nav.glideAt > 50000 ? 0.05 : (us - nav.glideAt) / 1e6);
    nav.glideAt = us;
    const double push = stickPush();
    const double f = (push - DeadZone) / (1 - DeadZone);
    const double speed = GlideFullSpeed * (f > 1 ? 1 : f * f) / push;
    nav.glideX += nav.stickX * speed * dt;
    nav.glideY += nav.stickY * speed * dt;
    if (nav.glideX < 0) nav.glideX = 0;
    if (nav.glideX > ScreenW - 1) nav.glideX = ScreenW - 1;
    if (nav.glideY < 0) nav.glideY = 0;
    if (nav.glideY > ScreenH - 1) nav.glideY = ScreenH - 1;
    const int px = static_cast<int>(nav.glideX), py = static_cast<int>(nav.glideY);
    nav.glidePixelX = px;
    nav.glidePixelY = py;
    if (px == x && py == y) return false;
    out->kind = NavPoint;
    out->x = px;
    out->y = py;
    return true;
}

// The palette's entry nearest to a colour (6-bit components).
int nearestColour(const uint8_t* palette6, int r, int g, int b) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 256; ++i) {
        const long dr = palette6[3 * i] - r, dg = palette6[3 * i + 1] - g, db = palette6[3 * i + 2] - b;
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void fill(uint8_t* picture, const HotSpot& r, int colour) {
    for (int y = r.y0; y <= r.y1; ++y) std::memset(picture + y * ScreenW + r.x0, colour, static_cast<size_t>(r.x1 - r.x0 + 1));
}

void frame(uint8_t* picture, const HotSpot& r, int colour) {
    for (int x = r.x0; x <= r.x1; ++x) picture[r.y0 * ScreenW + x] = picture[r.y1 * ScreenW + x] = static_cast<uint8_t>(colour);
    for (int y = r.y0; y <= r.y1; ++y) picture[y * ScreenW + r.x0] = picture[y * ScreenW + r.x1] = static_cast<uint8_t>(colour);
}

}  // namespace

int navStep(const HotSpot* stops, int count, int at, int x, int y, int move) {
    if (!stops || count <= 0) return -1;
    if (move == NavNext) return at < 0 ? 0 : (at + 1) % count;
    if (move == NavPrevious) return at < 0 ? count - 1 : (at + count - 1) % count;
    if (at < 0) return 0;
    int best = -1;
    int bestRank = 0;
    long bestCost = 0;
    for (int i = 0; i < count; ++i) {
        if (i == at) continue;
        const HotSpot& s = stops[i];
        const int cx = navCentreX(s), cy = navCentreY(s);
        const bool across = move == NavLeft || move == NavRight;
        const int along = move == NavRight ? cx - x : move == NavLeft ? x - cx : move == NavDown ? cy - y : y - cy;
        if (along <= 0) continue;
        const int off = across ? gap(y, s.y0, s.y1) : gap(x, s.x0, s.x1);
        // Farther across than three times along is not that way (CANCEL far under the scroll
        // buttons is not to their right). Straight across first, then within 45 degrees of the
        // way (a button under the pointer whose centre is a little to the left is no step to the
        // left), then the rest.
        if (off > 3 * along) continue;
        const int rank = off == 0 ? 2 : along >= off ? 1 : 0;
        const long cost = along + 2L * off;
        if (best < 0 || rank > bestRank || (rank == bestRank && cost < bestCost)) {
            best = i;
            bestRank = rank;
            bestCost = cost;
        }
    }
    return best;
}

void navStart() { nav = NavState{}; }

void navSpotsAre(const SpotWalk& walk) {
    if (walk.stops != nav.walk.stops || walk.count != nav.walk.count) nav.at = -1;
    nav.walk = walk;
}

void navTextWanted(bool wanted) {
    if (wanted == nav.typing) return;
    nav.typing = wanted;
    nav.rowShown = false;
    nav.cell = 0;
}

bool navTextIsWanted() { return nav.typing; }

bool navKeyWalks(int code, int scan) {
    if (code == 0) return scan == 0x48 || scan == 0x50 || scan == 0x4B || scan == 0x4D || scan == 0x0F;
    return code == 9 || code == 13 || code == ' ' || code == 8;
}

bool navKey(int code, int scan, bool repeat, int x, int y, NavAction* out) {
    *out = NavAction{};
    int move = -1;
    if (code == 0) {
        switch (scan) {
        case 0x48: move = NavUp; break;
        case 0x50: move = NavDown; break;
        case 0x4B: move = NavLeft; break;
        case 0x4D: move = NavRight; break;
        case 0x0F: move = NavPrevious; break;  // Shift+Tab
        default: return false;
        }
    } else if (code == 9) {
        move = NavNext;
    }
    if (move >= 0) {
        moveOver(move, x, y, out);
        return true;
    }
    if (code != 13 && code != ' ' && code != 8) return false;
    if (!repeat) clickAt(x, y, code == 8 ? 2 : 1, out);  // a held key clicks once
    return true;
}

void navPadButton(int button, bool down, uint64_t us) {
    if (button < 0 || button >= PadButtonCount) return;
    if (!down) {
        if (button == nav.heldDir && !nav.heldByStick) nav.heldDir = -1;
        return;
    }
    pushPress(button);
    if (isDirection(button)) {
        nav.heldDir = button;
        nav.heldByStick = false;
        nav.repeatAt = us + RepeatFirstUs;
    }
}

void navPadStick(double x, double y, uint64_t us) {
    nav.stickX = x < -1 ? -1 : x > 1 ? 1 : x;
    nav.stickY = y < -1 ? -1 : y > 1 ? 1 : y;
    const double ax = std::fabs(nav.stickX), ay = std::fabs(nav.stickY);
    const bool horizontal = ax >= ay;
    const double most = horizontal ? ax : ay;
    const int way = horizontal ? (nav.stickX > 0 ? PadRight : PadLeft) : (nav.stickY > 0 ? PadDown : PadUp);
    if (nav.stickDir >= 0 && (most < ReleaseMark || way != nav.stickDir)) {
        if (nav.heldByStick && nav.heldDir == nav.stickDir) nav.heldDir = -1;
        nav.stickDir = -1;
    }
    if (nav.stickDir < 0 && most >= JumpMark) {
        nav.stickDir = way;
        nav.stickSince = us;
        pushPress(way);
        nav.heldDir = way;
        nav.heldByStick = true;
        nav.repeatAt = us + RepeatFirstUs;
    }
}

bool navPadTake(uint64_t us, int x, int y, NavAction* out) {
    *out = NavAction{};
    while (nav.pressCount > 0) {
        const int button = nav.presses[nav.pressHead];
        nav.pressHead = (nav.pressHead + 1) % PressQueueSize;
        --nav.pressCount;
        if (nav.typing ? pressOnLetters(button, out) : pressOnWalk(button, x, y, out)) return true;
    }
    // A held direction moves again: the d-pad's always, the stick's in the letter row (over a
    // screen it glides instead).
    if (nav.heldDir >= 0 && us >= nav.repeatAt && (nav.typing || !nav.heldByStick)) {
        nav.repeatAt += RepeatUs;
        if (nav.repeatAt <= us) nav.repeatAt = us + RepeatUs;  // after a long wait: from now
        if (nav.typing ? pressOnLetters(nav.heldDir, out) : pressOnWalk(nav.heldDir, x, y, out)) return true;
    }
    return glideStep(us, x, y, out);
}

bool navPadAcknowledges(NavAction* out) {
    *out = NavAction{};
    while (nav.pressCount > 0) {
        const int button = nav.presses[nav.pressHead];
        nav.pressHead = (nav.pressHead + 1) % PressQueueSize;
        --nav.pressCount;
        if (button == PadA || button == PadStart) {
            out->kind = NavType;
            out->code = 13;
            return true;
        }
    }
    return false;
}

uint64_t navPadNextUs() {
    uint64_t next = 0;
    if (nav.heldDir >= 0 && (nav.typing || !nav.heldByStick)) next = nav.repeatAt;
    if (!nav.typing && stickPush() > DeadZone) {
        const uint64_t glide = nav.stickDir >= 0 && nav.glideAt == 0 ? nav.stickSince + GlideAfterJumpUs
                               : nav.glideAt == 0                   ? 1
                                                                    : nav.glideAt + GlideStepUs;
        if (next == 0 || glide < next) next = glide;
    }
    return next;
}

void navPadForget() {
    nav.pressHead = nav.pressCount = 0;
    nav.heldDir = -1;
}

void navKeyboardTyped() { nav.rowShown = false; }

bool navLetterRowShown() { return nav.typing && nav.rowShown; }

void navDrawLetterRow(uint8_t* picture, const uint8_t* palette6) {
    const TextPainter paint = platformTextPainter();
    const int ground = nearestColour(palette6, 0, 0, 0);
    const int ink = nearestColour(palette6, 63, 63, 63);
    const int gold = nearestColour(palette6, 60, 50, 20);
    fill(picture, {PanelX0, PanelY0, PanelX1, PanelY1}, ground);
    frame(picture, {PanelX0, PanelY0, PanelX1, PanelY1}, gold);
    for (int i = 0; i < LetterCellCount; ++i) {
        const HotSpot& b = Letters.boxes[i];
        const bool chosen = i == nav.cell;
        if (chosen) fill(picture, b, gold);
        else if (i >= DeleteCell) frame(picture, b, gold);
        char text[2] = {static_cast<char>(Letters.codes[i] == ' ' ? '_' : Letters.codes[i]), 0};
        const char* label = i >= DeleteCell ? wordOf(i) : text;
        const int width = 6 * static_cast<int>(std::strlen(label));
        const int lx = b.x0 + (b.x1 - b.x0 + 1 - width) / 2, ly = b.y0 + 3;
        if (paint) paint(picture, label, lx, ly, chosen ? ground : i >= DeleteCell ? gold : ink, -1);
    }
}

void navDrawArrow(uint8_t* picture, const uint8_t* palette6, int x, int y) {
    const int black = nearestColour(palette6, 0, 0, 0);
    const int white = nearestColour(palette6, 63, 63, 63);
    for (int r = 0; r < DriverArrowH; ++r)
        for (int c = 0; c < DriverArrowW; ++c) {
            const char m = DriverArrow[r][c];
            const int px = x + c, py = y + r;
            if (m == ' ' || px >= ScreenW || py >= ScreenH) continue;
            picture[py * ScreenW + px] = static_cast<uint8_t>(m == 'X' ? black : white);
        }
}

int navLetterCells(const HotSpot** cells) {
    *cells = Letters.boxes;
    return LetterCellCount;
}

int navLetterCode(int cell) { return cell >= 0 && cell < LetterCellCount ? Letters.codes[cell] : 0; }

int navLetterChosen() { return nav.cell; }

const SpotWalk& navWalk() { return nav.walk; }

int navStopHolding(int x, int y) { return stopAt(x, y); }
