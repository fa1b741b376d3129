// The program's messages on stderr: one program name in front, text from outside shown harmless.
#pragma once
#include <string>

// The program's entry: the name every message begins with (the program's file name); "poker" until then.
void setProgramName(const char* name);
const char* programName();
// "poker" again (platformReset).
void messagesReset();

// The text with every byte a terminal could take for a command shown as an escape: control
// characters (C0, DEL and C1), bytes that are no UTF-8 and the backslash itself as \xHH (\\).
// Letters of other scripts stay as they are.
std::string shownText(const std::string& text);

// One line on stderr: "NAME: " and the message, shown with shownText (a file name, a script
// line or a settings line in it cannot reach the terminal as anything but text).
void tell(const std::string& message);
// The same, formatted as printf does.
void tellf(const char* format, ...) __attribute__((format(printf, 1, 2)));
