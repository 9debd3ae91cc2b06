#include "ui/mainwindow/evaluationlauncher.h"

#include "core/datafolder.h"
#include "core/loadeddata.h"
#include "core/messagesink.h"
#include "net/runloop.h"
#include "net/shapefields.h"
#include "ui/evaluation/evaluationsetup.h"
#include "ui/evaluation/evaluationwindow.h"
#include "ui/run/windowrunhost.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// The batch tool's default, for a network that has not run a pass yet.
constexpr int passesBeforeAnyRun = 10;

} // namespace

EvaluationLauncher::EvaluationLauncher(QWidget &window, RunLoop &loop, WindowRunHost &host, MessageSink &messages,
                                       FileChooser &chooser, const std::string &appDataPath)
    : window_(window), loop_(loop), host_(host), messages_(messages), chooser_(chooser), appDataPath_(appDataPath)
{
}

EvaluationLauncher::~EvaluationLauncher() = default;

void EvaluationLauncher::open()
{
    const MarketDataStore &store = loop_.store();
    if (store.tickerCount == 0 || store.loadState != LoadState::done) {
        messages_.showMessage("There is nothing to evaluate yet: load quotes first.");
        return;
    }
    if (loop_.state().chosenTicker == 0) {
        messages_.showMessage("Choose the ticker to evaluate in the list at the right first.");
        return;
    }
    if (!evaluation_) {
        evaluation_ = std::make_unique<EvaluationWindow>(setup(), chooser_, messages_, &window_);
        evaluation_->started = [this] { loop_.pause(); };
    } else if (!evaluation_->running()) {
        static_cast<void>(evaluation_->setSetup(setup()));
    }
    evaluation_->showBesideOwner();
}

// The command line's equivalent of the window: a shape other than the load's is typed, as
// --levels and --sizes would type it, so the test-day runs reshape exactly as the batch tool's.
EvaluationSetup EvaluationLauncher::setup() const
{
    const MarketDataStore &store = loop_.store();
    const NeuralNet &net = loop_.net();
    EvaluationSetup setup;
    setup.request = loadedDataRequest(store, datafolder::folderPath(appDataPath_));
    setup.ticker = store.tickerNames[loop_.state().chosenTicker];
    setup.recipe.sliderDays = host_.sliderDays();
    const NetworkShape shape{net.levelCount, net.levelSizes};
    if (shape != defaultShape(store.tickerCount)) {
        const ShapeFields fields = shapeFieldTexts(shape);
        setup.recipe.levels = fields.levelCountBox;
        setup.recipe.sizes = {fields.level1SizeBox, fields.level2SizeBox, fields.level3SizeBox, fields.level4SizeBox};
    }
    const auto passes = net.iterationCount > 0 ? net.iterationCount : passesBeforeAnyRun;
    setup.recipe.schedule = {
        ScheduleStep{host_.sensitivity(), static_cast<int>(std::min<std::int64_t>(passes, INT32_MAX))}};
    setup.dayCount = store.dayCount;
    setup.horizon = horizonFromSlider(host_.sliderDays());
    return setup;
}
