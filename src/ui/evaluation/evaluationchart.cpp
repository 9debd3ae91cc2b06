/*
 * Shows predicted against actual change as a Qt Charts line chart. Both series share a left value
 * axis and follow one of two bottom axes: a date axis when every test day's date can be read,
 * otherwise a day-number axis. The constructor wires the series and axes and then calls clear;
 * draw refills the series and sets the ranges; useDayAxis moves the series between the two bottom
 * axes. png grabs the view as drawn and writes note lines below it. The chart owns every series
 * and axis added to it.
 */
#include "ui/evaluation/evaluationchart.h"

#include "ui/platform/colours.h"
#include "ui/platform/latin1.h"

#include "core/quotedate.h"
#include "core/rgb.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFontMetrics>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Pixels above and below the notes block and at its left and right.
constexpr int notesMargin = 8;

QLineSeries *newSeries(const QString &name, Rgb colour)
{
    auto *series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colours::toQColor(colour), 1.6));
    return series;
}

// The range [low, high] with a margin, never empty.
void setPaddedRange(QValueAxis *axis, double low, double high)
{
    // This also catches NaN and the untouched sentinels draw passes when no point was added (low
    // infinite, high minus infinite); those fall back to -1..1.
    if (!(low <= high)) {
        low = -1;
        high = 1;
    }
    // The margin is 5% of the span; a single value gets 5% of its size, at least 1. For example,
    // 40..40 becomes 38..42 and 0..0 becomes -1..1, which applyNiceNumbers may widen further.
    const double margin = high > low ? (high - low) * 0.05 : std::max(1.0, std::abs(low) * 0.05);
    axis->setRange(low - margin, high + margin);
    axis->applyNiceNumbers();
}

// The test days' range exactly, its ticks at round days: 1, 2 or 5 times a power of ten apart,
// about six of them.
void setDayRange(QValueAxis *axis, double first, double last)
{
    // Callers pass last >= first + 1, so rough is positive and log10 is defined. From 1 to 250:
    // rough 41.5, power 10, then 20, then 50, which is kept.
    const double rough = (last - first) / 6;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double interval = power;
    for (const double factor : {2.0, 5.0, 10.0}) {
        if (interval < rough)
            interval = factor * power;
    }
    // A rough below 1 gives a power below 1; the floor of 1 keeps the ticks on whole days.
    interval = std::max(1.0, interval);
    axis->setRange(first, last);
    axis->setTickType(QValueAxis::TicksDynamic);
    // The anchor is the first multiple of the interval not before first: 50 in the example above.
    axis->setTickAnchor(std::ceil(first / interval) * interval);
    axis->setTickInterval(interval);
}

// Where each test day lies along the bottom: its date's midnight in milliseconds since the
// epoch, or nothing when a day's date cannot be read.
std::optional<std::vector<qint64>> datePlaces(const std::vector<TestDay> &days)
{
    std::vector<qint64> places;
    for (const TestDay &day : days) {
        const auto date = quoteDate(day.date);
        // One unreadable date discards them all, so every point uses the same bottom axis.
        if (!date)
            return std::nullopt;
        // The date's midnight is taken in local time, which is the default of startOfDay.
        places.push_back(QDate(int(date->year()), int(unsigned(date->month())), int(unsigned(date->day())))
                             .startOfDay()
                             .toMSecsSinceEpoch());
    }
    return places;
}

} // namespace

EvaluationChart::EvaluationChart(QWidget *parent)
    // A view made without a chart makes one of its own, which setChart would leave undeleted.
    : view_(new QChartView(new QChart, parent)),
      predicted_(newSeries(QStringLiteral("predicted"), curveColour::predicted)),
      actual_(newSeries(QStringLiteral("actual"), curveColour::actual)), dateAxis_(new QDateTimeAxis),
      dayAxis_(new QValueAxis), changeAxis_(new QValueAxis)
{
    QChart *chart = view_->chart();
    // Both series are attached to changeAxis_ only after all axes are added to the chart; the
    // bottom axis is attached later, by useDayAxis.
    chart->addSeries(actual_);
    chart->addSeries(predicted_);
    dateAxis_->setFormat(QStringLiteral("yyyy-MM-dd"));
    dateAxis_->setTickCount(5);
    dayAxis_->setLabelFormat(QStringLiteral("%d"));
    changeAxis_->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(dateAxis_, Qt::AlignBottom);
    chart->addAxis(dayAxis_, Qt::AlignBottom);
    chart->addAxis(changeAxis_, Qt::AlignLeft);
    for (QLineSeries *series : {actual_, predicted_})
        series->attachAxis(changeAxis_);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setMargins(QMargins(4, 4, 4, 4));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setObjectName(QStringLiteral("evaluationChart"));
    // Starts in the empty state, with the date axis attached and shown.
    clear();
}

QWidget *EvaluationChart::widget() const
{
    return view_;
}

void EvaluationChart::draw(const std::vector<TestDay> &days, const std::string &ticker, int horizon)
{
    // No days means no dates, so an empty run takes the day-number branch with the range 0..1.
    const std::optional<std::vector<qint64>> dates = days.empty() ? std::nullopt : datePlaces(days);
    QList<QPointF> predicted;
    QList<QPointF> actual;
    double low = std::numeric_limits<double>::infinity();
    // The sentinels stay infinite when nothing is added, and setPaddedRange catches that.
    double high = -low;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const TestDay &day = days[i];
        // x is milliseconds since the epoch when dates exist, the day number otherwise.
        const double x = dates ? double((*dates)[i]) : double(day.day);
        actual.append(QPointF(x, day.actual));
        low = std::min(low, day.actual);
        high = std::max(high, day.actual);
        // A day whose store could not be prepared predicted nothing: it leaves a gap.
        if (std::isfinite(day.end.predictedChange)) {
            predicted.append(QPointF(x, day.end.predictedChange));
            low = std::min(low, day.end.predictedChange);
            high = std::max(high, day.end.predictedChange);
        }
    }
    predicted_->replace(predicted);
    actual_->replace(actual);
    // True selects the date axis. It runs before the ranges are set, so each range goes to the
    // axis the series follow.
    useDayAxis(dates.has_value());
    if (dates) {
        const QDateTime first = QDateTime::fromMSecsSinceEpoch(dates->front());
        // A single date would give an empty range, so the axis spans at least one day past the
        // first.
        dateAxis_->setRange(first, std::max(QDateTime::fromMSecsSinceEpoch(dates->back()), first.addDays(1)));
    } else {
        const double first = days.empty() ? 0 : days.front().day;
        const double last = days.empty() ? 1 : days.back().day;
        // The span is at least one day: a single day 5 gives 5..6.
        setDayRange(dayAxis_, first, std::max(last, first + 1));
        dayAxis_->setTitleText(QStringLiteral("test day"));
    }
    setPaddedRange(changeAxis_, low, high);
    changeAxis_->setTitleText(QStringLiteral("change"));
    // clear hid the labels, so they are shown again.
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(dateAxis_), static_cast<QAbstractAxis *>(dayAxis_),
                                static_cast<QAbstractAxis *>(changeAxis_)})
        axis->setLabelsVisible(true);
    // Singular only for 1: "1 business day", "5 business days".
    const QString business = QString::number(horizon) + (horizon == 1 ? " business day" : " business days");
    view_->chart()->setTitle(fromLatin1(ticker) + QStringLiteral(": predicted and actual change over ") + business);
}

void EvaluationChart::clear()
{
    predicted_->clear();
    actual_->clear();
    useDayAxis(true);
    // Any non-empty range will do, because its labels are hidden just below.
    dateAxis_->setRange(QDateTime::fromMSecsSinceEpoch(0), QDateTime::fromMSecsSinceEpoch(0).addDays(1));
    changeAxis_->setRange(-1, 1);
    // An empty chart has no days to name and nothing to title.
    for (QAbstractAxis *axis : {static_cast<QAbstractAxis *>(dateAxis_), static_cast<QAbstractAxis *>(dayAxis_),
                                static_cast<QAbstractAxis *>(changeAxis_)}) {
        axis->setLabelsVisible(false);
        axis->setTitleText(QString());
    }
    view_->chart()->setTitle(QStringLiteral("Predicted and actual change: press Evaluate"));
}

// The series follow one axis along the bottom, the dates' or the days', and only it is shown.
void EvaluationChart::useDayAxis(bool dates)
{
    // The argument true picks the date axis.
    QAbstractAxis *shown = dates ? static_cast<QAbstractAxis *>(dateAxis_) : dayAxis_;
    QAbstractAxis *hidden = dates ? static_cast<QAbstractAxis *>(dayAxis_) : dateAxis_;
    for (QLineSeries *series : {actual_, predicted_}) {
        // The checks avoid detaching an axis that is not attached and attaching one twice.
        if (series->attachedAxes().contains(hidden))
            series->detachAxis(hidden);
        if (!series->attachedAxes().contains(shown))
            series->attachAxis(shown);
    }
    hidden->setVisible(false);
    shown->setVisible(true);
}

QByteArray EvaluationChart::png(const QStringList &notes) const
{
    const QPixmap chart = view_->grab();
    // grab returns device pixels; deviceIndependentSize gives the logical size the layout below
    // uses.
    const QSize shown = chart.deviceIndependentSize().toSize();
    const QFontMetrics metrics(view_->font());
    // Each note takes one line plus a margin above and below, so with no notes the image still
    // grows by 16 pixels.
    const int notesHeight = int(notes.size()) * metrics.lineSpacing() + 2 * notesMargin;
    const qreal ratio = chart.devicePixelRatio();
    // The image is in device pixels. For example, a 600x400 view at ratio 2 with two notes of
    // spacing 15 gives notesHeight 46 and a 1200x892 image.
    QImage picture((QSizeF(shown.width(), shown.height() + notesHeight) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // A new QImage's contents are uninitialised, so the notes area is filled white first.
    picture.fill(Qt::white);
    // The device pixel ratio set above lets the painter work in logical coordinates.
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, chart);
    painter.setFont(view_->font());
    painter.setPen(Qt::black);
    int top = shown.height() + notesMargin;
    for (const QString &note : notes) {
        painter.drawText(QRect(notesMargin, top, shown.width() - 2 * notesMargin, metrics.lineSpacing()),
                         Qt::AlignLeft | Qt::AlignVCenter, note);
        top += metrics.lineSpacing();
    }
    // Painting is finished before the image is encoded.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Failure returns an empty array, which the header documents as the chart that could not be
    // made.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return {};
    return bytes;
}
