#pragma once

#include <string>
#include <string_view>

// Text from a quote file made harmless for a terminal: every control byte but the line feed
// (0x00-0x1f, 0x7f and the Latin-1 controls 0x80-0x9f) becomes `\xHH`, so an escape sequence in a
// date or a ticker's name is shown, not obeyed. Other bytes stay as they are.
std::string terminalText(std::string_view text);

// The line made harmless, then a line feed, on standard error.
void printError(std::string_view text);
