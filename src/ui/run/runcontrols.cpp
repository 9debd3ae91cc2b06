/*
 * Connects the run panel's buttons, sensitivity bar and shape fields to the run loop, the display
 * power and the host. The constructor makes every connection once, and from then on the signals
 * call straight into RunLoop or DisplayPower. The bar's key presses pass through eventFilter
 * first. Those that move the bar are applied here, with keyMovesSensitivity_ set only around
 * setValue, so the valueChanged handler can tell a key step from any other change. A keyed edit in
 * a shape field colours the fields and restarts reshapeTimer, and its timeout reshapes the network
 * once.
 */
#include "ui/run/runcontrols.h"

#include "display/displaypower.h"
#include "display/helppages.h"
#include "net/runloop.h"
#include "ui/platform/colours.h"
#include "ui/run/runpanel.h"
#include "ui/widgets/focusring.h"
#include "ui/widgets/keyedits.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <optional>

namespace {

// The five shape boxes; connectInputs gives each its own KeyEdits.
constexpr ShapeField shapeFields[] = {ShapeField::level2SizeBox, ShapeField::level3SizeBox, ShapeField::level4SizeBox,
                                      ShapeField::levelCountBox, ShapeField::level1SizeBox};

// A key that types a character; Tab only moves the focus.
bool typesCharacter(const QKeyEvent &key)
{
    // Arrow, page and Home/End keys carry no text, so they never count as typing; Tab and Backtab
    // carry text but are excluded.
    return !key.text().isEmpty() && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab;
}

// Where the bar's own keys move it: steps of a click in its track, as an arrow click's step from
// the design value would only snap back to it; Home and End go to its ends.
std::optional<int> keyTarget(const QScrollBar &bar, int key)
{
    // For example, with a page step of 100 and a value of 500, Up gives 400 and PageDown gives
    // 1500. setValue clamps a target outside the range to the bar's minimum or maximum.
    const int step = bar.pageStep();
    switch (key) {
    case Qt::Key_Up:
        return bar.value() - step;
    case Qt::Key_Down:
        return bar.value() + step;
    case Qt::Key_PageUp:
        return bar.value() - 10 * step;
    case Qt::Key_PageDown:
        return bar.value() + 10 * step;
    case Qt::Key_Home:
        return bar.minimum();
    case Qt::Key_End:
        return bar.maximum();
    default:
        return std::nullopt;
    }
}

} // namespace

// The panel, loop, host and power are held by reference, so they must outlive this object.
RunControls::RunControls(const RunPanel &panel, RunLoop &loop, RunHost &host, DisplayPower &power)
    : panel_(panel), loop_(loop), host_(host), power_(power)
{
    connectButtons();
    connectInputs();
}

void RunControls::connectButtons()
{
    const RunPanel &c = panel_;
    // The lambdas capture only the loop pointer. Using this as the context object drops the
    // connections when RunControls is destroyed.
    RunLoop *loop = &loop_;
    connect(c.runPauseButton, &QPushButton::clicked, this, [loop] { loop->toggleRun(); });
    // The speed is held only between the button's press and its release.
    connect(c.speedButton, &QPushButton::pressed, this, [loop] { loop->holdSpeed(); });
    connect(c.speedButton, &QPushButton::released, this, [loop] { loop->releaseSpeed(); });
    connect(c.resetButton, &QPushButton::clicked, this, [this] { resetNetwork(); });
    // Each help button gives its own page while it is pressed and releases it on button release.
    const std::pair<QPushButton *, HelpButton> helpButtons[] = {{c.sensitivityHelpButton, HelpButton::sensitivity},
                                                                {c.resetHelpButton, HelpButton::reset},
                                                                {c.runHelpButton, HelpButton::run}};
    for (const auto &[button, help] : helpButtons) {
        // The structured binding is copied into help, because a lambda cannot capture a structured
        // binding directly before C++20.
        connect(button, &QPushButton::pressed, this, [this, help = help] { power_.pressHelp(help); });
        connect(button, &QPushButton::released, this, [this] { power_.releaseHelp(); });
    }
}

void RunControls::connectInputs()
{
    const RunPanel &c = panel_;
    RunLoop *loop = &loop_;
    // valueChanged fires for every change of value, including setValue from code, so the flag
    // decides whether the loop sees a key step or a plain change.
    connect(c.sensitivityBar, &QScrollBar::valueChanged, this,
            [this, loop] { keyMovesSensitivity_ ? loop->sensitivityStepped() : loop->sensitivityChanged(); });
    // sliderMoved fires only while the thumb is dragged.
    connect(c.sensitivityBar, &QScrollBar::sliderMoved, this, [loop] { loop->sensitivityScrolled(); });
    connect(c.reshapeTimer, &QTimer::timeout, this, [this] { reshapeNow(); });
    // With TabFocus the bar takes focus only from Tab, never from a click.
    c.sensitivityBar->setFocusPolicy(Qt::TabFocus);
    new FocusRing(*c.sensitivityBar->window(), {c.sensitivityBar});
    // The filter must sit on the bar so its keys reach sensitivityKey before the bar handles them
    // itself.
    c.sensitivityBar->installEventFilter(this);
    for (ShapeField field : shapeFields)
        connect(new KeyEdits(fieldBox(field)), &KeyEdits::editedByKey, this, [this, field] { shapeFieldKeyUp(field); });
}

bool RunControls::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes a key that moved the bar, so the bar's own arrow handling does not
    // move it a second time. Every other event, and every other watched object, passes on.
    if (watched == panel_.sensitivityBar)
        return event->type() == QEvent::KeyPress && sensitivityKey(*static_cast<QKeyEvent *>(event));
    return false;
}

// True when the key moved the bar.
bool RunControls::sensitivityKey(const QKeyEvent &key)
{
    QScrollBar *bar = panel_.sensitivityBar;
    if (const std::optional<int> target = keyTarget(*bar, key.key())) {
        // valueChanged is emitted synchronously inside setValue, so the flag is already true when
        // the handler runs and is cleared right after.
        keyMovesSensitivity_ = true;
        bar->setValue(*target);
        keyMovesSensitivity_ = false;
        return true;
    }
    // A typed character is reported to the loop but not consumed, so the bar still receives it.
    if (typesCharacter(key))
        loop_.sensitivityKeyPressed();
    return false;
}

void RunControls::resetNetwork()
{
    // Pausing comes before renewal, so the renewal happens with the run paused; toggleRun then
    // turns it back on.
    loop_.pause();
    loop_.renewNetwork();
    if (!loop_.state().speedHeld)
        host_.focusRunButton();
    loop_.toggleRun();
}

void RunControls::shapeFieldKeyUp(ShapeField field)
{
    applyColours(keyReleaseColours(field, host_.shapeFields()));
    // Restarting an active QTimer resets its interval, so the reshape fires three seconds after
    // the last keyed edit.
    panel_.reshapeTimer->start();
}

void RunControls::reshapeNow()
{
    applyColours(reshapeColours(host_.shapeFields()));
    // Stopping the timer makes one arming give exactly one reshape.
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
    // Reached only for a value outside the five enumerators.
    return nullptr;
}

void RunControls::applyColours(const std::vector<FieldColour> &changes)
{
    // Each change colours the box that fieldBox maps its field to.
    for (const FieldColour &change : changes)
        colours::setBackColor(fieldBox(change.field), change.colour);
}
