#pragma once

#include <cstdint>

// Iteration and pass counts stop at a maximum no run reaches (a million passes a second for over
// thirty years), far below the 64-bit limit: counting on from any count never overflows, and every
// count a network file keeps can be read back.
namespace passcount {

inline constexpr std::int64_t maximum = 999'999'999'999'999;

// The count after one more pass; a count at or past the maximum stays as it is.
constexpr std::int64_t next(std::int64_t count)
{
    return count < maximum ? count + 1 : count;
}

} // namespace passcount
