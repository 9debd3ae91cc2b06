#pragma once

#include "sweep/cellresult.h"
#include "sweep/sweepplan.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>

#include <optional>
#include <vector>

// summary.png: target rows x horizon columns, each square coloured by the best rmse-ratio over
// the shapes and schedules (green below 1, where the network beats no-change, red above),
// with that ratio and its shape printed in it, and a legend. The labels are also the image's
// "Rows" and "Columns" texts.
class SweepHeatMap {
public:
    SweepHeatMap(const SweepPlan &plan, const std::vector<CellResult> &results);

    [[nodiscard]] QImage image() const;
    [[nodiscard]] std::optional<QByteArray> png() const;
    [[nodiscard]] QRect square(int row, int column) const;
    [[nodiscard]] static QColor ratioColour(std::optional<double> ratio);

    QStringList rowLabels;
    QStringList columnLabels;

private:
    struct Best {
        double ratio = 0;
        QString shape;
    };

    void place(const SweepCell &cell, const CellResult &result, bool severalGroups);
    void drawSquare(class QPainter &painter, int row, int column) const;
    void drawLegend(class QPainter &painter) const;

    std::vector<std::pair<int, std::string>> rows_; // group and target
    std::vector<int> columns_;                      // days
    std::vector<std::vector<std::optional<Best>>> best_;
};
