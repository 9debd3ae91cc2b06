#pragma once

#include <string_view>

// What a quote file's bytes look like, so that a load finding nothing can say why.
enum class TextKind {
    singleByte,          // single-byte text, lines ending at line feeds
    utf16,               // two bytes a character: a UTF-16 byte order mark, or every other byte NUL
    binary,              // NUL bytes elsewhere: not text at all
    carriageReturnsOnly, // carriage returns and no line feed: lines ending the old Macintosh way
};

TextKind textKind(std::string_view text);
