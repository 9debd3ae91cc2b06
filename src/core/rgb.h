#pragma once

// A colour as the program names it: red, green and blue components of 0..255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// The entries of the classic 16-colour palette that the program uses.
namespace palette {
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb blue{0, 0, 128};
inline constexpr Rgb green{0, 128, 0};
inline constexpr Rgb lightBlue{0, 0, 255};
inline constexpr Rgb lightCyan{0, 255, 255};
inline constexpr Rgb lightRed{255, 0, 0};
} // namespace palette

// The two curves wherever the program draws them: the network's prediction green and what
// actually happened blue, on the display, in the evaluation window's chart and in
// orvenix-batch's plot.
namespace curveColour {
inline constexpr Rgb predicted = palette::green;
inline constexpr Rgb actual = palette::blue;
} // namespace curveColour

// The display's dark green while its power is off.
inline constexpr Rgb displayOffColour{0, 60, 40};
