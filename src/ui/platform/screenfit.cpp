#include "ui/platform/screenfit.h"

#include <algorithm>
#include <cmath>

namespace screenfit {

namespace {

// size shrunk by one factor for both directions, rounded down, until it fits within room; an
// empty room leaves it as it is.
QSize shrunkToFit(QSize size, QSize room)
{
    if (room.isEmpty() || size.isEmpty())
        return size;
    const double factor = std::min({1.0, double(room.width()) / size.width(), double(room.height()) / size.height()});
    // The tolerance keeps the side that sets the factor at the room's length exactly.
    const auto shrink = [factor](int length) { return int(std::floor(length * factor + 1e-9)); };
    return {shrink(size.width()), shrink(size.height())};
}

} // namespace

WindowSizes fit(QSize designStart, QSize designMinimum, QSize available)
{
    const QSize start = shrunkToFit(designStart, available);
    return {start, shrunkToFit(designMinimum, start)};
}

} // namespace screenfit
