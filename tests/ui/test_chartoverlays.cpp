/*
 * Tests ChartOverlays on the controls of a real main window and of its magnifier. It checks where
 * the price labels and the magnifier's legend are placed for a left position in display units,
 * which texts a frame shows on both windows, and what each of the two hiding calls hides. Every
 * test builds its own OverlayRig, so no state passes between tests.
 */
#include "mainwindowfixture.h"
#include "windowcontrols.h"

#include "ui/display/chartoverlays.h"
#include "ui/display/magnifierwindow.h"
#include "ui/widgets/qtcanvas.h"

#include "support/testregistry.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// The overlays of a real window and its magnifier.
struct OverlayRig {
    // Declared first, because members initialise in declaration order and c, m and overlays all
    // read this fixture's window.
    MainWindowFixture fixture;
    const WindowControls c = windowControls(fixture.mainWindow());
    const ChartControls &m = fixture.mainWindow().magnifier().chart();
    ChartOverlays overlays{c, m};

    // The window's three labels, then the magnifier's three, each in upper, mean, lower order; the
    // frame test maps both halves to the same three texts with i % 3.
    std::vector<QLineEdit *> priceLabels() const
    {
        return {c.upperPriceLabel, c.meanPriceLabel, c.lowerPriceLabel,
                m.upperPriceLabel, m.meanPriceLabel, m.lowerPriceLabel};
    }
};

// Only the x of the converted point is used, rounded to the nearest pixel, so it can be compared
// with a widget's integer x.
int pixelLeft(const QtCanvas *picture, double units)
{
    return int(std::nearbyint(picture->toPixels(units, 0).x()));
}

} // namespace

class TestChartOverlays : public QObject {
    Q_OBJECT

private slots:
    void priceLabelsAndLegendPlaced_data()
    {
        QTest::addColumn<double>("left");
        QTest::newRow("inside the display") << 11245.0;
        // A left beyond the right edge still places the labels at its pixel, so they are not held
        // inside the display.
        QTest::newRow("beyond the right edge") << 12470.0;
    }

    void priceLabelsAndLegendPlaced()
    {
        QFETCH(double, left);
        OverlayRig rig;
        rig.overlays.placePriceLabels(left);
        for (QLineEdit *label : {rig.c.upperPriceLabel, rig.c.meanPriceLabel, rig.c.lowerPriceLabel})
            QCOMPARE(label->x(), pixelLeft(rig.c.display, left));
        for (QLineEdit *label : {rig.m.upperPriceLabel, rig.m.meanPriceLabel, rig.m.lowerPriceLabel})
            QCOMPARE(label->x(), pixelLeft(rig.m.display, left));
        // The legend sits 500 display units left of the labels and is converted with the
        // magnifier's own picture.
        QCOMPARE(rig.m.sdLegend->x(), pixelLeft(rig.m.display, left - 500));
    }

    // What the frame does to the overlays, from everything hidden.
    void frameShowsThePriceTextsOnBothWindows()
    {
        OverlayRig rig;
        // Everything is hidden first, so the checks below show only what the frame's calls make
        // visible.
        rig.overlays.hideChartTextsAndLegend();
        rig.overlays.showPriceLabels();
        rig.overlays.setPriceTexts("--   22.5", "--   20.", "--   17.5");
        rig.overlays.renewWeekLegends();
        const char *texts[] = {"--   22.5", "--   20.", "--   17.5"};
        const std::vector<QLineEdit *> labels = rig.priceLabels();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            QCOMPARE(labels[i]->text(), QString::fromLatin1(texts[i % 3]));
            QVERIFY(!labels[i]->isHidden());
        }
        QVERIFY(!rig.m.sdLegend->isHidden());
        QVERIFY(!rig.c.weekLegendStrip->isHidden());
        QVERIFY(!rig.m.weekLegendStrip->isHidden());
    }

    // The instructions hide the chart's texts but leave the magnifier's legend; a new ticker and
    // the running screen hide it too.
    void hidingTheChartTexts_data()
    {
        QTest::addColumn<bool>("withLegend");
        QTest::newRow("chart texts") << false;
        QTest::newRow("chart texts and legend") << true;
    }

    void hidingTheChartTexts()
    {
        QFETCH(bool, withLegend);
        OverlayRig rig;
        rig.overlays.showPriceLabels();
        if (withLegend)
            rig.overlays.hideChartTextsAndLegend();
        else
            rig.overlays.hideChartTexts();
        for (QLineEdit *label : rig.priceLabels())
            QVERIFY(label->isHidden());
        QVERIFY(rig.c.adviceBox->isHidden());
        QVERIFY(rig.c.weekLegendStrip->isHidden());
        // The magnifier's legend is hidden only by the call that names it.
        QCOMPARE(rig.m.sdLegend->isHidden(), withLegend);
    }
};

ORVENIX_TEST(TestChartOverlays)
#include "test_chartoverlays.moc"
