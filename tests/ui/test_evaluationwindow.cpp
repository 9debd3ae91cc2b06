/*
 * Tests EvaluationWindow on the sample quote file. Walk-forward runs must match the batch tool's
 * days and summary, and the saved table must equal its CSV byte for byte. The tests also cover the
 * saved chart image, the summary table, the chart's colours and date axis, first days typed as
 * dates, the verdict text, box validation and default box values. Cancelling or destroying a
 * running window must leave no thread behind. Rig builds one window per test with a recording
 * message sink and a scripted file chooser. Its evaluate() fills the boxes, presses Evaluate and
 * waits for evaluationEnded.
 */
#include "tools/batchprocess.h"

#include "core/numberformat.h"
#include "net/shapefields.h"
#include "ui/evaluation/evaluationwindow.h"
#include "ui/evaluation/summarytable.h"
#include "ui/platform/colours.h"
#include "ui/platform/filechooser.h"

#include "core/rgb.h"

#include "core/messagesink.h"
#include "support/filebytes.h"
#include "support/testregistry.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The path comes from the source-directory macro; sampleDays is the day count handed to the setup
// as dayCount.
const QString sample = QStringLiteral(ORVENIX_SOURCE_DIR "/samples/quotes.txt");
constexpr int sampleDays = 500;
constexpr int sliderDays = 7;

struct Messages : MessageSink {
    // Texts are kept in arrival order; tests check their count and prefixes.
    std::vector<std::string> texts;
    void showMessage(const std::string &text) override { texts.push_back(text); }
};

// Save dialogs answer `path`; every dialog asked is counted.
struct SaveChoice : FileChooser {
    // Left empty, every save dialog answers as if cancelled. chooseFile and chooseFolder always
    // answer nothing; asked counts calls to all three.
    std::optional<std::string> path;
    int asked = 0;

    std::optional<std::string> chooseFile(QWidget *, const std::string &, const std::string &,
                                          const std::string &) override
    {
        ++asked;
        return std::nullopt;
    }
    std::optional<std::string> chooseSaveFile(QWidget *, const std::string &, const std::string &, const std::string &,
                                              const std::string &) override
    {
        ++asked;
        return path;
    }
    std::optional<std::string> chooseFolder(QWidget *, const std::string &, const std::string &) override
    {
        ++asked;
        return std::nullopt;
    }
};

// CSCO of the sample with the days slider at 7 and two levels; `passes` at the design value.
EvaluationSetup sampleSetup(const QString &dataFolder, int passes)
{
    EvaluationSetup setup;
    setup.request.quoteFile = sample.toStdString();
    setup.request.tickerList = "INTC, CSCO, AMD, QQQQ";
    setup.request.tickerPosition = "2";
    setup.request.datePosition = "1";
    setup.request.closePosition = "6";
    setup.request.volumePosition = "7";
    setup.request.dataFolder = dataFolder.toStdString();
    setup.ticker = "CSCO";
    // The slider value gives both the recipe's days and the horizon. With these 500 days the tests
    // treat day 495 as the last whose outcome is known.
    setup.recipe.sliderDays = sliderDays;
    setup.recipe.levels = "2";
    // A single schedule step: sensitivity 20000 for `passes` passes.
    setup.recipe.schedule = {ScheduleStep{20000, passes}};
    setup.dayCount = sampleDays;
    setup.horizon = horizonFromSlider(sliderDays);
    return setup;
}

QString figure(double value)
{
    // Nine significant digits, the form the batch lines use, so text comparisons with them are
    // exact.
    return QString::fromStdString(significantDigits(value, 9));
}

QString networkLine(const char *name, const ErrorFigures &figures)
{
    // Network lines carry the same-sign share; baseline lines do not.
    return QStringLiteral("summary=%1 days=%2 mae=%3 rmse=%4 same-sign=%5")
        .arg(QString::fromLatin1(name), QString::number(figures.days), figure(figures.meanAbsoluteError),
             figure(figures.rootMeanSquareError), figure(figures.sameSignShare));
}

QString baselineLine(const char *name, const ErrorFigures &figures)
{
    return QStringLiteral("summary=%1 days=%2 mae=%3 rmse=%4")
        .arg(QString::fromLatin1(name), QString::number(figures.days), figure(figures.meanAbsoluteError),
             figure(figures.rootMeanSquareError));
}

// The summary as orvenix-batch prints it.
QStringList summaryLines(const WalkForwardSummary &summary)
{
    // Six lines, in the order the batch prints them after the per-day lines.
    return {networkLine("network", summary.network),
            baselineLine("no-change", summary.noChange),
            baselineLine("drift", summary.drift),
            QStringLiteral("summary=rmse-ratio value=") + figure(summary.rmseRatio),
            networkLine("green", summary.green),
            networkLine("other", summary.other)};
}

// The threads of this process, from the kernel's own list.
int threadCount()
{
    // Each entry under /proc/self/task is one thread, so this works only on Linux.
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

QChart *chartOf(EvaluationWindow &window)
{
    // The chart control is a QChartView; its QChart holds the series and axes.
    return qobject_cast<QChartView *>(window.controls().chart)->chart();
}

// The axis shown along the bottom.
QAbstractAxis *bottomAxis(QChart *chart)
{
    // Returns the first visible horizontal axis, or null when there is none; hidden horizontal
    // axes are skipped.
    for (QAbstractAxis *axis : chart->axes(Qt::Horizontal))
        if (axis->isVisible())
            return axis;
    return nullptr;
}

QDateTime dateOf(const TestDay &day)
{
    // Dates are stored as yyyyMMdd. Taking the start of day makes them comparable with a
    // QDateTimeAxis's min and max.
    return QDate::fromString(QString::fromStdString(day.date), QStringLiteral("yyyyMMdd")).startOfDay();
}

bool hasDarkPixel(const QImage &image)
{
    // Any pixel whose grey level is below 100 counts as dark; this is used to detect text written
    // below the chart.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

// A window on the sample, owned by a plain window, its messages and dialogs recorded.
struct Rig {
    explicit Rig(int passes)
        : window(std::make_unique<EvaluationWindow>(sampleSetup(data.path(), passes), choice, messages, &owner))
    {
        window->started = [this] { ++starts; };
    }

    // Evaluate pressed with the boxes as given; true when the evaluation ended within a minute.
    bool evaluate(const QString &first, const QString &step)
    {
        window->controls().firstDayBox->setText(first);
        window->controls().stepBox->setText(step);
        QSignalSpy ended(window.get(), &EvaluationWindow::evaluationEnded);
        window->controls().evaluateButton->click();
        // When the boxes are refused nothing runs, so running() is false and the call returns at
        // once instead of waiting a minute.
        return window->running() && ended.wait(60000);
    }

    QTemporaryDir data;
    QWidget owner;
    Messages messages;
    SaveChoice choice;
    int starts = 0;
    std::unique_ptr<EvaluationWindow> window;
};

} // namespace

class TestEvaluationWindow : public QObject {
    Q_OBJECT

private slots:
    // The window's test days and summary are those of orvenix-batch --walk-forward with the
    // same flags, and the table it saves is byte for byte the batch's --csv.
    void runsWhatTheBatchToolRuns()
    {
        Rig rig(2);
        QVERIFY(rig.evaluate(QStringLiteral("440"), QStringLiteral("7")));
        QCOMPARE(rig.starts, 1);
        QVERIFY(rig.messages.texts.empty());
        const QString table = rig.data.filePath(QStringLiteral("batch.csv"));
        // The flags repeat sampleSetup: the same file, ticker, days, levels, 20000 for 2 passes,
        // and walk-forward 440 step 7.
        const BatchResult batch = runBatch({"--file", sample, "--ticker", "CSCO", "--days", QString::number(sliderDays),
                                            "--levels", "2", "--schedule", "20000:2", "--walk-forward", "440:7",
                                            "--csv", table});
        QCOMPARE(batch.exitCode, 0);
        const std::vector<TestDay> &days = rig.window->days();
        // 440 + 7k stays at or below 495 for k = 0 to 7, so there are 8 days; the next, 496, is
        // past the limit.
        QCOMPARE(days.size(), std::size_t(8)); // 440, 447, ..., 489 of N - h = 495
        QCOMPARE(rig.window->controls().progressBar->maximum(), 8);
        QCOMPARE(rig.window->controls().progressBar->value(), 8);
        // The batch prints one line per test day, then the six summary lines.
        QCOMPARE(batch.lines.size(), qsizetype(days.size() + 6));
        for (std::size_t i = 0; i < days.size(); ++i) {
            const QString &line = batch.lines[static_cast<qsizetype>(i)];
            QVERIFY2(line.startsWith(QStringLiteral("day=%1 ").arg(days[i].day)), qPrintable(line));
            // The trailing space stops a figure from matching as the prefix of a longer number.
            QVERIFY2(line.contains(QStringLiteral(" predicted=") + figure(days[i].end.predictedChange) +
                                   QStringLiteral(" actual=") + figure(days[i].actual) + ' '),
                     qPrintable(line));
        }
        QCOMPARE(batch.lines.mid(static_cast<qsizetype>(days.size())), summaryLines(rig.window->summary()));

        const QString saved = rig.data.filePath(QStringLiteral("window.csv"));
        // The path is set before the click, so the save dialog answers it.
        rig.choice.path = saved.toStdString();
        QVERIFY(rig.window->controls().saveTableButton->isEnabled());
        rig.window->controls().saveTableButton->click();
        QVERIFY(rig.messages.texts.empty());
        QCOMPARE(fileBytes(saved), fileBytes(table));

        // The chart as shown, its summary written below it.
        const QString chart = rig.data.filePath(QStringLiteral("chart.png"));
        rig.choice.path = chart.toStdString();
        rig.window->controls().saveChartButton->click();
        // Both images are converted to RGB32 so pixel formats cannot make equal pictures compare
        // unequal.
        const QImage picture = QImage(chart).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        const QImage shown = rig.window->controls().chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.width(), shown.width());
        QVERIFY(picture.height() > shown.height());
        // The top of the saved picture is the chart as grabbed; the extra rows below must hold
        // dark pixels, the written summary.
        QCOMPARE(picture.copy(QRect(QPoint(), shown.size())), shown);
        QVERIFY(hasDarkPixel(picture.copy(0, shown.height(), picture.width(), picture.height() - shown.height())));
    }

    // The saved chart's lines of figures are the summary table's, row by row.
    void theSavedSummaryIsTheTables()
    {
        Rig rig(2);
        // Every summary line must start with its row's header and contain each cell's text.
        QVERIFY(rig.evaluate(QStringLiteral("300"), QStringLiteral("3")));
        const QTableWidget *table = rig.window->controls().summaryTable;
        const QStringList lines = summarytable::lines(rig.window->summary());
        QCOMPARE(lines.size(), table->rowCount());
        for (int row = 0; row < table->rowCount(); ++row) {
            QVERIFY2(lines[row].startsWith(table->verticalHeaderItem(row)->text()), qPrintable(lines[row]));
            for (int column = 0; column < table->columnCount(); ++column) {
                const QString figure = table->item(row, column)->text();
                QVERIFY2(lines[row].contains(figure), qPrintable(lines[row] + " lacks " + figure));
            }
        }
    }

    // Predicted green and actual blue as on the main chart, along the test days' dates.
    void theChartShowsTheDatesInTheMainChartsColours()
    {
        Rig rig(2);
        QVERIFY(rig.evaluate(QStringLiteral("440"), QStringLiteral("7")));
        QChart *chart = chartOf(*rig.window);
        QMap<QString, QColor> colour;
        // Series are matched by name, so their order in the chart does not matter.
        for (QAbstractSeries *series : chart->series())
            colour[series->name()] = qobject_cast<QLineSeries *>(series)->pen().color();
        QCOMPARE(colour.value(QStringLiteral("predicted")), colours::toQColor(curveColour::predicted));
        QCOMPARE(colour.value(QStringLiteral("actual")), colours::toQColor(curveColour::actual));
        auto *dates = qobject_cast<QDateTimeAxis *>(bottomAxis(chart));
        QVERIFY(dates != nullptr);
        QVERIFY(dates->labelsVisible());
        const std::vector<TestDay> &days = rig.window->days();
        QCOMPARE(dates->min(), dateOf(days.front()));
        QCOMPARE(dates->max(), dateOf(days.back()));
        // Each series must be attached to the visible date axis exactly once.
        for (QAbstractSeries *series : chart->series())
            QCOMPARE(series->attachedAxes().count(dates), 1);
    }

    // An empty chart names nothing: no axis title, so none is cut short either.
    void theEmptyChartHasNoAxisTitles()
    {
        Rig rig(2);
        // Axes are checked before any evaluation and again after setSetup has reset the window
        // following one.
        for (int evaluated = 0; evaluated < 2; ++evaluated) {
            for (const QAbstractAxis *axis : chartOf(*rig.window)->axes())
                QVERIFY2(!axis->isVisible() || !axis->isTitleVisible() || axis->titleText().isEmpty(),
                         qPrintable(axis->titleText()));
            QVERIFY(rig.evaluate(QStringLiteral("480"), QStringLiteral("7")));
            QVERIFY(rig.window->setSetup(sampleSetup(rig.data.path(), 2)));
        }
    }

    // The first test day typed as a date, as ISO or as the quote file writes it, is the first
    // day on or after it.
    void theFirstTestDayCanBeADate_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("YYYY-MM-DD") << QStringLiteral("yyyy-MM-dd");
        QTest::newRow("as the file writes it") << QStringLiteral("yyyyMMdd");
    }

    void theFirstTestDayCanBeADate()
    {
        QFETCH(QString, format);
        Rig rig(2);
        QVERIFY(rig.evaluate(QStringLiteral("440"), QStringLiteral("7")));
        const std::vector<TestDay> byNumber = rig.window->days();
        // The first test day's date is typed in the row's format; the days and predictions must
        // equal those of the run started by number.
        QVERIFY(rig.evaluate(dateOf(byNumber.front()).date().toString(format), QStringLiteral("7")));
        QVERIFY(rig.messages.texts.empty());
        const std::vector<TestDay> &byDate = rig.window->days();
        QCOMPARE(byDate.size(), byNumber.size());
        for (std::size_t i = 0; i < byDate.size(); ++i) {
            QCOMPARE(byDate[i].day, byNumber[i].day);
            QCOMPARE(byDate[i].end.predictedChange, byNumber[i].end.predictedChange);
        }
    }

    void aDateWithNoTestDayIsRefused()
    {
        Rig rig(2);
        // The run starts and ends with no days and a single message naming day 495 and its date.
        QVERIFY(rig.evaluate(QStringLiteral("2031-01-06"), QStringLiteral("7")));
        QVERIFY(rig.window->days().empty());
        QCOMPARE(rig.messages.texts.size(), std::size_t(1));
        QVERIFY2(QString::fromStdString(rig.messages.texts[0])
                     .startsWith("No test day falls on or after 2031-01-06: the last day whose outcome is known, 495, "
                                 "is 2008-"),
                 rig.messages.texts[0].c_str());
    }

    // The verdict in words, its percentage and ratio rounded from the summary's figures.
    void theVerdictTellsTheSummary()
    {
        Rig rig(2);
        QVERIFY(rig.evaluate(QStringLiteral("300"), QStringLiteral("3")));
        const WalkForwardSummary &summary = rig.window->summary();
        // The share is turned into a whole percentage and the RMSE ratio is given to two decimals.
        const std::string expected = "beats no-change on " + fixedDecimals(summary.beatsNoChangeShare * 100, 0) +
                                     " % of days; RMSE " + fixedDecimals(summary.rmseRatio, 2) + " of no-change";
        QCOMPARE(rig.window->verdict(), expected);
        // Cell (0, 0) of the table is the network's count of test days.
        QVERIFY(rig.window->controls().summaryTable->item(0, 0)->text() == QString::number(summary.network.days));
    }

    // Cancel ends the run: its thread is gone, nothing of it is shown or can be saved, and the
    // window closes at once; so does a window destroyed while it runs.
    void cancelLeavesNothingRunning()
    {
        // Threads are counted before the Rig exists, so any thread the run starts must be gone at
        // the end. 400 passes with step 1 from day 2 keep the run going long enough to cancel.
        const int threadsBefore = threadCount();
        Rig rig(400);
        QSignalSpy progressed(rig.window->controls().progressBar, &QProgressBar::valueChanged);
        QSignalSpy ended(rig.window.get(), &EvaluationWindow::evaluationEnded);
        rig.window->controls().firstDayBox->setText(QStringLiteral("2"));
        rig.window->controls().stepBox->setText(QStringLiteral("1"));
        rig.window->controls().evaluateButton->click();
        QVERIFY(rig.window->running());
        // One progress change proves the run is under way before Cancel is pressed.
        QVERIFY(progressed.wait(60000));
        rig.window->controls().cancelButton->click();
        QVERIFY(ended.wait(60000));
        QVERIFY(!rig.window->running());
        QVERIFY(rig.window->days().empty());
        QVERIFY(rig.window->verdict().empty());
        QVERIFY(!rig.window->controls().saveTableButton->isEnabled());
        rig.choice.path = rig.data.filePath(QStringLiteral("cancelled.csv")).toStdString();
        // saveTable is called directly: no dialog may be asked, and the data folder must hold no
        // file, hidden ones included.
        rig.window->saveTable();
        QCOMPARE(rig.choice.asked, 0);
        QCOMPARE(QDir(rig.data.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
        QCOMPARE(threadCount(), threadsBefore);

        rig.window->controls().evaluateButton->click();
        QVERIFY(rig.window->running());
        QVERIFY(progressed.wait(60000));
        // Destroying the window while it runs must bring the thread count straight back, with no
        // message shown.
        rig.window.reset();
        QCOMPARE(threadCount(), threadsBefore);
        QVERIFY(rig.messages.texts.empty());
    }

    // A box that cannot give test days is refused with a message saying why; nothing runs.
    void badBoxesAreRefused_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("message");
        // The rows cover a first day past 495, a step of 0, a first day below 2, and text that is
        // not a number in either box.
        QTest::newRow("first day beyond N - h")
            << "496"
            << "5"
            << "The first test day must be at most 495, the last day whose outcome is known";
        QTest::newRow("step 0") << "450"
                                << "0"
                                << "The step between test days must be at least 1.";
        QTest::newRow("first day 1") << "1"
                                     << "5"
                                     << "The first test day must be at least 2";
        QTest::newRow("first day not a number") << "abc"
                                                << "5"
                                                << "The first test day must be a whole number";
        QTest::newRow("step empty") << "450"
                                    << ""
                                    << "The step between test days must be a whole number";
    }

    void badBoxesAreRefused()
    {
        QFETCH(QString, first);
        QFETCH(QString, step);
        QFETCH(QString, message);
        Rig rig(2);
        // The refusal comes before anything runs, so evaluate returns false without waiting and
        // started is never called.
        QVERIFY(!rig.evaluate(first, step));
        QVERIFY(!rig.window->running());
        QCOMPARE(rig.starts, 0);
        QCOMPARE(rig.messages.texts.size(), std::size_t(1));
        QVERIFY2(QString::fromStdString(rig.messages.texts[0]).startsWith(message), rig.messages.texts[0].c_str());
    }

    // The boxes start at the last 250 test days, step 5, never before day 2.
    void theBoxesStartAtTheLastTestDays()
    {
        Rig rig(2);
        // From 246 to 495 inclusive is 250 days. With dayCount 100 the same rule gives a day below
        // 2, so the box shows 2.
        QCOMPARE(rig.window->controls().firstDayBox->text(), QStringLiteral("246")); // 495 - 249
        QCOMPARE(rig.window->controls().stepBox->text(), QStringLiteral("5"));
        EvaluationSetup shortData = sampleSetup(rig.data.path(), 2);
        shortData.dayCount = 100;
        QVERIFY(rig.window->setSetup(shortData));
        QCOMPARE(rig.window->controls().firstDayBox->text(), QStringLiteral("2"));
    }
};

ORVENIX_TEST(TestEvaluationWindow)
#include "test_evaluationwindow.moc"
