/*
 * Turns text into URL-safe form for one place: percentEncode keeps unreserved bytes and the
 * place's allowed sub-delimiters raw and writes every other byte as %XX, while escapeTicker first
 * applies the colon or front-character escape and then encodes the rest.
 */
#include "download/urlescape.h"

namespace {

bool unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Sub-delimiters that keep their meaning in the place, and the pchar extras ":" and "@".
bool allowedRaw(unsigned char c, UrlPlace place)
{
    if (unreserved(c))
        return true;
    // Query values keep "/" and "?" raw but encode "&", "+" and "="; path segments do the reverse,
    // so "A&B" stays raw in a path but becomes "A%26B" in a query.
    const std::string_view extra = place == UrlPlace::queryValue ? "!$'()*,;:@/?" : "!$&'()*+,;=:@";
    return c != 0 && extra.find(char(c)) != std::string_view::npos;
}

// The front characters that the services' escapes replace.
std::string_view frontEscape(char c)
{
    switch (c) {
    case '^':
        return "%5E";
    case '$':
        return "%24";
    case '.':
        return "%2E";
    default:
        return {};
    }
}

} // namespace

std::string percentEncode(std::string_view text, UrlPlace place)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (allowedRaw(byte, place)) {
            encoded += c;
        } else {
            encoded += '%';
            // The high nibble comes first, then the low one: a space, 0x20, gives "%20".
            encoded += hex[byte >> 4];
            encoded += hex[byte & 15];
        }
    }
    return encoded;
}

std::string escapeTicker(std::string_view ticker, UrlPlace place)
{
    // For example, "ABC:X" gives "ABC%3AX".
    if (ticker.size() >= 4 && ticker[3] == ':')
        return percentEncode(ticker.substr(0, 3), place) + "%3A" + percentEncode(ticker.substr(4), place);
    // The guard keeps front() off an empty ticker.
    const std::string_view front = ticker.empty() ? std::string_view() : frontEscape(ticker.front());
    if (!front.empty())
        return std::string(front) + percentEncode(ticker.substr(1), place);
    return percentEncode(ticker, place);
}
