/*
 * Escapes every control byte except the line feed as \xHH before text reaches a terminal, and
 * prints such escaped lines to standard error.
 */
#include "terminaltext.h"

#include <cstdio>

namespace {

bool isControl(unsigned char byte)
{
    return (byte < 0x20 && byte != '\n') || (byte >= 0x7f && byte <= 0x9f);
}

} // namespace

std::string terminalText(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Each escaped byte becomes four characters, for example 0x9b gives \x9b: 0x9b >> 4 is 9
        // and 0x9b & 0xf is 11, which pick '9' and 'b' from hex.
        if (isControl(byte))
            shown += {'\\', 'x', hex[byte >> 4], hex[byte & 0xf]};
        else
            shown += c;
    }
    return shown;
}

void printError(std::string_view text)
{
    const std::string shown = terminalText(text);
    std::fprintf(stderr, "%s\n", shown.c_str());
}
