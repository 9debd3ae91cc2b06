#include "ui/run/daysslider.h"

#include "net/runloop.h"
#include "net/sensitivity.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/platform/twips.h"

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

int roundToInt32(double value)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value))
        return 0;
    return int(std::nearbyint(std::clamp(value, lowest, highest)));
}

int buttonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

double twipsWide(const QWidget *control)
{
    return twips::fromPixelsX(control->width());
}

} // namespace

DaysSlider::DaysSlider(MainWindow &form) : form_(form)
{
    MainWindowControls &c = form.controls();
    // The track has no handlers; presses reach the knob wherever the two overlap.
    c.sliderTrack->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.sliderKnob->installEventFilter(this);
    connect(c.knobTimer, &QTimer::timeout, this, &DaysSlider::animateKnob);
}

void DaysSlider::trackKnob(int button, double x)
{
    const MainWindowControls &c = form_.controls();
    SliderState &slider = form_.slider;
    slider.knobButton = std::int16_t(button);
    slider.knobTarget = float(twips::fromPixelsX(c.sliderKnob->x()) - twipsWide(c.sliderKnob) / 2 + x);
    slider.sliderDays = roundToInt32(double(slider.knobTarget) * 100 / twipsWide(c.daysSliderArea));
    slider.horizonDays = std::max(0, int(std::floor(slider.sliderDays * 5.0 / 7.0)));
}

void DaysSlider::knobPressed(int button, double x)
{
    form_.controls().knobTimer->start();
    trackKnob(button, x);
    form_.slider.drawEnabled = false;
}

void DaysSlider::knobMoved(int button, double x)
{
    if (form_.slider.drawEnabled)
        return;
    trackKnob(button, x);
    if (!form_.runLoop().state().speedHeld)
        form_.controls().tickerChooser->setFocus();
}

void DaysSlider::knobReleased(int button, double x)
{
    const MainWindowControls &c = form_.controls();
    c.knobTimer->stop();
    trackKnob(button, x);
    // A sensitivity whose learning rate is zero is lifted to the design value.
    if (c.sensitivityBar->value() > sensitivity::lastLearning)
        c.sensitivityBar->setValue(sensitivity::design);
    form_.runLoop().resumeAfterSliderRelease();
    form_.slider.drawEnabled = true;
}

void DaysSlider::animateKnob()
{
    const MainWindowControls &c = form_.controls();
    const SliderState &slider = form_.slider;
    int position = 0;
    if (slider.knobButton == 1) {
        const double trackWidth = twipsWide(c.daysSliderArea);
        position = roundToInt32(slider.knobTarget);
        if (position > trackWidth)
            position = roundToInt32(trackWidth - twipsWide(c.sliderKnob) - slider.knobMargin);
        position = std::max(position, 0);
    }
    const int left = twips::toPixelsX(position);
    if (c.sliderKnob->x() != left)
        c.sliderKnob->move(left, c.sliderKnob->y());
}

bool DaysSlider::eventFilter(QObject *, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const double x = twips::fromPixelsX(mouse->position().x());
    if (type == QEvent::MouseButtonPress)
        knobPressed(buttonCode(mouse->button()), x);
    else if (type == QEvent::MouseMove)
        knobMoved(buttonCode(mouse->buttons()), x);
    else
        knobReleased(buttonCode(mouse->button()), x);
    return true;
}
