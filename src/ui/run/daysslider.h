#pragma once

#include <QObject>

#include <cstdint>

class RunLoop;
class TickerChoice;
struct RunPanel;
struct SliderState;

// The days slider: the knob sliderKnob dragged along the track sliderTrack inside daysSliderArea. While the knob
// is pressed the values follow the pointer (sliderDays: the knob's requested left edge as a
// percentage of the track's width, rounded halves to even and not limited; horizonDays:
// floor(sliderDays x 5 / 7), at least 0), the chart draws nothing, and knobTimer moves the knob
// every 10 ms. The release hands the new horizon to the run (running again, frame drawn anew).
// The values are 32-bit, so no pointer position can overflow them. The slider is a Tab stop too:
// its arrow keys move the horizon a business day at a time, to the fewest calendar days that
// give it (the days a mouse gives as well), and hand it over as a release does.
class DaysSlider : public QObject {
    Q_OBJECT

public:
    // slider: the values, which the window and the run host read too; tickers: the focus goes
    // to the ticker chooser while the knob is dragged.
    DaysSlider(const RunPanel &panel, SliderState &slider, RunLoop &loop, TickerChoice &tickers);

    const SliderState &state() const { return slider_; }

    // button: the program's button code (1 left, 2 right, 4 middle); x: the pointer in twips from
    // the knob's left edge.
    void trackKnob(int button, double x);
    void knobPressed(int button, double x);
    void knobMoved(int button, double x);
    void knobReleased(int button, double x);
    // A left-button drag keeps the knob under the pointer within the track; any other button
    // parks it at the track's left end.
    void animateKnob();
    // The horizon moved by the given business days within the track's 100 calendar days; the
    // knob placed at the new days and the run told as at a release.
    void stepHorizon(int businessDays);
    // The knob at sliderDays per cent of the track, where the layout puts it.
    void placeKnob();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handOverHorizon();
    bool knobEvent(const QEvent &event);
    bool areaKey(const QEvent &event);

    const RunPanel &panel_;
    SliderState &slider_;
    RunLoop &loop_;
    TickerChoice &tickers_;
};
