#include "ui/platform/screenfit.h"

#include <algorithm>

namespace screenfit {

namespace {

// size shrunk in proportion, rounded down, until it fits within room; an empty room leaves it as
// it is.
QSize shrunkToFit(QSize size, QSize room)
{
    if (room.isEmpty() || size.isEmpty() || (size.width() <= room.width() && size.height() <= room.height()))
        return size;
    return size.scaled(room, Qt::KeepAspectRatio);
}

} // namespace

WindowSizes fit(QSize designStart, QSize designMinimum, QSize available)
{
    const QSize start = shrunkToFit(designStart, available);
    const double scale = start == designStart ? 1
                                              : std::min(double(start.width()) / designStart.width(),
                                                         double(start.height()) / designStart.height());
    // The design's smallest size is where its captions just fit at full-size fonts; shrunk fonts
    // do not shrink their text exactly in proportion, so a shrunk window goes no smaller than it
    // starts.
    if (start != designStart)
        return {start, start, scale};
    return {start, shrunkToFit(designMinimum, start), scale};
}

} // namespace screenfit
