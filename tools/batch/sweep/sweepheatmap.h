#pragma once

#include "sweep/cellresult.h"
#include "sweep/sweepplan.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// summary.png: target rows x horizon columns, each square coloured by the best rmse-ratio over
// the shapes and schedules (green below 1, where the network beats no-change, red above),
// with that ratio and its shape printed in it, and a legend. The labels are also the image's
// "Rows" and "Columns" texts. It keeps only the best of each square, so its memory grows with
// its squares, not with the cells; a plan with more squares than drawn gets no map.
class SweepHeatMap {
public:
    static constexpr int maxRows = 500;
    static constexpr int maxColumns = 100;
    static constexpr int maxSquares = 2500;

    // Why the plan's map is not drawn: more rows, columns or squares than drawn. Empty when it is.
    [[nodiscard]] static std::string refusal(const SweepPlan &plan);

    // The map of a plan that refusal() leaves drawn, every square still without a result.
    explicit SweepHeatMap(const SweepPlan &plan);
    // Takes a cell's result into its square.
    void add(const SweepCell &cell, const CellResult &result);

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

    void drawSquare(class QPainter &painter, int row, int column) const;
    void drawLegend(class QPainter &painter) const;

    std::map<std::pair<int, std::string>, int> rows_; // the row of a group and target
    std::map<int, int> columns_;                      // the column of a days value
    std::vector<std::vector<std::optional<Best>>> best_;
};
