#include "runrig.h"

#include "ui/evaluation/evaluationwindow.h"
#include "ui/mainwindow/evaluationlauncher.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

class TestEvaluationLauncher : public QObject {
    Q_OBJECT

private slots:
    void nothingToEvaluateIsSaid()
    {
        MainWindowFixture fixture;
        fixture.mainWindow().startUp();
        fixture.mainWindow().evaluation().open();
        RunRig rig;
        rig.mainWindow.evaluation().open();
        QCOMPARE(fixture.messages.texts,
                 std::vector<std::string>{"There is nothing to evaluate yet: load quotes first."});
        QCOMPARE(rig.fixture.messages.texts,
                 std::vector<std::string>{"Choose the ticker to evaluate in the list at the right first."});
        QCOMPARE(rig.mainWindow.evaluation().window(), nullptr);
    }

    // The window's ticker, days and network: the scroll bar held for the passes it has run.
    void evaluationOpensOnWhatTheWindowShows()
    {
        RunRig rig;
        rig.c.sensitivityBar->setValue(17000);
        rig.c.tickerChooser->setEditText(QStringLiteral("BBB"));
        rig.mainWindow.runLoop().chooseTicker();
        const RunLoop &loop = rig.mainWindow.runLoop();
        rig.atDayEnd = [&](int day) {
            if (day == loop.store().dayCount && loop.net().iterationCount == 2)
                rig.c.runPauseButton->click();
        };
        rig.c.runPauseButton->click();
        rig.mainWindow.evaluation().open();
        EvaluationWindow *evaluation = rig.mainWindow.evaluation().window();
        QVERIFY(evaluation != nullptr);
        QVERIFY(evaluation->isVisible());
        QCOMPARE(evaluation->controls().scheduleLine->text(),
                 QStringLiteral("Each test day trains as the window would now: sensitivity 17000 for 2 passes."));
        QVERIFY2(evaluation->controls().dataLine->text().contains("BBB"),
                 qPrintable(evaluation->controls().dataLine->text()));
        QCOMPARE(evaluation->controls().firstDayBox->text(), QStringLiteral("2"));
        QVERIFY(rig.fixture.messages.texts.empty());
    }
};

ORVENIX_TEST(TestEvaluationLauncher)
#include "test_evaluationlauncher.moc"
