/*
 * Draws summary.png, one square for each target of a group and days value, coloured by the best
 * rmse-ratio found there. refusal() is the check a caller makes first: the constructor, add(),
 * image() and png() assume a plan within maxRows, maxColumns and maxSquares. The constructor
 * numbers the rows by group and target and the columns by days value, in the plan's order, and
 * sets every square to no result; add() keeps the lowest finite ratio of a finished cell, with its
 * shape. image() lays out the title, labels, squares and legend, and png() encodes it.
 */
#include "sweep/sweepheatmap.h"

#include "core/numberformat.h"
#include "net/shapefields.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Layout in pixels: the row labels' column, the space above the first row, each square's size, the
// space below the squares and the page margin.
constexpr int labelWidth = 170;
constexpr int top = 80;
constexpr int squareWidth = 130;
constexpr int squareHeight = 56;
constexpr int legendHeight = 70;
constexpr int margin = 16;
// Ratios this far from 1 get the full colour.
constexpr double fullColourDistance = 0.25;

// Green for ratios below 1, red above, grey for a square with no result.
const QColor beats(46, 160, 67);
const QColor loses(214, 39, 40);
const QColor noResult(190, 190, 190);

QColor mix(const QColor &to, double share)
{
    // Blends from white toward `to`: share 0 gives white, 1 gives `to`; the green channel of
    // `beats` at share 0.4 is 255 + (160 - 255) * 0.4 = 217.
    const auto channel = [share](int target) { return static_cast<int>(std::lround(255 + (target - 255) * share)); };
    return QColor(channel(to.red()), channel(to.green()), channel(to.blue()));
}

// Each days value once, in the plan's order: the columns.
std::vector<int> distinctDays(const SweepPlan &plan)
{
    std::vector<int> days;
    for (const int value : plan.days) {
        // The linear search keeps only the first occurrence, so the order is the plan's.
        if (std::ranges::find(days, value) == days.end())
            days.push_back(value);
    }
    return days;
}

// Each group's targets once, in the plan's order: the rows.
std::vector<std::string> distinctTargets(const SweepGroup &group)
{
    std::vector<std::string> targets;
    for (const std::string &target : group.targets) {
        if (std::ranges::find(targets, target) == targets.end())
            targets.push_back(target);
    }
    return targets;
}

} // namespace

std::string SweepHeatMap::refusal(const SweepPlan &plan)
{
    // Counted in long long, so rows * columns below cannot overflow an int.
    long long rows = 0;
    for (const SweepGroup &group : plan.groups)
        rows += static_cast<long long>(distinctTargets(group).size());
    const auto columns = static_cast<long long>(distinctDays(plan).size());
    // All three limits must hold; an empty text means the map can be drawn.
    if (rows <= maxRows && columns <= maxColumns && rows * columns <= maxSquares)
        return {};
    return "the heat map would have " + std::to_string(rows) + " rows and " + std::to_string(columns) +
           " columns, more than the " + std::to_string(maxRows) + " rows, " + std::to_string(maxColumns) +
           " columns and " + std::to_string(maxSquares) + " squares drawn";
}

SweepHeatMap::SweepHeatMap(const SweepPlan &plan)
{
    // True when any group after the first has a target; the labels then add " (group N)". Starting
    // at begin() + min(1, size) keeps an empty group list from going past its end.
    const bool severalGroups = std::any_of(plan.groups.begin() + std::min<std::size_t>(1, plan.groups.size()),
                                           plan.groups.end(), [](const SweepGroup &g) { return !g.targets.empty(); });
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
        const int group = static_cast<int>(g) + 1;
        for (const std::string &target : distinctTargets(plan.groups[g])) {
            // The row's index is the map's size before the insertion, so rows are numbered 0, 1, 2
            // in the plan's order; distinctTargets() keeps a key from coming twice.
            rows_.emplace(std::pair(group, target), static_cast<int>(rows_.size()));
            rowLabels << QString::fromLatin1(target) +
                             (severalGroups ? QStringLiteral(" (group %1)").arg(group) : QString());
        }
    }
    for (const int days : distinctDays(plan)) {
        columns_.emplace(days, static_cast<int>(columns_.size()));
        // The label gives the horizon that horizonFromSlider() makes of the days value, and the
        // days value.
        columnLabels << QStringLiteral("horizon %1 (days %2)").arg(horizonFromSlider(days)).arg(days);
    }
    best_.assign(rows_.size(), std::vector<std::optional<Best>>(columns_.size()));
}

void SweepHeatMap::add(const SweepCell &cell, const CellResult &result)
{
    // The square is found by the cell's group, target and days; std::map::at throws for a key the
    // constructor did not enter.
    std::optional<Best> &best = best_[rows_.at({cell.group, cell.target})][columns_.at(cell.days)];
    // Only a finished cell with a finite ratio counts, and only when strictly lower, so of two
    // equal ratios the first shape stays.
    if (result.status == CellResult::Status::done && std::isfinite(result.rmseRatio) &&
        (!best || result.rmseRatio < best->ratio))
        best = Best{result.rmseRatio, QString::fromStdString(cell.shape)};
}

QColor SweepHeatMap::ratioColour(std::optional<double> ratio)
{
    if (!ratio || !std::isfinite(*ratio))
        return noResult;
    // A ratio of 0.9 gives |0.9 - 1| / 0.25 = 0.4 of the way to green, 1.0 gives white, and 0.7 or
    // lower is capped at full green.
    const double share = std::min(1.0, std::abs(*ratio - 1) / fullColourDistance);
    return mix(*ratio < 1 ? beats : loses, share);
}

QRect SweepHeatMap::square(int row, int column) const
{
    // Two pixels less than the spacing leave a gap between neighbouring squares.
    return QRect(labelWidth + column * squareWidth, top + row * squareHeight, squareWidth - 2, squareHeight - 2);
}

void SweepHeatMap::drawSquare(QPainter &painter, int row, int column) const
{
    const std::optional<Best> &best = best_[row][column];
    const QRect rect = square(row, column);
    painter.fillRect(rect, ratioColour(best ? std::optional(best->ratio) : std::nullopt));
    painter.setPen(Qt::black);
    const QString text = best ? QString::fromStdString(fixedDecimals(best->ratio, 3)) + '\n' + best->shape
                              : QStringLiteral("no result");
    painter.drawText(rect, Qt::AlignCenter, text);
}

void SweepHeatMap::drawLegend(QPainter &painter) const
{
    // The legend starts 20 pixels below the last row.
    const int y = top + static_cast<int>(rows_.size()) * squareHeight + 20;
    const double ratios[] = {0.75, 0.9, 1.0, 1.1, 1.25};
    // Five swatches 70 pixels apart for 0.75 to 1.25, and a sixth slot after them for "none".
    for (int i = 0; i < 5; ++i) {
        const QRect swatch(labelWidth + i * 70, y, 66, 20);
        painter.fillRect(swatch, ratioColour(ratios[i]));
        painter.drawText(swatch, Qt::AlignCenter, QString::fromStdString(fixedDecimals(ratios[i], 2)));
    }
    painter.fillRect(QRect(labelWidth + 5 * 70, y, 66, 20), noResult);
    painter.drawText(QRect(labelWidth + 5 * 70, y, 66, 20), Qt::AlignCenter, "none");
    painter.drawText(QRect(margin, y + 26, labelWidth + 6 * 70, 20), Qt::AlignLeft,
                     "rmse-ratio = network rmse / no-change rmse; below 1 beats no-change");
}

QImage SweepHeatMap::image() const
{
    // Wide enough for the columns or the legend's six slots, whichever is wider: with one column,
    // 170 + 130 = 300 against 170 + 420 = 590, so the image is 606 pixels wide.
    const int width = std::max(labelWidth + static_cast<int>(columns_.size()) * squareWidth, labelWidth + 6 * 70) +
                      margin;
    const int height = top + static_cast<int>(rows_.size()) * squareHeight + legendHeight;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The labels are also stored as text entries in the image, which PNG keeps as metadata.
    image.setText("Rows", rowLabels.join('\n'));
    image.setText("Columns", columnLabels.join('\n'));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawText(QRect(margin, 8, width - 2 * margin, 24), Qt::AlignLeft,
                     "Best rmse-ratio over shapes and schedules, and its shape");
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c)
        painter.drawText(QRect(labelWidth + c * squareWidth, top - 30, squareWidth, 26), Qt::AlignCenter,
                         columnLabels[c]);
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        painter.drawText(QRect(margin, top + r * squareHeight, labelWidth - margin - 6, squareHeight),
                         Qt::AlignVCenter | Qt::AlignRight, rowLabels[r]);
        for (int c = 0; c < static_cast<int>(columns_.size()); ++c)
            drawSquare(painter, r, c);
    }
    drawLegend(painter);
    return image;
}

std::optional<QByteArray> SweepHeatMap::png() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The image is encoded into memory; a failed open or a failed encoding gives nothing rather
    // than partial bytes.
    if (!buffer.open(QIODevice::WriteOnly) || !image().save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}
