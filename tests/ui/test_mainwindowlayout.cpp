/*
 * Checks where the main window's layout pass puts its controls, in pixels and in twips, at the
 * design size and at other window sizes, and how the window, its border strips and the magnifier
 * relate in size. Each slot builds its own MainWindowFixture. It then either runs startUp for the
 * start-up layout or calls placeControls with a DesignScale to lay the window out at a chosen
 * size. The helpers in the anonymous namespace give a control's edges, its twips text or a lookup
 * by name, and addWindowShapes shares one set of window shapes between data functions. Expected
 * twips values are compared within one pixel's worth, so rounding to whole pixels does not fail a
 * row.
 */
#include "mainwindowfixture.h"
#include "windowcontrols.h"

#include "core/displayunits.h"
#include "net/runloop.h"
#include "ui/display/magnifierwindow.h"
#include "ui/platform/twips.h"
#include "ui/widgets/qtcanvas.h"

#include "support/testregistry.h"

#include "ui/widgets/shapewidget.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The first row below the control, in its parent's pixels; a neighbour whose y equals it sits
// flush underneath, with no gap and no overlap.
int bottomEdge(const QWidget *control)
{
    return control->y() + control->height();
}

// The first column right of the control, used the same way for neighbours that must meet side by
// side.
int rightEdge(const QWidget *control)
{
    return control->x() + control->width();
}

// A main window control by its object name; the magnifier, a child window, has names of its own.
QWidget *control(MainWindow &mainWindow, const QString &name)
{
    // Direct children are searched first, so a main window control wins over a same-named one
    // inside the magnifier; only then does the recursive search run, and the result is null when
    // neither search finds the name.
    QWidget *direct = mainWindow.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    return direct != nullptr ? direct : mainWindow.findChild<QWidget *>(name);
}

// Within a pixel's rounding of each edge.
bool near(double twipsValue, double expected)
{
    // The tolerance is one pixel's width in twips, and it is used for vertical values as well;
    // with 15 twips a pixel, an expected 3120 accepts anything from 3105 to 3135.
    return qAbs(twipsValue - expected) <= twips::perPixelX();
}

QString twipsText(const QWidget *c)
{
    // Failure text for QVERIFY2, giving the control's actual place and size in twips so that a
    // failing row shows what the pass produced.
    return QStringLiteral("at %1,%2 size %3x%4 twips")
        .arg(twips::leftOf(c))
        .arg(twips::topOf(c))
        .arg(twips::widthOf(c))
        .arg(twips::heightOf(c));
}

// The window laid out at factor times the design size in each direction.
DesignScale scaled(double widthFactor, double heightFactor)
{
    // Width and height are scaled independently, so scaled(2, 1) gives a window twice the design
    // width at the design height.
    return DesignScale{DesignScale::designWidth * widthFactor, DesignScale::designHeight * heightFactor};
}

// designPlacesScaleWithTheWindow skips any expected value equal to this, and no real design value
// in the table is -1.
constexpr double unscaled = -1; // a length the pass does not scale

// Windows of the design's proportions and of others.
void addWindowShapes()
{
    // Three of the shapes keep the design proportions (factors 1, 0.5 and 1.5) and two stretch
    // only one direction, so a length tied to the wrong direction shows up as a mismatch.
    QTest::addColumn<double>("widthFactor");
    QTest::addColumn<double>("heightFactor");
    QTest::newRow("design size") << 1.0 << 1.0;
    QTest::newRow("half") << 0.5 << 0.5;
    QTest::newRow("one and a half") << 1.5 << 1.5;
    QTest::newRow("twice, only wider") << 2.0 << 1.0;
    QTest::newRow("twice, only higher") << 1.0 << 2.0;
}

} // namespace

// Every slot builds a fresh fixture, so no layout from one row carries into the next.
class TestMainWindowLayout : public QObject {
    Q_OBJECT

private slots:
    // The doubled rows are not always twice the single ones: Text1's left is 667 at the design
    // size but 1333, not 1334, at twice the size, and VScroll1's 57 becomes 115, so rounding to
    // pixels happens after scaling, not before.
    void proportionalPlacesScaleWithTheWindow_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        // Each row is labelled with the control name and the factor, such as Picture1 x2.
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
        // Only the pass runs here, without startUp, so the geometry is what placeControls alone
        // produces.
        mainWindow.placeControls(DesignScale{DesignScale::designWidth * factor, DesignScale::designHeight * factor});
        // findChild returns the first match anywhere under the window, and QCOMPARE checks left,
        // top, width and height exactly, with no rounding allowance.
        QCOMPARE(mainWindow.findChild<QWidget *>(name)->geometry(), pixels);
    }

    // Every proportional placement of the pass: its design numbers at the design size, twice
    // them at twice the size.
    void designPlacesScaleWithTheWindow_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("design"); // left, top, width, height; unscaled lengths are not checked
        // Design places in twips, given as left, top, width and height; Shape5 and Label33 share
        // one rectangle, 6172, 698, 310 x 310.
        const struct {
            const char *name;
            QRectF design;
        } places[] = {
            {"Shape1", {11800, 5000, unscaled, unscaled}},
            {"Shape4", {12280, 5000, unscaled, unscaled}},
            {"Label31", {6480, 200, unscaled, unscaled}},
            {"Label33", {6172, 698, 310, 310}},
            {"Label34", {6640, 720, unscaled, unscaled}},
            {"Shape6", {6200, 720, 245, 245}},
            {"Shape5", {6172, 698, 310, 310}},
            {"Command2", {7980, 720, unscaled, 250}},
            {"Picture1", {1560, 1200, 12015, 2775}},
            {"VScroll1", {860, 960, 300, 3255}},
            {"Text13", {14040, 8000, 495, 375}},
            {"Text12", {13560, 8000, 495, 375}},
            {"Text11", {13080, 8000, 495, 375}},
            {"Text10", {12600, 8000, 495, 375}},
            {"Text1", {10000, 7200, 3600, 600}},
            {"Command7", {6000, 4920, 1455, 375}},
            {"Command5", {4680, 7080, 1815, 375}},
            {"Command4", {unscaled, 4800, 855, 375}},
            {"Text3", {9500, 680, unscaled, unscaled}},
            {"Combo2", {14000, 2280, 1100, unscaled}},
            {"Command3", {4680, 6360, 1815, 728}},
            {"Command1", {6000, 4440, 1455, 495}},
            {"Text9", {9720, 6400, 4695, unscaled}},
            {"Text8", {1920, 6640, unscaled, 375}},
            {"Text7", {1920, 6280, unscaled, 375}},
            {"Text6", {1920, 7720, unscaled, 375}},
            {"Text5", {1920, 7360, unscaled, 375}},
            {"Text4", {1920, 7000, unscaled, 375}},
            {"Text2", {11040, 7200, 1600, unscaled}},
            {"Frame2", {9480, 5640, 5175, 2775}},
            {"Label14", {1920, 180, unscaled, unscaled}},
            {"Label15", {1920, 480, unscaled, unscaled}},
            {"Command6", {1701, 190, 650, 270}},
            {"Frame1", {1920, 5640, 6975, 2535}},
            {"Slider1", {3120, 8160, 5775, unscaled}},
            {"Label4", {11160, 9120, unscaled, unscaled}},
            {"Label3", {6720, 8880, unscaled, unscaled}},
            {"Label8", {550, 7800, unscaled, unscaled}},
            {"Label7", {550, 6360, unscaled, unscaled}},
            {"Label6", {550, 6720, unscaled, unscaled}},
            {"Label1", {550, 7080, unscaled, unscaled}},
            {"Label5", {550, 7440, unscaled, unscaled}},
            {"Label17", {3000, 8760, unscaled, unscaled}},
            {"Label2", {3240, 8760, unscaled, unscaled}},
            {"Label20", {4400, 8760, unscaled, unscaled}},
            {"Label23", {5500, 8760, unscaled, unscaled}},
            {"Label11", {10320, 8640, unscaled, unscaled}},
            {"Label26", {14160, 8640, unscaled, unscaled}},
            {"Label30", {unscaled, 4540, unscaled, unscaled}},
        };
        // Every place gets one row at each factor, named with %g so the labels read like Shape1 x1
        // and Shape1 x2.
        for (double factor : {1.0, 2.0})
            for (const auto &place : places)
                QTest::addRow("%s x%g", place.name, factor)
                    << factor << QString::fromLatin1(place.name) << place.design;
    }

    void designPlacesScaleWithTheWindow()
    {
        QFETCH(double, factor);
        QFETCH(QString, name);
        QFETCH(QRectF, design);
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        // The window keeps the design proportions, so a design value v is expected at factor times
        // v twips: Picture1's left of 1560 must read about 3120 at factor 2.
        mainWindow.placeControls(scaled(factor, factor));
        // Found through control(), so a magnifier control with the same name cannot be checked in
        // place of the main window's.
        const QWidget *c = control(mainWindow, name);
        // The four lengths in twips, in the same order as the design rectangle, so index i pairs
        // an actual value with its expected one.
        const double actual[] = {twips::leftOf(c), twips::topOf(c), twips::widthOf(c), twips::heightOf(c)};
        const double expected[] = {design.left(), design.top(), design.width(), design.height()};
        // An unscaled entry passes without a check; every other length must be within one pixel of
        // factor times its design value, and the failure text shows the whole geometry in twips.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(expected[i] == unscaled || near(actual[i], factor * expected[i]), qPrintable(twipsText(c)));
    }

    // The plate keeps its own 1056 x 690 pixels where the window less its border strip would be
    // 100 twips or less.
    void plateFillsTheWindowButForTheStrips_data()
    {
        // W and H go straight into DesignScale, so these rows need not keep the design
        // proportions.
        QTest::addColumn<double>("width");  // W, twips
        QTest::addColumn<double>("height"); // H, twips
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("design size") << 16005.0 << 10785.0 << QSize(1054, 679);
        QTest::newRow("twice the design size") << 32010.0 << 21570.0 << QSize(2121, 1398);
        // The row names give the rule: W less 13 pixels is 100 twips at 295, so a pixel is 15
        // twips here and the plate keeps 1056 pixels, while 296 leaves 101 twips and the plate
        // width follows the window down to 7 pixels. The H row works alike: 700 less 40 pixels of
        // 15 twips leaves 100, and the height stays 690.
        QTest::newRow("W - 13 px at 100 twips") << 295.0 << 10785.0 << QSize(1056, 679);
        QTest::newRow("W - 13 px just above 100 twips") << 296.0 << 10785.0 << QSize(7, 679);
        QTest::newRow("H - 40 py at 100 twips") << 16005.0 << 700.0 << QSize(1054, 690);
    }

    void plateFillsTheWindowButForTheStrips()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QSize, pixels);
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        // startUp runs first so the window is complete, then the pass runs again at the row's
        // size, and the plate is expected at the origin with the row's pixel size.
        mainWindow.startUp();
        mainWindow.placeControls(DesignScale{width, height});
        QCOMPARE(windowControls(mainWindow).backgroundPlate->geometry(), QRect(QPoint(0, 0), pixels));
        QVERIFY(!windowControls(mainWindow).backgroundPlate->isHidden()); // hidden only during the pass
    }

    // Whatever frame the window manager draws, the window's outer size is its client size plus the
    // frame allowance of 8 x 34 pixels: the plate then ends 5 pixels short of the client area's
    // right edge and 6 short of its bottom, where the black strips show as a thin rim.
    void plateEndsAThinRimShortOfTheClientEdges_data()
    {
        // Client sizes, the frame allowance left out; the smallest is the size
        // windowKeepsAMinimumSize expects the window to stop at.
        QTest::addColumn<QSize>("client");
        QTest::newRow("start-up size") << QSize(1054, 685);
        QTest::newRow("smallest") << QSize(1014, 550);
        QTest::newRow("large") << QSize(1600, 1000);
    }

    void plateEndsAThinRimShortOfTheClientEdges()
    {
        QFETCH(QSize, client);
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        // The window manager may apply the resize later, so QTRY_COMPARE waits for the new size
        // before the layout is read.
        mainWindow.resize(client);
        QTRY_COMPARE(mainWindow.size(), client);
        const WindowControls c = windowControls(mainWindow);
        // For the start-up size of 1054 x 685 this means a plate of 1049 x 679, a right strip from
        // x 1049 and a bottom strip from y 678. The bottom strip therefore overlaps the plate's
        // last row, while the right strip starts just past the plate's last column.
        QCOMPARE(c.backgroundPlate->geometry(), QRect(0, 0, client.width() - 5, client.height() - 6));
        QCOMPARE(c.rightBorderStrip->x(), client.width() - 5);
        QCOMPARE(c.bottomBorderStrip->y(), client.height() - 7);
        // The strips must reach the client area's last column and last row, so the rim runs to the
        // very edge.
        QVERIFY(c.rightBorderStrip->geometry().contains(QPoint(client.width() - 1, 0)));
        QVERIFY(c.bottomBorderStrip->geometry().contains(QPoint(0, client.height() - 1)));
    }

    // The outer rectangle takes the frame's corner and the client size plus the allowance, and
    // the client size for an outer size leaves the allowance out again.
    void outerSizeIsTheClientPlusTheAllowance()
    {
        // A corner of 40, 30 pixels becomes 600, 450 twips, and the 1054 x 685 client grows by the
        // 8 x 34 allowance to 1062 x 719 pixels before conversion. clientPixelsFor takes the
        // allowance back off and returns the client size the test started from.
        const QRectF outer = twips::outerRect(QPoint(40, 30), QSize(1054, 685));
        QCOMPARE(outer, QRectF(40 * 15, 30 * 15, 1062 * 15, 719 * 15));
        QCOMPARE(twips::clientPixelsFor(outer.size()), QSize(1054, 685));
    }

    // The start-up size is 1062 x 719 pixels, the frame allowance included.
    void windowStartsAtItsDesignOuterSize()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        // At 15 twips a pixel, 1062 x 719 pixels are 15930 x 10785 twips; 719 is the 685-pixel
        // client height plus the 34-pixel allowance.
        QCOMPARE(twips::outerRectOf(mainWindow).size(), QSizeF(1062 * 15, 719 * 15));
    }

    // The File: menu entries inside the display keep their design widths in twips, their heights
    // follow H; the magnifier button's inner circle is X(245) wide and Y(245) high, round only at
    // the design proportions.
    void sizesFollowTheirOwnDirection_data() { addWindowShapes(); }

    void sizesFollowTheirOwnDirection()
    {
        QFETCH(double, widthFactor);
        QFETCH(double, heightFactor);
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        // Width and height factors come separately from the addWindowShapes rows, so the window
        // need not keep the design proportions.
        mainWindow.placeControls(scaled(widthFactor, heightFactor));
        const WindowControls c = windowControls(mainWindow);
        // The entries' widths are fixed twips, whatever widthFactor is; only the internet entry's
        // height is checked against H, as 256 twips times heightFactor.
        QVERIFY2(near(twips::widthOf(c.internetEntry), 2500), qPrintable(twipsText(c.internetEntry)));
        QVERIFY2(near(twips::widthOf(c.importFolderEntry), 1600), qPrintable(twipsText(c.importFolderEntry)));
        QVERIFY2(near(twips::heightOf(c.internetEntry), 256 * heightFactor), qPrintable(twipsText(c.internetEntry)));
        // The import folder entry starts where the internet entry ends, whatever that entry's
        // scaled height is.
        QCOMPARE(c.importFolderEntry->y(), bottomEdge(c.internetEntry));
        const ShapeWidget *face = c.magnifierButtonFace;
        // Each side of the magnifier face follows its own factor: in the twice-only-wider row it
        // is 490 twips wide and 245 high.
        QVERIFY2(near(twips::heightOf(face), 245 * heightFactor), qPrintable(twipsText(face)));
        QVERIFY2(near(twips::widthOf(face), 245 * widthFactor), qPrintable(twipsText(face)));
    }

    void fileMenuStacksOnTheDisplay()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const WindowControls c = windowControls(mainWindow);
        // The menu entries stack upward from the display: browse sits on the display, view data
        // sits on browse, and reload overlaps view data by one pixel.
        QCOMPARE(bottomEdge(c.browseEntry), c.display->y());
        QCOMPARE(bottomEdge(c.viewDataEntry), c.browseEntry->y());
        QCOMPARE(bottomEdge(c.reloadEntry), c.viewDataEntry->y() + 1);
        // At 15 twips a pixel, 2500 twips are 166.7 pixels, rounded to 167, and 256 twips are
        // 17.07, rounded to 17; the import entry's 1600 twips are 106.7, rounded to 107.
        QCOMPARE(c.internetEntry->geometry(), QRect(7, 0, 167, 17));
        QCOMPARE(c.importFolderEntry->y(), bottomEdge(c.internetEntry));
        QCOMPARE(c.importFolderEntry->width(), 107);
    }

    void scaleStripsAreContinuous_data()
    {
        // 0.6 is included so that rounding at a size below the design size is checked too.
        QTest::addColumn<double>("factor");
        QTest::newRow("design size") << 1.0;
        QTest::newRow("one and a half") << 1.5;
        QTest::newRow("twice") << 2.0;
        QTest::newRow("0.6") << 0.6;
    }

    void scaleStripsAreContinuous()
    {
        QFETCH(double, factor);
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.placeControls(scaled(factor, factor));
        const WindowControls c = windowControls(mainWindow);
        // The eight day marks in left-to-right order; the checks walk neighbouring pairs.
        const QLabel *days[] = {c.dayMarkLead, c.dayMark0,  c.dayMark7,  c.dayMark14,
                                c.dayMark21,   c.dayMark28, c.dayMark35, c.dayMark42};
        // The lead mark overlaps the first day mark by one pixel, and every later pair must meet
        // exactly at each factor, so rounding each control separately cannot open a gap.
        QCOMPARE(rightEdge(days[0]), days[1]->x() + 1);
        for (int i = 1; i + 1 < 8; ++i)
            QCOMPARE(rightEdge(days[i]), days[i + 1]->x());
        QCOMPARE(rightEdge(c.positionsHeading), c.tickerPositionCaption->x());
        // The position captions follow the same rule: the heading meets the ticker caption
        // exactly, and the date caption overlaps the close caption by one pixel.
        QCOMPARE(rightEdge(c.datePositionCaption), c.closePositionCaption->x() + 1);
    }

    void neighboursPlaceTheirDependents()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const WindowControls c = windowControls(mainWindow);
        // Up to one pixel of difference is allowed between the two integer centres.
        QVERIFY(qAbs(c.sensitivityHelpButton->geometry().center().x() - c.sensitivityBar->geometry().center().x()) <=
                1);
        QCOMPARE(c.sensitivityZeroMark->y(), bottomEdge(c.sensitivityBar) - 30); // 450 twips above the scroll bar's end
        // The progress strip begins on the row right after the ticker group box ends.
        QCOMPARE(c.progressStrip->y(), bottomEdge(c.tickerGroupBox));
    }

    void sliderFitsItsKnob()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const WindowControls c = windowControls(mainWindow);
        // 80.85 rounds to 81. Read back, 81 pixels are 1215 twips, which is 2.25 from 1212.75 and
        // inside the half-pixel tolerance of 7.5.
        QCOMPARE(c.sliderKnob->x(), 81);                                                // 21 % of a 385-pixel track
        QVERIFY(qAbs(twips::leftOf(c.sliderKnob) - 1212.75) <= twips::perPixelX() / 2); // 21 % of 5775 twips
        // The slider area is two pixels taller than its knob, and the track fills the whole area.
        QCOMPARE(c.daysSliderArea->height(), c.sliderKnob->height() + 2);
        QCOMPARE(c.sliderTrack->size(), c.daysSliderArea->size());
    }

    void backgroundPlateSitsAtItsStartPlace()
    {
        MainWindowFixture fixture;
        fixture.mainWindow().startUp();
        // After startUp alone the plate sits one pixel left and one pixel down from the origin at
        // 1056 x 690. A later placeControls run puts it at the origin, as
        // plateFillsTheWindowButForTheStrips expects.
        QCOMPARE(windowControls(fixture.mainWindow()).backgroundPlate->geometry(), QRect(-1, 1, 1056, 690));
    }

    void shapeFieldsAndStatusAreInFront()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const WindowControls c = windowControls(mainWindow);
        // childAt at each box's centre must return the box itself, so no other control is stacked
        // above it there.
        for (QWidget *front : std::initializer_list<QWidget *>{c.levelCountBox, c.level1SizeBox, c.level2SizeBox,
                                                               c.level3SizeBox, c.level4SizeBox, c.statusBox})
            QCOMPARE(mainWindow.childAt(front->geometry().center()), front);
    }

    void overlaysSitAtTheirDisplayUnits()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const WindowControls c = windowControls(mainWindow);
        // Fixed pixel places for the price labels at the start-up size.
        QCOMPARE(c.upperPriceLabel->pos(), QPoint(748, 41));
        QCOMPARE(c.lowerPriceLabel->pos(), QPoint(748, 118));
        // The advice box is placed in display units, so its pixel rectangle must equal what the
        // display's pixelRect gives for the same unit rectangle.
        QCOMPARE(c.adviceBox->geometry(), c.display->pixelRect(4045, 200, 6000, 330));
    }

    void magnifierDoublesTheDisplayInTheSameUnits()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const WindowControls c = windowControls(mainWindow);
        const ChartControls &m = mainWindow.magnifier().chart();
        // The magnifier's display is twice the size but keeps the same display-unit scale, so a
        // unit coordinate lands at twice the pixel offset, as the magnifier lens test relies on.
        QCOMPARE(m.display->size(), c.display->size() * 2);
        QCOMPARE(m.display->scaleWidth(), displayunits::width);
        // The magnifier's price label is at 1495, 82: y is twice the main window's 41, and x is
        // one less than twice its 748.
        QCOMPARE(m.upperPriceLabel->geometry(), QRect(1495, 82, 81, 33));
        QCOMPARE(m.adviceBox->geometry(), QRect(539, 27, 800, 44));
    }
};

ORVENIX_TEST(TestMainWindowLayout)
#include "test_mainwindowlayout.moc"
