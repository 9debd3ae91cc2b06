// Feeds arbitrary bytes to the window state reader, as "window.ini" may hold anything. Any crash,
// sanitizer report, value outside the bounds the reader promises or broken round trip is a
// finding: what was read is written and reads back the same.
#include "core/windowstaterecord.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool withinBounds(const WindowStateRecord::Geometry &geometry)
{
    constexpr int largest = WindowStateRecord::largestCoordinate;
    const auto inRange = [](int value) { return value >= -largest && value <= largest; };
    return inRange(geometry.x) && inRange(geometry.y) && geometry.width > 0 && geometry.width <= largest &&
           geometry.height > 0 && geometry.height <= largest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const WindowStateRecord record = WindowStateRecord::decode(
        std::string_view(reinterpret_cast<const char *>(bytes), size));
    if (record.geometry && !withinBounds(*record.geometry))
        std::abort();
    if (WindowStateRecord::decode(record.encode()) != record)
        std::abort();
    return 0;
}
