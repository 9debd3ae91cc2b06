#include "mainwindowfixture.h"
#include "windowcontrols.h"

#include "display/displaypower.h"
#include "display/helppages.h"
#include "net/runloop.h"
#include "ui/display/magnifierwindow.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/qtcanvas.h"

#include "support/testregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr Rgb white{255, 255, 255};

// One of the help buttons among the window's controls.
using HelpButtonControl = QPushButton *WindowControls::*;

// What the window shows at one fade step (seen at the step's pause).
struct Step {
    Rgb back;
    Rgb magnifierBack;
    bool priceLabelsShown;
};

} // namespace

Q_DECLARE_METATYPE(HelpButtonControl)
Q_DECLARE_METATYPE(HelpButton)

class TestHelpButtons : public QObject {
    Q_OBJECT

private slots:
    // A help button held down over a dark display: its page fades the window's display and the
    // magnifier's picture on, the price labels and sdLegend show after the 50 brightening and 20
    // white steps, and the release, 10 steps into the hold, starts the 100 steps of fading out.
    void helpButtonSwitchesTheWindowsDisplayOn_data()
    {
        QTest::addColumn<HelpButtonControl>("button");
        QTest::addColumn<HelpButton>("page");
        QTest::newRow("sensitivity") << HelpButtonControl(&WindowControls::sensitivityHelpButton)
                                     << HelpButton::sensitivity;
        QTest::newRow("Reset") << HelpButtonControl(&WindowControls::resetHelpButton) << HelpButton::reset;
        QTest::newRow("Run/Pause") << HelpButtonControl(&WindowControls::runHelpButton) << HelpButton::run;
    }

    void helpButtonSwitchesTheWindowsDisplayOn()
    {
        QFETCH(HelpButtonControl, button);
        QFETCH(HelpButton, page);
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = windowControls(mainWindow);
        const ChartControls &m = mainWindow.magnifier().chart();
        mainWindow.startUp();
        std::vector<Step> steps;
        mainWindow.runHost().setPause([&](int) {
            steps.push_back({c.display->backColor(), m.display->backColor(),
                             !c.upperPriceLabel->isHidden() && !m.sdLegend->isHidden()});
            if (steps.size() == 80)
                QTest::mouseRelease(c.*button, Qt::LeftButton);
        });
        QTest::mousePress(c.*button, Qt::LeftButton);
        QCOMPARE(steps.size(), std::size_t(180));
        QCOMPARE(steps[49].back, (Rgb{252, 253, 253}));
        QCOMPARE(steps[49].magnifierBack, (Rgb{252, 255, 253}));
        QVERIFY(!steps[69].priceLabelsShown);
        QVERIFY(steps[70].priceLabelsShown);
        QCOMPARE(c.display->backColor(), white);
        const DisplayPower &power = mainWindow.runHost().power();
        QCOMPARE(power.powerBusy, false);
        QCOMPARE(power.helpText, helpPage(page));
        QCOMPARE(mainWindow.runLoop().state().frameDrawn, false);
        QCOMPARE(mainWindow.runLoop().state().runMode, RunMode::stopped);
    }

    void theRunButtonsPageNamesTheInstructionsAddress()
    {
        MainWindowFixture fixture;
        const QString caption = windowControls(fixture.mainWindow()).instructionsLabel->text();
        QVERIFY(caption.startsWith(QStringLiteral("   Instructions at ")));
        QVERIFY(QString::fromLatin1(helpPage(HelpButton::run)).endsWith(caption.mid(19)));
    }
};

ORVENIX_TEST(TestHelpButtons)
#include "test_helpbuttons.moc"
