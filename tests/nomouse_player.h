// A player without a mouse for the tests: plays a click script by keys or by a controller, each click as the moves to its screen's stop and a click there.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "media/hotspots.h"
#include "platform/live/navigate.h"
#include "platform/services/record.h"
#include "program_run.h"

namespace nomouse {

// One line of the click script: a click (x, y, button), a typed word or Enter.
struct Line {
    enum Kind { Click, Text, Enter } kind;
    int x = 0, y = 0, button = 1;
    std::string text;
};

inline std::vector<Line> linesOfScript(const std::string& script) {
    std::vector<Line> out;
    for (const std::string& l : linesOf(script)) {
        std::istringstream in(l.substr(0, l.find('#')));
        std::string op, a, b, c;
        in >> op >> a >> b >> c;
        Line line;
        if (op == "click") {
            line.kind = Line::Click;
            line.x = std::atoi(a.c_str());
            line.y = std::atoi(b.c_str());
            line.button = c == "right" ? 2 : 1;
        } else if (op == "text") {
            line.kind = Line::Text;
            line.text = a;
        } else if (op == "key" && a == "Enter") {
            line.kind = Line::Enter;
        } else {
            continue;
        }
        out.push_back(line);
    }
    return out;
}

// The inputs the game takes from a script: each click, each key, each letter of a text.
inline int inputsGiven(const std::string& script) {
    int n = 0;
    for (const Line& l : linesOfScript(script)) n += l.kind == Line::Text ? static_cast<int>(l.text.size()) : 1;
    return n;
}

// What the player presses: a key of the keyboard or a controller's button; a typed letter of
// the keyboard (Press::Letter with its code).
enum Press { PressUp, PressDown, PressLeft, PressRight, PressTab, PressShiftTab, PressLeftClick, PressRightClick,
             PressStart, PressBack, PressLetter };

// The shortest way from stop `from` (the pointer at x, y) to stop `to` by the player's moves,
// counted exactly as the game counts them.
inline std::vector<int> wayTo(const HotSpot* stops, int count, int from, int x, int y, int to, bool withTab) {
    struct Node {
        int stop, x, y;
        std::vector<int> moves;
    };
    std::vector<int> moves = {NavUp, NavDown, NavLeft, NavRight};
    if (withTab) {
        moves.push_back(NavNext);
        moves.push_back(NavPrevious);
    }
    std::deque<Node> todo = {{from, x, y, {}}};
    std::vector<bool> seen(static_cast<size_t>(count), false);
    while (!todo.empty()) {
        Node n = todo.front();
        todo.pop_front();
        if (n.stop == to) return n.moves;
        for (int m : moves) {
            const int t = navStep(stops, count, n.stop, n.x, n.y, m);
            if (t < 0 || seen[static_cast<size_t>(t)]) continue;
            seen[static_cast<size_t>(t)] = true;
            Node next{t, navCentreX(stops[t]), navCentreY(stops[t]), n.moves};
            next.moves.push_back(m);
            todo.push_back(next);
        }
    }
    ADD_FAILURE() << "stop " << to << " cannot be reached";
    return {};
}

inline int pressOfMove(int move) {
    switch (move) {
    case NavUp: return PressUp;
    case NavDown: return PressDown;
    case NavLeft: return PressLeft;
    case NavRight: return PressRight;
    case NavNext: return PressTab;
    default: return PressShiftTab;
    }
}

// The player: the script's lines, the inputs the game must have taken before the next one,
// where the pointer is, and what it presses with (press(p, letter)).
struct Player {
    bool controller = false;
    void (*press)(int p, int letter) = nullptr;
    std::vector<Line> lines;
    size_t next = 0;
    int taken = 0;
    int x = 0, y = 0;  // the pointer: the mouse driver's starts in the corner
    bool rowShown = false;
    int cell = 0;        // the letter row's chosen cell
    std::string typing;  // a controller's letters of a word still to type, one at a time
};

inline Player player;

inline void press(int p, int letter = 0) { player.press(p, letter); }

// A click of the script: to its stop on the screen's walk and a click there.
inline void clickLine(const Line& l) {
    const SpotWalk& w = navWalk();
    if (w.count > 0) {
        const int to = hotSpotAt(w.stops, w.count, l.x, l.y);
        ASSERT_GE(to, 0) << "the click at " << l.x << "," << l.y << " lies on no stop";
        // The controller's Start clicks the lobby's menu button from wherever the pointer is.
        if (player.controller && to == w.menu) {
            press(PressStart);
        } else {
            for (int m : wayTo(w.stops, w.count, navStopHolding(player.x, player.y), player.x, player.y, to, !player.controller))
                press(pressOfMove(m));
            press(l.button == 2 ? PressRightClick : PressLeftClick);
        }
        player.x = navCentreX(w.stops[to]);
        player.y = navCentreY(w.stops[to]);
    } else {
        press(l.button == 2 ? PressRightClick : PressLeftClick);
    }
    player.taken += 1;
}

// The controller's letter: the row walked to its cell, and A.
inline void letter(int code) {
    const HotSpot* cells = nullptr;
    const int n = navLetterCells(&cells);
    int to = -1;
    for (int i = 0; i < n; ++i)
        if (navLetterCode(i) == code) to = i;
    ASSERT_GE(to, 0);
    const int from = player.cell;
    for (int m : wayTo(cells, n, from, navCentreX(cells[from]), navCentreY(cells[from]), to, false)) press(pressOfMove(m));
    press(PressLeftClick);
    player.cell = to;
}

// Typing: the keyboard types; the controller brings the letter row up and walks it to each letter.
inline void typeLine(const Line& l) {
    if (!player.controller) {
        if (l.kind == Line::Enter) press(PressLetter, 13);
        for (char c : l.text) press(PressLetter, c);
        player.taken += l.kind == Line::Enter ? 1 : static_cast<int>(l.text.size());
        return;
    }
    ASSERT_TRUE(navTextIsWanted());
    if (!player.rowShown) {
        press(PressLeftClick);  // the first press only brings the row up
        player.rowShown = true;
        player.cell = 0;
    }
    if (l.kind == Line::Enter) {
        // The name's end with the row's own done, the save's with Start.
        if (player.next < 6) letter(13);
        else press(PressStart);
        player.rowShown = false;
        player.taken += 1;
    }
    player.typing = l.text;
}

// The next line, once the game has taken everything given so far: false when the script is
// played through (or the game has yet to take the last line's input).
inline bool playNext() {
    if (recordEventCount() < player.taken) return true;
    if (!player.typing.empty()) {
        letter(player.typing[0]);
        player.typing.erase(0, 1);
        player.taken += 1;
        return true;
    }
    if (player.next >= player.lines.size()) return false;
    const Line& l = player.lines[player.next++];
    if (l.kind == Line::Click) clickLine(l);
    else typeLine(l);
    return true;
}

}  // namespace nomouse
