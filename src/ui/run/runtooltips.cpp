#include "ui/run/runtooltips.h"

#include "net/advice.h"
#include "net/runexplanations.h"
#include "net/runloop.h"
#include "ui/display/chartcontrols.h"
#include "ui/platform/latin1.h"
#include "ui/run/runpanel.h"
#include "ui/run/sliderstate.h"
#include "ui/widgets/shapewidget.h"

#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolTip>

RunToolTips::RunToolTips(const RunPanel &panel, const ChartControls &chart, const SliderState &slider,
                         const RunLoop &loop)
    : panel_(panel), chart_(chart), slider_(slider), loop_(loop)
{
    for (QObject *control : std::initializer_list<QObject *>{panel.sensitivityBar, panel.daysSliderArea,
                                                             panel.sliderKnob, panel.sliderTrack, chart.adviceBox})
        control->installEventFilter(this);
    // The lamps take no mouse input, so that the pointer over them acts on what lies beneath;
    // a hover there goes unanswered up to their window, which asks them.
    panel.matchLamp->parentWidget()->installEventFilter(this);
}

std::string RunToolTips::textFor(const QObject *control) const
{
    const RunPanel &p = panel_;
    if (control == p.sensitivityBar)
        return runexplanations::sensitivity(p.sensitivityBar->value(), loop_.net().levelCount);
    if (control == p.daysSliderArea || control == p.sliderKnob || control == p.sliderTrack)
        return runexplanations::horizon(slider_.sliderDays, slider_.horizonDays);
    if (control == p.matchLamp || control == p.matchLampGlint)
        return runexplanations::matchLamp(p.matchLamp->fillColor(), loop_.match().matchQuality,
                                          loop_.advice().matchThreshold);
    if (control == p.sensitivityLamp || control == p.sensitivityLampGlint)
        return runexplanations::sensitivityLamp(p.sensitivityLamp->fillColor());
    if (control == chart_.adviceBox)
        return predictionText();
    return {};
}

// Only while the advice text shows the prediction that was last written into it, and the data
// it was made from is still the loaded one.
std::string RunToolTips::predictionText() const
{
    const std::optional<ShownPrediction> &shown = loop_.shownPrediction();
    const MarketDataStore &store = loop_.store();
    if (!shown || !chart_.adviceBox->isVisible() || store.loadState != LoadState::done ||
        shown->ticker > store.tickerCount || store.dayCount < 1 ||
        toLatin1(chart_.adviceBox->text()) != Advice::predictionText(shown->horizonDays, shown->change))
        return {};
    return runexplanations::prediction(store, *shown);
}

// The lamp drawn at the point of the lamps' window, if any.
QWidget *RunToolTips::lampAt(QPoint point) const
{
    for (QWidget *lamp : std::initializer_list<QWidget *>{panel_.matchLamp, panel_.sensitivityLamp})
        if (lamp->isVisible() && lamp->geometry().contains(point))
            return lamp;
    return nullptr;
}

bool RunToolTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    const auto *help = static_cast<QHelpEvent *>(event);
    if (watched == panel_.matchLamp->parentWidget()) {
        QWidget *lamp = lampAt(help->pos());
        if (lamp == nullptr)
            return false;
        // The tip stays while the pointer stays on the lamp.
        QToolTip::showText(help->globalPos(), fromLatin1(textFor(lamp)), static_cast<QWidget *>(watched),
                           lamp->geometry());
        return true;
    }
    const std::string text = textFor(watched);
    if (text.empty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), fromLatin1(text), static_cast<QWidget *>(watched));
    return true;
}
