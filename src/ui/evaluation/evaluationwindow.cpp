/*
 * A window of its own that reads a first test day and a step, hands them with its setup to an
 * EvaluationRun, and shows what the run's queued signals bring back through showProgress and
 * showOutcome. Three things steer the controls: the run's running(), which makes setSetup,
 * showUnavailable and evaluate refuse; available_, false only after showUnavailable; and shown_,
 * the last complete outcome, which the chart, table, verdict and save buttons read. showRunning
 * sets the controls' enabled state from these.
 */
#include "ui/evaluation/evaluationwindow.h"

#include "ui/evaluation/evaluationchart.h"
#include "ui/evaluation/evaluationverdict.h"
#include "ui/evaluation/summarytable.h"
#include "ui/platform/filechooser.h"
#include "ui/platform/filenames.h"
#include "ui/platform/latin1.h"
#include "ui/platform/ownedwindow.h"
#include "ui/platform/programicon.h"

#include "core/fileaccess.h"
#include "core/loadmessages.h"
#include "core/messagesink.h"
#include "core/numberformat.h"
#include "core/quotedate.h"
#include "net/kernelteam.h"
#include "net/walkforwardcsv.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int gap = 8;

QPushButton *newButton(QWidget *parent, const char *name, const char *text)
{
    auto *button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// A box as wide as `widest` and a little more.
QLineEdit *newNumberBox(QWidget *parent, const char *name, const char *widest)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight);
    // The widest sample's advance in the box's own font, plus 16, so the width follows the font
    // size.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString::fromLatin1(widest)) + 16);
    return box;
}

// A box's whole number, or nothing when it holds none.
std::optional<int> wholeNumber(const QLineEdit *box)
{
    bool read = false;
    // The text is trimmed first, so " 42 " reads as 42; empty text, letters or a number too big
    // for an int leave read false.
    const int value = box->text().trimmed().toInt(&read);
    return read ? std::optional<int>(value) : std::nullopt;
}

std::string business(int days)
{
    return std::to_string(days) + (days == 1 ? " business day" : " business days");
}

std::string fileNameOf(const std::string &path)
{
    // Only '/' is looked for: "prices/abc.csv" gives "abc.csv", and a path without one is returned
    // whole.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// The controls are made before layOut places them, and showSetup then fills them from the setup.
EvaluationWindow::EvaluationWindow(const EvaluationSetup &setup, FileChooser &files, MessageSink &messages,
                                   QWidget *owner)
    : QWidget(owner, ownedWindowFlags | Qt::WindowMinMaxButtonsHint), setup_(setup), files_(files), messages_(messages)
{
    setObjectName(QStringLiteral("evaluationWindow"));
    setWindowTitle(QStringLiteral("Orvenix - out-of-sample evaluation"));
    setWindowIcon(programIcon());
    createControls();
    layOut();
    connect(&run_, &EvaluationRun::progressed, this, &EvaluationWindow::showProgress);
    connect(&run_, &EvaluationRun::finished, this, &EvaluationWindow::showOutcome);
    showSetup();
    resize(standardSize);
}

// Defined here, where EvaluationChart is complete, as std::unique_ptr needs; members go in reverse
// order, so run_ goes first and its thread has ended before the controls.
EvaluationWindow::~EvaluationWindow() = default;

void EvaluationWindow::createControls()
{
    controls_.dataLine = new QLabel(this);
    controls_.dataLine->setObjectName(QStringLiteral("dataLine"));
    controls_.dataLine->setWordWrap(true);
    controls_.firstDayBox = newNumberBox(this, "firstDayBox", "0000-00-00 ");
    controls_.stepBox = newNumberBox(this, "stepBox", "0000000");
    controls_.scheduleLine = new QLabel(this);
    controls_.scheduleLine->setObjectName(QStringLiteral("scheduleLine"));
    controls_.scheduleLine->setWordWrap(true);
    controls_.scheduleLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    controls_.evaluateButton = newButton(this, "evaluateButton", "Evaluate");
    // Enter in the window presses Evaluate; the two boxes also start it on Return through
    // returnPressed.
    controls_.evaluateButton->setDefault(true);
    controls_.progressBar = new QProgressBar(this);
    controls_.progressBar->setObjectName(QStringLiteral("progressBar"));
    controls_.progressBar->setTextVisible(false);
    controls_.timeLeftLabel = new QLabel(this);
    controls_.timeLeftLabel->setObjectName(QStringLiteral("timeLeftLabel"));
    // At least as wide as its longest usual text, so the row does not shift as the counts grow.
    controls_.timeLeftLabel->setMinimumWidth(controls_.timeLeftLabel->fontMetrics().horizontalAdvance(
        QStringLiteral("test day 0000 of 0000, about 0000 s left")));
    controls_.cancelButton = newButton(this, "cancelButton", "Cancel");
    chart_ = std::make_unique<EvaluationChart>(this);
    controls_.chart = chart_->widget();
    // Small enough that the whole window fits a 1920 x 1080 screen scaled by 2.
    controls_.chart->setMinimumSize(480, 160);
    controls_.summaryTable = summarytable::create(this);
    controls_.verdictLine = new QLabel(this);
    controls_.verdictLine->setObjectName(QStringLiteral("verdictLine"));
    controls_.verdictLine->setWordWrap(true);
    controls_.verdictLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = controls_.verdictLine->font();
    bold.setBold(true);
    controls_.verdictLine->setFont(bold);
    controls_.saveTableButton = newButton(this, "saveTableButton", "Save table...");
    controls_.saveChartButton = newButton(this, "saveChartButton", "Save chart...");
    // Return in either box evaluates just as the button does; evaluate itself ignores the call
    // while a run is under way or nothing is available.
    connect(controls_.evaluateButton, &QPushButton::clicked, this, &EvaluationWindow::evaluate);
    connect(controls_.firstDayBox, &QLineEdit::returnPressed, this, &EvaluationWindow::evaluate);
    connect(controls_.stepBox, &QLineEdit::returnPressed, this, &EvaluationWindow::evaluate);
    connect(controls_.cancelButton, &QPushButton::clicked, this, &EvaluationWindow::cancel);
    connect(controls_.saveTableButton, &QPushButton::clicked, this, &EvaluationWindow::saveTable);
    connect(controls_.saveChartButton, &QPushButton::clicked, this, &EvaluationWindow::saveChart);
}

void EvaluationWindow::layOut()
{
    auto *days = new QHBoxLayout;
    days->addWidget(new QLabel(QStringLiteral("First test day (day or date)"), this));
    days->addWidget(controls_.firstDayBox);
    days->addSpacing(2 * gap);
    days->addWidget(new QLabel(QStringLiteral("Step"), this));
    days->addWidget(controls_.stepBox);
    days->addStretch();
    days->addWidget(controls_.evaluateButton);

    auto *progress = new QHBoxLayout;
    progress->addWidget(controls_.progressBar, 1);
    progress->addWidget(controls_.timeLeftLabel);
    progress->addWidget(controls_.cancelButton);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(controls_.saveTableButton);
    buttons->addWidget(controls_.saveChartButton);
    buttons->addStretch();
    auto *verdict = new QVBoxLayout;
    verdict->addWidget(controls_.verdictLine);
    verdict->addStretch();
    verdict->addLayout(buttons);

    // The header, every row and the frame on both sides, so all rows show with no scroll bar: a 24
    // pixel header, 5 rows of 30 and a frame of 1 give 24 + 150 + 2 = 176.
    const int tableHeight = controls_.summaryTable->horizontalHeader()->sizeHint().height() +
                            controls_.summaryTable->rowCount() *
                                controls_.summaryTable->verticalHeader()->defaultSectionSize() +
                            2 * controls_.summaryTable->frameWidth();
    controls_.summaryTable->setFixedHeight(tableHeight);
    auto *results = new QHBoxLayout;
    results->addWidget(controls_.summaryTable, 3);
    results->addSpacing(gap);
    results->addLayout(verdict, 2);

    // Scrolled rather than cut when the window is smaller than its controls: where the screen has
    // no room beside the main window, it opens over the main window's chart alone.
    auto *content = new QWidget;
    // The content widget has no parent yet: setWidget makes the scroll area its owner, and
    // widgetResizable lets it grow with the window, with scroll bars only below its minimum size.
    auto *scrolled = new QScrollArea(this);
    scrolled->setFrameShape(QFrame::NoFrame);
    scrolled->setWidgetResizable(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scrolled);
    auto *window = new QVBoxLayout(content);
    window->setContentsMargins(2 * gap, 2 * gap, 2 * gap, 2 * gap);
    window->setSpacing(gap);
    window->addWidget(controls_.dataLine);
    window->addLayout(days);
    window->addWidget(controls_.scheduleLine);
    window->addLayout(progress);
    // Only the chart has a stretch factor among these rows, so it takes any extra height.
    window->addWidget(controls_.chart, 1);
    window->addLayout(results);
    scrolled->setWidget(content);
}

// A run keeps the setup it was started with, while the boxes and results belong to the one shown,
// so a new setup waits for the run to end.
bool EvaluationWindow::setSetup(const EvaluationSetup &setup)
{
    if (running())
        return false;
    setup_ = setup;
    showSetup();
    return true;
}

bool EvaluationWindow::showUnavailable(const std::string &reason)
{
    if (running())
        return false;
    // With available_ false, showRunning keeps the boxes and Evaluate disabled, and evaluate
    // returns at once.
    available_ = false;
    controls_.dataLine->setText(fromLatin1(reason));
    controls_.scheduleLine->clear();
    controls_.firstDayBox->clear();
    controls_.stepBox->clear();
    // Results are cleared before showRunning, so shown_ is empty and both save buttons go off.
    clearResults();
    showRunning(false);
    return true;
}

void EvaluationWindow::showSetup()
{
    available_ = true;
    const int last = lastTestDay(setup_.dayCount, setup_.horizon);
    controls_.dataLine->setText(
        fromLatin1(setup_.ticker + " in ") + fromFileName(fileNameOf(setup_.request.quoteFile)) +
        fromLatin1(": " + std::to_string(setup_.dayCount) + " days loaded, horizon " + business(setup_.horizon) +
                   "; test days from 2 to " + std::to_string(last) + " can be run."));
    controls_.scheduleLine->setText(
        fromLatin1("Each test day trains as the window would now: " + scheduleInWords(setup_.recipe) + "."));
    controls_.firstDayBox->setText(QString::number(setup_.defaultFirstDay()));
    controls_.stepBox->setText(QString::number(EvaluationSetup::defaultStep));
    clearResults();
    showRunning(false);
}

void EvaluationWindow::evaluate()
{
    if (running() || !available_)
        return;
    // Eight digits that make a date are one: no store holds that many days.
    const std::optional<std::chrono::year_month_day> firstDate = quoteDate(
        toLatin1(controls_.firstDayBox->text().trimmed()));
    const std::optional<int> first = firstDate ? std::nullopt : wholeNumber(controls_.firstDayBox);
    const std::optional<int> step = wholeNumber(controls_.stepBox);
    std::string refusal;
    // A day number or a date must have been read, then a step; only then are the numbers checked
    // against the loaded days.
    if (!first && !firstDate)
        refusal = "The first test day must be a whole number, such as " + std::to_string(setup_.defaultFirstDay()) +
                  ", or a date written as YYYY-MM-DD or YYYYMMDD.";
    else if (!step)
        refusal = "The step between test days must be a whole number, such as " +
                  std::to_string(EvaluationSetup::defaultStep) + ".";
    else
        // A date's day is known once the quote file is read again, and checked then.
        refusal = testDaysRefusal(first.value_or(2), *step, setup_.dayCount, setup_.horizon);
    // For a date, day 2 was the first day checked, so so far only the step, the horizon and the
    // day count have been tried.
    if (!refusal.empty()) {
        messages_.showMessage(refusal);
        return;
    }
    // The last results go before the owner is told and the run starts, so nothing of them shows
    // beside the new run.
    clearResults();
    // started is optional and is called before the worker thread exists, so the owner's own run is
    // paused first.
    if (started)
        started();
    // Test days are spread over processorCores() jobs; start fails only while a run is under way,
    // which the guard above rules out.
    if (!run_.start(setup_, TestDaySpan{first.value_or(2), *step, processorCores(), firstDate}))
        return;
    controls_.timeLeftLabel->setText(QStringLiteral("loading ") + fromFileName(fileNameOf(setup_.request.quoteFile)));
    showRunning(true);
}

void EvaluationWindow::cancel()
{
    if (!running())
        return;
    // The run is only asked to stop; the test days in hand still finish before `finished` arrives.
    run_.cancel();
    // The disabled Cancel button is what showProgress reads to drop late progress, so
    // "cancelling..." stays.
    controls_.cancelButton->setEnabled(false);
    controls_.timeLeftLabel->setText(QStringLiteral("cancelling..."));
}

void EvaluationWindow::showProgress(int done, int total, double secondsLeft)
{
    // Cancel is disabled while a cancel waits or no run is under way, so progress queued by then
    // is dropped.
    if (!controls_.cancelButton->isEnabled())
        return;
    controls_.progressBar->setRange(0, total);
    controls_.progressBar->setValue(done);
    controls_.timeLeftLabel->setText(QString::fromStdString("test day " + std::to_string(done) + " of " +
                                                            std::to_string(total) + ", about " +
                                                            fixedDecimals(secondsLeft, 0) + " s left"));
}

void EvaluationWindow::showOutcome(const EvaluationOutcome &outcome)
{
    // Only a complete outcome replaces shown_; after a cancel or a failure it stays as evaluate
    // cleared it, empty, so the save buttons stay off.
    if (outcome.ending == EvaluationOutcome::Ending::complete)
        shown_ = outcome;
    // This also disables Cancel, so any progress still queued after the outcome is ignored.
    showRunning(false);
    switch (outcome.ending) {
    case EvaluationOutcome::Ending::complete:
        chart_->draw(shown_.days, setup_.ticker, shown_.horizon);
        summarytable::show(controls_.summaryTable, shown_.summary);
        controls_.verdictLine->setText(fromLatin1("The network " + verdict() + "."));
        controls_.timeLeftLabel->setText(QString::fromStdString(std::to_string(shown_.days.size()) + " test days run"));
        controls_.progressBar->setValue(controls_.progressBar->maximum());
        emit evaluationEnded();
        return;
    case EvaluationOutcome::Ending::cancelled:
        controls_.timeLeftLabel->setText(QStringLiteral("cancelled"));
        emit evaluationEnded();
        return;
    case EvaluationOutcome::Ending::failed:
        controls_.timeLeftLabel->clear();
        emit evaluationEnded();
        messages_.showMessage(outcome.failure);
        return;
    }
}

void EvaluationWindow::showRunning(bool running)
{
    // Running: only Cancel is on. Idle and available: the boxes and Evaluate. The save buttons
    // need an idle window and a complete outcome with at least one test day.
    controls_.firstDayBox->setEnabled(!running && available_);
    controls_.stepBox->setEnabled(!running && available_);
    controls_.evaluateButton->setEnabled(!running && available_);
    controls_.cancelButton->setEnabled(running);
    const bool results = !running && !shown_.days.empty();
    controls_.saveTableButton->setEnabled(results);
    controls_.saveChartButton->setEnabled(results);
}

void EvaluationWindow::clearResults()
{
    // An empty outcome, so days(), summary() and verdict() tell nothing until the next complete
    // run.
    shown_ = EvaluationOutcome();
    chart_->clear();
    summarytable::clear(controls_.summaryTable);
    controls_.verdictLine->clear();
    // A range of 0 to 1 at 0 shows an empty bar; a range of 0 to 0 would show a busy indicator
    // instead.
    controls_.progressBar->setRange(0, 1);
    controls_.progressBar->setValue(0);
    controls_.timeLeftLabel->clear();
}

std::string EvaluationWindow::verdict() const
{
    // Empty while shown_ has no test days, so no sentence is made from an empty summary.
    return shown_.days.empty() ? std::string() : evaluationVerdict(shown_.summary);
}

void EvaluationWindow::saveTable()
{
    // The CSV text is made before save looks at shown_, and is dropped when there are no days.
    save("Save the table of test days", setup_.ticker + "-evaluation.csv", "CSV tables (*.csv);;All files (*)", "csv",
         walkForwardCsv(shown_.days));
}

void EvaluationWindow::saveChart()
{
    QStringList notes = summarytable::lines(shown_.summary);
    notes << fromLatin1("The network " + verdict() + ".");
    const QByteArray png = chart_->png(notes);
    // An empty byte array means the chart could not be drawn, and no file dialog opens then.
    if (png.isEmpty()) {
        messages_.showMessage("The chart could not be drawn.");
        return;
    }
    save("Save the chart", setup_.ticker + "-evaluation.png", "PNG pictures (*.png);;All files (*)", "png",
         png.toStdString());
}

void EvaluationWindow::save(const std::string &title, const std::string &name, const std::string &filters,
                            const std::string &suffix, const std::string &bytes)
{
    if (shown_.days.empty())
        return;
    // The dialog starts in the data folder with a name from the ticker: ticker ABC and the table
    // give ABC-evaluation.csv there.
    const std::optional<std::string> path = files_.chooseSaveFile(this, title, setup_.request.dataFolder + '/' + name,
                                                                  filters, suffix);
    if (!path)
        return;
    FileReplacement file(*path);
    file.write(bytes);
    // The file counts as saved only once commit returns none; any other error number is told with
    // the path.
    const ErrorNumber error = file.commit();
    if (error != ErrorNumber::none)
        messages_.showMessage(LoadMessages::fileFailure(error, *path, true));
}

void EvaluationWindow::closeEvent(QCloseEvent *event)
{
    // Closing cancels a run under way; cancel does nothing when none is.
    cancel();
    QWidget::closeEvent(event);
}

void EvaluationWindow::keyPressEvent(QKeyEvent *event)
{
    // Only Escape without modifiers closes; any other key goes to QWidget's handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
