// A short whole session as clicks: the title, a name, a new career, one hand with a bet and an exchange, a save under a typed name, a load.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "program_run.h"
#include "session_script.h"

// Played without a mouse (by keys, by a controller), every click becomes the moves to its
// screen's stop and a click there: each click of this script lies on a stop, or on a screen read
// with a click anywhere.
inline std::string noMouseSession() {
    return sessionNewCareer() +
           "click 40 104    # bid\n"
           "click 52 104    # the third chip\n"
           "click 310 104   # confirm\n"
           "click 160 60\nclick 160 60\n"
           "click 120 104   # call\n"
           "click 160 60\nclick 160 60\n"
           "click 120 104\nclick 160 60\nclick 160 60\n"
           "click 120 104\nclick 160 60\nclick 160 60\n"
           "click 120 104\nclick 160 60\nclick 160 60\n"
           "click 120 104\nclick 160 60\nclick 160 60\n"
           "click 120 104\nclick 160 60\n"
           "click 40 104    # exchange\n"
           "click 60 46     # the first card\n"
           "click 110 46    # the second\n"
           "click 57 179    # done\n"
           "click 160 60\nclick 160 60\nclick 160 60\n"
           "click 120 104   # see\n"
           "click 160 60\nclick 160 60\nclick 160 60\n"
           "click 251 187   # the menu\n"
           "click 83 158    # save\n"
           "click 89 130    # under a new name\n"
           "text ANNA\n"
           "key Enter\n"
           "click 251 187   # the menu\n"
           "click 44 158    # load\n"
           "click 106 35    # the first save of the list\n"
           "click 33 130    # OK\n";
}

// The session played by clicks, headless, in a fresh folder: the files to be left alike.
inline void playedByClicks(ProgramFolder* clicks) {
    ASSERT_TRUE(clicks->make("poker-clicks"));
    clicks->write("s.txt", noMouseSession());
    ASSERT_EQ(clicks->run("--headless s.txt"), 0) << clicks->err;
    ASSERT_EQ(clicks->read("ANNA.PGA").size(), 660u);
}
