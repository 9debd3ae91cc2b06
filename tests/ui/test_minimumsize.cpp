#include "captionfit.h"
#include "mainwindowfixture.h"
#include "windowcontrols.h"

#include "ui/platform/twips.h"
#include "ui/widgets/shapewidget.h"

#include "support/testregistry.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <cmath>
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

// The ink of the magnifier button's "+", in the window's pixels: the button drawn alone without
// its background, its pixels more than half opaque.
QRect plusInk(const MainWindow &mainWindow)
{
    QLabel *button = windowControls(mainWindow).magnifierButton;
    QImage picture(button->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    button->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 128)
                ink |= QRect(x, y, 1, 1);
    return ink.translated(button->pos());
}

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

    // The "+" is whole (as wide as tall) and its ink's middle lies on the inner circle's centre,
    // from the start-up size down to the minimum, released and pressed.
    void plusIsCentredOnTheButton_data()
    {
        QTest::addColumn<QSize>("outer"); // invalid: the minimum
        QTest::addColumn<bool>("pressed");
        QTest::newRow("start-up") << startSize << false;
        QTest::newRow("start-up, pressed") << startSize << true;
        QTest::newRow("twice the start-up size") << startSize * 2 << false;
        QTest::newRow("minimum") << QSize() << false;
        QTest::newRow("minimum, pressed") << QSize() << true;
    }

    void plusIsCentredOnTheButton()
    {
        QFETCH(QSize, outer);
        QFETCH(bool, pressed);
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const QSizeF allowance = twips::frameAllowance();
        const QSize atMinimum = mainWindow.minimumSize() +
                                QSize(twips::toPixelsX(allowance.width()), twips::toPixelsY(allowance.height()));
        layOutAt(mainWindow, outer.isValid() ? outer : atMinimum);
        const WindowControls c = windowControls(mainWindow);
        if (pressed)
            QTest::mousePress(c.magnifierButton, Qt::LeftButton);
        const QRect ink = plusInk(mainWindow);
        const QRectF face = c.magnifierButtonFace->geometry();
        const QString seen = QStringLiteral("ink %1,%2 %3x%4 on a face %5,%6 %7x%8")
                                 .arg(ink.x())
                                 .arg(ink.y())
                                 .arg(ink.width())
                                 .arg(ink.height())
                                 .arg(face.x())
                                 .arg(face.y())
                                 .arg(face.width())
                                 .arg(face.height());
        QVERIFY2(ink.height() >= face.height() / 2, qPrintable(seen));
        QVERIFY2(std::abs(ink.width() - ink.height()) <= 1, qPrintable(seen));
        QVERIFY2(std::abs(QRectF(ink).center().x() - face.center().x()) <= 1, qPrintable(seen));
        QVERIFY2(std::abs(QRectF(ink).center().y() - face.center().y()) <= 1, qPrintable(seen));
        if (pressed)
            QTest::mouseRelease(c.magnifierButton, Qt::LeftButton);
    }
};

ORVENIX_TEST(TestMinimumSize)
#include "test_minimumsize.moc"
