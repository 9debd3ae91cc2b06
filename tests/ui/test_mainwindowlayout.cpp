#include "mainwindowfixture.h"

#include "core/displayunits.h"
#include "ui/display/magnifierwindow.h"
#include "ui/widgets/qtcanvas.h"

#include "support/testregistry.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

int bottomEdge(const QWidget *control)
{
    return control->y() + control->height();
}

int rightEdge(const QWidget *control)
{
    return control->x() + control->width();
}

} // namespace

class TestMainWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void proportionalPlacesScaleWithTheWindow_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        const auto row = [](double factor, const char *name, QRect pixels) {
            const QString label = QStringLiteral("%1 x%2").arg(QString::fromLatin1(name)).arg(factor);
            QTest::newRow(qPrintable(label)) << factor << QString::fromLatin1(name) << pixels;
        };
        row(1, "Picture1", QRect(104, 80, 801, 185));
        row(2, "Picture1", QRect(208, 160, 1602, 370));
        row(1, "VScroll1", QRect(57, 64, 20, 217));
        row(2, "VScroll1", QRect(115, 128, 40, 434));
        row(1, "Frame2", QRect(632, 376, 345, 185));
        row(2, "Frame2", QRect(1264, 752, 690, 370));
        row(1, "Text1", QRect(667, 480, 240, 40));
        row(2, "Text1", QRect(1333, 960, 480, 80));
        row(1, "Command1", QRect(400, 296, 97, 33));
        row(2, "Command1", QRect(800, 592, 194, 66));
    }

    void proportionalPlacesScaleWithTheWindow()
    {
        QFETCH(double, factor);
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.placeControls(DesignScale{DesignScale::designWidth * factor, DesignScale::designHeight * factor});
        QCOMPARE(mainWindow.findChild<QWidget *>(name)->geometry(), pixels);
    }

    void fileMenuStacksOnTheDisplay()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const MainWindowControls &c = mainWindow.controls();
        QCOMPARE(bottomEdge(c.browseEntry), c.display->y());
        QCOMPARE(bottomEdge(c.viewDataEntry), c.browseEntry->y());
        QCOMPARE(bottomEdge(c.reloadEntry), c.viewDataEntry->y() + 1);
        QCOMPARE(c.internetEntry->geometry(), QRect(7, 0, 167, 17));
        QCOMPARE(c.importFolderEntry->y(), bottomEdge(c.internetEntry));
        QCOMPARE(c.importFolderEntry->width(), 107);
    }

    void scaleStripsAreContinuous()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const MainWindowControls &c = mainWindow.controls();
        const QLabel *days[] = {c.dayMarkLead, c.dayMark0,  c.dayMark7,  c.dayMark14,
                                c.dayMark21,   c.dayMark28, c.dayMark35, c.dayMark42};
        QCOMPARE(rightEdge(days[0]), days[1]->x() + 1);
        for (int i = 1; i + 1 < 8; ++i)
            QCOMPARE(rightEdge(days[i]), days[i + 1]->x());
        QCOMPARE(rightEdge(c.positionsHeading), c.tickerPositionCaption->x());
        QCOMPARE(rightEdge(c.datePositionCaption), c.closePositionCaption->x() + 1);
    }

    void neighboursPlaceTheirDependents()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const MainWindowControls &c = mainWindow.controls();
        QVERIFY(qAbs(c.sensitivityHelpButton->geometry().center().x() - c.sensitivityBar->geometry().center().x()) <=
                1);
        QCOMPARE(c.sensitivityZeroMark->y(), bottomEdge(c.sensitivityBar) - 30); // 450 twips above the scroll bar's end
        QCOMPARE(c.progressStrip->y(), bottomEdge(c.tickerGroupBox));
    }

    void sliderFitsItsKnob()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const MainWindowControls &c = mainWindow.controls();
        QCOMPARE(c.sliderKnob->x(), 81); // 21 % of a 385-pixel track
        QCOMPARE(c.daysSliderArea->height(), c.sliderKnob->height() + 2);
        QCOMPARE(c.sliderTrack->size(), c.daysSliderArea->size());
    }

    void backgroundPlateSitsAtItsStartPlace()
    {
        MainWindowFixture fixture;
        fixture.mainWindow().startUp();
        QCOMPARE(fixture.mainWindow().controls().backgroundPlate->geometry(), QRect(-1, 1, 1056, 690));
    }

    void shapeFieldsAndStatusAreInFront()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const MainWindowControls &c = mainWindow.controls();
        for (QWidget *front : std::initializer_list<QWidget *>{c.levelCountBox, c.level1SizeBox, c.level2SizeBox,
                                                               c.level3SizeBox, c.level4SizeBox, c.statusBox})
            QCOMPARE(mainWindow.childAt(front->geometry().center()), front);
    }

    void overlaysSitAtTheirDisplayUnits()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const MainWindowControls &c = mainWindow.controls();
        QCOMPARE(c.upperPriceLabel->pos(), QPoint(748, 41));
        QCOMPARE(c.lowerPriceLabel->pos(), QPoint(748, 118));
        QCOMPARE(c.adviceBox->geometry(), c.display->pixelRect(4045, 200, 6000, 330));
    }

    void magnifierDoublesTheDisplayInTheSameUnits()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const MainWindowControls &c = mainWindow.controls();
        const MagnifierControls &m = mainWindow.magnifier().controls();
        QCOMPARE(m.display->size(), c.display->size() * 2);
        QCOMPARE(m.display->scaleWidth(), displayunits::width);
        QCOMPARE(m.upperPriceLabel->geometry(), QRect(1495, 82, 81, 33));
        QCOMPARE(m.adviceBox->geometry(), QRect(539, 27, 800, 44));
    }
};

ORVENIX_TEST(TestMainWindowLayout)
#include "test_mainwindowlayout.moc"
