/*
 * Trims only spaces at both ends of a view, and tests for bytes below 0x20 or the delete byte
 * 0x7f.
 */
#include "core/textutil.h"

#include <algorithm>

std::string trimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // An empty or all-blank text has no first non-blank, so it trims to empty; otherwise a last
    // non-blank surely exists.
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool hasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}
