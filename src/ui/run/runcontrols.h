#pragma once

#include "net/shapefields.h"

#include <QObject>

class DisplayPower;
class QKeyEvent;
class QLineEdit;
class RunHost;
class RunLoop;
struct RunPanel;

// The handlers of the main window's run controls: Run/Pause, speed, Reset, the three help
// buttons, the sensitivity scroll bar, and the shape fields with their delayed reshape reshapeTimer.
// The sensitivity bar is a Tab stop its arrow and page keys move; a key that types a character
// there hands the focus to the ticker chooser.
class RunControls : public QObject {
    Q_OBJECT

public:
    RunControls(const RunPanel &panel, RunLoop &loop, RunHost &host, DisplayPower &power);

    // Reset: no pass counted, the run paused, the sensitivity back at sensitivity::design, the
    // advice hidden, the shape the fields ask for with new weights and a new frame, the focus on
    // Run/Pause unless the speed button is held, then Run/Pause; a running pass goes on at its day.
    void resetNetwork();
    // A key released in a shape field that changed its text: its colour feedback, and the
    // reshape armed for three seconds from this release.
    void shapeFieldKeyUp(ShapeField field);
    // The delayed reshape: the fields' colours, then the network renewed from the fields; the
    // run state is left alone.
    void reshapeNow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectButtons();
    void connectInputs();
    bool sensitivityKey(const QKeyEvent &key);
    QLineEdit *fieldBox(ShapeField field) const;
    void applyColours(const std::vector<FieldColour> &changes);

    const RunPanel &panel_;
    RunLoop &loop_;
    RunHost &host_;
    DisplayPower &power_;
    bool keyMovesSensitivity_ = false; // the bar's value is being changed by one of its keys
};
