/*
 * Tests evaluationplace::place, which takes the screen, the main window's frame, the wanted size
 * and the chart area. It returns a Placement holding the main window's possibly moved rectangle
 * and the evaluation window's rectangle. Each data row gives inputs and the two expected
 * rectangles. The test function also checks the rules on every row: the evaluation lies on the
 * screen, and it either stays within the chart area or does not overlap the main window.
 */
#include "ui/evaluation/evaluationplace.h"

#include "support/testregistry.h"

#include <QTest>

namespace {

// All rows but the small-screen ones use this 1920 x 1080 screen at the origin.
const QRect fullHd(0, 0, 1920, 1080);
// 760 x 640 pixels and the frame the main window has: 8 x 34 pixels.
constexpr QSize wanted(768, 753);

} // namespace

// Where the evaluation window opens: beside the main window when the screen has room for both,
// else over the main window's chart; never over any other part of the main window.
class TestEvaluationPlace : public QObject {
    Q_OBJECT

private slots:
    void opensWhereItHidesNoControl_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QRect>("chartArea");
        QTest::addColumn<QRect>("movedMainWindow");
        QTest::addColumn<QRect>("evaluation");
        const QRect chart(100, 130, 800, 185); // only looked at when there is no room beside
        // The main window ends at 40 + 1062 = 1102, and the evaluation starts 8 pixels further on
        // at 1110; 1110 + 768 = 1878 fits within 1920.
        QTest::newRow("room on the right") << fullHd << QRect(40, 50, 1062, 753) << wanted << chart
                                           << QRect(40, 50, 1062, 753) << QRect(1110, 50, 768, 753);
        // Only 1920 - 1912 = 8 pixels are free on the right, so the evaluation goes left: 850 - 8
        // - 768 = 74.
        QTest::newRow("room on the left only") << fullHd << QRect(850, 50, 1062, 753) << wanted << chart
                                               << QRect(850, 50, 1062, 753) << QRect(74, 50, 768, 753);
        // Centred by the window manager: 429 pixels on either side, 776 needed on one.
        QTest::newRow("centred: moved left just enough") << fullHd << QRect(429, 163, 1062, 753) << wanted << chart
                                                         << QRect(82, 163, 1062, 753) << QRect(1152, 163, 768, 753);
        // There are 500 pixels on the left and 358 on the right, so the main window moves right to
        // 768 + 8 = 776 and the evaluation takes x 0.
        QTest::newRow("more room on the left: moved right") << fullHd << QRect(500, 163, 1062, 753) << wanted << chart
                                                            << QRect(776, 163, 1062, 753) << QRect(0, 163, 768, 753);
        // The main window is brought to x 0, and the evaluation follows at 1062 + 8 = 1070.
        QTest::newRow("partly off the screen: brought on it")
            << fullHd << QRect(-200, 163, 1062, 753) << wanted << chart << QRect(0, 163, 1062, 753)
            << QRect(1070, 163, 768, 753);
        // 500 + 753 would end below 1080, so the evaluation is raised to 1080 - 753 = 327.
        QTest::newRow("low on the screen: raised to fit") << fullHd << QRect(40, 500, 1062, 500) << wanted << chart
                                                          << QRect(40, 500, 1062, 500) << QRect(1110, 327, 768, 753);
        // The height is cut from 753 to the screen's 700.
        QTest::newRow("taller than the screen: as tall as it")
            << QRect(0, 0, 1920, 700) << QRect(40, 0, 1062, 600) << wanted << chart << QRect(40, 0, 1062, 600)
            << QRect(1110, 0, 768, 700);
        // This repeats the centred case shifted by the screen's left edge of 1920: 1920 + 82 =
        // 2002 and 1920 + 1152 = 3072.
        QTest::newRow("a second screen on the right")
            << QRect(1920, 0, 1920, 1080) << QRect(2349, 163, 1062, 753) << wanted << chart
            << QRect(2002, 163, 1062, 753) << QRect(3072, 163, 768, 753);
        // Only 100 + 118 pixels are free beside, fewer than 776, so the evaluation takes the chart
        // area as given and the main window stays put.
        QTest::newRow("no room beside: over the chart")
            << QRect(0, 0, 1280, 1024) << QRect(100, 80, 1062, 753) << wanted << QRect(178, 174, 797, 185)
            << QRect(100, 80, 1062, 753) << QRect(178, 174, 797, 185);
        // 1920 x 1080 scaled twice: 960 x 540, the main window shrunk to 797 x 540.
        QTest::newRow("scaled twice: over the chart")
            << QRect(0, 0, 960, 540) << QRect(81, 0, 797, 540) << wanted << QRect(141, 77, 598, 139)
            << QRect(81, 0, 797, 540) << QRect(141, 77, 598, 139);
        // The chart runs from -40 to 558; clipped to the screen it is 0 to 558, so 558 pixels
        // wide.
        QTest::newRow("chart partly off the screen: the part on it")
            << QRect(0, 0, 960, 540) << QRect(-100, 0, 797, 540) << wanted << QRect(-40, 77, 598, 139)
            << QRect(-100, 0, 797, 540) << QRect(0, 77, 558, 139);
    }

    // The last check accepts either branch of place: a result inside the chart area, or one clear
    // of the moved main window.
    void opensWhereItHidesNoControl()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, mainWindow);
        QFETCH(QSize, wanted);
        QFETCH(QRect, chartArea);
        QFETCH(QRect, movedMainWindow);
        QFETCH(QRect, evaluation);
        const evaluationplace::Placement placement = evaluationplace::place(screen, mainWindow, wanted, chartArea);
        QCOMPARE(placement.mainWindow, movedMainWindow);
        QCOMPARE(placement.evaluation, evaluation);
        QVERIFY(screen.contains(placement.evaluation));
        QVERIFY(placement.evaluation == placement.evaluation.intersected(chartArea) ||
                !placement.evaluation.intersects(placement.mainWindow));
    }
};

ORVENIX_TEST(TestEvaluationPlace)
#include "test_evaluationplace.moc"
