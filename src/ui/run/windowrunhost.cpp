#include "ui/run/windowrunhost.h"

#include "display/displaypower.h"
#include "ui/display/magnifierwindow.h"
#include "ui/mainwindow/mainwindowcontrols.h"
#include "ui/platform/colours.h"
#include "ui/platform/eventpump.h"
#include "ui/platform/latin1.h"
#include "ui/run/runcontrols.h"
#include "ui/run/sliderstate.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/widgets/shapewidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

WindowRunHost::WindowRunHost(const QWidget &window, const MainWindowControls &controls, MagnifierWindow &magnifier,
                             SliderState &slider, const double &zoomFactor)
    : controls_(controls), magnifier_(magnifier), slider_(slider), zoomFactor_(zoomFactor),
      lens_(window, *controls.display, magnifier, zoomFactor), overlays_(controls, magnifier.controls()),
      painter_(*controls.display, *magnifier.controls().display, zoomFactor, overlays_),
      screens_(*controls.display, *magnifier.controls().display, zoomFactor, overlays_, *this),
      displayRepaints_(controls.display), magnifierRepaints_(magnifier.controls().display), pause_(pauseMilliseconds)
{
}

WindowRunHost::~WindowRunHost() = default;

void WindowRunHost::attach(RunLoop &loop)
{
    power_ = std::make_unique<DisplayPower>(*controls_.display, *magnifier_.controls().display, overlays_, *this, loop);
    runControls_ = std::make_unique<RunControls>(controls_, loop, *this, *power_);
}

void WindowRunHost::yield()
{
    processEvents();
}

void WindowRunHost::pause(int milliseconds)
{
    pause_(milliseconds);
}

int WindowRunHost::sensitivity() const
{
    return controls_.sensitivityBar->value();
}

void WindowRunHost::setSensitivity(int value)
{
    controls_.sensitivityBar->setValue(value);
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
    return toLatin1(controls_.tickerChooser->currentText());
}

bool WindowRunHost::displayOn() const
{
    return controls_.display->backColor() == colours::white;
}

void WindowRunHost::powerUp()
{
    power_->powerUp("");
}

void WindowRunHost::focusTickerList()
{
    controls_.tickerChooser->setFocus();
}

void WindowRunHost::focusSensitivity()
{
    controls_.sensitivityBar->setFocus();
}

void WindowRunHost::focusRunButton()
{
    controls_.runPauseButton->setFocus();
}

void WindowRunHost::writeShapeFields(const ShapeFields &fields)
{
    const MainWindowControls &c = controls_;
    c.levelCountBox->setText(fromLatin1(fields.levelCountBox));
    c.level1SizeBox->setText(fromLatin1(fields.level1SizeBox));
    c.level2SizeBox->setText(fromLatin1(fields.level2SizeBox));
    c.level3SizeBox->setText(fromLatin1(fields.level3SizeBox));
    c.level4SizeBox->setText(fromLatin1(fields.level4SizeBox));
}

ShapeFields WindowRunHost::shapeFields() const
{
    const MainWindowControls &c = controls_;
    return {toLatin1(c.levelCountBox->text()), toLatin1(c.level1SizeBox->text()), toLatin1(c.level2SizeBox->text()),
            toLatin1(c.level3SizeBox->text()), toLatin1(c.level4SizeBox->text())};
}

void WindowRunHost::restoreTickerHeading()
{
    const MainWindowControls &c = controls_;
    c.tickerGroupHeading->hide();
    colours::setBackColor(c.tickerGroupHint, colours::backColor(c.tickerGroupHeading));
    c.tickerGroupHint->setText(QStringLiteral("  Related group of tickers"));
}

void WindowRunHost::holdStep()
{
    lens_.align();
    overlays_.copyFontSizes(zoomFactor_);
    overlays_.rewriteMagnifierWeekLegend();
}

void WindowRunHost::setMatchLamp(Rgb colour)
{
    controls_.matchLamp->setFillColor(colour);
}

void WindowRunHost::setSensitivityLamp(Rgb colour)
{
    controls_.sensitivityLamp->setFillColor(colour);
}

void WindowRunHost::drawScaleAndLabels(const RunLoop &loop)
{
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
    painter_.drawFrame(chartInputsOf(loop), tickerText());
}

void WindowRunHost::throttleChartRepaints()
{
    displayRepaints_.beforeChange();
    magnifierRepaints_.beforeChange();
}
