/*
 * Turns the shape fields' text into a network shape and back. It also gives the default shape for
 * a ticker count, derives h from the days slider, and picks the colours the fields take while
 * typed and after a reshape. levelSizes is indexed by level 1..4, and index 0 goes unused. Level 1
 * is always 2T+1 inputs for T tickers, and the top level always holds T.
 */
#include "net/shapefields.h"

#include "core/numberformat.h"
#include "core/numbertext.h"

#include <algorithm>
#include <cmath>

namespace {

// Only the number the text begins with is read.
double fieldValue(const std::string &text)
{
    return leadingNumber(text).value;
}

} // namespace

NetworkShape defaultShape(int tickerCount)
{
    const double tickers = tickerCount;
    NetworkShape shape;
    shape.levelCount = 3;
    // Example: 3 tickers give {0, 7, floor(sqrt(21)) = 4, 3, 0}.
    shape.levelSizes = {0, 2 * tickers + 1, std::floor(std::sqrt(tickers * (2 * tickers + 1))), tickers, 0};
    return shape;
}

int horizonFromSlider(double sliderDays)
{
    // Calendar days to trading days: 21 slider days give floor(15) = 15, and a negative value
    // gives 0.
    return static_cast<int>(std::max(0.0, std::floor(sliderDays * 5 / 7)));
}

ShapeFields shapeFieldTexts(const NetworkShape &shape)
{
    const auto &n = shape.levelSizes;
    return ShapeFields{numberWithSignBlank(shape.levelCount), numberWithSignBlank(n[1]), numberWithSignBlank(n[2]),
                       numberWithSignBlank(n[3]), numberWithSignBlank(n[4])};
}

AppliedShape applyShapeFields(const ShapeFields &fields, int tickerCount, double sliderDays)
{
    AppliedShape applied;
    double levels = fieldValue(fields.levelCountBox);
    // The level count is clamped to 2..4.
    if (levels > 4)
        levels = 4;
    if (levels < 2)
        levels = 2;
    auto &n = applied.shape.levelSizes;
    // Level 1 comes from the ticker count; level1SizeBox's text is ignored.
    n = {0, 2.0 * tickerCount + 1, fieldValue(fields.level2SizeBox), fieldValue(fields.level3SizeBox),
         fieldValue(fields.level4SizeBox)};
    // The top level is the output, one per ticker; levels 2 with 5 tickers give {0, 11, 5, 0, 0}.
    n[static_cast<int>(std::nearbyint(levels))] = tickerCount;
    if (levels == 3)
        n[4] = 0;
    if (levels == 2)
        n[3] = n[4] = 0;
    // The hidden levels are capped at 256 each.
    n[2] = std::min(n[2], 256.0);
    n[3] = std::min(n[3], 256.0);
    applied.shape.levelCount = levels;
    applied.horizonDays = horizonFromSlider(sliderDays);
    // The texts are rebuilt from the shape, so the boxes show what was applied.
    applied.fields = shapeFieldTexts(applied.shape);
    return applied;
}

std::vector<FieldColour> keyReleaseColours(ShapeField field, const ShapeFields &fields)
{
    // Keys in a size box only mark that box as edited.
    if (field != ShapeField::levelCountBox)
        return {{field, shapecolours::edited}};
    const double levels = fieldValue(fields.levelCountBox);
    const double level3 = fieldValue(fields.level3SizeBox);
    const double level4 = fieldValue(fields.level4SizeBox);
    std::vector<FieldColour> colours;
    // Example: typing 2 levels while level 3 holds 5 marks level 3, since it would be dropped;
    // typing 4 while level 4 is 0 marks level 4 as needing a size.
    if (levels < 4 && level4 != 0)
        colours.push_back({ShapeField::level4SizeBox, shapecolours::levelChange});
    if (levels < 3 && level3 != 0)
        colours.push_back({ShapeField::level3SizeBox, shapecolours::levelChange});
    if (levels > 3 && level4 == 0)
        colours.push_back({ShapeField::level4SizeBox, shapecolours::levelChange});
    if (levels > 2 && level3 == 0)
        colours.push_back({ShapeField::level3SizeBox, shapecolours::levelChange});
    return colours;
}

std::vector<FieldColour> reshapeColours(const ShapeFields &fields)
{
    std::vector<FieldColour> result;
    for (ShapeField field : {ShapeField::level2SizeBox, ShapeField::level3SizeBox, ShapeField::level4SizeBox,
                             ShapeField::levelCountBox, ShapeField::level1SizeBox})
        result.push_back({field, palette::white});
    // A four-level shape with an empty level 3 is marked after the reshape.
    if (fieldValue(fields.levelCountBox) == 4 && fieldValue(fields.level3SizeBox) == 0)
        result.push_back({ShapeField::level3SizeBox, shapecolours::emptyLevel});
    return result;
}
