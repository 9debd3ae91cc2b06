/*
 * Form1RunHost links the run loop to the main window, reading and setting the sensitivity scroll
 * bar, the slider values, the ticker list and the shape text boxes, and colouring the two lamps.
 * Its overlays, painter and screens span both the main display and Form3's magnifier picture,
 * sharing form.zoomFactor. power_ and controls_ stay empty until attach binds them to a RunLoop,
 * so attach must come before powerUp.
 */
#include "ui/form1runhost.h"

#include "ui/colours.h"
#include "ui/displaypower.h"
#include "ui/eventpump.h"
#include "ui/form1.h"
#include "ui/form3.h"
#include "ui/latin1.h"
#include "ui/magnifierlens.h"
#include "ui/qtcanvas.h"
#include "ui/runcontrols.h"
#include "ui/shapewidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

Form1RunHost::Form1RunHost(Form1 &form)
    : form_(form), overlays_(form.controls(), form.form3().controls()),
      painter_(*form.controls().Picture1, *form.form3().controls().Picture1, form.zoomFactor, overlays_),
      screens_(*form.controls().Picture1, *form.form3().controls().Picture1, form.zoomFactor, overlays_, *this),
      pause_(pauseMilliseconds)
{
}

Form1RunHost::~Form1RunHost() = default;

void Form1RunHost::attach(RunLoop &loop)
{
    // DisplayPower and RunControls both receive this host and the loop, which they can call back
    // into.
    power_ = std::make_unique<DisplayPower>(*form_.controls().Picture1, *form_.form3().controls().Picture1,
                                            overlays_, *this, loop);
    controls_ = std::make_unique<RunControls>(form_, loop, *this);
}

void Form1RunHost::yield()
{
    // Lets pending window events run, so the window stays responsive during a long run.
    processEvents();
}

void Form1RunHost::pause(int milliseconds)
{
    pause_(milliseconds);
}

int Form1RunHost::sensitivity() const
{
    return form_.controls().VScroll1->value();
}

void Form1RunHost::setSensitivity(int value)
{
    form_.controls().VScroll1->setValue(value);
}

int Form1RunHost::horizonDays() const
{
    return form_.slider.horizonDays;
}

int Form1RunHost::sliderDays() const
{
    return form_.slider.sliderDays;
}

void Form1RunHost::setHorizonDays(int days)
{
    // The value is stored as a 16-bit integer.
    form_.slider.horizonDays = std::int16_t(days);
}

int Form1RunHost::drawEnabled() const
{
    return form_.slider.drawEnabled;
}

std::string Form1RunHost::tickerText() const
{
    return toLatin1(form_.controls().Combo2->currentText());
}

bool Form1RunHost::displayOn() const
{
    // The display counts as on exactly when Picture1's background is white.
    return form_.controls().Picture1->backColor() == colours::white;
}

void Form1RunHost::powerUp()
{
    power_->powerup("");
}

void Form1RunHost::focusTickerList()
{
    form_.controls().Combo2->setFocus();
}

void Form1RunHost::focusSensitivity()
{
    form_.controls().VScroll1->setFocus();
}

void Form1RunHost::focusRunButton()
{
    form_.controls().Command1->setFocus();
}

void Form1RunHost::writeShapeFields(const ShapeFields &fields)
{
    const Form1Controls &c = form_.controls();
    c.Text7->setText(fromLatin1(fields.Text7));
    c.Text8->setText(fromLatin1(fields.Text8));
    c.Text4->setText(fromLatin1(fields.Text4));
    c.Text5->setText(fromLatin1(fields.Text5));
    c.Text6->setText(fromLatin1(fields.Text6));
}

ShapeFields Form1RunHost::shapeFields() const
{
    const Form1Controls &c = form_.controls();
    // The order Text7, Text8, Text4, Text5, Text6 matches the one writeShapeFields reads from.
    return {toLatin1(c.Text7->text()), toLatin1(c.Text8->text()), toLatin1(c.Text4->text()),
            toLatin1(c.Text5->text()), toLatin1(c.Text6->text())};
}

void Form1RunHost::restoreTickerHeading()
{
    const Form1Controls &c = form_.controls();
    c.Label14->hide();
    // Label14 is hidden, and Label15 takes its background colour and a new heading.
    colours::setBackColor(c.Label15, colours::backColor(c.Label14));
    c.Label15->setText(QStringLiteral("  Related group of tickers"));
}

void Form1RunHost::holdStep()
{
    // Each hold step realigns the magnifier, resizes its overlay fonts by the zoom factor and
    // rewrites its week legend.
    alignMagnifier(form_);
    overlays_.copyFontSizes(form_.zoomFactor);
    overlays_.rewriteMagnifierWeekLegend();
}

void Form1RunHost::setMatchLamp(Rgb colour)
{
    form_.controls().Shape1->setFillColor(colour);
}

void Form1RunHost::setSensitivityLamp(Rgb colour)
{
    form_.controls().Shape4->setFillColor(colour);
}
