#include "ui/run/runcontrols.h"

#include "display/displaypower.h"
#include "display/helppages.h"
#include "net/runloop.h"
#include "ui/platform/colours.h"
#include "ui/run/runpanel.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

RunControls::RunControls(const RunPanel &panel, RunLoop &loop, RunHost &host, DisplayPower &power)
    : panel_(panel), loop_(loop), host_(host), power_(power)
{
    connectButtons();
    connectInputs();
}

void RunControls::connectButtons()
{
    const RunPanel &c = panel_;
    RunLoop *loop = &loop_;
    connect(c.runPauseButton, &QPushButton::clicked, this, [loop] { loop->toggleRun(); });
    connect(c.speedButton, &QPushButton::pressed, this, [loop] { loop->holdSpeed(); });
    connect(c.speedButton, &QPushButton::released, this, [loop] { loop->releaseSpeed(); });
    connect(c.resetButton, &QPushButton::clicked, this, [this] { resetNetwork(); });
    const std::pair<QPushButton *, HelpButton> helpButtons[] = {{c.sensitivityHelpButton, HelpButton::sensitivity},
                                                                {c.resetHelpButton, HelpButton::reset},
                                                                {c.runHelpButton, HelpButton::run}};
    for (const auto &[button, help] : helpButtons) {
        connect(button, &QPushButton::pressed, this, [this, help = help] { power_.pressHelp(help); });
        connect(button, &QPushButton::released, this, [this] { power_.releaseHelp(); });
    }
}

void RunControls::connectInputs()
{
    const RunPanel &c = panel_;
    RunLoop *loop = &loop_;
    connect(c.sensitivityBar, &QScrollBar::valueChanged, this, [loop] { loop->sensitivityChanged(); });
    connect(c.sensitivityBar, &QScrollBar::sliderMoved, this, [loop] { loop->sensitivityScrolled(); });
    connect(c.reshapeTimer, &QTimer::timeout, this, [this] { reshapeNow(); });
    for (QWidget *watched : std::initializer_list<QWidget *>{c.sensitivityBar, c.level2SizeBox, c.level3SizeBox,
                                                             c.level4SizeBox, c.levelCountBox, c.level1SizeBox})
        watched->installEventFilter(this);
}

bool RunControls::eventFilter(QObject *watched, QEvent *event)
{
    const RunPanel &c = panel_;
    const QEvent::Type type = event->type();
    if (watched == c.sensitivityBar && type == QEvent::KeyPress)
        loop_.sensitivityKeyPressed();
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
    panel_.reshapeTimer->start();
}

void RunControls::reshapeNow()
{
    applyColours(reshapeColours(host_.shapeFields()));
    panel_.reshapeTimer->stop();
    loop_.renewNetwork();
}

QLineEdit *RunControls::fieldBox(ShapeField field) const
{
    const RunPanel &c = panel_;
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
