/*
 * Runs one quote load from the main window's fields and shows its result. ddd calls load, which
 * stops the run, marks the store "notdone" with both lamps grey and reads the request from the
 * text boxes and the store. It then hands the request to QuoteLoader, with a LoadProgress
 * reporting into Text1 and Picture2. Messages and the ticker list are shown whatever the outcome.
 * A failure goes through failLoad and returns false; a success is applied to the store, then goes
 * to the run loop's finishLoad, then this one's. Only a true result reaches endRequest.
 */
#include "ui/loadcontroller.h"

#include "core/canvas.h"
#include "core/datafolder.h"
#include "core/fileaccess.h"
#include "core/messagesink.h"
#include "net/advice.h"
#include "net/runloop.h"
#include "ui/colours.h"
#include "ui/eventpump.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/latin1.h"
#include "ui/progressobserver.h"
#include "ui/qtcanvas.h"
#include "ui/shapewidget.h"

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
    LoadProgress(Form1 &form, std::string path)
        : ProgressObserver(form.controls().Text1, form.controls().Picture2), form_(form),
          path_(std::move(path))
    {
    }

    void statusChanged(const std::string &text) override
    {
        // Only the "loading" status turns Text1 red and, when the quote file already exists,
        // empties the second form's Text1; every status still goes on to the base observer.
        if (text == "loading") {
            colours::setForeColor(form_.controls().Text1, loadingRed);
            if (FileExist(path_))
                form_.form2().controls().Text1->clear();
        }
        ProgressObserver::statusChanged(text);
    }

private:
    Form1 &form_;
    std::string path_;
};

} // namespace

LoadController::LoadController(Form1 &form) : form_(form)
{
}

void LoadController::ddd()
{
    if (load())
        endRequest();
}

bool LoadController::load()
{
    form_.runLoop().state().runState = "stop";
    MarketDataStore &store = form_.store;
    // When the state is not "done", a load is under way: this call returns at once, yet with true,
    // so ddd still goes on to endRequest.
    if (store.loadState != "done")
        return true;
    // Set before the load starts, so a request arriving meanwhile takes the early return above.
    store.loadState = "notdone";
    form_.controls().Shape1->setFillColor(lampColour::grey);
    form_.controls().Shape4->setFillColor(lampColour::grey);
    const LoadRequest request = this->request();
    LoadProgress progress(form_, QuoteLoader::quoteFilePath(request.text2, request.dataFolder));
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
    const Form1Controls &c = form_.controls();
    const MarketDataStore &store = form_.store;
    return {toLatin1(c.Text2->text()),
            toLatin1(c.Text9->text()),
            toLatin1(c.Text10->text()),
            toLatin1(c.Text11->text()),
            toLatin1(c.Text12->text()),
            toLatin1(c.Text13->text()),
            store.sourceKind,
            store.csvFolder,
            datafolder::folderPath(form_.appDataPath)};
}

// The per-ticker messages one after another, each waiting for OK, then the ticker list.
void LoadController::showOutcome(const LoadOutcome &outcome)
{
    for (const std::string &message : outcome.messages)
        form_.messages.showMessage(message);
    const Form1Controls &c = form_.controls();
    if (outcome.dropDown) {
        c.Combo2->clear();
        // Adding the first item to an empty list makes it current, so the placeholder "TK" is set
        // again once the list is filled.
        c.Combo2->setEditText(QStringLiteral("TK"));
        for (const std::string &name : *outcome.dropDown)
            c.Combo2->addItem(fromLatin1(name));
        c.Combo2->setEditText(QStringLiteral("TK"));
    }
    if (outcome.text3)
        c.Text3->setText(fromLatin1(*outcome.text3));
}

// The store takes the failure before the load counts as done, so a load started from within the
// failure message cannot be overwritten by this one.
void LoadController::failLoad(LoadOutcome &outcome)
{
    const Form1Controls &c = form_.controls();
    outcome.applyTo(form_.store);
    c.Picture2->clear();
    form_.store.loadState = "done";
    c.Text1->clear();
    if (!outcome.failureMessage.empty())
        form_.messages.showMessage(outcome.failureMessage);
}

// The run's part (sensitivity, lamps, chosen ticker, horizon, pass count, frame) is done by the
// run loop's finishLoad; this is the window's.
void LoadController::finishLoad()
{
    const Form1Controls &c = form_.controls();
    RunState &run = form_.runLoop().state();
    c.Text1->setText(QStringLiteral(" done"));
    colours::setForeColor(c.Text1, doneGreen);
    c.Picture2->clear();
    if (!run.speedHeld)
        c.Combo2->setFocus();
    form_.store.loadState = "done";
    form_.chart().clear();
    run.chartState = "blank";
    const Form3Controls &magnified = form_.form3().controls();
    // The window's overlays and the magnifier's copies are hidden together, matching the chart
    // just cleared.
    for (QWidget *overlay : std::initializer_list<QWidget *>{
             c.Text14, c.Text15, c.Text16, c.Text17, c.label16, magnified.Text14, magnified.Text15,
             magnified.Text16, magnified.Text17, magnified.label16, magnified.Label1})
        overlay->hide();
}

void LoadController::endRequest()
{
    // The pause of endPauseMilliseconds comes before XForm1 closes and the menu hides. The run
    // starts only when Text1 reads exactly " done", the text finishLoad writes.
    pauseMilliseconds(endPauseMilliseconds);
    form_.closeXForm1();
    form_.hideFileMenu();
    if (form_.controls().Text1->text() == QStringLiteral(" done"))
        form_.runLoop().Command1_Click();
}
