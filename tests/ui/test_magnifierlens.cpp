#include "mainwindowfixture.h"
#include "windowcontrols.h"

#include "display/displaypower.h"
#include "ui/display/magnifierlens.h"
#include "ui/display/magnifierwindow.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/qtcanvas.h"

#include "support/testregistry.h"

class TestMagnifierLens : public QObject {
    Q_OBJECT

private slots:
    // With the display on, the point of the display under the magnifier's lens centre (half its
    // width across, its height / 1.7 down) shows, doubled, at the middle of the magnifier; with
    // the display off the picture rests at the corner.
    void magnifierLens_data()
    {
        QTest::addColumn<bool>("displayOn");
        QTest::newRow("display on") << true;
        QTest::newRow("display off") << false;
    }

    void magnifierLens()
    {
        QFETCH(bool, displayOn);
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        MagnifierWindow &magnifier = mainWindow.magnifier();
        QtCanvas *display = windowControls(mainWindow).display;
        if (displayOn)
            mainWindow.runHost().power().lightAtOnce();
        mainWindow.move(100, 50);
        magnifier.setGeometry(600, 120, 340, 200);
        mainWindow.runHost().lens().align();
        const QPoint lens = magnifier.frameGeometry().topLeft() + QPoint(170, int(200 / 1.7)) -
                            mainWindow.frameGeometry().topLeft() - display->pos();
        const QPoint shown = magnifier.chart().display->pos() + (displayOn ? 2 * lens : QPoint());
        const QPoint expected = displayOn ? QPoint(170, 100) : QPoint(0, 0);
        QVERIFY2((shown - expected).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("shown at %1,%2").arg(shown.x()).arg(shown.y())));
    }
};

ORVENIX_TEST(TestMagnifierLens)
#include "test_magnifierlens.moc"
