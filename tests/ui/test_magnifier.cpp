#include "mainwindowfixture.h"
#include "windowcontrols.h"

#include "ui/display/magnifierplace.h"
#include "ui/display/magnifierwindow.h"
#include "ui/platform/twips.h"
#include "ui/widgets/qtcanvas.h"
#include "ui/widgets/shapewidget.h"

#include "support/testregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QWindow>

namespace {

// Notes whether the magnifier's owner was on the screen when the magnifier was shown: a window
// manager gives a window mapped before its owner no owner, and stacks the owner over it.
class ShowWatch : public QObject {
public:
    ShowWatch(QWidget &magnifier, const QWidget &owner) : owner_(owner) { magnifier.installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            shown = true;
            ownerOnScreen = owner_.windowHandle() != nullptr && owner_.windowHandle()->isExposed();
        }
        return false;
    }

    bool shown = false;
    bool ownerOnScreen = false;

private:
    const QWidget &owner_;
};

// A shown main window with its magnifier, and the "+" button.
struct MagnifierRig {
    MainWindowFixture fixture;
    MainWindow &mainWindow = fixture.mainWindow();
    MagnifierWindow &magnifier = mainWindow.magnifier();
    QLabel *button = windowControls(mainWindow).magnifierButton;

    MagnifierRig()
    {
        mainWindow.startUp();
        mainWindow.move(100, 50);
        mainWindow.show();
        if (!QTest::qWaitForWindowExposed(&mainWindow))
            qFatal("the main window was not shown");
        // The design size, the frame included.
        const QSize client = twips::clientPixelsFor(QSizeF(DesignScale::designWidth, DesignScale::designHeight));
        mainWindow.resize(client);
        if (!QTest::qWaitFor([this, client] { return mainWindow.size() == client; }))
            qFatal("the main window did not take the design size");
    }

    // The standard place as the magnifier takes it: its frame's corner there, its client area the
    // place's size less the frame allowance.
    QRect standardPlace() const
    {
        const QRectF place = magnifierplace::standardPlace(twips::outerRectOf(mainWindow),
                                                           twips::clientSizeOf(mainWindow));
        return {QPoint(twips::toPixelsX(place.left()), twips::toPixelsY(place.top())),
                twips::clientPixelsFor(place.size())};
    }

    QRect magnifierPlace() const { return {magnifier.frameGeometry().topLeft(), magnifier.size()}; }
};

} // namespace

class TestMagnifier : public QObject {
    Q_OBJECT

private slots:
    void standardPlaceBesideTheDisplay()
    {
        const QRectF place = magnifierplace::standardPlace(QRectF(1000, 500, 15500, 10600), QSizeF(15000, 10000));
        QCOMPARE(place.left(), 10000.0);
        QCOMPARE(place.top(), 500 + 10000 * 200 / 10785.0);
        QCOMPARE(place.width(), 5250.0);
        QCOMPARE(place.height(), 4700.0);
    }

    // Any button: the press shows the pressed look and brings the magnifier back to its standard
    // place, the release shows it.
    void pressAndReleaseShowTheMagnifier_data()
    {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }

    void pressAndReleaseShowTheMagnifier()
    {
        QFETCH(Qt::MouseButton, mouseButton);
        MagnifierRig rig;
        const ShapeWidget *face = windowControls(rig.mainWindow).magnifierButtonFace;
        const QPoint buttonAt = rig.button->pos(), faceAt = face->pos();
        rig.magnifier.move(5, 5);
        QTest::mousePress(rig.button, mouseButton);
        QCOMPARE(rig.button->pos(), buttonAt + QPoint(1, 1)); // 8 design twips
        QCOMPARE(face->pos(), faceAt + QPoint(1, 1));
        QCOMPARE(rig.magnifierPlace(), rig.standardPlace());
        QVERIFY(rig.magnifier.isHidden());
        QTest::mouseRelease(rig.button, mouseButton);
        QCOMPARE(rig.button->pos(), buttonAt);
        QCOMPARE(face->pos(), faceAt);
        QVERIFY(rig.magnifier.isVisible());
    }

    // Shown and moved elsewhere: the press puts it back, the release hides it.
    void releaseWhileShownHides()
    {
        MagnifierRig rig;
        rig.magnifier.show();
        rig.magnifier.move(20, 30);
        QTest::mousePress(rig.button, Qt::LeftButton);
        QCOMPARE(rig.magnifierPlace(), rig.standardPlace());
        QVERIFY(rig.magnifier.isVisible());
        QTest::mouseRelease(rig.button, Qt::LeftButton);
        QVERIFY(rig.magnifier.isHidden());
    }

    // Its close button only hides it; the next release shows it again.
    void closingHidesForTheNextRelease()
    {
        MagnifierRig rig;
        QTest::mouseClick(rig.button, Qt::LeftButton);
        QVERIFY(rig.magnifier.close());
        QVERIFY(rig.magnifier.isHidden());
        QTest::mouseClick(rig.button, Qt::LeftButton);
        QVERIFY(rig.magnifier.isVisible());
        const Qt::WindowFlags flags = rig.magnifier.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(rig.magnifier.parentWidget(), &rig.mainWindow);
    }

    // The first show and every later one give the same size, the frame drawn being left out.
    void everyShowGivesTheSameSize()
    {
        MagnifierRig rig;
        QTest::mouseClick(rig.button, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&rig.magnifier));
        const QSize first = rig.magnifier.size();
        QCOMPARE(rig.magnifierPlace(), rig.standardPlace());
        for (int click = 0; click < 2; ++click)
            QTest::mouseClick(rig.button, Qt::LeftButton);
        QVERIFY(rig.magnifier.isVisible());
        QCOMPARE(rig.magnifier.size(), first);
        QCOMPARE(rig.magnifierPlace(), rig.standardPlace());
    }

    // Maximising and restoring put the magnifier at the standard place of the window's new
    // geometry, not of the one before the change.
    void followsMaximiseAndRestore()
    {
        MagnifierRig rig;
        rig.mainWindow.move(300, 200);
        QTRY_COMPARE(rig.mainWindow.pos(), QPoint(300, 200));
        const QRect restored = rig.mainWindow.frameGeometry();
        rig.mainWindow.showMaximized();
        QTRY_VERIFY(rig.mainWindow.frameGeometry().topLeft() != restored.topLeft());
        QTRY_COMPARE(rig.magnifierPlace(), rig.standardPlace());
        rig.mainWindow.showNormal();
        QTRY_COMPARE(rig.mainWindow.frameGeometry(), restored);
        QTRY_COMPARE(rig.magnifierPlace(), rig.standardPlace());
    }

    // A move of the window by the user leaves the magnifier where the last pass put it.
    void staysWhenTheUserMovesTheWindow()
    {
        MagnifierRig rig;
        const QRect before = rig.magnifierPlace();
        const QPoint movedTo = rig.mainWindow.pos() + QPoint(40, 30);
        rig.mainWindow.move(movedTo);
        QTRY_COMPARE(rig.mainWindow.pos(), movedTo);
        QCOMPARE(rig.magnifierPlace(), before);
        QVERIFY(rig.standardPlace() != before);
    }

    // Remembered as shown when the program last ended, the magnifier opens once the window is on
    // the screen, owned by it, so it stays in front; the first "+" then hides it.
    void rememberedMagnifierOpensInFront()
    {
        MainWindowFixture fixture;
        {
            MainWindow &first = fixture.mainWindow();
            first.startUp();
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            first.magnifier().show();
            first.close();
        }
        MainWindow second(fixture.messages, fixture.chooser, [] {});
        second.startUp();
        ShowWatch watch(second.magnifier(), second);
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QTRY_VERIFY(second.magnifier().isVisible());
        QVERIFY2(watch.ownerOnScreen, "the magnifier was shown before the window it belongs to");
        QCOMPARE(second.magnifier().windowHandle()->transientParent(), second.windowHandle());
        QTest::mouseClick(windowControls(second).magnifierButton, Qt::LeftButton);
        QVERIFY(second.magnifier().isHidden());
    }

    // Every layout pass puts the magnifier back at its standard place, its picture at twice the
    // display's size, its fonts twice the main ones.
    void layoutPassPlacesTheMagnifier()
    {
        MagnifierRig rig;
        const WindowControls c = windowControls(rig.mainWindow);
        const ChartControls &m = rig.magnifier.chart();
        rig.magnifier.show();
        rig.magnifier.setGeometry(10, 10, 100, 80);
        c.adviceBox->setFont(QFont(c.adviceBox->font().family(), 9));
        rig.mainWindow.resize(1300, 850);
        QTRY_COMPARE(rig.mainWindow.size(), QSize(1300, 850));
        QCOMPARE(rig.magnifierPlace(), rig.standardPlace());
        QCOMPARE(m.display->size(), c.display->size() * 2);
        QCOMPARE(m.display->fontSize(), 2 * c.display->fontSize());
        QCOMPARE(m.adviceBox->font().pointSizeF(), 24.0); // the pass sets the main one to 12 points
        QCOMPARE(m.upperPriceLabel->font().pointSizeF(), 2 * c.upperPriceLabel->font().pointSizeF());
    }
};

ORVENIX_TEST(TestMagnifier)
#include "test_magnifier.moc"
