// The mouse driver's arrow, shared by the window and the browser: X black outline, o white, blank transparent.
#pragma once

constexpr const char* DriverArrow[] = {
    "X          ",
    "XX         ",
    "XoX        ",
    "XooX       ",
    "XoooX      ",
    "XooooX     ",
    "XoooooX    ",
    "XooooooX   ",
    "XoooooooX  ",
    "XooooooooX ",
    "XoooooXXXXX",
    "XooXooX    ",
    "XoX XooX   ",
    "XX  XooX   ",
    "X    XooX  ",
    "     XooX  ",
    "      XX   ",
};
constexpr int DriverArrowW = 11;
constexpr int DriverArrowH = static_cast<int>(sizeof DriverArrow / sizeof DriverArrow[0]);
