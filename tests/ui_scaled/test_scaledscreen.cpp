#include "ui/captionfit.h"
#include "ui/mainwindowfixture.h"
#include "ui/test_chart_support.h"
#include "ui/windowcontrols.h"

#include "display/displaypower.h"
#include "net/runloop.h"
#include "ui/platform/colours.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/qtcanvas.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QPushButton>
#include <QScreen>

#include <functional>
#include <initializer_list>

namespace {

// The ways the window is seen: as started, with the File: menu open, running with no ticker
// chosen (the running screen's text printed into the display), and running on a chosen ticker
// (the chart with its price labels).
enum class Scene { started, fileMenuOpen, runningScreen, chart };

void bringAbout(MainWindow &mainWindow, Scene scene)
{
    const WindowControls c = windowControls(mainWindow);
    if (scene == Scene::fileMenuOpen) {
        QTest::mousePress(c.fileButton, Qt::LeftButton);
        return;
    }
    if (scene == Scene::started)
        return;
    RunLoop &loop = mainWindow.runLoop();
    mainWindow.runHost().power().lightAtOnce();
    // Enough days that the chart ends, and its price labels begin, inside the display: with few
    // days the chart's horizon reaches past the display's right edge at any size.
    chartsupport::loadInto(mainWindow, {"AAA", "BBB"}, 500);
    if (scene == Scene::chart)
        c.tickerChooser->setEditText(QStringLiteral("AAA"));
    mainWindow.runHost().setPause([&loop](int) {
        if (loop.state().currentDay >= 30)
            loop.pause();
    });
    loop.toggleRun();
}

// The columns at the right edge of a picture hold only its background: what is printed into it
// ends inside it.
bool printedWithinWidth(const QtCanvas *picture)
{
    const QImage &image = picture->image();
    const QRgb background = colours::toQColor(picture->backColor()).rgb();
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(image.width() - 1, y) != background)
            return false;
    return true;
}

} // namespace

// The window on a 1920 x 1080 screen scaled twice, so 960 x 540 to the program: too small for the
// window's design size, the window is cut down to fit, and its fonts with it.
class TestScaledScreen : public QObject {
    Q_OBJECT

private slots:
    void captionsReadWholeAtTheSmallestSize_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::newRow("started") << Scene::started;
        QTest::newRow("File: menu open") << Scene::fileMenuOpen;
        QTest::newRow("running screen") << Scene::runningScreen;
        QTest::newRow("chart") << Scene::chart;
    }

    // Every caption of the window, and the text printed into its pictures, reads whole at the
    // smallest size the window takes on this screen.
    void captionsReadWholeAtTheSmallestSize()
    {
        QFETCH(Scene, scene);
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        QCOMPARE(mainWindow.screen()->geometry().size(), QSize(960, 540));
        mainWindow.startUp();
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        mainWindow.resize(1, 1);
        QTRY_COMPARE(mainWindow.size(), mainWindow.minimumSize());
        QVERIFY(mainWindow.width() < 800);
        bringAbout(mainWindow, scene);
        const WindowControls c = windowControls(mainWindow);
        QStringList cut = captionfit::cutCaptions(mainWindow);
        // The reload entry's caption names the quote file and its tickers, so how far it reaches
        // is the data's, at any size; every other entry must read whole.
        cut.removeIf([&c](const QString &caption) { return caption.startsWith(c.reloadEntry->objectName() + ':'); });
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        // The chart's curves may reach the display's edge; the running screen is text alone.
        const QtCanvas *display = scene == Scene::runningScreen ? c.display : nullptr;
        for (const QtCanvas *picture :
             std::initializer_list<const QtCanvas *>{display, c.internetEntry, c.importFolderEntry, c.saveNetworkEntry,
                                                     c.openNetworkEntry, c.evaluateEntry})
            if (picture != nullptr && picture->isVisibleTo(&mainWindow))
                QVERIFY2(printedWithinWidth(picture), qPrintable(picture->objectName()));
        if (scene == Scene::fileMenuOpen)
            QTest::mouseRelease(c.fileButton, Qt::LeftButton, {}, QPoint(-100, -100));
    }
};

ORVENIX_TEST(TestScaledScreen)
#include "test_scaledscreen.moc"
