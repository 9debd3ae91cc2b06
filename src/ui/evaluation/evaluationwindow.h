#pragma once

#include "ui/evaluation/evaluationoutcome.h"
#include "ui/evaluation/evaluationrun.h"
#include "ui/evaluation/evaluationsetup.h"

#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class EvaluationChart;
class FileChooser;
class MessageSink;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

struct EvaluationControls {
    QLabel *dataLine = nullptr; // the ticker, the days loaded and the horizon
    QLineEdit *firstDayBox = nullptr;
    QLineEdit *stepBox = nullptr;
    QLabel *scheduleLine = nullptr; // the schedule in words, read only
    QPushButton *evaluateButton = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *timeLeftLabel = nullptr;
    QPushButton *cancelButton = nullptr;
    QWidget *chart = nullptr; // predicted against actual change
    QTableWidget *summaryTable = nullptr;
    QLabel *verdictLine = nullptr;
    QPushButton *saveTableButton = nullptr;
    QPushButton *saveChartButton = nullptr;
};

// The out-of-sample evaluation of the data on show: the walk-forward orvenix-batch runs, on
// worker threads, from an editable first test day by an editable step, with its progress, the
// time left and Cancel; then the predicted against the actual change as a chart, the summary
// table and the verdict in words, which "Save table..." (orvenix-batch's --csv table) and "Save
// chart..." (a PNG) write. A window of its own owned by the main window, not modal.
class EvaluationWindow : public QWidget {
    Q_OBJECT

public:
    EvaluationWindow(const EvaluationSetup &setup, FileChooser &files, MessageSink &messages, QWidget *owner);
    ~EvaluationWindow() override;

    // Called as an evaluation starts, so the owner can pause its own run.
    std::function<void()> started;

    // The size it opens at where the screen has room, its frame left out.
    static constexpr QSize standardSize{760, 640};

    EvaluationControls &controls() { return controls_; }

    // New data to evaluate: the boxes back at their defaults, the last results cleared. Nothing
    // changes while an evaluation runs (false).
    bool setSetup(const EvaluationSetup &setup);
    // Nothing to evaluate, for the reason given in words: the last results cleared, Evaluate
    // and the boxes disabled until the next setSetup. Nothing changes while an evaluation runs
    // (false).
    bool showUnavailable(const std::string &reason);
    [[nodiscard]] const EvaluationSetup &setup() const { return setup_; }
    // False from showUnavailable to the next setSetup.
    [[nodiscard]] bool available() const { return available_; }

    // "Evaluate": the boxes read (the first test day as a day number or a date), a clear message
    // for a bad one, else the run started.
    void evaluate();
    // "Cancel": no new test day is taken; the run ends, showing nothing of it.
    void cancel();
    void saveTable();
    void saveChart();

    [[nodiscard]] bool running() const { return run_.running(); }
    // The last complete evaluation's test days, their summary and its verdict in words.
    [[nodiscard]] const std::vector<TestDay> &days() const { return shown_.days; }
    [[nodiscard]] const WalkForwardSummary &summary() const { return shown_.summary; }
    [[nodiscard]] std::string verdict() const;

signals:
    // An evaluation ended: complete, cancelled or failed.
    void evaluationEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape closes the window, as it would a dialog.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void layOut();
    void showSetup();
    void showProgress(int done, int total, double secondsLeft);
    void showOutcome(const EvaluationOutcome &outcome);
    void showRunning(bool running);
    void clearResults();
    void save(const std::string &title, const std::string &name, const std::string &filters, const std::string &suffix,
              const std::string &bytes);

    EvaluationSetup setup_;
    bool available_ = true;
    FileChooser &files_;
    MessageSink &messages_;
    EvaluationControls controls_;
    std::unique_ptr<EvaluationChart> chart_;
    EvaluationOutcome shown_;
    EvaluationRun run_; // last, so its thread has ended before anything it reports to goes
};
