#include "ui/run/runcontrols.h"

#include "display/displaypower.h"
#include "net/runloop.h"
#include "ui/mainwindow/mainwindowcontrols.h"
#include "ui/platform/colours.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

RunControls::RunControls(const MainWindowControls &controls, RunLoop &loop, RunHost &host, DisplayPower &power)
    : controls_(controls), loop_(loop), host_(host), power_(power)
{
    connectButtons();
    connectInputs();
}

void RunControls::connectButtons()
{
    const MainWindowControls &c = controls_;
    RunLoop *loop = &loop_;
    connect(c.runPauseButton, &QPushButton::clicked, this, [loop] { loop->toggleRun(); });
    connect(c.speedButton, &QPushButton::pressed, this, [loop] { loop->holdSpeed(); });
    connect(c.speedButton, &QPushButton::released, this, [loop] { loop->releaseSpeed(); });
    connect(c.resetButton, &QPushButton::clicked, this, [this] { resetNetwork(); });
    const std::pair<QPushButton *, int> helpButtons[] = {
        {c.sensitivityHelpButton, 4}, {c.resetHelpButton, 5}, {c.runHelpButton, 7}};
    for (const auto &[button, number] : helpButtons) {
        connect(button, &QPushButton::pressed, this, [this, number = number] { power_.pressHelp(number); });
        connect(button, &QPushButton::released, this, [this] { power_.releaseHelp(); });
    }
}

void RunControls::connectInputs()
{
    const MainWindowControls &c = controls_;
    RunLoop *loop = &loop_;
    connect(c.sensitivityBar, &QScrollBar::valueChanged, this, [loop] { loop->sensitivityChanged(); });
    connect(c.sensitivityBar, &QScrollBar::sliderMoved, this, [loop] { loop->sensitivityScrolled(); });
    connect(c.tickerChooser, &QComboBox::activated, this, [loop] { loop->chooseTicker(); });
    connect(c.reshapeTimer, &QTimer::timeout, this, [this] { reshapeNow(); });
    for (QWidget *watched :
         std::initializer_list<QWidget *>{c.sensitivityBar, c.tickerGroupBox, c.level2SizeBox, c.level3SizeBox,
                                          c.level4SizeBox, c.levelCountBox, c.level1SizeBox})
        watched->installEventFilter(this);
}

bool RunControls::eventFilter(QObject *watched, QEvent *event)
{
    const MainWindowControls &c = controls_;
    const QEvent::Type type = event->type();
    if (watched == c.sensitivityBar && type == QEvent::KeyPress)
        loop_.sensitivityKeyPressed();
    else if (watched == c.tickerGroupBox && type == QEvent::FocusIn)
        loop_.tickerGroupFocused();
    else if (watched == c.tickerGroupBox && type == QEvent::FocusOut)
        loop_.tickerGroupUnfocused();
    else if (type == QEvent::KeyRelease) {
        for (ShapeField field : {ShapeField::level2SizeBox, ShapeField::level3SizeBox, ShapeField::level4SizeBox,
                                 ShapeField::levelCountBox, ShapeField::level1SizeBox})
            if (watched == fieldBox(field))
                shapeFieldKeyUp(field);
    }
    return false;
}

void RunControls::resetNetwork()
{
    loop_.pause();
    loop_.renewNetwork();
    if (!loop_.state().speedHeld)
        host_.focusRunButton();
    loop_.toggleRun();
}

void RunControls::shapeFieldKeyUp(ShapeField field)
{
    applyColours(keyReleaseColours(field, host_.shapeFields()));
    controls_.reshapeTimer->start();
}

void RunControls::reshapeNow()
{
    applyColours(reshapeColours(host_.shapeFields()));
    controls_.reshapeTimer->stop();
    loop_.renewNetwork();
}

QLineEdit *RunControls::fieldBox(ShapeField field) const
{
    const MainWindowControls &c = controls_;
    switch (field) {
    case ShapeField::level2SizeBox:
        return c.level2SizeBox;
    case ShapeField::level3SizeBox:
        return c.level3SizeBox;
    case ShapeField::level4SizeBox:
        return c.level4SizeBox;
    case ShapeField::levelCountBox:
        return c.levelCountBox;
    case ShapeField::level1SizeBox:
        return c.level1SizeBox;
    }
    return nullptr;
}

void RunControls::applyColours(const std::vector<FieldColour> &changes)
{
    for (const FieldColour &change : changes)
        colours::setBackColor(fieldBox(change.field), change.colour);
}
