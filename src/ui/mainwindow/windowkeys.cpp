/*
 * Wires up the main window's keyboard behaviour: six QShortcuts on the window, a tab chain, and an
 * event filter. The filter is installed on Run/Pause permanently so that Enter clicks it. While F1
 * is held, the same filter is also installed on the whole application, and helpHeld_ tells
 * eventFilter to end the help on F1 release or window deactivation.
 */
#include "ui/mainwindow/windowkeys.h"

#include "ui/mainwindow/networkfiles.h"

#include "display/displaypower.h"
#include "ui/data/datacontrols.h"
#include "ui/data/datasource.h"
#include "ui/display/chartcontrols.h"
#include "ui/run/runpanel.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>

namespace {

// A first press or last release of one of the keys: held keys repeat both.
bool isKey(const QEvent *event, QEvent::Type type, std::initializer_list<int> keys)
{
    // The event type is checked first, which makes the static_cast to QKeyEvent valid.
    if (event->type() != type)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return !key->isAutoRepeat() && std::find(keys.begin(), keys.end(), key->key()) != keys.end();
}

} // namespace

WindowKeys::WindowKeys(QWidget &window, const DataControls &data, const RunPanel &run, const ChartControls &chart,
                       DataSource &source, NetworkFiles &networks, DisplayPower &power)
    : window_(window), run_(run), power_(power)
{
    addShortcuts(source, networks);
    orderTabs(data, chart);
    run.runPauseButton->installEventFilter(this);
}

void WindowKeys::addShortcuts(DataSource &source, NetworkFiles &networks)
{
    // The lambdas capture source and networks by reference, so both must outlive the shortcuts,
    // which belong to the window.
    const std::pair<QKeySequence, std::function<void()>> shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_B), [&source] { source.browseForFile(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_R), [&source] { source.reloadQuotes(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_S), [&networks] { networks.save(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_O), [&networks] { networks.open(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { window_.close(); }},
        {QKeySequence(Qt::Key_F1), [this] { holdHelp(); }},
    };
    for (const auto &[keys, action] : shortcuts) {
        auto *shortcut = new QShortcut(keys, &window_);
        // A held key presses once, as a held mouse button does.
        shortcut->setAutoRepeat(false);
        // With this as context, the connection ends when the WindowKeys object is destroyed.
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

// The page shows until F1 is released, wherever the release goes (a box may keep it), or the
// window loses the keyboard and would never hear it.
void WindowKeys::holdHelp()
{
    helpHeld_ = true;
    // An application-wide filter sees the release whichever widget has the focus.
    qApp->installEventFilter(this);
    power_.pressHelp(HelpButton::run);
}

void WindowKeys::orderTabs(const DataControls &data, const ChartControls &chart)
{
    const RunPanel &r = run_;
    QWidget *const chain[] = {
        data.quoteFileBox,     data.tickerGroupBox,    data.tickerPositionBox, data.datePositionBox,
        data.closePositionBox, data.volumePositionBox, data.tickerChooser,     r.levelCountBox,
        r.level1SizeBox,       r.level2SizeBox,        r.level3SizeBox,        r.level4SizeBox,
        r.daysSliderArea,      r.runPauseButton,       r.resetButton,          r.speedButton,
        r.sensitivityBar,      r.runHelpButton,        r.resetHelpButton,      r.sensitivityHelpButton};
    // Links each widget to the next one: 20 widgets take 19 calls.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    for (QWidget *shown :
         std::initializer_list<QWidget *>{data.statusBox, data.loadedUntilBox, chart.upperPriceLabel,
                                          chart.meanPriceLabel, chart.lowerPriceLabel, chart.adviceBox})
        shown->setFocusPolicy(Qt::ClickFocus);
}

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    // On F1 release or when the window is deactivated, the application filter is removed and the
    // help page released; returning false lets the event go on.
    if (helpHeld_ && (isKey(event, QEvent::KeyRelease, {Qt::Key_F1}) ||
                      (watched == &window_ && event->type() == QEvent::WindowDeactivate))) {
        helpHeld_ = false;
        qApp->removeEventFilter(this);
        power_.releaseHelp();
        return false;
    }
    // The watched check matters because, while help is held, the filter also sees events meant for
    // other widgets.
    if (watched == run_.runPauseButton && isKey(event, QEvent::KeyPress, {Qt::Key_Return, Qt::Key_Enter})) {
        run_.runPauseButton->click();
        // Returning true keeps the key from also reaching the button.
        return true;
    }
    return false;
}
