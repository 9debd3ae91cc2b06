#pragma once

#include <string>
#include <string_view>

// The text with its leading and trailing blanks removed; tabs and other bytes stay. Box texts
// are quoted this way in messages, captions and dialog titles.
std::string trimBlanks(std::string_view text);
