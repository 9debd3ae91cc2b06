#pragma once

#include "net/shapefields.h"

#include <QObject>

class Form1;
class Form1RunHost;
class QLineEdit;
class RunLoop;

// The handlers of the main window's run controls: Run/Pause, speed, Reset, the three help
// buttons, the sensitivity scroll bar, the ticker list Combo2, the focus of the ticker group
// Text9, and the shape fields with their delayed reshape Timer3.
class RunControls : public QObject {
    Q_OBJECT

public:
    RunControls(Form1 &form, RunLoop &loop, Form1RunHost &host);

    // Reset: no pass counted, run state "stop", the sensitivity back at 20000, the advice hidden,
    // the shape the fields ask for with new weights and a new frame, the focus on Run/Pause unless
    // the speed button is held, then Run/Pause; a running pass goes on at its day.
    void Command3_Click();
    // A key released in a shape field: its colour feedback, and the reshape armed for three
    // seconds from this release.
    void shapeFieldKeyUp(ShapeField field);
    // The delayed reshape: the fields' colours, then the network renewed from the fields; the
    // run state is left alone.
    void Timer3_Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectButtons();
    void connectInputs();
    QLineEdit *fieldBox(ShapeField field) const;
    void applyColours(const std::vector<FieldColour> &changes);

    Form1 &form_;
    RunLoop &loop_;
    Form1RunHost &host_;
};
