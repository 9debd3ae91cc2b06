/*
 * Keeps the overlay widgets of the main display and of the magnifier's picture in step. Most
 * methods loop over both ChartControls and make the same Qt call on each, so the magnifier mirrors
 * the main window. Left edges are given in picture units and turned into pixels by each picture's
 * own toPixels, so they land at the same chart place in both pictures. The magnifier's font sizes
 * are derived from the main ones. The ChartControls are held by value, so the widget pointers they
 * carry when the object is built are the ones every method uses, sdLegend included.
 */
#include "ui/display/chartoverlays.h"

#include "ui/platform/colours.h"
#include "ui/platform/latin1.h"
#include "ui/widgets/qtcanvas.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// Picture units the magnifier's sdLegend sits left of the price labels: a left of 8000 puts the
// legend at 7500.
constexpr double legendOffset = 500;

// Moved every day of the run, a label mostly stays where it is; moving it there anyway would
// still mark the parent's opaque region dirty.
void moveLeft(QWidget *child, const QtCanvas *picture, double left)
{
    // Only the x of the converted point is used and rounded to the nearest pixel; the child keeps
    // its y.
    const int x = int(std::nearbyint(picture->toPixels(left, 0).x()));
    if (x != child->x())
        child->move(x, child->y());
}

// The font is changed on a copy and set back, because setFont is what applies it to the widget.
void setPointSize(QWidget *control, double points)
{
    QFont font = control->font();
    font.setPointSizeF(points);
    control->setFont(font);
}

} // namespace

ChartOverlays::ChartOverlays(const ChartControls &main, const ChartControls &magnifier)
    : main_(main), magnifier_(magnifier)
{
}

void ChartOverlays::hideChartTexts()
{
    // All five overlays of each window are hidden; sdLegend is not among them and keeps its state.
    for (const ChartControls &w : {main_, magnifier_})
        for (QWidget *child : std::initializer_list<QWidget *>{w.weekLegendStrip, w.upperPriceLabel, w.meanPriceLabel,
                                                               w.lowerPriceLabel, w.adviceBox})
            child->hide();
}

void ChartOverlays::hideChartTextsAndLegend()
{
    hideChartTexts();
    magnifier_.sdLegend->hide();
}

void ChartOverlays::showPriceLabels()
{
    for (const ChartControls &w : {main_, magnifier_})
        for (QWidget *label : std::initializer_list<QWidget *>{w.upperPriceLabel, w.meanPriceLabel, w.lowerPriceLabel})
            label->show();
    // Only the magnifier has an sdLegend, so it is shown once, outside the loop.
    magnifier_.sdLegend->show();
}

void ChartOverlays::placePriceLabels(double left)
{
    for (const ChartControls &w : {main_, magnifier_})
        for (QWidget *label : std::initializer_list<QWidget *>{w.upperPriceLabel, w.meanPriceLabel, w.lowerPriceLabel})
            moveLeft(label, w.display, left);
    moveLeft(magnifier_.sdLegend, magnifier_.display, left - legendOffset);
}

void ChartOverlays::setPriceTexts(const std::string &top, const std::string &middle, const std::string &bottom)
{
    for (const ChartControls &w : {main_, magnifier_}) {
        // The texts are converted from Latin-1 before they reach the line edits.
        w.meanPriceLabel->setText(fromLatin1(middle));
        w.upperPriceLabel->setText(fromLatin1(top));
        w.lowerPriceLabel->setText(fromLatin1(bottom));
    }
}

void ChartOverlays::renewWeekLegends()
{
    for (const ChartControls &w : {main_, magnifier_}) {
        // Hiding and then showing leaves the strip shown whether or not it was hidden before.
        w.weekLegendStrip->hide();
        w.weekLegendStrip->show();
        writeWeekLegend(w.weekLegendStrip);
    }
}

void ChartOverlays::rewriteWeekLegends()
{
    writeWeekLegend(main_.weekLegendStrip);
    writeWeekLegend(magnifier_.weekLegendStrip);
}

void ChartOverlays::rewriteMagnifierWeekLegend()
{
    writeWeekLegend(magnifier_.weekLegendStrip);
}

void ChartOverlays::writeWeekLegend(QtCanvas *legend)
{
    // The strip is cleared before the line is printed, so each call writes the legend afresh.
    legend->clear();
    legend->printLine("--weeks--");
}

void ChartOverlays::copyFontSizes(double zoomFactor)
{
    // The sizes are read from the main controls each time, so repeated calls do not compound: a
    // main font of 8 at zoomFactor 2.5 gives 20 every time.
    magnifier_.display->setFontSize(zoomFactor * main_.display->fontSize());
    magnifier_.weekLegendStrip->setFontSize(zoomFactor * main_.weekLegendStrip->fontSize());
    const std::pair<QLineEdit *, QLineEdit *> texts[] = {{main_.upperPriceLabel, magnifier_.upperPriceLabel},
                                                         {main_.meanPriceLabel, magnifier_.meanPriceLabel},
                                                         {main_.lowerPriceLabel, magnifier_.lowerPriceLabel},
                                                         {main_.adviceBox, magnifier_.adviceBox}};
    for (const auto &[source, copy] : texts)
        setPointSize(copy, zoomFactor * source->font().pointSizeF());
}

void ChartOverlays::setStripBackgrounds(Rgb colour)
{
    main_.weekLegendStrip->setBackColor(colour);
    magnifier_.weekLegendStrip->setBackColor(colour);
}

void ChartOverlays::showAdvice()
{
    main_.adviceBox->show();
    magnifier_.adviceBox->show();
}

void ChartOverlays::hideAdvice()
{
    main_.adviceBox->hide();
    magnifier_.adviceBox->hide();
}

void ChartOverlays::hideMainAdvice()
{
    // Only the main window's advice box is hidden; the magnifier's keeps its state.
    main_.adviceBox->hide();
}

void ChartOverlays::setAdviceText(const std::string &mainText, const std::string &magnifierText)
{
    // The two windows can be given different advice texts.
    main_.adviceBox->setText(fromLatin1(mainText));
    magnifier_.adviceBox->setText(fromLatin1(magnifierText));
}

void ChartOverlays::setAdviceColour(Rgb colour)
{
    colours::setForeColor(main_.adviceBox, colour);
    colours::setForeColor(magnifier_.adviceBox, colour);
}
