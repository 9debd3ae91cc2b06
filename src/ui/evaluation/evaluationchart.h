#pragma once

#include "net/walkforward.h"

#include <QByteArray>

#include <string>
#include <vector>

class QChartView;
class QLineSeries;
class QValueAxis;
class QWidget;

// The predicted against the actual change of the chosen ticker over the test days, as a Qt
// Charts line chart with titled axes and a legend.
class EvaluationChart {
public:
    explicit EvaluationChart(QWidget *parent);

    [[nodiscard]] QWidget *widget() const;
    // Draws the test days of an evaluation whose outcome lies `horizon` business days on.
    void draw(const std::vector<TestDay> &days, const std::string &ticker, int horizon);
    // Back to no test day.
    void clear();
    // The chart as shown, in PNG; empty when it could not be made.
    [[nodiscard]] QByteArray png() const;

private:
    QChartView *view_;
    QLineSeries *predicted_;
    QLineSeries *actual_;
    QValueAxis *dayAxis_;
    QValueAxis *changeAxis_;
};
