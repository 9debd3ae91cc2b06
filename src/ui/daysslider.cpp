/*
 * Lets the user drag the knob Image2 along the Slider1 track to set a day count. eventFilter turns
 * the knob's mouse events into button codes and twip positions. A press starts Timer1 and clears
 * drawEnabled; a move updates the target only while drawEnabled is not 1. A release stops the
 * timer, lifts a sensitivity near zero and sets the run going. The target and the derived slider
 * and horizon days are kept in form_.slider, and each Timer1 tick moves the knob to the target.
 */
#include "ui/daysslider.h"

#include "net/runloop.h"
#include "ui/form1.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{

constexpr int sensitivityTop = 32767;
// Within this distance of the bottom the learning rate is zero; a release lifts it to the design value.
constexpr int zeroRateZone = 1000;
constexpr int designSensitivity = 20000;

int roundToInt32(double value)
{
    // NaN gives 0, and values are clamped to the int32 range before rounding, so the conversion
    // cannot overflow.
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value))
        return 0;
    return int(std::nearbyint(std::clamp(value, lowest, highest)));
}

int buttonCode(Qt::MouseButtons buttons)
{
    // Left, right and middle map to bits 1, 2 and 4, so two buttons held together add up, for
    // example 3.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

double twipsWide(const QWidget *control)
{
    return twips::fromPixelsX(control->width());
}

} // namespace

DaysSlider::DaysSlider(Form1 &form) : form_(form)
{
    Form1Controls &c = form.controls();
    // The track has no handlers; presses reach the knob wherever the two overlap.
    c.Image3->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.Image2->installEventFilter(this);
    connect(c.Timer1, &QTimer::timeout, this, &DaysSlider::Timer1_Timer);
}

void DaysSlider::trackKnob(int button, double x)
{
    const Form1Controls &c = form_.controls();
    SliderState &slider = form_.slider;
    slider.knobButton = std::int16_t(button);
    // x is measured from the knob's own left edge, so the target is the knob's left in twips,
    // minus half its width, plus x.
    slider.knobTarget = float(twips::fromPixelsX(c.Image2->x()) - twipsWide(c.Image2) / 2 + x);
    // For example, a target of 1500 on a track 6000 twips wide gives 25 slider days, and the next
    // line gives floor(25 * 5 / 7) = 17 horizon days; a negative target gives 0 horizon days.
    slider.sliderDays = roundToInt32(double(slider.knobTarget) * 100 / twipsWide(c.Slider1));
    slider.horizonDays = std::max(0, int(std::floor(slider.sliderDays * 5.0 / 7.0)));
}

void DaysSlider::image2_MouseDown(int button, double x)
{
    form_.controls().Timer1->start();
    trackKnob(button, x);
    // drawEnabled is 0 from press to release, which lets moves update the target.
    form_.slider.drawEnabled = 0;
}

void DaysSlider::image2_MouseMove(int button, double x)
{
    if (form_.slider.drawEnabled == 1)
        return;
    trackKnob(button, x);
    if (!form_.runLoop().state().speedHeld)
        form_.controls().Combo2->setFocus();
}

void DaysSlider::image2_MouseUp(int button, double x)
{
    const Form1Controls &c = form_.controls();
    c.Timer1->stop();
    trackKnob(button, x);
    // For example, a scroll value of 32000 is 767 from the top value and below 1000, so it is
    // raised to 20000.
    if (sensitivityTop - c.VScroll1->value() < zeroRateZone)
        c.VScroll1->setValue(designSensitivity);
    RunState &run = form_.runLoop().state();
    run.frameState = 0;
    run.runState = "go";
    form_.slider.drawEnabled = 1;
}

void DaysSlider::Timer1_Timer()
{
    const Form1Controls &c = form_.controls();
    const SliderState &slider = form_.slider;
    int position = 0;
    // Only the left button moves the knob toward the target; with any other button the knob goes
    // to 0.
    if (slider.knobButton == 1) {
        const double trackWidth = twipsWide(c.Slider1);
        position = roundToInt32(slider.knobTarget);
        // A target past the track's right end puts the knob at the track width minus the knob
        // width and knobMargin.
        if (position > trackWidth)
            position = roundToInt32(trackWidth - twipsWide(c.Image2) - slider.knobMargin);
        position = std::max(position, 0);
    }
    const int left = twips::toPixelsX(position);
    if (c.Image2->x() != left)
        c.Image2->move(left, c.Image2->y());
}

bool DaysSlider::eventFilter(QObject *, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const double x = twips::fromPixelsX(mouse->position().x());
    if (type == QEvent::MouseButtonPress)
        image2_MouseDown(buttonCode(mouse->button()), x);
    else if (type == QEvent::MouseMove)
        image2_MouseMove(buttonCode(mouse->buttons()), x);
    else
        image2_MouseUp(buttonCode(mouse->button()), x);
    // Every press, move and release on the knob is consumed here.
    return true;
}
