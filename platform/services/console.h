// The 80x25 text screen of the start-up messages and the farewell, printed to stdout as UTF-8.
#pragma once
#include <cstdint>
#include <string>

// Code page 437 bytes to UTF-8 (the text screen's character set).
std::string cp437ToUtf8(const char* text);
// One character of UTF-8 to code page 437, for typed text; 0 when there is none. Advances *text.
int utf8ToCp437(const char** text);
// A Unicode code point as code page 437; 0 when the code page has no such character.
int unicodeToCp437(uint32_t codePoint);

// A row (1..25) of the text screen as UTF-8, trailing blanks dropped.
std::string consoleRow(int row);
// Prints the rows written since the last flush to stdout, with empty lines up to their rows.
void consoleFlush();
// The display left text mode (or came back to it): the text screen starts empty.
void consoleClear();
