#pragma once

#include "core/errornumbers.h"
#include "core/fileaccess.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// A quote file read in pieces through one buffer kept from piece to piece, so that reading it
// takes the same memory whatever the file's size (a line longer than the buffer widens it to
// the line). The file is opened as readWholeFile opens it, without blocking, and read up to
// the size it had then; pieces may be read again from the start.
//
// The file may still hold at most maxReadBytes: the viewer text and the dates keep every line
// of the listed tickers, whatever their number, so the file's size still bounds what a load
// keeps.
class QuoteFileReader {
public:
    explicit QuoteFileReader(const std::string &path);

    // none when the file is open and may be read.
    ErrorNumber errorNumber() const { return file_.errorNumber(); }
    // The bytes read: the file's size when opened, less when it shrank meanwhile.
    std::size_t size() const { return size_; }

    // Returns an error number to stop reading, none to go on.
    using PieceHandler = std::function<ErrorNumber(std::string_view piece, std::size_t offset)>;
    // Calls handle(piece, offset) for the file's bytes in order from its start, offset being
    // the piece's place in the file; with wholeLines each piece ends just after a line feed or
    // at the end of the file, so no line is split between two pieces. Returns the handler's
    // error number or the read's, none at the end.
    [[nodiscard]] ErrorNumber forEachPiece(bool wholeLines, const PieceHandler &handle);

private:
    // The piece ending in the first `filled` bytes of the buffer; 0 when no line ends there.
    std::size_t pieceLength(std::size_t filled, bool atEnd, bool wholeLines) const;

    OpenedFile file_;
    std::size_t size_;
    std::string buffer_;
};
