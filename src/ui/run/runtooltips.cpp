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
    for (QObject *control : std::initializer_list<QObject *>{
             panel.sensitivityBar, panel.daysSliderArea, panel.sliderKnob, panel.sliderTrack, panel.matchLamp,
             panel.matchLampGlint, panel.sensitivityLamp, panel.sensitivityLampGlint, chart.adviceBox})
        control->installEventFilter(this);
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

bool RunToolTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    const std::string text = textFor(watched);
    if (text.empty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), fromLatin1(text),
                       static_cast<QWidget *>(watched));
    return true;
}
