#pragma once

#include <cstddef>
#include <string_view>

// Numbers in quote fields and input boxes: an optional sign, digits with an optional decimal
// point ".", and an optional exponent ("e" or "E", optional sign, digits). The point is "."
// whatever the locale; no currency signs, thousands separators or hexadecimal forms.
struct ParsedNumber {
    double value = 0;
    bool overflow = false; // beyond the range of a double
};

// The length of the longest number at the start of text, 0 when it does not start with one.
std::size_t numberPrefixLength(std::string_view text);

// True when the whole field is one number.
bool isNumericField(std::string_view field);

// The value of the number at the start of text, leading blanks and tabs skipped; 0 when none.
ParsedNumber leadingNumber(std::string_view text);
