#pragma once

#include <optional>
#include <string>
#include <string_view>

// What "window.ini" holds: the main window's place and size, whether the magnifier was shown and
// where the evaluation window was, as lines of Qt's INI form ("[MainWindow]" with x, y, width
// and height, "[Magnifier]" with shown, "[Evaluation]" with x, y, width and height), so the
// files written by Qt's settings class before read the same.
struct WindowStateRecord {
    struct Geometry {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Geometry &) const = default;
    };

    // Beyond any screen, and small enough that no sum of two coordinates overflows.
    static constexpr int largestCoordinate = 1 << 20;

    std::optional<Geometry> geometry; // the client area on the screen
    bool magnifierShown = false;
    std::optional<Geometry> evaluation; // the evaluation window's client area on the screen

    bool operator==(const WindowStateRecord &) const = default;

    [[nodiscard]] std::string encode() const;
    // Whatever the bytes hold. Each geometry only when its four values are each a plain whole number
    // (an optional minus sign and digits, blanks around them) within largestCoordinate and the
    // size is positive; the magnifier shown only for "true". Lines that are no "key=value" or
    // "[section]", and keys under a section header without its "]", are left out; of a key given
    // twice the last counts.
    [[nodiscard]] static WindowStateRecord decode(std::string_view bytes);
};
