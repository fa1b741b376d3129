// A whole session as a script: a name, a new career, hands with Ellie, a save under a typed name, a load, duels.
#pragma once
#include <string>

// The clicks of the cycle work on every screen of a hand whatever the cards: the middle button
// (push, call, keep, see), the left one where the middle has none (join), the confirm of the
// chip row, and the place that declines the card-draw offer. In the lobby all of them are
// ignored.
inline std::string sessionHand() {
    std::string s;
    for (int i = 0; i < 10; ++i) s += "click 120 104\nclick 65 104\nclick 310 97\nclick 220 119\n";
    return s + "click 160 60\nclick 220 119\n";
}

// A duel asked for, and the first die picked at every throw (refusals end after one click).
inline std::string sessionDuel() {
    std::string s = "click 290 130\n";
    for (int i = 0; i < 20; ++i) s += "click 189 116\n";
    return s;
}

// The title, a name, a new career, and play: the first hand follows.
inline std::string sessionNewCareer() {
    return "seed 7\n"
           "click 160 100       # the title\n"
           "text CARLA\n"
           "key Enter\n"
           "click 160 160       # a new career\n"
           "click 60 185        # play\n";
}

// A new career's first hand begun with Ellie and a card swapped with her: the hand follows.
inline std::string sessionStart() {
    return sessionNewCareer() +
           "click 300 180       # Ellie\n"
           "click 140 185       # swap a card with her\n";
}

// A save under a typed name, then the load of the first save of the list.
inline std::string sessionSaveAndLoad() {
    return "click 250 185       # the menu: save under a new name\n"
           "click 80 160\n"
           "click 90 130\n"
           "text ANNA\n"
           "key Enter\n"
           "click 250 185       # the menu: load the first save of the list\n"
           "click 40 160\n"
           "click 60 35\n"
           "click 30 130\n";
}

inline std::string sessionScript() {
    return sessionStart() + sessionHand() + "click 60 185\n" + sessionHand() + sessionSaveAndLoad() + sessionDuel() +
           sessionDuel() + sessionDuel();
}

// The same screens once each, for a session that plays in real time in the window: a name, a new
// career, a hand with Ellie, a save under a typed name, its load.
inline std::string shortSessionScript() { return sessionStart() + sessionHand() + sessionSaveAndLoad(); }
