#include "recordingcharttexts.h"

#include "display/displaypower.h"
#include "display/helppages.h"
#include "display/productaddress.h"
#include "net/headlesshost.h"
#include "net/runloop.h"

#include "support/recordingcanvas.h"
#include "support/testregistry.h"

#include <QTest>

#include <functional>
#include <map>

Q_DECLARE_METATYPE(HelpButton)

namespace {

constexpr Rgb white{255, 255, 255};
constexpr Rgb dark{0, 60, 40};

// What the display shows at one fade step (seen at the step's pause).
struct Step {
    Rgb back;
    Rgb magnifierBack;
    Rgb text;
    Rgb magnifierText;
    bool priceLabelsShown;
};

// A host whose pauses take no time and call back.
class PausingHost : public HeadlessHost {
public:
    std::function<void()> onPause;

    void pause(int) override { onPause(); }
};

// The display's power on two recording canvases, dark as after start-up, with nothing loaded.
// Each pause writes down the step; a script acts at the pause of a given step (counted from 0)
// to press or release help buttons.
struct PowerRig {
    RecordingCanvas display;
    RecordingCanvas magnifier;
    RecordingChartTexts chartTexts;
    PausingHost host;
    MarketDataStore store;
    NeuralNet net;
    RunLoop loop{store, net, host};
    DisplayPower power{display, magnifier, chartTexts, host, loop};
    std::vector<Step> steps;
    std::map<std::size_t, std::function<void()>> script;

    PowerRig()
    {
        display.setBackColor(dark);
        magnifier.setBackColor(dark);
        host.onPause = [this] {
            steps.push_back({display.backColor(), magnifier.backColor(), display.foreColor(), magnifier.foreColor(),
                             chartTexts.priceLabelsShown});
            if (auto action = script.find(steps.size() - 1); action != script.end())
                action->second();
        };
    }

    // Switched on without a page, and the steps of that forgotten.
    void switchDisplayOn()
    {
        power.powerUp("");
        steps.clear();
    }

    std::vector<Rgb> texts(std::size_t from, std::size_t to) const
    {
        std::vector<Rgb> found;
        for (std::size_t i = from; i < to; ++i)
            found.push_back(steps.at(i).text);
        return found;
    }
};

} // namespace

class TestDisplayPower : public QObject {
    Q_OBJECT

private slots:
    // Off: 50 brightening steps with the page in the dark colour, 20 steps of white before the
    // price labels show, the hold, then the page fades out in 100 steps.
    void firstHelpPressSwitchesTheDisplayOn()
    {
        PowerRig rig;
        rig.script[79] = [&] { rig.power.releaseHelp(); };
        rig.power.pressHelp(HelpButton::sensitivity);
        QCOMPARE(rig.steps.size(), std::size_t(180));
        QCOMPARE(rig.steps[0].back, (Rgb{3, 62, 42}));
        QCOMPARE(rig.steps[0].magnifierBack, (Rgb{3, 62, 42}));
        QCOMPARE(rig.steps[49].back, (Rgb{252, 253, 253}));
        QCOMPARE(rig.steps[49].magnifierBack, (Rgb{252, 255, 253}));
        for (std::size_t i = 0; i < 70; ++i) {
            QCOMPARE(rig.steps[i].text, dark);
            QVERIFY(!rig.steps[i].priceLabelsShown);
            QCOMPARE(rig.steps[i].back == white, i >= 50);
            if (i > 0 && i < 50)
                QVERIFY(rig.steps[i].back.red > rig.steps[i - 1].back.red);
        }
        QVERIFY(rig.steps[70].priceLabelsShown);
        QCOMPARE(rig.steps[80].text, (Rgb{3, 62, 42}));
        QCOMPARE(rig.steps[179].text, white);
        QCOMPARE(rig.steps[179].magnifierText, (Rgb{255, 255, 46}));
        const DisplayPower &power = rig.power;
        QCOMPARE(power.powerBusy, false);
        QCOMPARE(power.helpText, helpPage(HelpButton::sensitivity));
        QCOMPARE(rig.loop.state().frameDrawn, false);
        QCOMPARE(rig.loop.state().runMode, RunMode::stopped);
    }

    // Off until the switch-on fade reaches white, whatever the canvases showed before; on from
    // that step for good.
    void displayIsOnFromItsWhiteStep()
    {
        PowerRig rig;
        rig.display.setBackColor(white);
        rig.magnifier.setBackColor(white);
        QVERIFY(!rig.power.on());
        std::vector<bool> onAtStep;
        for (std::size_t i = 0; i < 70; ++i)
            rig.script[i] = [&] { onAtStep.push_back(rig.power.on()); };
        rig.power.powerUp("");
        QCOMPARE(rig.steps.size(), std::size_t(70));
        for (std::size_t i = 0; i < 70; ++i)
            QCOMPARE(onAtStep.at(i), i >= 50);
        QVERIFY(rig.power.on());
        rig.power.powerUp("");
        QVERIFY(rig.power.on());
    }

    void pressOnALitDisplayFadesThePageIn()
    {
        PowerRig rig;
        rig.switchDisplayOn();
        rig.script[200] = [&] { rig.power.releaseHelp(); };
        rig.power.pressHelp(HelpButton::reset);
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
        QTest::addColumn<HelpButton>("again");
        QTest::addColumn<std::size_t>("darkSteps");
        QTest::addColumn<std::size_t>("totalSteps");
        QTest::newRow("same button") << HelpButton::run << std::size_t(31) << std::size_t(340);
        QTest::newRow("other button") << HelpButton::reset << std::size_t(0) << std::size_t(301);
    }

    void pressDuringTheFadeOut()
    {
        QFETCH(HelpButton, again);
        QFETCH(std::size_t, darkSteps);
        QFETCH(std::size_t, totalSteps);
        PowerRig rig;
        rig.switchDisplayOn();
        rig.script[200] = [&] { rig.power.releaseHelp(); };
        rig.script[210] = [&] { rig.power.pressHelp(again); };
        rig.script[240] = [&] { rig.power.releaseHelp(); };
        rig.power.pressHelp(HelpButton::run);
        QCOMPARE(rig.steps.size(), totalSteps);
        QCOMPARE(rig.steps[210].text, (Rgb{26, 80, 62}));
        QCOMPARE(rig.texts(211, 211 + darkSteps), std::vector<Rgb>(darkSteps, Rgb{5, 64, 44}));
        QCOMPARE(rig.steps.back().text, white);
        QCOMPARE(rig.power.powerBusy, false);
    }

    void helpPages_data()
    {
        QTest::addColumn<HelpButton>("button");
        QTest::addColumn<int>("lineFeeds");
        QTest::addColumn<QString>("last");
        QTest::newRow("sensitivity") << HelpButton::sensitivity << 10
                                     << QString(28, ' ') +
                                            QStringLiteral("only; and any fit is due to the learned calculation.");
        QTest::newRow("Reset") << HelpButton::reset << 4
                               << QString(29, ' ') +
                                      QStringLiteral(
                                          "Press Reset if the neural network becomes unstable, to intentionally "
                                          "erase learning.");
        QTest::newRow("Run/Pause") << HelpButton::run << 6
                                   << QString(26, ' ') +
                                          QStringLiteral(
                                              "continue to match when sensitivity is zero. More information is at ") +
                                          QString::fromLatin1(productAddress);
    }

    void helpPages()
    {
        QFETCH(HelpButton, button);
        QFETCH(int, lineFeeds);
        QFETCH(QString, last);
        const QString page = QString::fromLatin1(helpPage(button));
        QCOMPARE(page.count('\n'), lineFeeds);
        QCOMPARE(page.section('\n', -1), last);
    }
};

ORVENIX_TEST(TestDisplayPower)
#include "test_displaypower.moc"
