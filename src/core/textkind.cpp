#include "core/textkind.h"

#include <array>
#include <cstddef>

namespace {

// Without a byte order mark, UTF-16 holding mostly Latin characters has a NUL in every other byte: all the odd bytes
// (little-endian) or all the even ones (big-endian) of its start, and none of the others.
bool looksLikeUtf16(std::string_view text)
{
    const std::string_view start = text.substr(0, 4096);
    std::array<std::size_t, 2> nuls{};
    for (std::size_t i = 0; i < start.size(); ++i)
        nuls[i % 2] += start[i] == '\0' ? 1 : 0;
    const std::size_t pairs = start.size() / 2;
    return pairs > 0 && ((nuls[0] == 0 && nuls[1] * 2 >= pairs) || (nuls[1] == 0 && nuls[0] * 2 >= pairs));
}

} // namespace

TextKind textKind(std::string_view text)
{
    if (text.starts_with("\xff\xfe") || text.starts_with("\xfe\xff"))
        return TextKind::utf16;
    if (text.find('\0') != std::string_view::npos)
        return looksLikeUtf16(text) ? TextKind::utf16 : TextKind::binary;
    if (text.find('\n') == std::string_view::npos && text.find('\r') != std::string_view::npos)
        return TextKind::carriageReturnsOnly;
    return TextKind::singleByte;
}
