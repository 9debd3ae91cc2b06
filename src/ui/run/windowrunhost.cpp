/*
 * Implements RunHost on the main window. It reads and writes the panel's widgets and the shared
 * SliderState, forwards chart drawing to ChartPainter after throttling repaints, and sends status
 * screens to StatusScreens. attach must run before anything that needs the display power: powerUp
 * dereferences power_ without a check, while displayOn reports false until then. The lens,
 * overlays, painter and screens are built in the constructor and share overlays_ and the zoom
 * factor, which is read through a reference at each use.
 */
#include "ui/run/windowrunhost.h"

#include "display/displaypower.h"
#include "ui/display/magnifierwindow.h"
#include "ui/platform/eventpump.h"
#include "ui/platform/latin1.h"
#include "ui/run/runcontrols.h"
#include "ui/run/runpanel.h"
#include "ui/run/runtooltips.h"
#include "ui/run/sliderstate.h"
#include "ui/run/tickerchoice.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/widgets/shapewidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

// Members are built in declaration order, so overlays_ already exists when painter_ and screens_
// take it. The lens's callback asks displayOn, which stays false until attach.
WindowRunHost::WindowRunHost(const QWidget &window, const RunPanel &panel, const ChartControls &chart,
                             MagnifierWindow &magnifier, TickerChoice &tickers, SliderState &slider,
                             const double &zoomFactor)
    : panel_(panel), chart_(chart), magnifier_(magnifier), tickers_(tickers), slider_(slider), zoomFactor_(zoomFactor),
      lens_(window, *chart.display, magnifier, zoomFactor, [this] { return displayOn(); }),
      overlays_(chart, magnifier.chart()), painter_(*chart.display, *magnifier.chart().display, zoomFactor, overlays_),
      screens_(*chart.display, *magnifier.chart().display, zoomFactor, overlays_, *this),
      displayRepaints_(chart.display), magnifierRepaints_(magnifier.chart().display), pause_(pauseMilliseconds)
{
}

WindowRunHost::~WindowRunHost() = default;

void WindowRunHost::attach(RunLoop &loop)
{
    // Power is created first because RunControls takes *power_.
    power_ = std::make_unique<DisplayPower>(*chart_.display, *magnifier_.chart().display, overlays_, *this, loop);
    runControls_ = std::make_unique<RunControls>(panel_, loop, *this, *power_);
    toolTips_ = std::make_unique<RunToolTips>(panel_, chart_, slider_, loop);
}

void WindowRunHost::yield()
{
    // Handles pending window events, so input and repaints get through during a long run.
    processEvents();
}

void WindowRunHost::pause(int milliseconds)
{
    // Uses pauseMilliseconds unless setPause has replaced it.
    pause_(milliseconds);
}

int WindowRunHost::sensitivity() const
{
    return panel_.sensitivityBar->value();
}

void WindowRunHost::setSensitivity(int value)
{
    panel_.sensitivityBar->setValue(value);
}

int WindowRunHost::horizonDays() const
{
    return slider_.horizonDays;
}

int WindowRunHost::sliderDays() const
{
    return slider_.sliderDays;
}

void WindowRunHost::setHorizonDays(int days)
{
    slider_.horizonDays = std::int16_t(days);
}

bool WindowRunHost::drawEnabled() const
{
    return slider_.drawEnabled;
}

std::string WindowRunHost::tickerText() const
{
    return tickers_.chosenTicker();
}

bool WindowRunHost::displayOn() const
{
    // False before attach, while power_ is still null.
    return power_ && power_->on();
}

void WindowRunHost::powerUp()
{
    // Needs attach to have run, since power_ is dereferenced here.
    power_->powerUp("");
}

void WindowRunHost::focusTickerList()
{
    tickers_.focusChooser();
}

void WindowRunHost::focusSensitivity()
{
    panel_.sensitivityBar->setFocus();
}

void WindowRunHost::focusRunButton()
{
    panel_.runPauseButton->setFocus();
}

void WindowRunHost::writeShapeFields(const ShapeFields &fields)
{
    const RunPanel &c = panel_;
    // Each field is written through fromLatin1; shapeFields reads the boxes back with toLatin1.
    c.levelCountBox->setText(fromLatin1(fields.levelCountBox));
    c.level1SizeBox->setText(fromLatin1(fields.level1SizeBox));
    c.level2SizeBox->setText(fromLatin1(fields.level2SizeBox));
    c.level3SizeBox->setText(fromLatin1(fields.level3SizeBox));
    c.level4SizeBox->setText(fromLatin1(fields.level4SizeBox));
}

ShapeFields WindowRunHost::shapeFields() const
{
    const RunPanel &c = panel_;
    // The values follow the order of ShapeFields: the level count first, then levels 1 to 4.
    return {toLatin1(c.levelCountBox->text()), toLatin1(c.level1SizeBox->text()), toLatin1(c.level2SizeBox->text()),
            toLatin1(c.level3SizeBox->text()), toLatin1(c.level4SizeBox->text())};
}

void WindowRunHost::restoreTickerHeading()
{
    tickers_.restoreGroupHeading();
}

void WindowRunHost::holdStep()
{
    // Realigns the lens and copies the font sizes at the current zoom before rewriting the
    // magnifier's week legend.
    lens_.align();
    overlays_.copyFontSizes(zoomFactor_);
    overlays_.rewriteMagnifierWeekLegend();
}

void WindowRunHost::setMatchLamp(Rgb colour)
{
    // The colour is kept so that matchLamp() returns it without reading the widget.
    matchLamp_ = colour;
    panel_.matchLamp->setFillColor(colour);
}

void WindowRunHost::setSensitivityLamp(Rgb colour)
{
    sensitivityLamp_ = colour;
    panel_.sensitivityLamp->setFillColor(colour);
}

void WindowRunHost::drawScaleAndLabels(const RunLoop &loop)
{
    // Every draw call first tells both throttles that the chart is about to change.
    throttleChartRepaints();
    painter_.drawScaleAndLabels(chartInputsOf(loop));
}

void WindowRunHost::drawPassEnd(const RunLoop &loop)
{
    throttleChartRepaints();
    painter_.drawPassEnd(chartInputsOf(loop));
}

void WindowRunHost::drawDayCurves(const RunLoop &loop)
{
    throttleChartRepaints();
    painter_.drawDayCurves(chartInputsOf(loop));
}

void WindowRunHost::drawFrame(const RunLoop &loop)
{
    throttleChartRepaints();
    // The frame also carries the chosen ticker's text.
    painter_.drawFrame(chartInputsOf(loop), tickerText());
}

void WindowRunHost::throttleChartRepaints()
{
    // The main display and the magnifier are throttled separately, each on its own canvas.
    displayRepaints_.beforeChange();
    magnifierRepaints_.beforeChange();
}
