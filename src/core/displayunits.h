#pragma once

// The chart display's logical coordinate space: its design size in twips, kept as its units at
// any size it is placed at, and shared by the magnifier's picture.
namespace displayunits {

inline constexpr double width = 12015;
inline constexpr double height = 2775;

} // namespace displayunits
