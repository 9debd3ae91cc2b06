#pragma once

#include <QObject>
#include <QPoint>

#include <string>

class QWidget;
class RunLoop;
struct ChartControls;
struct RunPanel;
struct SliderState;

// Tooltips with the numbers behind the sensitivity bar, the days slider, the two lamps and the
// prediction in the advice text, worked out when the tooltip is asked for so they always tell
// the present state. Nothing drawn changes.
class RunToolTips : public QObject {
    Q_OBJECT

public:
    RunToolTips(const RunPanel &panel, const ChartControls &chart, const SliderState &slider, const RunLoop &loop);

    // The tooltip the control (or a part of it) would show now; empty for none.
    std::string textFor(const QObject *control) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::string predictionText() const;
    QWidget *lampAt(QPoint point) const;

    const RunPanel &panel_;
    const ChartControls &chart_;
    const SliderState &slider_;
    const RunLoop &loop_;
};
