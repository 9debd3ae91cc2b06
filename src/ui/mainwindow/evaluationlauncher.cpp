#include "ui/mainwindow/evaluationlauncher.h"

#include "core/datafolder.h"
#include "core/loadeddata.h"
#include "core/messagesink.h"
#include "net/runloop.h"
#include "net/shapefields.h"
#include "ui/evaluation/evaluationplace.h"
#include "ui/evaluation/evaluationsetup.h"
#include "ui/evaluation/evaluationwindow.h"
#include "ui/run/windowrunhost.h"

#include <QComboBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace {

// The batch tool's default, for a network that has not run a pass yet.
constexpr int passesBeforeAnyRun = 10;

QMargins frameMargins(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The same data and ticker: what the schedule or the shape may change leaves the results shown.
bool sameData(const EvaluationSetup &one, const EvaluationSetup &other)
{
    return one.request == other.request && one.ticker == other.ticker && one.dayCount == other.dayCount;
}

} // namespace

EvaluationLauncher::EvaluationLauncher(const Parts &parts) : parts_(parts)
{
    QObject::connect(&parts.tickerChooser, &QComboBox::activated, &context_, [this] { followLater(); });
    QObject::connect(&parts.tickerChooser, &QComboBox::editTextChanged, &context_, [this] { followLater(); });
}

EvaluationLauncher::~EvaluationLauncher() = default;

void EvaluationLauncher::open()
{
    if (const std::string why = refusal(); !why.empty()) {
        parts_.messages.showMessage(why);
        follow(true);
        return;
    }
    if (!evaluation_) {
        evaluation_ = std::make_unique<EvaluationWindow>(setup(), parts_.chooser, parts_.messages, &parts_.window);
        evaluation_->started = [this] { parts_.loop.pause(); };
        dataReplaced_ = false;
    } else {
        follow(true);
    }
    show();
}

void EvaluationLauncher::dataReplaced()
{
    dataReplaced_ = true;
    followLater();
}

std::optional<QRect> EvaluationLauncher::place() const
{
    return shown_ ? std::optional<QRect>(evaluation_->geometry()) : place_;
}

// What keeps the window's data from being evaluated, in words; empty when nothing does.
std::string EvaluationLauncher::refusal() const
{
    const MarketDataStore &store = parts_.loop.store();
    if (store.tickerCount == 0 || store.loadState != LoadState::done)
        return "There is nothing to evaluate yet: load quotes first.";
    if (parts_.loop.state().chosenTicker == 0)
        return "Choose the ticker to evaluate in the list at the right first.";
    return {};
}

// The command line's equivalent of the window: a shape other than the load's is typed, as
// --levels and --sizes would type it, so the test-day runs reshape exactly as the batch tool's.
EvaluationSetup EvaluationLauncher::setup() const
{
    const MarketDataStore &store = parts_.loop.store();
    const NeuralNet &net = parts_.loop.net();
    EvaluationSetup setup;
    setup.request = loadedDataRequest(store, datafolder::folderPath(parts_.appDataPath));
    setup.ticker = store.tickerNames[parts_.loop.state().chosenTicker];
    setup.recipe.sliderDays = parts_.host.sliderDays();
    const NetworkShape shape{net.levelCount, net.levelSizes};
    if (shape != defaultShape(store.tickerCount)) {
        const ShapeFields fields = shapeFieldTexts(shape);
        setup.recipe.levels = fields.levelCountBox;
        setup.recipe.sizes = {fields.level1SizeBox, fields.level2SizeBox, fields.level3SizeBox, fields.level4SizeBox};
    }
    const auto passes = net.iterationCount > 0 ? net.iterationCount : passesBeforeAnyRun;
    setup.recipe.schedule = {
        ScheduleStep{parts_.host.sensitivity(), static_cast<int>(std::min<std::int64_t>(passes, INT32_MAX))}};
    setup.dayCount = store.dayCount;
    setup.horizon = horizonFromSlider(parts_.host.sliderDays());
    return setup;
}

// A load or a new ticker comes with handlers still under way (a saved network puts its ticker
// back after its load), so the window looks once they are done, however many changes came.
void EvaluationLauncher::followLater()
{
    if (std::exchange(followQueued_, true))
        return;
    QTimer::singleShot(0, &context_, [this] {
        followQueued_ = false;
        follow(false);
    });
}

// The window takes what the main window would evaluate now, unless it is evaluating: anew after
// the data was replaced or when it had nothing to evaluate, else when that differs in anything
// (asked from the menu) or in the data and ticker (a shown window following the main one).
void EvaluationLauncher::follow(bool fromMenu)
{
    if (!evaluation_ || evaluation_->running() || (!fromMenu && !evaluation_->isVisible()))
        return;
    if (const std::string why = refusal(); !why.empty()) {
        static_cast<void>(evaluation_->showUnavailable(why));
        dataReplaced_ = false;
        return;
    }
    const EvaluationSetup now = setup();
    const EvaluationSetup &shown = evaluation_->setup();
    const bool differs = fromMenu ? !(now == shown) : !sameData(now, shown);
    if (std::exchange(dataReplaced_, false) || !evaluation_->available() || differs)
        static_cast<void>(evaluation_->setSetup(now));
}

// The first time beside the main window, or where it was when the program last ended; then
// wherever the user put it.
void EvaluationLauncher::show()
{
    if (!shown_) {
        if (place_)
            evaluation_->setGeometry(*place_);
        else
            placeBesideWindow();
    }
    shown_ = true;
    evaluation_->show();
    evaluation_->raise();
    evaluation_->activateWindow();
}

void EvaluationLauncher::placeBesideWindow()
{
    QWidget &window = parts_.window;
    // The evaluation window has no frame yet: the main window's tells how large it will be.
    const QMargins frame = frameMargins(window);
    const QSize standard = EvaluationWindow::standardSize;
    const QSize wanted = QSize(standard.width(), std::max(window.height(), standard.height())).grownBy(frame);
    const QRect chart(parts_.chartArea.mapToGlobal(QPoint(0, 0)), parts_.chartArea.size());
    const evaluationplace::Placement placement = evaluationplace::place(window.screen()->availableGeometry(),
                                                                        window.frameGeometry(), wanted, chart);
    if (placement.mainWindow.topLeft() != window.frameGeometry().topLeft())
        window.move(placement.mainWindow.topLeft());
    evaluation_->resize(placement.evaluation.size().shrunkBy(frame));
    evaluation_->move(placement.evaluation.topLeft());
}
