#include "runrig.h"

#include "net/advice.h"
#include "ui/run/runtooltips.h"
#include "ui/widgets/shapewidget.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolTip>

namespace {

std::string toolTipOf(RunRig &rig, const QObject *control)
{
    return rig.mainWindow.runHost().toolTips().textFor(control);
}

} // namespace

class TestRunToolTips : public QObject {
    Q_OBJECT

private slots:
    // The tooltip shows what the control stands for now, as a help event over it asks.
    void sensitivityBarShowsItsValueAndRate()
    {
        RunRig rig;
        rig.mainWindow.show();
        rig.c.sensitivityBar->setValue(31768);
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), rig.c.sensitivityBar->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(rig.c.sensitivityBar, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("Sensitivity 31768 of 32767: learning rate 0, the network no longer learns"));
        QToolTip::hideText();
    }

    void sliderAndLampsTellTheirState()
    {
        RunRig rig;
        QCOMPARE(toolTipOf(rig, rig.c.sliderKnob),
                 std::string("Predicting 21 calendar days ahead: 15 business days after the last loaded day"));
        QCOMPARE(toolTipOf(rig, rig.c.daysSliderArea), toolTipOf(rig, rig.c.sliderTrack));
        rig.c.matchLamp->setFillColor(lampColour::yellow);
        QVERIFY(toolTipOf(rig, rig.c.matchLampGlint).find(": yellow, nearly well enough (match ") != std::string::npos);
        rig.c.sensitivityLamp->setFillColor(lampColour::green);
        QVERIFY(toolTipOf(rig, rig.c.sensitivityLamp).find(": green, learning has stopped") != std::string::npos);
    }

    // At a pass end the advice text shows the prediction and its tooltip the target, the close and
    // the per cent; once the text says something else, the tooltip says nothing.
    void predictionTextExplainsItsNumbers()
    {
        RunRig rig;
        rig.mainWindow.show();
        rig.c.tickerChooser->setCurrentIndex(1);
        emit rig.c.tickerChooser->activated(1);
        std::string atPassEnd;
        rig.atDayEnd = [&](int) {
            const RunLoop &loop = rig.mainWindow.runLoop();
            if (loop.shownPrediction() && rig.c.adviceBox->isVisible()) {
                atPassEnd = toolTipOf(rig, rig.c.adviceBox);
                rig.mainWindow.runLoop().pause();
            }
        };
        rig.mainWindow.runLoop().toggleRun();
        const ShownPrediction shown = *rig.mainWindow.runLoop().shownPrediction();
        QCOMPARE(shown.ticker, 2);
        QCOMPARE(shown.horizonDays, 15);
        // The quotes' dates are plain numbers, so the target is counted from the last one.
        const std::string expectedStart = "BBB on 15 business days after " + rig.mainWindow.store().lastLoadedDate +
                                          ": predicted close ";
        QCOMPARE(atPassEnd.substr(0, expectedStart.size()), expectedStart);
        QVERIFY(atPassEnd.find(" %)") != std::string::npos);
        rig.c.adviceBox->setText(QStringLiteral("       Adjust the sensitivity"));
        QCOMPARE(toolTipOf(rig, rig.c.adviceBox), std::string());
    }
};

ORVENIX_TEST(TestRunToolTips)
#include "test_runtooltips.moc"
