#include "ui/run/windowrunhost.h"

#include "ui/platform/colours.h"
#include "ui/platform/eventpump.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/display/magnifierwindow.h"
#include "ui/platform/latin1.h"
#include "ui/display/magnifierlens.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/run/runcontrols.h"
#include "ui/widgets/shapewidget.h"

#include "display/displaypower.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

WindowRunHost::WindowRunHost(MainWindow &form)
    : form_(form), overlays_(form.controls(), form.magnifier().controls()),
      painter_(*form.controls().display, *form.magnifier().controls().display, form.zoomFactor, overlays_),
      screens_(*form.controls().display, *form.magnifier().controls().display, form.zoomFactor, overlays_, *this),
      pause_(pauseMilliseconds)
{
}

WindowRunHost::~WindowRunHost() = default;

void WindowRunHost::attach(RunLoop &loop)
{
    power_ = std::make_unique<DisplayPower>(*form_.controls().display, *form_.magnifier().controls().display,
                                            overlays_, *this, loop);
    controls_ = std::make_unique<RunControls>(form_, loop, *this);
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
    return form_.controls().sensitivityBar->value();
}

void WindowRunHost::setSensitivity(int value)
{
    form_.controls().sensitivityBar->setValue(value);
}

int WindowRunHost::horizonDays() const
{
    return form_.slider.horizonDays;
}

int WindowRunHost::sliderDays() const
{
    return form_.slider.sliderDays;
}

void WindowRunHost::setHorizonDays(int days)
{
    form_.slider.horizonDays = std::int16_t(days);
}

bool WindowRunHost::drawEnabled() const
{
    return form_.slider.drawEnabled;
}

std::string WindowRunHost::tickerText() const
{
    return toLatin1(form_.controls().tickerChooser->currentText());
}

bool WindowRunHost::displayOn() const
{
    return form_.controls().display->backColor() == colours::white;
}

void WindowRunHost::powerUp()
{
    power_->powerUp("");
}

void WindowRunHost::focusTickerList()
{
    form_.controls().tickerChooser->setFocus();
}

void WindowRunHost::focusSensitivity()
{
    form_.controls().sensitivityBar->setFocus();
}

void WindowRunHost::focusRunButton()
{
    form_.controls().runPauseButton->setFocus();
}

void WindowRunHost::writeShapeFields(const ShapeFields &fields)
{
    const MainWindowControls &c = form_.controls();
    c.levelCountBox->setText(fromLatin1(fields.levelCountBox));
    c.level1SizeBox->setText(fromLatin1(fields.level1SizeBox));
    c.level2SizeBox->setText(fromLatin1(fields.level2SizeBox));
    c.level3SizeBox->setText(fromLatin1(fields.level3SizeBox));
    c.level4SizeBox->setText(fromLatin1(fields.level4SizeBox));
}

ShapeFields WindowRunHost::shapeFields() const
{
    const MainWindowControls &c = form_.controls();
    return {toLatin1(c.levelCountBox->text()), toLatin1(c.level1SizeBox->text()), toLatin1(c.level2SizeBox->text()),
            toLatin1(c.level3SizeBox->text()), toLatin1(c.level4SizeBox->text())};
}

void WindowRunHost::restoreTickerHeading()
{
    const MainWindowControls &c = form_.controls();
    c.tickerGroupHeading->hide();
    colours::setBackColor(c.tickerGroupHint, colours::backColor(c.tickerGroupHeading));
    c.tickerGroupHint->setText(QStringLiteral("  Related group of tickers"));
}

void WindowRunHost::holdStep()
{
    alignMagnifier(form_);
    overlays_.copyFontSizes(form_.zoomFactor);
    overlays_.rewriteMagnifierWeekLegend();
}

void WindowRunHost::setMatchLamp(Rgb colour)
{
    form_.controls().matchLamp->setFillColor(colour);
}

void WindowRunHost::setSensitivityLamp(Rgb colour)
{
    form_.controls().sensitivityLamp->setFillColor(colour);
}
