/*
 * Tests saving a trained network to a file and opening it in another window. RunRig supplies a
 * started window, runUntilPass drives its run loop to a chosen pass through the atDayEnd hook, and
 * the fixture's chooser answers file dialogs with scripted paths while its messages record what
 * the window reports. Folders, writeText and saveFromFolder lay out temporary folders holding a
 * quote file and a network saved from them. WindowSnapshot captures each control's text or value,
 * the loaded tickers, a fingerprint of the data and the run with its weights, so compareSnapshots
 * can show that a refused open left the window as it was.
 */
#include "runrig.h"

#include "core/storefingerprint.h"
#include "display/chartquotes.h"
#include "net/networkfile.h"
#include "ui/data/dataside.h"
#include "ui/data/loadcontroller.h"
#include "ui/mainwindow/networkfiles.h"

#include "support/currentfolder.h"
#include "support/testregistry.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Runs the rig's window, BBB chosen, until `passes` passes since its load or opened network
// have ended; the run is paused at the last day of that pass.
void runUntilPass(RunRig &rig, std::int64_t passes)
{
    // Choosing BBB before the run starts makes every run in these tests train on the same ticker,
    // so runs in different rigs can be compared.
    rig.c.tickerChooser->setEditText(QStringLiteral("BBB"));
    rig.mainWindow.runLoop().chooseTicker();
    const RunLoop &loop = rig.mainWindow.runLoop();
    // The hook fires at the end of each day; it clicks Run/Pause only on the store's last day of
    // the pass whose iterationCount equals passes, so the run stops exactly there.
    rig.atDayEnd = [&](int day) {
        if (day == loop.store().dayCount && loop.net().iterationCount == passes)
            rig.c.runPauseButton->click();
    };
    rig.c.runPauseButton->click();
    // The hook captures this function's locals by reference, so it is cleared before they go out
    // of scope.
    rig.atDayEnd = {};
}

// Counts the weights that differ across every level, node and input index, each 1-based up to
// maxLevels or maxWidth; 0 means the two networks hold the same weights. Floats are compared
// exactly, so a continued run must repeat the same arithmetic to match.
int differingWeights(const NeuralNet &a, const NeuralNet &b)
{
    int differing = 0;
    for (int l = 1; l <= NeuralNet::maxLevels; ++l)
        for (int m = 1; m <= NeuralNet::maxWidth; ++m)
            for (int i = 1; i <= NeuralNet::maxWidth; ++i)
                differing += a.weight(l, m, i) != b.weight(l, m, i);
    return differing;
}

// The title under which the window asks for a missing quote file; chooser.fileByTitle keys its
// scripted answers by this title.
const std::string quoteDialog = "Where is quotes.txt, the quote file of the network?";

// Folders of one test: where the quotes are written and the network saved from, where the
// network lies, another the opening window starts in, and one the quotes may be moved to.
struct Folders {
    QTemporaryDir root;
    // The root is a temporary folder removed with the struct; base is its canonical path, so every
    // path built from it has symbolic links resolved and matches the absolute paths the tests
    // compare with.
    QDir base{QDir(root.path()).canonicalPath()};
    QString work = base.filePath("work");
    QString nets = base.filePath("nets");
    QString other = base.filePath("other");
    QString moved = base.filePath("moved");
    QString network = base.filePath("nets/run.orvnet");

    // mkpath also succeeds for a folder that already exists; a failure on any of the four yields
    // false.
    bool make() const
    {
        return base.mkpath("work") && base.mkpath("nets") && base.mkpath("other") && base.mkpath("moved");
    }
};

bool writeText(const QString &path, const std::string &text)
{
    QFile file(path);
    // True only when the file opens and every byte of text is written; opening WriteOnly truncates
    // an existing file.
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

// A window started in `folder` that loads AAA, BBB, CCC from quotes.txt there, typed by its bare
// name, and saves its network into `network`.
std::unique_ptr<MainWindowFixture> saveFromFolder(const QString &folder, const QString &network)
{
    // With folder made the current folder, the bare name quotes.txt is looked up there during the
    // load.
    const CurrentFolder inFolder(folder);
    auto fixture = std::make_unique<MainWindowFixture>();
    MainWindow &window = fixture->mainWindow();
    window.startUp();
    const WindowControls c = windowControls(window);
    c.quoteFileBox->setText(QStringLiteral("quotes.txt"));
    c.tickerGroupBox->setText(QStringLiteral("AAA, BBB, CCC"));
    // Any load result other than loaded gives nullptr, which callers check with QVERIFY before
    // using the fixture.
    if (window.dataSide().loader().loadPaused() != LoadController::LoadResult::loaded)
        return nullptr;
    // saveFile answers the save dialog, so save() writes to network without a real dialog being
    // shown.
    fixture->chooser.saveFile = network.toStdString();
    window.networkFiles().save();
    return fixture;
}

// What a refused open must leave as it was: every control's text or value, the loaded data and
// the run with its network.
struct WindowSnapshot {
    // Each entry pairs an objectName with a text or value; a widget of several listed types
    // appears once per type, and a combo box also lists every item, so a changed list shows even
    // when its current text does not.
    QStringList controls;
    std::vector<std::string> tickers;
    std::uint64_t data = 0;
    std::string loadedFile;
    RunMode runMode = RunMode::stopped;
    int currentDay = 0;
    std::int64_t iterations = 0;
    std::vector<float> weights;

    explicit WindowSnapshot(MainWindow &window)
    {
        for (const QLineEdit *box : window.findChildren<QLineEdit *>())
            controls << box->objectName() + ": " + box->text();
        for (const QLabel *label : window.findChildren<QLabel *>())
            controls << label->objectName() + ": " + label->text();
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
            controls << button->objectName() + ": " + button->text();
        for (const QAbstractSlider *slider : window.findChildren<QAbstractSlider *>())
            controls << slider->objectName() + ": " + QString::number(slider->value());
        for (const QComboBox *list : window.findChildren<QComboBox *>()) {
            controls << list->objectName() + ": " + list->currentText();
            for (int i = 0; i < list->count(); ++i)
                controls << list->objectName() + " item: " + list->itemText(i);
        }
        const MarketDataStore &store = window.store();
        // Names are taken from index 1 for tickerCount entries, matching the 1-based indexing of
        // tickerNames.
        tickers.assign(store.tickerNames.begin() + 1, store.tickerNames.begin() + 1 + store.tickerCount);
        // A fingerprint stands in for the whole data set, so any change to the loaded quotes shows
        // as a different number.
        data = storeFingerprint(store);
        loadedFile = store.loadedFileName;
        const RunLoop &loop = window.runLoop();
        runMode = loop.state().runMode;
        currentDay = loop.state().currentDay;
        iterations = loop.net().iterationCount;
        // Weights are gathered in the same level, node, input order that differingWeights walks.
        for (int l = 1; l <= NeuralNet::maxLevels; ++l)
            for (int m = 1; m <= NeuralNet::maxWidth; ++m)
                for (int i = 1; i <= NeuralNet::maxWidth; ++i)
                    weights.push_back(loop.net().weight(l, m, i));
    }
};

// after is passed first so QCOMPARE reports it as the actual value and before as the expected one;
// the weight vectors go through QVERIFY with ==.
void compareSnapshots(const WindowSnapshot &after, const WindowSnapshot &before)
{
    QCOMPARE(after.controls, before.controls);
    QCOMPARE(after.tickers, before.tickers);
    QCOMPARE(after.data, before.data);
    QCOMPARE(after.loadedFile, before.loadedFile);
    QCOMPARE(after.runMode, before.runMode);
    QCOMPARE(after.currentDay, before.currentDay);
    QCOMPARE(after.iterations, before.iterations);
    QVERIFY(after.weights == before.weights);
}

} // namespace

class TestNetworkFiles : public QObject {
    Q_OBJECT

private slots:
    // Three passes, saved, opened in another window and run two more: the same network, advice,
    // lamps and prediction as one window's five passes.
    void savedWindowRunGoesOnAsOneRun()
    {
        // oneRun trains five passes straight through; before trains three and saves; after opens
        // that file and trains on to pass five, and everything it shows must then equal oneRun's.
        QTemporaryDir folder;
        const std::string path = folder.filePath("window.orvnet").toStdString();
        RunRig oneRun;
        // The same sensitivity is set in both rigs that train from the start; after never sets the
        // bar, so its 17000 must come from the file.
        oneRun.c.sensitivityBar->setValue(17000);
        runUntilPass(oneRun, 5);

        RunRig before;
        before.c.sensitivityBar->setValue(17000);
        runUntilPass(before, 3);
        before.fixture.chooser.saveFile = path;
        before.mainWindow.networkFiles().save();
        QCOMPARE(before.c.statusBox->text(), QStringLiteral(" network saved"));

        RunRig after;
        after.fixture.chooser.file = path;
        after.mainWindow.networkFiles().open();
        QCOMPARE(after.c.statusBox->text(), QStringLiteral(" network opened"));
        QCOMPARE(after.c.statusBox->toolTip(), QStringLiteral(" network trained on 80 days up to 30079"));
        QCOMPARE(after.c.sensitivityBar->value(), 17000);
        // Opening a network leaves the run stopped.
        QCOMPARE(after.state().runMode, RunMode::stopped);
        // iterationCount travels with the opened network, so asking for pass 5 here runs only two
        // more passes.
        runUntilPass(after, 5);

        const RunLoop &one = oneRun.mainWindow.runLoop();
        const RunLoop &continued = after.mainWindow.runLoop();
        QCOMPARE(differingWeights(continued.net(), one.net()), 0);
        QCOMPARE(continued.predictedChange(), one.predictedChange());
        QCOMPARE(continued.advice().adviceState, one.advice().adviceState);
        QCOMPARE(continued.match().matchQuality, one.match().matchQuality);
        QCOMPARE(after.mainWindow.runHost().matchLamp(), oneRun.mainWindow.runHost().matchLamp());
        QCOMPARE(after.mainWindow.runHost().sensitivityLamp(), oneRun.mainWindow.runHost().sensitivityLamp());
        QCOMPARE(after.c.adviceBox->text(), oneRun.c.adviceBox->text());
    }

    // A broken file is said and changes nothing: the window's network and data stay.
    void brokenNetworkChangesNothing()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("broken.orvnet");
        QFile file(path);
        // A file cut short: the expected message says it ends inside its version.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("ORVNET\x1a\n\x01\x00", 10) == 10);
        file.close();
        RunRig rig;
        // Read before the open, to show afterwards that the refused open left the network
        // untouched.
        const float weight = rig.mainWindow.runLoop().net().weight(2, 1, 1);
        rig.fixture.chooser.file = path.toStdString();
        rig.mainWindow.networkFiles().open();
        QCOMPARE(rig.fixture.messages.texts,
                 std::vector<std::string>{"The network was not opened: " + path.toStdString() +
                                          " is not a network file this program can open: the file ends inside its "
                                          "version"});
        QCOMPARE(rig.mainWindow.runLoop().net().weight(2, 1, 1), weight);
        // RunRig's window starts with two tickers loaded, and the failed open keeps them.
        QCOMPARE(rig.mainWindow.store().tickerCount, 2);
    }

    // A network saved from a quote file typed by its bare name keeps the file's absolute path.
    void savedQuoteFileIsAbsolute()
    {
        Folders folders;
        QVERIFY(folders.make());
        // Quote text for the tickers AAA, BBB and CCC with the count 80, written into the work
        // folder.
        QVERIFY(writeText(folders.work + "/quotes.txt", chartsupport::quoteText({"AAA", "BBB", "CCC"}, 80)));
        const auto saving = saveFromFolder(folders.work, folders.network);
        QVERIFY(saving);
        // A save that succeeds reports no message.
        QCOMPARE(saving->messages.texts, std::vector<std::string>{});
        const networkfile::ReadResult read = networkfile::read(folders.network.toStdString());
        // A failed read prints its error as the failure message.
        QVERIFY2(read.network, read.error.c_str());
        QCOMPARE(read.network->quoteFile, (folders.work + "/quotes.txt").toStdString());
    }

    // A window started in another folder opens the network on its quote file: where the network
    // keeps it, else beside the network file, else as chosen in the file dialog.
    void networkOpensFromAnotherFolder_data()
    {
        QTest::addColumn<QString>("moveTo");   // empty: left where it was
        QTest::addColumn<bool>("dialogAsked"); // answered with the moved file
        // Three ways the quote file is found: at the path kept in the network, as quotes.txt
        // beside the network, or as the dialog's answer. Only the last asks the quote dialog, and
        // its renamed file shows that the answer is used whatever its name.
        QTest::newRow("where it was") << "" << false;
        QTest::newRow("beside the network") << "nets/quotes.txt" << false;
        QTest::newRow("chosen in the dialog") << "moved/renamed.txt" << true;
    }

    void networkOpensFromAnotherFolder()
    {
        QFETCH(QString, moveTo);
        QFETCH(bool, dialogAsked);
        Folders folders;
        QVERIFY(folders.make());
        QString quotes = folders.work + "/quotes.txt";
        QVERIFY(writeText(quotes, chartsupport::quoteText({"AAA", "BBB", "CCC"}, 80)));
        const auto saving = saveFromFolder(folders.work, folders.network);
        QVERIFY(saving);
        if (!moveTo.isEmpty()) {
            QVERIFY(QFile::rename(quotes, folders.base.filePath(moveTo)));
            quotes = folders.base.filePath(moveTo);
        }

        // The rig starts in the other folder, so the bare name cannot resolve and the path has to
        // come from the network or the dialog.
        const CurrentFolder elsewhere(folders.other);
        RunRig rig;
        rig.fixture.chooser.file = folders.network.toStdString();
        // The quote dialog's answer is always scripted, and titles shows whether it was asked.
        rig.fixture.chooser.fileByTitle[quoteDialog] = quotes.toStdString();
        rig.mainWindow.networkFiles().open();
        QCOMPARE(rig.fixture.messages.texts, std::vector<std::string>{});
        const std::vector<std::string> dialogs = dialogAsked
                                                     ? std::vector<std::string>{"Open a trained network", quoteDialog}
                                                     : std::vector<std::string>{"Open a trained network"};
        QCOMPARE(rig.fixture.chooser.titles, dialogs);
        // The quote box shows the path actually used, and the loaded tickers come from the saved
        // group.
        QCOMPARE(rig.c.quoteFileBox->text(), quotes);
        QCOMPARE(rig.c.tickerGroupBox->text(), QStringLiteral("AAA, BBB, CCC"));
        QCOMPARE(rig.mainWindow.store().tickerCount, 3);
        // Compared with the network of the window that saved it, still held in saving.
        QCOMPARE(differingWeights(rig.mainWindow.runLoop().net(), saving->mainWindow().runLoop().net()), 0);
    }

    // The quote file nowhere to be found and the dialog cancelled: the open is refused with the
    // reason, and the window keeps its controls, data and run exactly as they were.
    void refusedOpenChangesNothing()
    {
        Folders folders;
        QVERIFY(folders.make());
        QVERIFY(writeText(folders.work + "/quotes.txt", chartsupport::quoteText({"AAA", "BBB", "CCC"}, 80)));
        QVERIFY(saveFromFolder(folders.work, folders.network));
        // Removing the saved quote file leaves neither the stored path nor a file beside the
        // network to find.
        QVERIFY(QFile::remove(folders.work + "/quotes.txt"));

        const CurrentFolder elsewhere(folders.other);
        RunRig rig;
        // Two passes are run first so the snapshot holds a trained network and a paused run rather
        // than the start state.
        runUntilPass(rig, 2);
        const WindowSnapshot before(rig.mainWindow);
        rig.fixture.chooser.file = folders.network.toStdString();
        // nullopt scripts a cancelled dialog.
        rig.fixture.chooser.fileByTitle[quoteDialog] = std::nullopt;
        rig.mainWindow.networkFiles().open();
        QCOMPARE(rig.fixture.messages.texts,
                 std::vector<std::string>{"The network was not opened: its quote file " +
                                          (folders.work + "/quotes.txt").toStdString() +
                                          " is neither there nor beside the network, and no other was chosen."});
        QCOMPARE(rig.fixture.chooser.titles, (std::vector<std::string>{"Open a trained network", quoteDialog}));
        compareSnapshots(WindowSnapshot(rig.mainWindow), before);
    }

    // An open asked for while the run goes pauses it; refused, it lets the run go on from the
    // next day.
    void refusedOpenLetsTheRunGoOn()
    {
        Folders folders;
        QVERIFY(folders.make());
        QVERIFY(writeText(folders.work + "/quotes.txt", chartsupport::quoteText({"AAA", "BBB", "CCC"}, 80)));
        QVERIFY(saveFromFolder(folders.work, folders.network));
        QVERIFY(QFile::remove(folders.work + "/quotes.txt"));

        RunRig rig;
        rig.fixture.chooser.file = folders.network.toStdString();
        rig.fixture.chooser.fileByTitle[quoteDialog] = std::nullopt;
        bool asked = false;
        int dayAfterRefusal = 0;
        // At the end of day 10 an open is asked for while the run goes; it is refused because the
        // quote file is gone and the dialog is cancelled. The next day end records its day and
        // pauses, and 11 shows the run resumed at the following day, with no day skipped or
        // repeated.
        rig.atDayEnd = [&](int day) {
            if (day == 10 && !asked) {
                asked = true;
                rig.mainWindow.networkFiles().open();
            } else if (asked && dayAfterRefusal == 0) {
                dayAfterRefusal = day;
                rig.c.runPauseButton->click();
            }
        };
        rig.c.runPauseButton->click();
        // QTRY_VERIFY keeps processing events until the day is recorded or it times out, since the
        // run goes on after the click returns.
        QTRY_VERIFY(dayAfterRefusal != 0);
        QCOMPARE(dayAfterRefusal, 11);
        // The refusal is the only message.
        QCOMPARE(rig.fixture.messages.texts.size(), std::size_t{1});
    }

    // Before any load there is nothing to save: save reports that and writes no file at the chosen
    // path.
    void nothingToSaveBeforeALoad()
    {
        MainWindowFixture fixture;
        fixture.mainWindow().startUp();
        fixture.chooser.saveFile = fixture.dataHome.filePath("never.orvnet").toStdString();
        fixture.mainWindow().networkFiles().save();
        QCOMPARE(fixture.messages.texts,
                 std::vector<std::string>{"There is no trained network to save: load quotes and run first."});
        QVERIFY(!QFile::exists(fixture.dataHome.filePath("never.orvnet")));
    }
};

ORVENIX_TEST(TestNetworkFiles)
#include "test_networkfiles.moc"
