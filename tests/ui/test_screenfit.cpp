#include "ui/platform/screenfit.h"

#include "support/testregistry.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QSize designStart(1062, 719);
constexpr QSize designMinimum(1022, 584);

} // namespace

// The window's start-up and smallest sizes on screens with less room than the design's.
class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void sizesShrinkInProportionToFit_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("start");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<double>("scale"); // of the fonts
        QTest::newRow("room to spare") << QSize(1920, 1080) << designStart << designMinimum << 1.0;
        QTest::newRow("exactly the design") << designStart << designStart << designMinimum << 1.0;
        QTest::newRow("1920 x 1080 scaled twice")
            << QSize(960, 540) << QSize(797, 540) << QSize(797, 540) << 797.0 / 1062;
        QTest::newRow("too narrow only") << QSize(1000, 1000) << QSize(1000, 677) << QSize(1000, 677) << 677.0 / 719;
        QTest::newRow("too low only") << QSize(1920, 600) << QSize(886, 600) << QSize(886, 600) << 886.0 / 1062;
        QTest::newRow("start fits, minimum kept") << QSize(1062, 720) << designStart << designMinimum << 1.0;
        QTest::newRow("no screen known") << QSize() << designStart << designMinimum << 1.0;
    }

    // The fonts shrink as far as the start-up size, in the direction it shrank more.
    void sizesShrinkInProportionToFit()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, start);
        QFETCH(QSize, minimum);
        QFETCH(double, scale);
        const screenfit::WindowSizes sizes = screenfit::fit(designStart, designMinimum, available);
        QCOMPARE(sizes.start, start);
        QCOMPARE(sizes.minimum, minimum);
        QCOMPARE(sizes.scale, scale);
    }

    // On a 1920 x 1080 screen scaled twice the whole window, its frame allowance of 8 x 34
    // pixels included, fits the screen's device pixels and keeps the design's proportions.
    void windowFitsAScreenScaledTwice()
    {
        QTemporaryDir out;
        QProcess screenshot;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" ORVENIX_OFFSCREEN_SCREEN);
        environment.insert("QT_SCALE_FACTOR", "2");
        screenshot.setProcessEnvironment(environment);
        screenshot.start(ORVENIX_SCREENSHOT, {out.path()});
        QVERIFY(screenshot.waitForFinished(60000));
        QCOMPARE(screenshot.exitCode(), 0);
        const QImage picture(out.filePath("mainwindow.png"));
        const QSize outer = picture.size() + 2 * QSize(8, 34);
        QVERIFY2(outer.width() <= 1920 && outer.height() <= 1080,
                 qPrintable(QString::number(outer.width()) + " x " + QString::number(outer.height())));
        QVERIFY(outer.height() >= 1078);
        QVERIFY(qAbs(double(outer.width()) / outer.height() - double(designStart.width()) / designStart.height()) <
                0.01);
    }
};

ORVENIX_TEST(TestScreenFit)
#include "test_screenfit.moc"
