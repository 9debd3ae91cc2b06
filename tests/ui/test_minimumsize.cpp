#include "captionfit.h"
#include "mainwindowfixture.h"

#include "ui/platform/twips.h"

#include "support/testregistry.h"

#include <functional>

namespace {

// The window's client area at an outer size in pixels, laid out for it.
void layOutAt(MainWindow &mainWindow, QSize outerPixels)
{
    const QSizeF outer(twips::fromPixelsX(outerPixels.width()), twips::fromPixelsY(outerPixels.height()));
    mainWindow.resize(twips::clientPixelsFor(outer));
    mainWindow.placeControls(DesignScale{outer.width(), outer.height()});
}

// The smallest length in [low, high] for which fits holds, fits holding for every larger one.
int smallestFitting(int low, int high, const std::function<bool(int)> &fits)
{
    while (low < high) {
        const int middle = (low + high) / 2;
        if (fits(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The start-up size, its frame included.
constexpr QSize startSize(1062, 719);

} // namespace

class TestMinimumSize : public QObject {
    Q_OBJECT

private slots:
    // Measured with the window's own fonts: every caption shows whole at the start-up size, and the
    // minimum size is the smallest at which that still holds: a pixel less in either direction
    // cuts one, or puts a control over one.
    void minimumIsTheSmallestSizeShowingEveryCaption()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        layOutAt(mainWindow, startSize);
        const QStringList cut = captionfit::cutCaptions(mainWindow);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        const auto fitsAt = [&](QSize outer) {
            layOutAt(mainWindow, outer);
            return captionfit::cutCaptions(mainWindow).isEmpty();
        };
        const int width = smallestFitting(100, startSize.width(), [&](int w) {
            return fitsAt({w, startSize.height()});
        });
        const int height = smallestFitting(100, startSize.height(), [&](int h) {
            return fitsAt({startSize.width(), h});
        });
        QVERIFY(fitsAt({width, height}));
        QVERIFY(!fitsAt({width - 1, height}));
        QVERIFY(!fitsAt({width, height - 1}));
        qInfo("every caption fits from an outer size of %d x %d pixels", width, height);
        QCOMPARE(mainWindow.minimumSize(), twips::clientPixelsForOuterPixels({width, height}));
    }
};

ORVENIX_TEST(TestMinimumSize)
#include "test_minimumsize.moc"
