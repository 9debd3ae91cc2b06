/*
 * Connects the Form1 controls to RunLoop handlers and reshapes the network from the five shape
 * boxes. Buttons and the ticker list call the loop directly. One event filter forwards key presses
 * on VScroll1, Text9's focus changes and key releases in the shape boxes, and it never consumes an
 * event. A key release colours the boxes and restarts Timer3; its timeout recolours, stops the
 * timer and renews the network.
 */
#include "ui/runcontrols.h"

#include "ui/colours.h"
#include "ui/displaypower.h"
#include "ui/form1.h"
#include "ui/form1runhost.h"

#include "net/runloop.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

// Form, loop and host are held by reference and must outlive this object.
RunControls::RunControls(Form1 &form, RunLoop &loop, Form1RunHost &host)
    : form_(form), loop_(loop), host_(host)
{
    connectButtons();
    connectInputs();
}

void RunControls::connectButtons()
{
    const Form1Controls &c = form_.controls();
    RunLoop *loop = &loop_;
    connect(c.Command1, &QPushButton::clicked, this, [loop] { loop->Command1_Click(); });
    // The pressed and released signals bracket the time the speed button is held down.
    connect(c.Command2, &QPushButton::pressed, this, [loop] { loop->Command2_MouseDown(); });
    connect(c.Command2, &QPushButton::released, this, [loop] { loop->Command2_MouseUp(); });
    connect(c.Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Each help button hands its paired number to the display power while it is pressed.
    const std::pair<QPushButton *, int> helpButtons[] = {{c.Command4, 4}, {c.Command5, 5}, {c.Command7, 7}};
    for (const auto &[button, number] : helpButtons) {
        // host_.power() is looked up at each press, so the host's power must exist by the time a
        // button is pressed.
        connect(button, &QPushButton::pressed, this, [this, number = number] { host_.power().pressHelp(number); });
        connect(button, &QPushButton::released, this, [this] { host_.power().releaseHelp(); });
    }
}

void RunControls::connectInputs()
{
    const Form1Controls &c = form_.controls();
    RunLoop *loop = &loop_;
    connect(c.VScroll1, &QScrollBar::valueChanged, this, [loop] { loop->VScroll1_Change(); });
    connect(c.VScroll1, &QScrollBar::sliderMoved, this, [loop] { loop->VScroll1_Scroll(); });
    connect(c.Combo2, &QComboBox::activated, this, [loop] { loop->Combo2_Click(); });
    connect(c.Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
    // A single filter serves the bar, Text9 and the five shape boxes.
    for (QWidget *watched : std::initializer_list<QWidget *>{c.VScroll1, c.Text9, c.Text4, c.Text5, c.Text6,
                                                              c.Text7, c.Text8})
        watched->installEventFilter(this);
}

bool RunControls::eventFilter(QObject *watched, QEvent *event)
{
    const Form1Controls &c = form_.controls();
    const QEvent::Type type = event->type();
    // The filter always returns false, so every event still reaches its widget after the loop is
    // told.
    if (watched == c.VScroll1 && type == QEvent::KeyPress)
        loop_.VScroll1_KeyPress();
    else if (watched == c.Text9 && type == QEvent::FocusIn)
        loop_.Text9_GotFocus();
    else if (watched == c.Text9 && type == QEvent::FocusOut)
        loop_.Text9_LostFocus();
    else if (type == QEvent::KeyRelease) {
        // Any key release in a shape box counts, including keys that leave its text unchanged.
        for (ShapeField field : {ShapeField::Text4, ShapeField::Text5, ShapeField::Text6, ShapeField::Text7,
                                 ShapeField::Text8})
            if (watched == fieldBox(field))
                shapeFieldKeyUp(field);
    }
    return false;
}

void RunControls::Command3_Click()
{
    RunState &state = loop_.state();
    // The run state is set to "stop" before the renewal and the focus change, and Command1_Click
    // then acts on that state.
    state.runState = "stop";
    loop_.renewNetwork();
    if (!state.speedHeld)
        host_.focusRunButton();
    loop_.Command1_Click();
}

void RunControls::shapeFieldKeyUp(ShapeField field)
{
    applyColours(keyReleaseColours(field, host_.shapeFields()));
    // Restarting an active QTimer resets it, so the reshape fires three seconds after the last
    // release.
    form_.controls().Timer3->start();
}

void RunControls::Timer3_Timer()
{
    applyColours(reshapeColours(host_.shapeFields()));
    // Stopping the timer gives one reshape per arming.
    form_.controls().Timer3->stop();
    loop_.renewNetwork();
}

QLineEdit *RunControls::fieldBox(ShapeField field) const
{
    const Form1Controls &c = form_.controls();
    switch (field) {
    case ShapeField::Text4:
        return c.Text4;
    case ShapeField::Text5:
        return c.Text5;
    case ShapeField::Text6:
        return c.Text6;
    case ShapeField::Text7:
        return c.Text7;
    case ShapeField::Text8:
        return c.Text8;
    }
    // Reached only for a value outside the five enumerators.
    return nullptr;
}

void RunControls::applyColours(const std::vector<FieldColour> &changes)
{
    // Each change colours the box that fieldBox maps its field to.
    for (const FieldColour &change : changes)
        colours::setBackColor(fieldBox(change.field), change.colour);
}
