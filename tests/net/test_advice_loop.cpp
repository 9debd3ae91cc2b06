#include "test_runloop_support.h"

#include "net/advice.h"

#include "support/testregistry.h"

#include <QTest>

#include <string>
#include <vector>

using runloopsupport::Rig;

namespace {

const std::string adjustText = "       Adjust the sensitivity";

} // namespace

// The advice as the run loop drives it for a chosen ticker.
class TestAdviceLoop : public QObject {
    Q_OBJECT

private slots:
    void sensitivityLeftAtDesignAsksToAdjustIt()
    {
        Rig rig(60);
        rig.choose("BBB");
        std::vector<AdviceState> states;
        std::vector<std::string> texts;
        rig.host.onHoldStep = [&] {
            if (rig.host.holdSteps % 250 != 1)
                return;
            states.push_back(rig.loop.advice().adviceState);
            texts.push_back(rig.host.adviceText);
            if (states.size() == 3)
                rig.loop.pause();
        };
        rig.loop.toggleRun();
        QCOMPARE(states, std::vector<AdviceState>(3, AdviceState::adjustSensitivity));
        QCOMPARE(texts[1], adjustText);
        QCOMPARE(rig.host.sensitivityLampColour, lampColour::orange);
        QVERIFY(rig.host.adviceVisible);
    }

    // Pass 1 ends with state 0 (the prediction is written), pass 2 ends with state 3 or any other;
    // whatever it is, moving the control early in pass 3 empties the text at that day.
    void movingTheSensitivityEmptiesTheAdvice()
    {
        Rig rig(60);
        rig.choose("AAA");
        std::string textAtDay4;
        rig.host.onYield = [&] {
            const RunState &state = rig.loop.state();
            if (rig.host.passesCompleted != 2)
                return;
            if (state.currentDay == 3)
                rig.host.setSensitivity(25000);
            if (state.currentDay == 4) {
                textAtDay4 = rig.host.adviceText;
                rig.loop.pause();
            }
        };
        rig.host.onHoldStep = [&] {
            if (rig.host.passesCompleted == 2 && rig.host.adviceText.empty())
                QFAIL("the second pass left no advice text");
        };
        rig.loop.toggleRun();
        QCOMPARE(textAtDay4, std::string());
        QCOMPARE(rig.loop.advice().adviceState, AdviceState::sensitivityMoved);
    }

    // The control moved to zero sensitivity empties the text for pass 1, whose evaluation gives
    // state 0 (rate 0 passes none of the tests): pass 2's last day writes the prediction.
    void predictionWrittenAfterAPassWithStateZero()
    {
        Rig rig(60);
        rig.choose("CCC");
        rig.host.setSensitivity(sensitivity::lastLearning + 1);
        std::vector<std::string> texts;
        rig.host.onHoldStep = [&] {
            if (rig.host.holdSteps % 250 != 1)
                return;
            texts.push_back(rig.host.adviceText);
            if (texts.size() == 2)
                rig.loop.pause();
        };
        rig.loop.toggleRun();
        const std::string prediction = Advice::predictionText(15, rig.loop.predictedChange());
        QCOMPARE(texts, (std::vector<std::string>{"", prediction}));
        QCOMPARE(rig.host.adviceMagnifierText, prediction);
        QCOMPARE(rig.host.sensitivityLampColour, lampColour::green);
        QCOMPARE(rig.net.learningRate, 0.0);
    }
};

ORVENIX_TEST(TestAdviceLoop)
#include "test_advice_loop.moc"
