/*
 * Each round tops the buffer up from the file, hands the longest prefix that ends a line (or all
 * of it) to the handler, and moves the unhandled tail to the front for the next round.
 */
#include "core/quotefilereader.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t pieceBytes = std::size_t{1} << 20;

} // namespace

QuoteFileReader::QuoteFileReader(const std::string &path) : file_(path, maxReadBytes, false), size_(file_.size())
{
}

ErrorNumber QuoteFileReader::forEachPiece(bool wholeLines, const PieceHandler &handle)
{
    // An empty file gives an empty buffer: the first round is at the end with nothing to hand
    // over, and none is returned.
    buffer_.resize(std::min(pieceBytes, size_));
    std::size_t offset = 0; // of the buffer's first byte in the file
    std::size_t filled = 0;
    for (;;) {
        std::size_t count = std::min(buffer_.size() - filled, size_ - offset - filled);
        if (const ErrorNumber error = file_.readAt(offset + filled, buffer_.data() + filled, count);
            error != ErrorNumber::none)
            return error;
        filled += count;
        // A file that shrank since it was opened ends where its bytes end.
        if (offset + filled < size_ && filled < buffer_.size())
            size_ = offset + filled;
        const bool atEnd = offset + filled == size_;
        const std::size_t length = pieceLength(filled, atEnd, wholeLines);
        if (length == 0 && !atEnd) {
            // No line feed in a full buffer: it doubles, capped at what remains of the file from
            // the buffer's start; 1 MiB full with 4 MiB remaining grows to 2 MiB.
            buffer_.resize(std::min(2 * buffer_.size(), size_ - offset));
            continue;
        }
        if (length > 0) {
            if (const ErrorNumber error = handle(std::string_view(buffer_.data(), length), offset);
                error != ErrorNumber::none)
                return error;
        }
        if (atEnd)
            return ErrorNumber::none;
        // The partial line left over stays for the next round, its file offset now the buffer's
        // start.
        std::memmove(buffer_.data(), buffer_.data() + length, filled - length);
        offset += length;
        filled -= length;
    }
}

std::size_t QuoteFileReader::pieceLength(std::size_t filled, bool atEnd, bool wholeLines) const
{
    if (atEnd || !wholeLines)
        return filled;
    const std::size_t lastLineFeed = std::string_view(buffer_.data(), filled).rfind('\n');
    return lastLineFeed == std::string_view::npos ? 0 : lastLineFeed + 1;
}
