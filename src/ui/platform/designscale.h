#pragma once

// The main window's proportional placement: X(n) and Y(n) scale a design length n (twips) by the
// ratio of the window's outer size W x H (twips) to the design size 16005 x 10785, so at the
// design size X(n) = Y(n) = n. Lengths that do not follow the window's size, and the fonts, keep
// their design values times shrink: 1 but on a screen too small for the window, where they
// shrink as far as the window was cut down to fit (screenfit).
struct DesignScale {
    static constexpr double designWidth = 16005;
    static constexpr double designHeight = 10785;

    double width = designWidth;   // W
    double height = designHeight; // H
    double shrink = 1;

    double X(double n) const { return width * n / designWidth; }
    double Y(double n) const { return height * n / designHeight; }
    double fixed(double n) const { return n * shrink; }
};
