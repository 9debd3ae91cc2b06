#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a quote file's bytes look like, so that a load finding nothing can say why.
enum class TextKind {
    singleByte,          // single-byte text, lines ending at line feeds
    utf16,               // two bytes a character: a UTF-16 byte order mark, or every other byte NUL
    binary,              // NUL bytes elsewhere: not text at all
    carriageReturnsOnly, // carriage returns and no line feed: lines ending the old Macintosh way
};

// The kind of a text seen in pieces, one after another, and its carriage returns.
class TextKindScan {
public:
    void add(std::string_view piece);
    TextKind kind() const;
    // Carriage returns followed by a byte that is neither a line feed nor another carriage
    // return: each joins the line it ends to the next, as a carriage return ends no line.
    std::size_t joiningCarriageReturns() const { return joining_; }

private:
    void countCarriageReturns(std::string_view piece);

    std::string start_; // the text's first bytes, where UTF-16 shows
    bool nul_ = false;
    bool lineFeed_ = false;
    bool carriageReturn_ = false;
    bool endsInCarriageReturn_ = false; // the last piece's last byte, which the next byte judges
    std::size_t joining_ = 0;
};
