/*
 * Draws the walk-forward results into a fixed 1400 by 700 image and encodes it as PNG bytes.
 * PlotScale is built once from the test days and maps day numbers to x and changes to y. The
 * shading, value axis, date labels and both series all use that one scale. plot draws the title
 * first, and only when there are days it adds the green-day shading underneath, then the axes and
 * dates, then the actual series and the predicted series on top. walkForwardPng encodes that image
 * into an in-memory buffer.
 */
#include "walkforwardplot.h"

#include "core/numberformat.h"
#include "core/rgb.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int imageWidth = 1400;
constexpr int imageHeight = 700;
// At most eight dates are labelled, picked evenly from the first to the last test day.
constexpr int dateLabels = 8;
// Five value labels, the first at the low end and the last at the high end of the scale.
constexpr int valueLabels = 5;
const QColor predictedColour(curveColour::predicted.red, curveColour::predicted.green, curveColour::predicted.blue);
const QColor actualColour(curveColour::actual.red, curveColour::actual.green, curveColour::actual.blue);
const QColor greenDayColour(200, 255, 200);

// Test day and change to pixels: days spread over the plot's width, the changes (and 0) over
// its height with a margin.
class PlotScale {
public:
    // Needs at least one day, because front and back are read unchecked. The x range comes from
    // the first and last elements, so the days are taken in order.
    PlotScale(const std::vector<TestDay> &days, QRectF area) : area_(area)
    {
        firstDay_ = days.front().day;
        lastDay_ = days.back().day;
        for (const TestDay &day : days) {
            // low_ and high_ start at 0, so the range always includes zero and the zero line stays
            // inside the plot; non-finite values are ignored.
            for (double value : {day.end.predictedChange, day.actual}) {
                if (std::isfinite(value)) {
                    low_ = std::min(low_, value);
                    high_ = std::max(high_, value);
                }
            }
        }
        // Pads each side by 5% of the range. Values from -2 to 8 give margin 0.5 and a scale from
        // -2.5 to 8.5. When every value is 0 or none is finite, the range is empty and 1 is used,
        // giving -1 to 1.
        const double margin = high_ > low_ ? (high_ - low_) * 0.05 : 1;
        low_ -= margin;
        high_ += margin;
    }

    double x(int day) const
    {
        // A single test day would divide by zero, so it is placed in the middle.
        if (lastDay_ == firstDay_)
            return area_.center().x();
        return area_.left() + (day - firstDay_) * area_.width() / (lastDay_ - firstDay_);
    }
    // Image y grows downward, so low_ maps to the bottom; the margin guarantees high_ > low_, so
    // the division is defined.
    double y(double value) const { return area_.bottom() - (value - low_) * area_.height() / (high_ - low_); }
    double low() const { return low_; }
    double high() const { return high_; }
    const QRectF &area() const { return area_; }

private:
    QRectF area_;
    int firstDay_ = 0;
    int lastDay_ = 0;
    double low_ = 0;
    double high_ = 0;
};

QString figure(double value)
{
    return QString::fromStdString(significantDigits(value, 4));
}

QString greenFigures(const ErrorFigures &green)
{
    // The figures are only given when there was at least one green day.
    if (green.days == 0)
        return "no green days";
    return "green days " + QString::number(green.days) + ", RMSE " + figure(green.rootMeanSquareError) +
           ", same sign " + figure(100 * green.sameSignShare) + "%";
}

QString title(const std::vector<TestDay> &days, const WalkForwardSummary &summary, const std::string &ticker)
{
    const ErrorFigures &net = summary.network;
    // The ticker's bytes are read as Latin-1. The newline splits the title into a description line
    // and a figures line, with shares shown as percentages.
    return QString::fromLatin1(ticker.c_str()) + ": predicted (green) and actual (blue) change over " +
           QString::number(days.size()) + " test days; shaded: both lamps green\n" + "network RMSE " +
           figure(net.rootMeanSquareError) + ", MAE " + figure(net.meanAbsoluteError) + ", same sign " +
           figure(100 * net.sameSignShare) + "%;  no change RMSE " + figure(summary.noChange.rootMeanSquareError) +
           ", drift RMSE " + figure(summary.drift.rootMeanSquareError) + ", ratio " + figure(summary.rmseRatio) +
           ";  " + greenFigures(summary.green);
}

void shadeGreenDays(QPainter &painter, const PlotScale &scale, const std::vector<TestDay> &days)
{
    // Each band is one day's share of the width, at least 2 pixels; 100 days over the 1260-pixel
    // area give bands 12.6 wide, centred on each green day.
    const double band = std::max(2.0, scale.area().width() / static_cast<double>(days.size()));
    for (const TestDay &day : days) {
        if (day.green())
            painter.fillRect(QRectF(scale.x(day.day) - band / 2, scale.area().top(), band, scale.area().height()),
                             greenDayColour);
    }
}

void drawValueAxis(QPainter &painter, const PlotScale &scale)
{
    const QRectF &area = scale.area();
    painter.setPen(Qt::black);
    painter.drawRect(area);
    for (int i = 0; i < valueLabels; ++i) {
        // Evenly spaced from low to high: a scale of -2.5 to 8.5 gives labels -2.5, 0.25, 3, 5.75
        // and 8.5.
        const double value = scale.low() + (scale.high() - scale.low()) * i / (valueLabels - 1);
        const double y = scale.y(value);
        painter.drawLine(QPointF(area.left() - 5, y), QPointF(area.left(), y));
        painter.drawText(QRectF(0, y - 10, area.left() - 8, 20), Qt::AlignRight | Qt::AlignVCenter, figure(value));
    }
    // Zero gets its own label right of the plot, since the evenly spaced labels on the left need
    // not include it.
    painter.drawText(QRectF(area.right() + 4, scale.y(0) - 10, 30, 20), Qt::AlignLeft | Qt::AlignVCenter, "0");
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    painter.drawLine(QPointF(area.left(), scale.y(0)), QPointF(area.right(), scale.y(0)));
}

void drawDates(QPainter &painter, const PlotScale &scale, const std::vector<TestDay> &days)
{
    painter.setPen(Qt::black);
    const std::size_t count = std::min<std::size_t>(dateLabels, days.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Indices spread evenly from first to last: with 100 days and 8 labels, i * 99 / 7 gives
        // 0, 14, 28, 42, 56, 70, 84, 99. A single day uses index 0 and avoids dividing by zero.
        const TestDay &day = days[count == 1 ? 0 : i * (days.size() - 1) / (count - 1)];
        const double x = scale.x(day.day);
        // A day without a date is labelled with its number instead.
        const QString text = day.date.empty() ? "day " + QString::number(day.day)
                                              : QString::fromLatin1(day.date.c_str());
        painter.drawLine(QPointF(x, scale.area().bottom()), QPointF(x, scale.area().bottom() + 5));
        painter.drawText(QRectF(x - 80, scale.area().bottom() + 8, 160, 20), Qt::AlignHCenter | Qt::AlignTop, text);
    }
}

// One line through the finite values; a value that is not finite leaves a gap.
template <typename Value>
void drawSeries(QPainter &painter, const PlotScale &scale, const std::vector<TestDay> &days, Value value,
                const QColor &colour)
{
    QPainterPath path;
    bool drawing = false;
    for (const TestDay &day : days) {
        const double v = value(day);
        // A non-finite value ends the current stroke, so the next finite point starts a new
        // subpath with moveTo instead of joining across the gap.
        if (!std::isfinite(v)) {
            drawing = false;
            continue;
        }
        const QPointF point(scale.x(day.day), scale.y(v));
        drawing ? path.lineTo(point) : path.moveTo(point);
        drawing = true;
        // Every finite point also gets a 4 by 4 marker, so a lone point between two gaps still
        // shows.
        painter.fillRect(QRectF(point.x() - 2, point.y() - 2, 4, 4), colour);
    }
    painter.setPen(QPen(colour, 2));
    painter.drawPath(path);
}

QImage plot(const std::vector<TestDay> &days, const WalkForwardSummary &summary, const std::string &ticker)
{
    QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(20, 10, imageWidth - 40, 60), Qt::AlignLeft | Qt::AlignVCenter,
                     title(days, summary, ticker));
    // With no days the image holds only the title, since PlotScale needs a first and a last day.
    if (!days.empty()) {
        const PlotScale scale(days, QRectF(100, 80, imageWidth - 140, imageHeight - 140));
        shadeGreenDays(painter, scale, days);
        // Antialiasing applies only to what is drawn from here on; the shading before it is drawn
        // without.
        painter.setRenderHint(QPainter::Antialiasing);
        drawValueAxis(painter, scale);
        drawDates(painter, scale, days);
        // Actual is drawn before predicted, so the predicted line lies on top where the two cross.
        drawSeries(
            painter, scale, days, [](const TestDay &day) { return day.actual; }, actualColour);
        drawSeries(
            painter, scale, days, [](const TestDay &day) { return day.end.predictedChange; }, predictedColour);
    }
    return image;
}

} // namespace

std::optional<QByteArray> walkForwardPng(const std::vector<TestDay> &days, const WalkForwardSummary &summary,
                                         const std::string &ticker)
{
    QByteArray png;
    QBuffer out(&png);
    // A buffer that will not open or a failed encode both give nullopt rather than partial bytes.
    if (!out.open(QIODevice::WriteOnly) || !plot(days, summary, ticker).save(&out, "PNG"))
        return std::nullopt;
    return png;
}
