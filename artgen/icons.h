// The desktop icons of the installed game, drawn from the game's own cards and felt.
#pragma once
#include <string>
#include <vector>

// Writes SIZExSIZE.png for every size (pixels, square, 1..1024) into the folder, made when
// missing. False, with a message on stderr, when a size is refused or a file cannot be written.
bool writeIcons(const std::string& folder, const std::vector<int>& sizes);
// The window's icon (WindowIconFile of platform/paths.h) into the data folder. False, with a
// message on stderr, when it cannot be written.
bool writeWindowIcon(const std::string& folder);
