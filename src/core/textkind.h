#pragma once

#include <string>
#include <string_view>

// What a quote file's bytes look like, so that a load finding nothing can say why.
enum class TextKind {
    singleByte,          // single-byte text, lines ending at line feeds
    utf16,               // two bytes a character: a UTF-16 byte order mark, or every other byte NUL
    binary,              // NUL bytes elsewhere: not text at all
    carriageReturnsOnly, // carriage returns and no line feed: lines ending the old Macintosh way
};

TextKind textKind(std::string_view text);

// The kind of a text seen in pieces, one after another: the same as textKind of them joined.
class TextKindScan {
public:
    void add(std::string_view piece);
    TextKind kind() const;

private:
    std::string start_; // the text's first bytes, where UTF-16 shows
    bool nul_ = false;
    bool lineFeed_ = false;
    bool carriageReturn_ = false;
};
