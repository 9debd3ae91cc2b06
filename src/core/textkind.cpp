#include "core/textkind.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::size_t startBytes = 4096;

// Without a byte order mark, UTF-16 holding mostly Latin characters has a NUL in every other byte: all the odd bytes
// (little-endian) or all the even ones (big-endian) of its start, and none of the others.
bool looksLikeUtf16(std::string_view start)
{
    std::array<std::size_t, 2> nuls{};
    for (std::size_t i = 0; i < start.size(); ++i)
        nuls[i % 2] += start[i] == '\0' ? 1 : 0;
    const std::size_t pairs = start.size() / 2;
    return pairs > 0 && ((nuls[0] == 0 && nuls[1] * 2 >= pairs) || (nuls[1] == 0 && nuls[0] * 2 >= pairs));
}

} // namespace

void TextKindScan::add(std::string_view piece)
{
    if (start_.size() < startBytes)
        start_ += piece.substr(0, startBytes - start_.size());
    nul_ = nul_ || piece.find('\0') != std::string_view::npos;
    lineFeed_ = lineFeed_ || piece.find('\n') != std::string_view::npos;
    countCarriageReturns(piece);
}

void TextKindScan::countCarriageReturns(std::string_view piece)
{
    if (piece.empty())
        return;
    const auto joins = [](char next) { return next != '\n' && next != '\r'; };
    if (endsInCarriageReturn_ && joins(piece.front()))
        ++joining_;
    std::size_t at = piece.find('\r');
    carriageReturn_ = carriageReturn_ || at != std::string_view::npos;
    for (; at != std::string_view::npos && at + 1 < piece.size(); at = piece.find('\r', at + 1)) {
        if (joins(piece[at + 1]))
            ++joining_;
    }
    endsInCarriageReturn_ = piece.back() == '\r';
}

TextKind TextKindScan::kind() const
{
    if (start_.starts_with("\xff\xfe") || start_.starts_with("\xfe\xff"))
        return TextKind::utf16;
    if (nul_)
        return looksLikeUtf16(start_) ? TextKind::utf16 : TextKind::binary;
    if (!lineFeed_ && carriageReturn_)
        return TextKind::carriageReturnsOnly;
    return TextKind::singleByte;
}
