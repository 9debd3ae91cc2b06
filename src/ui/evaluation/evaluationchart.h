#pragma once

#include "net/walkforward.h"

#include <QByteArray>
#include <QStringList>

#include <string>
#include <vector>

class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;
class QWidget;

// The predicted against the actual change of the chosen ticker over the test days, as a Qt
// Charts line chart in the main chart's colours, the test days along the bottom as their dates
// (as day numbers when the quote file's dates are not in a form the program reads).
class EvaluationChart {
public:
    explicit EvaluationChart(QWidget *parent);

    [[nodiscard]] QWidget *widget() const;
    // Draws the test days of an evaluation whose outcome lies `horizon` business days on.
    void draw(const std::vector<TestDay> &days, const std::string &ticker, int horizon);
    // Back to no test day: no figures, no axis titles.
    void clear();
    // The chart as shown with `notes` written below it, in PNG; empty when it could not be made.
    [[nodiscard]] QByteArray png(const QStringList &notes) const;

private:
    void useDayAxis(bool dates);

    QChartView *view_;
    QLineSeries *predicted_;
    QLineSeries *actual_;
    QDateTimeAxis *dateAxis_;
    QValueAxis *dayAxis_;
    QValueAxis *changeAxis_;
};
