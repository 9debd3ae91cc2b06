/*
 * Drives the help buttons of a started main window and checks, step by step, how the display
 * colours fade. PowerRig swaps the run host's pause for a callback that records both displays'
 * colours and the label state, then runs any scripted action keyed to that step's index. Scripted
 * releases and presses happen inside the pauses, so by the time press() returns, every step has
 * already been recorded. The help page texts are checked separately, with no window.
 */
#include "mainwindowfixture.h"

#include "net/runloop.h"
#include "ui/display/displaypower.h"
#include "ui/run/windowrunhost.h"
#include "ui/display/magnifierwindow.h"
#include "ui/display/helppages.h"
#include "ui/display/productaddress.h"
#include "ui/widgets/qtcanvas.h"

#include "support/testregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <map>

namespace {

constexpr Rgb white{255, 255, 255};
constexpr Rgb dark{0, 60, 40};

// What the display shows at one fade step (seen at the step's pause).
struct Step {
    Rgb back;
    Rgb magnifierBack;
    Rgb text;
    Rgb magnifierText;
    // True only when both the upper price label and sdLegend are visible.
    bool priceLabelsShown;
};

// A started window whose pauses take no time and write down each step; a script acts at the
// pause of a given step (counted from 0) to press or release buttons.
struct PowerRig {
    MainWindowFixture fixture;
    MainWindow &form = fixture.form();
    const MainWindowControls &c = form.controls();
    const MagnifierControls &m = form.magnifier().controls();
    std::vector<Step> steps;
    // Keyed by step index. A step with no entry runs nothing.
    std::map<std::size_t, std::function<void()>> script;

    PowerRig()
    {
        form.startUp();
        // The pause's int argument is ignored, so each pause records exactly one step.
        form.runHost().setPause([this](int) {
            steps.push_back({c.display->backColor(), m.display->backColor(), c.display->foreColor(),
                             m.display->foreColor(), !c.upperPriceLabel->isHidden() && !m.sdLegend->isHidden()});
            // steps.size() - 1 is the index of the step just recorded, so script[79] runs at the
            // 80th pause, after that step's colours are stored.
            if (auto action = script.find(steps.size() - 1); action != script.end())
                action->second();
        });
    }

    // Sets both back colours to white directly, so a test starts from a lit display without
    // running the switch-on steps.
    void switchDisplayOn()
    {
        c.display->setBackColor(white);
        m.display->setBackColor(white);
    }

    // Half-open range [from, to). Because at() is used, a range past the recorded steps throws
    // instead of reading past the end.
    std::vector<Rgb> texts(std::size_t from, std::size_t to) const
    {
        std::vector<Rgb> found;
        for (std::size_t i = from; i < to; ++i)
            found.push_back(steps.at(i).text);
        return found;
    }
};

void press(QPushButton *button)
{
    QTest::mousePress(button, Qt::LeftButton);
}

void release(QPushButton *button)
{
    QTest::mouseRelease(button, Qt::LeftButton);
}

} // namespace

class TestPower : public QObject {
    Q_OBJECT

private slots:
    // Off: 50 brightening steps with the page in the dark colour, 20 steps of white before the
    // price labels show, the hold, then the page fades out in 100 steps.
    void firstHelpPressSwitchesTheDisplayOn()
    {
        PowerRig rig;
        // Release at step 79: steps 0 to 79 are the switch-on and the hold, and 100 fade-out steps
        // follow, so 80 + 100 = 180 steps in all.
        rig.script[79] = [&] { release(rig.c.sensitivityHelpButton); };
        press(rig.c.sensitivityHelpButton);
        QCOMPARE(rig.steps.size(), std::size_t(180));
        QCOMPARE(rig.steps[0].back, (Rgb{3, 62, 42}));
        QCOMPARE(rig.steps[0].magnifierBack, (Rgb{3, 62, 42}));
        QCOMPARE(rig.steps[49].back, (Rgb{252, 253, 253}));
        QCOMPARE(rig.steps[49].magnifierBack, (Rgb{252, 255, 253}));
        for (std::size_t i = 0; i < 70; ++i) {
            QCOMPARE(rig.steps[i].text, dark);
            QVERIFY(!rig.steps[i].priceLabelsShown);
            // The back colour is exactly white from step 50 onward and never before it. Steps 1 to
            // 49 must each be redder than the step before.
            QCOMPARE(rig.steps[i].back == white, i >= 50);
            if (i > 0 && i < 50)
                QVERIFY(rig.steps[i].back.red > rig.steps[i - 1].back.red);
        }
        QVERIFY(rig.steps[70].priceLabelsShown);
        QCOMPARE(rig.steps[80].text, (Rgb{3, 62, 42}));
        QCOMPARE(rig.steps[179].text, white);
        QCOMPARE(rig.steps[179].magnifierText, (Rgb{255, 255, 46}));
        // Once the fade ends, power is no longer busy, the help text is page 4, and the run loop
        // is stopped with no frame drawn.
        const DisplayPower &power = rig.form.runHost().power();
        QCOMPARE(power.powerBusy, false);
        QCOMPARE(power.helpText, helpPage(4));
        QCOMPARE(rig.form.runLoop().state().frameDrawn, false);
        QCOMPARE(rig.form.runLoop().state().runMode, RunMode::stopped);
    }

    void pressOnALitDisplayFadesThePageIn()
    {
        PowerRig rig;
        rig.switchDisplayOn();
        // On a lit display, steps 0 to 99 fade in, 100 to 199 hold, and the release at 200 starts
        // 100 fade-out steps, so 201 + 100 = 301.
        rig.script[200] = [&] { release(rig.c.resetHelpButton); };
        press(rig.c.resetHelpButton);
        QCOMPARE(rig.steps.size(), std::size_t(301));
        QCOMPARE(rig.steps[0].text, white);
        QCOMPARE(rig.steps[0].magnifierText, (Rgb{255, 255, 116}));
        QCOMPARE(rig.steps[99].text, (Rgb{3, 62, 112}));
        QCOMPARE(rig.steps[99].magnifierText, (Rgb{3, 62, 110}));
        QCOMPARE(rig.texts(100, 200), std::vector<Rgb>(100, Rgb{3, 62, 112}));
        QCOMPARE(rig.steps[200].text, dark);
    }

    // The page's own button pressed again at the tenth fade-out step and held for 30 steps keeps
    // the page at the second step's dark colour; another button leaves the fade alone.
    void pressDuringTheFadeOut_data()
    {
        QTest::addColumn<QString>("again");
        QTest::addColumn<std::size_t>("darkSteps");
        QTest::addColumn<std::size_t>("totalSteps");
        QTest::newRow("same button") << QStringLiteral("Command7") << std::size_t(31) << std::size_t(340);
        // The other button keeps the 301 steps of an uninterrupted fade. A darkSteps of 0 makes
        // texts(211, 211) empty, so it matches an empty vector.
        QTest::newRow("other button") << QStringLiteral("Command5") << std::size_t(0) << std::size_t(301);
    }

    void pressDuringTheFadeOut()
    {
        QFETCH(QString, again);
        QFETCH(std::size_t, darkSteps);
        QFETCH(std::size_t, totalSteps);
        PowerRig rig;
        rig.switchDisplayOn();
        auto *second = rig.form.findChild<QPushButton *>(again);
        rig.script[200] = [&] { release(rig.c.runHelpButton); };
        // The second button goes down at step 210, ten steps into the fade-out, and comes up at
        // step 240.
        rig.script[210] = [&] { press(second); };
        rig.script[240] = [&] { release(second); };
        press(rig.c.runHelpButton);
        QCOMPARE(rig.steps.size(), totalSteps);
        QCOMPARE(rig.steps[210].text, (Rgb{26, 80, 62}));
        QCOMPARE(rig.texts(211, 211 + darkSteps), std::vector<Rgb>(darkSteps, Rgb{5, 64, 44}));
        QCOMPARE(rig.steps.back().text, white);
        QCOMPARE(rig.form.runHost().power().powerBusy, false);
    }

    void helpPages_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("lineFeeds");
        QTest::addColumn<QString>("last");
        QTest::newRow("Command4") << 4 << 10
                                  << QString(28, ' ') + QStringLiteral("only; and any fit is due to the learned calculation.");
        QTest::newRow("Command5")
            << 5 << 4
            << QString(29, ' ') + QStringLiteral("Press Reset if the neural network becomes unstable, to intentionally "
                                                 "erase learning.");
        QTest::newRow("Command7") << 7 << 6
                                  << QString(26, ' ') +
                                         QStringLiteral("continue to match when sensitivity is zero. More information is at ") +
                                         QString::fromLatin1(productAddress);
    }

    void helpPages()
    {
        QFETCH(int, button);
        QFETCH(int, lineFeeds);
        QFETCH(QString, last);
        const QString page = QString::fromLatin1(helpPage(button));
        // Counts the line feeds on the page, and section('\n', -1) gives the text after the last
        // one.
        QCOMPARE(page.count('\n'), lineFeeds);
        QCOMPARE(page.section('\n', -1), last);
    }

    void theRunButtonsPageNamesTheAddressOfLabel31()
    {
        MainWindowFixture fixture;
        const QString caption = fixture.form().controls().instructionsLabel->text();
        QVERIFY(caption.startsWith(QStringLiteral("   Instructions at ")));
        // mid(19) drops the 19-character prefix: 3 spaces plus "Instructions at ", which is 16
        // characters. Page 7 must end with the rest of the label.
        QVERIFY(QString::fromLatin1(helpPage(7)).endsWith(caption.mid(19)));
    }
};

ORVENIX_TEST(TestPower)
#include "test_power.moc"
