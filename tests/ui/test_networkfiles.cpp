#include "runrig.h"

#include "net/networkfile.h"
#include "ui/mainwindow/networkfiles.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the rig's window, BBB chosen, until `passes` passes since its load or opened network
// have ended; the run is paused at the last day of that pass.
void runUntilPass(RunRig &rig, std::int64_t passes)
{
    rig.c.tickerChooser->setEditText(QStringLiteral("BBB"));
    rig.mainWindow.runLoop().chooseTicker();
    const RunLoop &loop = rig.mainWindow.runLoop();
    rig.atDayEnd = [&](int day) {
        if (day == loop.store().dayCount && loop.net().iterationCount == passes)
            rig.c.runPauseButton->click();
    };
    rig.c.runPauseButton->click();
    rig.atDayEnd = {};
}

int differingWeights(const NeuralNet &a, const NeuralNet &b)
{
    int differing = 0;
    for (int l = 1; l <= NeuralNet::maxLevels; ++l)
        for (int m = 1; m <= NeuralNet::maxWidth; ++m)
            for (int i = 1; i <= NeuralNet::maxWidth; ++i)
                differing += a.weight(l, m, i) != b.weight(l, m, i);
    return differing;
}

} // namespace

class TestNetworkFiles : public QObject {
    Q_OBJECT

private slots:
    // Three passes, saved, opened in another window and run two more: the same network, advice,
    // lamps and prediction as one window's five passes.
    void savedWindowRunGoesOnAsOneRun()
    {
        QTemporaryDir folder;
        const std::string path = folder.filePath("window.orvnet").toStdString();
        RunRig oneRun;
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
        QCOMPARE(after.state().runMode, RunMode::stopped);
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
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("ORVNET\x1a\n\x01\x00", 10) == 10);
        file.close();
        RunRig rig;
        const float weight = rig.mainWindow.runLoop().net().weight(2, 1, 1);
        rig.fixture.chooser.file = path.toStdString();
        rig.mainWindow.networkFiles().open();
        QCOMPARE(rig.fixture.messages.texts,
                 std::vector<std::string>{"The network was not opened: " + path.toStdString() +
                                          " is not a network file this program can open: the file ends inside its "
                                          "version"});
        QCOMPARE(rig.mainWindow.runLoop().net().weight(2, 1, 1), weight);
        QCOMPARE(rig.mainWindow.store().tickerCount, 2);
    }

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
