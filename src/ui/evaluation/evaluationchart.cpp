#include "ui/evaluation/evaluationchart.h"

#include "ui/platform/latin1.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPen>
#include <QPixmap>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor predictedColour(31, 119, 180);
const QColor actualColour(214, 96, 20);

QLineSeries *newSeries(const QString &name, const QColor &colour)
{
    auto *series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colour, 1.6));
    return series;
}

// The range [low, high] with a margin, never empty.
void setPaddedRange(QValueAxis *axis, double low, double high)
{
    if (!(low <= high)) {
        low = -1;
        high = 1;
    }
    const double margin = high > low ? (high - low) * 0.05 : std::max(1.0, std::abs(low) * 0.05);
    axis->setRange(low - margin, high + margin);
    axis->applyNiceNumbers();
}

// The test days' range exactly, its ticks at round days: 1, 2 or 5 times a power of ten apart,
// about six of them.
void setDayRange(QValueAxis *axis, double first, double last)
{
    const double rough = (last - first) / 6;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double interval = power;
    for (const double factor : {2.0, 5.0, 10.0}) {
        if (interval < rough)
            interval = factor * power;
    }
    interval = std::max(1.0, interval);
    axis->setRange(first, last);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(std::ceil(first / interval) * interval);
    axis->setTickInterval(interval);
}

} // namespace

EvaluationChart::EvaluationChart(QWidget *parent)
    // A view made without a chart makes one of its own, which setChart would leave undeleted.
    : view_(new QChartView(new QChart, parent)), predicted_(newSeries(QStringLiteral("predicted"), predictedColour)),
      actual_(newSeries(QStringLiteral("actual"), actualColour)), dayAxis_(new QValueAxis), changeAxis_(new QValueAxis)
{
    QChart *chart = view_->chart();
    chart->addSeries(actual_);
    chart->addSeries(predicted_);
    dayAxis_->setTitleText(QStringLiteral("test day (day of the loaded data)"));
    dayAxis_->setLabelFormat(QStringLiteral("%d"));
    changeAxis_->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(dayAxis_, Qt::AlignBottom);
    chart->addAxis(changeAxis_, Qt::AlignLeft);
    for (QLineSeries *series : {actual_, predicted_}) {
        series->attachAxis(dayAxis_);
        series->attachAxis(changeAxis_);
    }
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setMargins(QMargins(4, 4, 4, 4));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setObjectName(QStringLiteral("evaluationChart"));
    clear();
}

QWidget *EvaluationChart::widget() const
{
    return view_;
}

void EvaluationChart::draw(const std::vector<TestDay> &days, const std::string &ticker, int horizon)
{
    QList<QPointF> predicted;
    QList<QPointF> actual;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const TestDay &day : days) {
        actual.append(QPointF(day.day, day.actual));
        low = std::min(low, day.actual);
        high = std::max(high, day.actual);
        // A day whose store could not be prepared predicted nothing: it leaves a gap.
        if (std::isfinite(day.end.predictedChange)) {
            predicted.append(QPointF(day.day, day.end.predictedChange));
            low = std::min(low, day.end.predictedChange);
            high = std::max(high, day.end.predictedChange);
        }
    }
    predicted_->replace(predicted);
    actual_->replace(actual);
    const double first = days.empty() ? 0 : days.front().day;
    const double last = days.empty() ? 1 : days.back().day;
    setDayRange(dayAxis_, first, std::max(last, first + 1));
    setPaddedRange(changeAxis_, low, high);
    const QString business = QString::number(horizon) + (horizon == 1 ? " business day" : " business days");
    changeAxis_->setTitleText(QStringLiteral("change over ") + business);
    dayAxis_->setLabelsVisible(true);
    changeAxis_->setLabelsVisible(true);
    view_->chart()->setTitle(fromLatin1(ticker) + QStringLiteral(": predicted and actual change over ") + business);
}

void EvaluationChart::clear()
{
    predicted_->clear();
    actual_->clear();
    dayAxis_->setRange(0, 1);
    changeAxis_->setRange(-1, 1);
    // An empty chart has no days to name.
    dayAxis_->setLabelsVisible(false);
    changeAxis_->setLabelsVisible(false);
    changeAxis_->setTitleText(QStringLiteral("change"));
    view_->chart()->setTitle(QStringLiteral("Predicted and actual change: press Evaluate"));
}

QByteArray EvaluationChart::png() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !view_->grab().save(&buffer, "PNG"))
        return {};
    return bytes;
}
