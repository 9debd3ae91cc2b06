/*
 * Checks the canvas widget, which maps a scale in units onto pixels, keeps a text position that
 * drawing and printing move, and counts changes to what it shows. Most tests call prepare, which
 * gives 10 units to the pixel. They then draw through the canvas's methods and read back image(),
 * textPosition(), lineHeight() or changeCount(). Data-driven tests pass their drawing steps as
 * std::function values, registered as a metatype so QTest can carry them.
 */
#include "ui/widgets/qtcanvas.h"

#include "core/displayunits.h"

#include "support/testregistry.h"

#include <QTest>

#include <functional>

namespace {

// Opaque white and red in the form QImage::pixel returns them, with alpha in the top byte.
constexpr QRgb back = 0xffffffff;
constexpr QRgb red = 0xffff0000;

// A canvas of 120 x 60 pixels spanning 1200 x 600 units: 10 units to the pixel.
void prepare(QtCanvas &canvas)
{
    canvas.resize(120, 60);
    canvas.setScale(1200, 600);
    canvas.setBackColor({255, 255, 255});
    canvas.setForeColor({255, 0, 0});
    // clear() runs after the colours are set, so the whole image starts white.
    canvas.clear();
}

// Both bounds are inclusive, because QRect's bottom and right are the last row and column.
// QRect(60, 0, 1, 60), for example, covers x 60 and y 0 to 59, which is 60 pixels.
int countColour(const QImage &image, QRect area, QRgb colour)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            found += image.pixel(x, y) == colour;
    return found;
}

using Steps = std::function<void(QtCanvas &)>;

} // namespace

// Needed so that addColumn<Steps> and QFETCH can store and fetch the std::function.
Q_DECLARE_METATYPE(Steps)

class TestQtCanvas : public QObject {
    Q_OBJECT

private slots:
    void textPositionFollowsTheRules_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("lines"); // y in line heights
        // The expected y is y + lines * lineHeight(). For the row "print after a line", that is
        // 250 units plus one line.
        QTest::addColumn<double>("y");     // plus units
        QTest::newRow("clear") << Steps([](QtCanvas &c) {
            c.drawLine(10, 20, 300, 400);
            c.clear();
        }) << 0.0 << 0.0 << 0.0;
        QTest::newRow("line moves to its end")
            << Steps([](QtCanvas &c) { c.drawLine(10, 20, 300, 400); }) << 300.0 << 0.0 << 400.0;
        QTest::newRow("print moves to the next line")
            << Steps([](QtCanvas &c) { c.printLine("Orvenix"); }) << 0.0 << 1.0 << 0.0;
        QTest::newRow("empty print is a line") << Steps([](QtCanvas &c) {
            c.printLine("");
            c.printLine("");
        }) << 0.0 << 2.0 << 0.0;
        QTest::newRow("print after a line starts at its end, returns left") << Steps([](QtCanvas &c) {
            c.drawLine(0, 0, 500, 250);
            c.printLine("x");
        }) << 0.0 << 1.0 << 250.0;
        // Two line feeds plus the line that printLine itself ends give three lines.
        QTest::newRow("line feed starts a new line")
            << Steps([](QtCanvas &c) { c.printLine("one\ntwo\n"); }) << 0.0 << 3.0 << 0.0;
    }

    void textPositionFollowsTheRules()
    {
        QFETCH(Steps, steps);
        QFETCH(double, x);
        QFETCH(double, lines);
        QFETCH(double, y);
        QtCanvas canvas;
        prepare(canvas);
        steps(canvas);
        QCOMPARE(canvas.textPosition().x, x);
        // The comparison uses a tolerance because lineHeight() is a double computed from font
        // metrics.
        QVERIFY(qAbs(canvas.textPosition().y - (y + lines * canvas.lineHeight())) < 1e-9);
    }

    void lineHeightIsTheFontsLineSpacingInUnits()
    {
        QtCanvas canvas;
        prepare(canvas);
        canvas.setFontSize(8);
        const double small = canvas.lineHeight();
        // At 10 units per pixel, 100 to 200 units is 10 to 20 pixels of line spacing.
        QVERIFY2(small > 100 && small < 200, qPrintable(QString::number(small))); // 10..20 pixels
        canvas.setFontSize(16);
        QVERIFY(qAbs(canvas.lineHeight() / small - 2) < 0.15);
        canvas.setScale(2400, 1200);
        // Doubling the scale on the same pixels makes 20 units a pixel, so 16 points is about 2 ×
        // 2 = 4 times the 8-point height.
        QVERIFY(qAbs(canvas.lineHeight() / small - 4) < 0.3);
    }

    void lineIsDrawnInTheForeColourAndWidth()
    {
        QtCanvas canvas;
        prepare(canvas);
        canvas.setDrawWidth(1);
        canvas.drawLine(100, 300, 1100, 300);
        const QImage thin = canvas.image();
        QCOMPARE(thin.pixel(60, 30), red);
        // The line at y 300 units lands on pixel row 30 and spans x 10 to 110 pixels. Column 60
        // has exactly one red pixel at width 1, and x 5 lies outside the line.
        QCOMPARE(countColour(thin, QRect(60, 0, 1, 60), red), 1);
        QCOMPARE(thin.pixel(5, 30), back);
        canvas.clear();
        canvas.setDrawWidth(3);
        canvas.drawLine(600, 100, 600, 500);
        // The vertical line at x 600 crosses row 30 at pixel 60, three pixels wide. It runs from y
        // 10 to 50 pixels, so pixel 55 stays white.
        QCOMPARE(countColour(canvas.image(), QRect(0, 30, 120, 1), red), 3);
        QCOMPARE(canvas.image().pixel(60, 55), back);
    }

    void textIsPrintedFromThePosition()
    {
        QtCanvas canvas;
        prepare(canvas);
        canvas.setForeColor({255, 255, 255});
        // A white line on the white back draws nothing visible, but it moves the text position to
        // (600, 200) units, which is pixel (60, 20).
        canvas.drawLine(0, 0, 600, 200);
        canvas.setForeColor({0, 0, 255});
        canvas.printLine("MMMM");
        const QImage image = canvas.image();
        // The text row's height in whole pixels, truncated from units at 10 per pixel.
        const int rowHeight = int(canvas.lineHeight() / 10);
        QCOMPARE(countColour(image, QRect(0, 0, 120, 20), back), 120 * 20);
        QCOMPARE(countColour(image, QRect(0, 20, 60, rowHeight), back), 60 * rowHeight);
        QVERIFY(countColour(image, QRect(60, 20, 60, rowHeight), back) < 60 * rowHeight - 20);
        // The rows above the text, the left half of the text row and the rows below it stay blank.
        // The right half must have at least 20 inked pixels.
        QCOMPARE(countColour(image, QRect(0, 20 + rowHeight, 120, 40 - rowHeight), back), 120 * (40 - rowHeight));
    }

    void backColourErasesAndResizeKeepsTheDrawing()
    {
        QtCanvas canvas;
        prepare(canvas);
        canvas.drawLine(0, 100, 1190, 100);
        canvas.resize(240, 80);
        QCOMPARE(canvas.image().size(), QSize(240, 80));
        // The old pixels keep their place instead of being stretched. The line ended near pixel
        // 119, so pixel 200 on the wider image is still the back colour.
        QCOMPARE(canvas.image().pixel(100, 10), red);
        QCOMPARE(canvas.image().pixel(200, 10), back);
        canvas.setBackColor({0, 60, 40});
        // Setting the back colour repaints every pixel, which erases the line.
        QCOMPARE(countColour(canvas.image(), canvas.image().rect(), qRgb(0, 60, 40)), 240 * 80);
    }

    // The painter stays open between lines and across paint events: the widget shows what was
    // drawn, and a copy of the image keeps what it showed when drawing goes on.
    void openPainterShowsAndCopiesStayPut()
    {
        QtCanvas canvas;
        prepare(canvas);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        canvas.drawLine(100, 100, 1100, 100);
        canvas.drawLine(100, 500, 1100, 500);
        // The grab is converted to RGB32 so that it compares with image() pixel for pixel.
        QCOMPARE(canvas.grab().toImage().convertToFormat(QImage::Format_RGB32), canvas.image());
        // The copy is taken before more drawing. Later it must still be white at (60, 30), while
        // the canvas shows the vertical line there.
        const QImage copy = canvas.image();
        canvas.drawLine(600, 0, 600, 590);
        canvas.printLine("MMMM");
        QCOMPARE(copy.pixel(60, 30), back);
        QCOMPARE(canvas.image().pixel(60, 30), red);
        QCOMPARE(canvas.grab().toImage().convertToFormat(QImage::Format_RGB32), canvas.image());
    }

    void changeCountMovesWithWhatIsShown_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("moves");
        QTest::newRow("colour, width, font size") << Steps([](QtCanvas &c) {
            c.setForeColor({0, 0, 255});
            c.setDrawWidth(2);
            c.setFontSize(12);
        }) << false;
        // Setting the scale that is already in use is not counted as a change.
        QTest::newRow("same scale") << Steps([](QtCanvas &c) { c.setScale(1200, 600); }) << false;
        QTest::newRow("line") << Steps([](QtCanvas &c) { c.drawLine(0, 0, 10, 10); }) << true;
        QTest::newRow("text") << Steps([](QtCanvas &c) { c.printLine(""); }) << true;
        QTest::newRow("clear") << Steps([](QtCanvas &c) { c.clear(); }) << true;
        // Setting the back colour counts even when the colour does not change, because it repaints
        // the image.
        QTest::newRow("back colour") << Steps([](QtCanvas &c) { c.setBackColor({255, 255, 255}); }) << true;
        QTest::newRow("other scale") << Steps([](QtCanvas &c) { c.setScale(1200, 700); }) << true;
        QTest::newRow("resized") << Steps([](QtCanvas &c) { c.resize(121, 60); }) << true;
    }

    void changeCountMovesWithWhatIsShown()
    {
        QFETCH(Steps, steps);
        QFETCH(bool, moves);
        QtCanvas canvas;
        prepare(canvas);
        const std::uint64_t before = canvas.changeCount();
        steps(canvas);
        QCOMPARE(canvas.changeCount() != before, moves);
    }

    void childPlacesFollowTheUnits()
    {
        QtCanvas canvas;
        canvas.resize(801, 185);
        canvas.setScale(displayunits::width, displayunits::height);
        // These values fit 15 units to the pixel: 1500/15 = 100, 2455/15 ≈ 163.7 → 164, 735/15 =
        // 49, 200/15 ≈ 13.3 → 13.
        QCOMPARE(canvas.pixelRect(1500, 2455, 735, 200), QRect(100, 164, 49, 13));
        // An overlay's corner at 2.5 pixels rounds away from zero; its size is in twips.
        QWidget overlay(&canvas);
        // 37.5 units / 15 = 2.5 pixels, which rounds to 3.
        canvas.placeChild(&overlay, 37.5, 0, 735, 200);
        QCOMPARE(overlay.geometry(), QRect(3, 0, 49, 13));
        QtCanvas twipCanvas;
        twipCanvas.resize(100, 20);
        // A canvas never given a scale reports 15 units per pixel: 100 × 15 = 1500 and 20 × 15 =
        // 300.
        QCOMPARE(twipCanvas.scaleWidth(), 1500.0);
        QCOMPARE(twipCanvas.scaleHeight(), 300.0);
    }
};

ORVENIX_TEST(TestQtCanvas)
#include "test_qtcanvas.moc"
