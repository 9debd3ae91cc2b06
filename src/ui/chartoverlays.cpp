/*
 * Drives the text widgets laid over the chart in the main window and in the magnifier: three price
 * labels, the advice text, the week legend strip, and a legend label that belongs to the
 * magnifier. Most methods apply one change to both windows' widgets in turn; a few touch one
 * window only. Horizontal positions come in picture units and are turned into pixels through each
 * window's own picture.
 */
#include "ui/chartoverlays.h"

#include "ui/colours.h"
#include "ui/form1controls.h"
#include "ui/form3.h"
#include "ui/latin1.h"
#include "ui/qtcanvas.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// In picture units, to the left of the price labels: with labels at left 1200, the legend goes to
// 700.
constexpr double legendOffset = 500;

void moveLeft(QWidget *child, const QtCanvas *picture, double left)
{
    // Only x changes: the picture x becomes pixels, rounded to the nearest integer, and y is kept.
    child->move(int(std::nearbyint(picture->toPixels(left, 0).x())), child->y());
}

void setPointSize(QWidget *control, double points)
{
    QFont font = control->font();
    font.setPointSizeF(points);
    control->setFont(font);
}

} // namespace

ChartOverlays::ChartOverlays(const Form1Controls &main, const Form3Controls &magnifier)
    : main_{main.Picture1, main.Text14, main.Text15, main.Text16, main.Text17, main.label16},
      magnifier_{magnifier.Picture1, magnifier.Text14, magnifier.Text15, magnifier.Text16, magnifier.Text17,
                 magnifier.label16},
      legend_(magnifier.Label1)
{
}

void ChartOverlays::hideChartTexts()
{
    // Text17 and label16 are hidden too, but legend_ stays as it was; hideChartTextsAndLegend also
    // hides it.
    for (const Window &w : {main_, magnifier_})
        for (QWidget *child : std::initializer_list<QWidget *>{w.label16, w.Text14, w.Text15, w.Text16, w.Text17})
            child->hide();
}

void ChartOverlays::hideChartTextsAndLegend()
{
    hideChartTexts();
    legend_->hide();
}

void ChartOverlays::showPriceLabels()
{
    // Text17 and label16 keep their state; only the three price labels and the magnifier's legend
    // are shown.
    for (const Window &w : {main_, magnifier_})
        for (QWidget *label : std::initializer_list<QWidget *>{w.Text14, w.Text15, w.Text16})
            label->show();
    legend_->show();
}

void ChartOverlays::placePriceLabels(double left)
{
    for (const Window &w : {main_, magnifier_})
        for (QWidget *label : std::initializer_list<QWidget *>{w.Text14, w.Text15, w.Text16})
            moveLeft(label, w.picture, left);
    // The legend is placed through the magnifier's picture, the window it belongs to.
    moveLeft(legend_, magnifier_.picture, left - legendOffset);
}

void ChartOverlays::setPriceTexts(const std::string &top, const std::string &middle, const std::string &bottom)
{
    for (const Window &w : {main_, magnifier_}) {
        w.Text15->setText(fromLatin1(middle));
        w.Text14->setText(fromLatin1(top));
        w.Text16->setText(fromLatin1(bottom));
    }
}

void ChartOverlays::renewWeekLegends()
{
    for (const Window &w : {main_, magnifier_}) {
        // Hidden and shown again, so each strip ends up visible before it is cleared and given its
        // title line.
        w.label16->hide();
        w.label16->show();
        writeWeekLegend(w.label16);
    }
}

void ChartOverlays::rewriteMagnifierWeekLegend()
{
    writeWeekLegend(magnifier_.label16);
}

void ChartOverlays::writeWeekLegend(QtCanvas *legend)
{
    legend->clear();
    legend->printLine("--weeks--");
}

void ChartOverlays::copyFontSizes(double zoomFactor)
{
    // Magnifier sizes are the main window's times zoomFactor: 10 points with a factor of 2 become
    // 20. The advice texts are scaled along with the price labels.
    magnifier_.picture->setFontSize(zoomFactor * main_.picture->fontSize());
    magnifier_.label16->setFontSize(zoomFactor * main_.label16->fontSize());
    const std::pair<QLineEdit *, QLineEdit *> texts[] = {{main_.Text14, magnifier_.Text14},
                                                         {main_.Text15, magnifier_.Text15},
                                                         {main_.Text16, magnifier_.Text16},
                                                         {main_.Text17, magnifier_.Text17}};
    for (const auto &[source, copy] : texts)
        setPointSize(copy, zoomFactor * source->font().pointSizeF());
}

void ChartOverlays::setStripBackgrounds(Rgb colour)
{
    main_.label16->setBackColor(colour);
    magnifier_.label16->setBackColor(colour);
}

void ChartOverlays::showAdvice()
{
    main_.Text17->show();
    magnifier_.Text17->show();
}

void ChartOverlays::hideAdvice()
{
    main_.Text17->hide();
    magnifier_.Text17->hide();
}

// Only the main window's advice is hidden; the magnifier's keeps its state.
void ChartOverlays::hideMainAdvice()
{
    main_.Text17->hide();
}

// The two windows may get different advice texts, whereas setAdviceColour gives both the same
// colour.
void ChartOverlays::setAdviceText(const std::string &mainText, const std::string &magnifierText)
{
    main_.Text17->setText(fromLatin1(mainText));
    magnifier_.Text17->setText(fromLatin1(magnifierText));
}

void ChartOverlays::setAdviceColour(Rgb colour)
{
    colours::setForeColor(main_.Text17, colour);
    colours::setForeColor(magnifier_.Text17, colour);
}
