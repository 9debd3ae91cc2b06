#pragma once

#include "core/rgb.h"

#include <array>
#include <string>
#include <vector>

// The network's shape: the level count L and n(1..4) (index 0 unused), as typed, unrounded.
struct NetworkShape {
    double levelCount = 0;
    std::array<double, 5> levelSizes{};

    friend bool operator==(const NetworkShape &, const NetworkShape &) = default;
};

// The texts of the shape fields: levelCountBox holds L, level1SizeBox n(1), level2SizeBox n(2), level3SizeBox n(3),
// level4SizeBox n(4).
struct ShapeFields {
    std::string levelCountBox;
    std::string level1SizeBox;
    std::string level2SizeBox;
    std::string level3SizeBox;
    std::string level4SizeBox;
};

enum class ShapeField { level2SizeBox, level3SizeBox, level4SizeBox, levelCountBox, level1SizeBox };

// A background colour for one shape field; a list of them is applied in order.
struct FieldColour {
    ShapeField field;
    Rgb colour;

    friend bool operator==(const FieldColour &, const FieldColour &) = default;
};

namespace shapecolours {
inline constexpr Rgb edited{200, 255, 200};      // a size field was typed in
inline constexpr Rgb levelChange{150, 255, 150}; // the typed level count changes or needs it
inline constexpr Rgb emptyLevel{255, 150, 150};  // four levels with an empty level 3
} // namespace shapecolours

// The shape after a load of T tickers: 3 levels of 2T+1, floor(sqrt(T(2T+1))) and T neurons.
NetworkShape defaultShape(int tickerCount);

// The horizon in business days for the days slider: floor(sliderDays x 5 / 7), at least 0.
int horizonFromSlider(double sliderDays);

// The five texts showing shape; a load writes them in the order levelCountBox, level1SizeBox, level2SizeBox,
// level3SizeBox, level4SizeBox.
ShapeFields shapeFieldTexts(const NetworkShape &shape);

struct AppliedShape {
    NetworkShape shape;
    int horizonDays = 0;
    ShapeFields
        fields; // written back in the order levelCountBox, level4SizeBox, level3SizeBox, level2SizeBox, level1SizeBox
};

// The shape the fields ask for with T tickers (Reset and the reshape): each field read by its
// leading number; L limited to 2..4; n(1) = 2T+1 and the output level n(round(L)) = T whatever
// was typed; levels above L emptied for L = 3 and L = 2; n(2) and n(3) at most 256.
AppliedShape applyShapeFields(const ShapeFields &fields, int tickerCount, double sliderDays);

// The colours a key release in a shape field gives: the edited size field turns light green;
// in levelCountBox the size fields that the typed level count will empty or needs turn green.
// Every key release also arms the reshape timer.
std::vector<FieldColour> keyReleaseColours(ShapeField field, const ShapeFields &fields);

// The colours of the reshape, taken before the fields are applied: all five white, then level3SizeBox
// pink when levelCountBox reads exactly 4 and level3SizeBox exactly 0.
std::vector<FieldColour> reshapeColours(const ShapeFields &fields);
