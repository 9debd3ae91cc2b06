/*
 * Drives the days slider from the knob's mouse events and the area's arrow keys, writing the
 * values into the shared SliderState. A press starts knobTimer, whose ticks run animateKnob, and
 * turns drawing off. Moves and the release recompute the values through trackKnob. The release,
 * like each arrow step, goes through handOverHorizon, which resumes the run and turns drawing back
 * on.
 */
#include "ui/run/daysslider.h"

#include "net/runloop.h"
#include "net/sensitivity.h"
#include "net/shapefields.h"
#include "ui/platform/twips.h"
#include "ui/run/runpanel.h"
#include "ui/run/sliderstate.h"
#include "ui/run/tickerchoice.h"
#include "ui/widgets/focusring.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

int roundToInt32(double value)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // A zero area width makes the division in trackKnob give infinity, which the clamp bounds, or
    // NaN, which becomes 0. nearbyint rounds halves to even, so 2.5 gives 2.
    if (std::isnan(value))
        return 0;
    return int(std::nearbyint(std::clamp(value, lowest, highest)));
}

// The whole track's width in calendar days.
constexpr int trackDays = 100;

// The fewest calendar days whose horizon is the given business days: the inverse of
// floor(days x 5 / 7).
int calendarDaysFor(int businessDays)
{
    // For 3 business days, (21 + 4) / 5 = 5 calendar days, and floor(5 x 5 / 7) = 3. Four calendar
    // days would give only 2.
    return (7 * businessDays + 4) / 5;
}

int buttonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace

DaysSlider::DaysSlider(const RunPanel &panel, SliderState &slider, RunLoop &loop, TickerChoice &tickers)
    : panel_(panel), slider_(slider), loop_(loop), tickers_(tickers)
{
    // The track has no handlers; presses reach the knob wherever the two overlap.
    panel.sliderTrack->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel.sliderKnob->installEventFilter(this);
    panel.daysSliderArea->setFocusPolicy(Qt::TabFocus);
    new FocusRing(*panel.daysSliderArea->window(), {panel.daysSliderArea});
    panel.daysSliderArea->installEventFilter(this);
    connect(panel.knobTimer, &QTimer::timeout, this, &DaysSlider::animateKnob);
}

void DaysSlider::trackKnob(int button, double x)
{
    const RunPanel &c = panel_;
    slider_.knobButton = std::int16_t(button);
    // The pointer's position along the area (the knob's left plus x), less half the knob's width:
    // the left edge of a knob centred on the pointer.
    slider_.knobTarget = float(twips::leftOf(c.sliderKnob) - twips::widthOf(c.sliderKnob) / 2 + x);
    // For example, a target of 1500 twips on a 3000-twip area gives 50 days, and a horizon of
    // floor(250 / 7) = 35.
    slider_.sliderDays = roundToInt32(double(slider_.knobTarget) * 100 / twips::widthOf(c.daysSliderArea));
    slider_.horizonDays = std::max(0, int(std::floor(slider_.sliderDays * 5.0 / 7.0)));
}

void DaysSlider::knobPressed(int button, double x)
{
    panel_.knobTimer->start();
    trackKnob(button, x);
    // Drawing turned off marks a drag under way: knobMoved acts and arrow keys are ignored until
    // handOverHorizon turns drawing back on.
    slider_.drawEnabled = false;
}

void DaysSlider::knobMoved(int button, double x)
{
    // A move with no press before it, or after the release, changes nothing.
    if (slider_.drawEnabled)
        return;
    trackKnob(button, x);
    if (!loop_.state().speedHeld)
        tickers_.focusChooser();
}

void DaysSlider::knobReleased(int button, double x)
{
    const RunPanel &c = panel_;
    c.knobTimer->stop();
    trackKnob(button, x);
    handOverHorizon();
}

void DaysSlider::stepHorizon(int businessDays)
{
    // Clamped at zero and at what horizonFromSlider gives for the full 100 days, so an arrow at
    // either end hands the same horizon over again.
    const int horizon = std::clamp(slider_.horizonDays + businessDays, 0, horizonFromSlider(trackDays));
    slider_.sliderDays = calendarDaysFor(horizon);
    slider_.horizonDays = horizon;
    placeKnob();
    handOverHorizon();
    // A sensitivity lifted from zero hands the focus to the ticker chooser; the keys keep it.
    panel_.daysSliderArea->setFocus(Qt::OtherFocusReason);
}

// The knob at sliderDays per cent of the track's width, rounded halves to even.
void DaysSlider::placeKnob()
{
    const RunPanel &c = panel_;
    // A 300-pixel area at 35 days puts the knob at pixel 105.
    c.sliderKnob->move(int(std::nearbyint(c.daysSliderArea->width() * slider_.sliderDays / double(trackDays))), 0);
}

// A sensitivity whose learning rate is zero is lifted to the design value.
void DaysSlider::handOverHorizon()
{
    const RunPanel &c = panel_;
    if (c.sensitivityBar->value() > sensitivity::lastLearning)
        c.sensitivityBar->setValue(sensitivity::design);
    loop_.resumeAfterSliderRelease();
    slider_.drawEnabled = true;
}

void DaysSlider::animateKnob()
{
    const RunPanel &c = panel_;
    int position = 0;
    if (slider_.knobButton == 1) {
        const double trackWidth = twips::widthOf(c.daysSliderArea);
        position = roundToInt32(slider_.knobTarget);
        // A target past the track's right end is pulled back, so the whole knob plus knobMargin
        // stays inside.
        if (position > trackWidth)
            position = roundToInt32(trackWidth - twips::widthOf(c.sliderKnob) - slider_.knobMargin);
        position = std::max(position, 0);
    }
    const int left = twips::toPixelsX(position);
    // Moving only on a change spares a repaint on ticks where the pointer stayed put.
    if (c.sliderKnob->x() != left)
        c.sliderKnob->move(left, c.sliderKnob->y());
}

bool DaysSlider::eventFilter(QObject *watched, QEvent *event)
{
    // Key events come from the area and mouse events from the knob. Each handler returns true only
    // for the events it consumes.
    return watched == panel_.daysSliderArea ? areaKey(*event) : knobEvent(*event);
}

// Right and Up lengthen the horizon, Left and Down shorten it; a drag under way keeps the knob.
bool DaysSlider::areaKey(const QEvent &event)
{
    if (event.type() != QEvent::KeyPress || !slider_.drawEnabled)
        return false;
    const int key = static_cast<const QKeyEvent &>(event).key();
    if (key == Qt::Key_Right || key == Qt::Key_Up)
        stepHorizon(1);
    else if (key == Qt::Key_Left || key == Qt::Key_Down)
        stepHorizon(-1);
    else
        return false;
    return true;
}

bool DaysSlider::knobEvent(const QEvent &event)
{
    const QEvent::Type type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(&event);
    const double x = twips::fromPixelsX(mouse->position().x());
    if (type == QEvent::MouseButtonPress)
        knobPressed(buttonCode(mouse->button()), x);
    else if (type == QEvent::MouseMove)
        knobMoved(buttonCode(mouse->buttons()), x);
    else
        knobReleased(buttonCode(mouse->button()), x);
    return true;
}
