#pragma once

#include <string>
#include <string_view>

// The text with its leading and trailing blanks removed; tabs and other bytes stay. Box texts
// are quoted this way in messages, captions and dialog titles.
std::string trimBlanks(std::string_view text);

// True when the text holds a control character (a line feed restored from the settings, say),
// which would split the lines of a quote file the name is written into.
bool hasControlCharacter(std::string_view text);
