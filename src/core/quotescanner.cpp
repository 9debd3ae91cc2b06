/*
 * Cuts text into lines and comma-separated fields, using a table that gives each byte's kind.
 * next() copies one line's kept bytes into a scratch buffer that is reused from line to line, and
 * records in bounds where each field ends.
 */
#include "core/quotescanner.h"

#include <cstring>

namespace {

enum ByteKind : unsigned char { dropped = 0, kept = 1, comma = 2 };

constexpr std::array<unsigned char, 256> byteKinds()
{
    std::array<unsigned char, 256> kinds{};
    kinds.fill(kept);
    for (unsigned char c : {' ', '\t', '\r', '"'})
        kinds[c] = dropped;
    kinds[','] = comma;
    return kinds;
}

constexpr std::array<unsigned char, 256> kindOf = byteKinds();

} // namespace

QuoteScanner::Step QuoteScanner::next()
{
    const char *begin = text.data() + position;
    const std::size_t rest = text.size() - position;
    if (rest == 0)
        return Step::end;
    // Text after the last line feed is read as if one followed it.
    const auto *found = static_cast<const char *>(std::memchr(begin, '\n', rest));
    const char *lineFeed = found != nullptr ? found : begin + rest;
    const std::size_t lineLength = static_cast<std::size_t>(lineFeed - begin);
    if (scratch.size() < lineLength)
        scratch.resize(lineLength);
    char *out = scratch.data();
    std::size_t written = 0;
    int fields = 1;
    for (const char *c = begin; c != lineFeed; ++c) {
        const unsigned char kind = kindOf[static_cast<unsigned char>(*c)];
        if (kind == comma) {
            // A 50th comma would open a 51st field.
            if (fields == maxFields)
                return Step::tooManyFields;
            bounds[fields++] = written;
        } else {
            // Every non-comma byte is written, but only a kept one (kind 1) advances the write
            // position, so a dropped byte is overwritten by the next.
            out[written] = *c;
            written += kind;
        }
    }
    bounds[fields] = written;
    count = fields;
    position += found != nullptr ? lineLength + 1 : lineLength;
    return Step::line;
}
