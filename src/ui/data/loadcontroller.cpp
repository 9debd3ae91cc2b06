#include "ui/data/loadcontroller.h"

#include "core/canvas.h"
#include "core/datafolder.h"
#include "core/fileaccess.h"
#include "core/messagesink.h"
#include "net/advice.h"
#include "net/runloop.h"
#include "ui/platform/colours.h"
#include "ui/platform/eventpump.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/data/loadeddataviewer.h"
#include "ui/display/magnifierwindow.h"
#include "ui/platform/latin1.h"
#include "ui/data/progressobserver.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/widgets/shapewidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace
{

constexpr Rgb loadingRed{255, 0, 0};
constexpr Rgb doneGreen{0, 128, 0};
constexpr int endPauseMilliseconds = 500;

// The load's progress: "loading" in red, and the viewer emptied once the file is found.
class LoadProgress : public ProgressObserver
{
public:
    LoadProgress(MainWindow &form, std::string path)
        : ProgressObserver(form.controls().statusBox, form.controls().progressStrip), form_(form),
          path_(std::move(path))
    {
    }

    void statusChanged(const std::string &text) override
    {
        if (text == "loading") {
            colours::setForeColor(form_.controls().statusBox, loadingRed);
            if (fileExists(path_))
                form_.viewer().controls().pageBox->clear();
        }
        ProgressObserver::statusChanged(text);
    }

private:
    MainWindow &form_;
    std::string path_;
};

} // namespace

LoadController::LoadController(MainWindow &form) : form_(form)
{
}

void LoadController::loadQuotes()
{
    if (load())
        endRequest();
}

bool LoadController::load()
{
    form_.runLoop().pause();
    MarketDataStore &store = form_.store;
    if (store.loadState != LoadState::done)
        return true;
    store.loadState = LoadState::loading;
    form_.controls().matchLamp->setFillColor(lampColour::grey);
    form_.controls().sensitivityLamp->setFillColor(lampColour::grey);
    const LoadRequest request = this->request();
    LoadProgress progress(form_, QuoteLoader::quoteFilePath(request.quoteFile, request.dataFolder));
    LoadOutcome outcome = QuoteLoader::load(request, progress);
    showOutcome(outcome);
    if (outcome.failed()) {
        failLoad(outcome);
        return false;
    }
    outcome.applyTo(store);
    form_.runLoop().finishLoad(outcome.yieldedData());
    finishLoad();
    return true;
}

LoadRequest LoadController::request() const
{
    const MainWindowControls &c = form_.controls();
    const MarketDataStore &store = form_.store;
    return {toLatin1(c.quoteFileBox->text()),
            toLatin1(c.tickerGroupBox->text()),
            toLatin1(c.tickerPositionBox->text()),
            toLatin1(c.datePositionBox->text()),
            toLatin1(c.closePositionBox->text()),
            toLatin1(c.volumePositionBox->text()),
            store.sourceKind,
            store.csvFolder,
            datafolder::folderPath(form_.appDataPath)};
}

// The per-ticker messages one after another, each waiting for OK, then the ticker list.
void LoadController::showOutcome(const LoadOutcome &outcome)
{
    for (const std::string &message : outcome.messages)
        form_.messages.showMessage(message);
    const MainWindowControls &c = form_.controls();
    if (outcome.dropDown) {
        c.tickerChooser->clear();
        c.tickerChooser->setEditText(QStringLiteral("TK"));
        for (const std::string &name : *outcome.dropDown)
            c.tickerChooser->addItem(fromLatin1(name));
        c.tickerChooser->setEditText(QStringLiteral("TK"));
    }
    if (outcome.loadedUntilText)
        c.loadedUntilBox->setText(fromLatin1(*outcome.loadedUntilText));
}

// The store takes the failure before the load counts as done, so a load started from within the
// failure message cannot be overwritten by this one.
void LoadController::failLoad(LoadOutcome &outcome)
{
    const MainWindowControls &c = form_.controls();
    outcome.applyTo(form_.store);
    c.progressStrip->clear();
    form_.store.loadState = LoadState::done;
    c.statusBox->clear();
    if (!outcome.failureMessage.empty())
        form_.messages.showMessage(outcome.failureMessage);
}

// The run's part (sensitivity, lamps, chosen ticker, horizon, pass count, frame) is done by the
// run loop's finishLoad; this is the window's.
void LoadController::finishLoad()
{
    const MainWindowControls &c = form_.controls();
    RunLoop &run = form_.runLoop();
    c.statusBox->setText(QStringLiteral(" done"));
    colours::setForeColor(c.statusBox, doneGreen);
    c.progressStrip->clear();
    if (!run.state().speedHeld)
        c.tickerChooser->setFocus();
    form_.store.loadState = LoadState::done;
    form_.chart().clear();
    run.chartCleared();
    const MagnifierControls &magnified = form_.magnifier().controls();
    for (QWidget *overlay : std::initializer_list<QWidget *>{
             c.upperPriceLabel, c.meanPriceLabel, c.lowerPriceLabel, c.adviceBox, c.weekLegendStrip, magnified.upperPriceLabel, magnified.meanPriceLabel,
             magnified.lowerPriceLabel, magnified.adviceBox, magnified.weekLegendStrip, magnified.sdLegend})
        overlay->hide();
}

void LoadController::endRequest()
{
    pauseMilliseconds(endPauseMilliseconds);
    form_.closeDownloader();
    form_.hideFileMenu();
    if (form_.controls().statusBox->text() == QStringLiteral(" done"))
        form_.runLoop().toggleRun();
}
