#include "sweep/sweepheatmap.h"

#include "core/numberformat.h"

#include <QBuffer>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int labelWidth = 170;
constexpr int top = 80;
constexpr int squareWidth = 130;
constexpr int squareHeight = 56;
constexpr int legendHeight = 70;
constexpr int margin = 16;
// Ratios this far from 1 get the full colour.
constexpr double fullColourDistance = 0.25;

const QColor beats(46, 160, 67);
const QColor loses(214, 39, 40);
const QColor noResult(190, 190, 190);

QColor mix(const QColor &to, double share)
{
    const auto channel = [share](int target) { return static_cast<int>(std::lround(255 + (target - 255) * share)); };
    return QColor(channel(to.red()), channel(to.green()), channel(to.blue()));
}

template <typename T> int placeOf(std::vector<T> &list, const T &value)
{
    const auto found = std::ranges::find(list, value);
    if (found != list.end())
        return static_cast<int>(found - list.begin());
    list.push_back(value);
    return static_cast<int>(list.size()) - 1;
}

} // namespace

SweepHeatMap::SweepHeatMap(const SweepPlan &plan, const std::vector<CellResult> &results)
{
    const bool severalGroups = std::ranges::any_of(plan.cells, [](const SweepCell &c) { return c.group > 1; });
    for (std::size_t i = 0; i < plan.cells.size(); ++i)
        place(plan.cells[i], results[i], severalGroups);
}

void SweepHeatMap::place(const SweepCell &cell, const CellResult &result, bool severalGroups)
{
    const int row = placeOf(rows_, std::pair(cell.group, cell.target));
    const int column = placeOf(columns_, cell.days);
    if (row == static_cast<int>(rowLabels.size()))
        rowLabels << QString::fromLatin1(cell.target.data(), static_cast<qsizetype>(cell.target.size())) +
                         (severalGroups ? QStringLiteral(" (group %1)").arg(cell.group) : QString());
    if (column == static_cast<int>(columnLabels.size()))
        columnLabels << QStringLiteral("horizon %1 (days %2)").arg(cell.horizon()).arg(cell.days);
    best_.resize(rows_.size());
    for (auto &line : best_)
        line.resize(columns_.size());
    std::optional<Best> &best = best_[row][column];
    if (result.status == CellResult::Status::done && std::isfinite(result.rmseRatio) &&
        (!best || result.rmseRatio < best->ratio))
        best = Best{result.rmseRatio, QString::fromStdString(cell.shape)};
}

QColor SweepHeatMap::ratioColour(std::optional<double> ratio)
{
    if (!ratio || !std::isfinite(*ratio))
        return noResult;
    const double share = std::min(1.0, std::abs(*ratio - 1) / fullColourDistance);
    return mix(*ratio < 1 ? beats : loses, share);
}

QRect SweepHeatMap::square(int row, int column) const
{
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
    const int y = top + static_cast<int>(rows_.size()) * squareHeight + 20;
    const double ratios[] = {0.75, 0.9, 1.0, 1.1, 1.25};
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
    const int width = std::max(labelWidth + static_cast<int>(columns_.size()) * squareWidth, labelWidth + 6 * 70) +
                      margin;
    const int height = top + static_cast<int>(rows_.size()) * squareHeight + legendHeight;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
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
    if (!buffer.open(QIODevice::WriteOnly) || !image().save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}
