/*
 * Checks what a resize or a window-state change does to a shown window. During a run the layout
 * pass blanks the chart while the run loop stays active, state changes clear the display and show
 * the plate again, and the window will not shrink below a size at which every caption fits.
 * ResizeProbe reports the display's resize events to a callback, and ShownWindow gives each test a
 * started, exposed window with the display lit.
 */
#include "captionfit.h"
#include "mainwindowfixture.h"
#include "test_chart_support.h"
#include "windowcontrols.h"

#include "display/displaypower.h"
#include "net/runloop.h"
#include "ui/platform/colours.h"
#include "ui/run/windowrunhost.h"
#include "ui/widgets/qtcanvas.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>

#include <cstdint>
#include <functional>

namespace {

// Calls back when the watched widget is resized.
class ResizeProbe : public QObject {
public:
    // The filter is installed on the watched widget and stays in place for the probe's lifetime,
    // since Qt removes an event filter when its object is destroyed.
    ResizeProbe(QWidget *watched, std::function<void()> resized) : resized_(std::move(resized))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            resized_();
        // Returning false lets the resize reach the widget as usual; the probe only watches.
        return false;
    }

private:
    std::function<void()> resized_;
};

// A started, shown main window with the display on.
struct ShownWindow {
    // Members are initialised in declaration order: the fixture first, then the reference into it,
    // then the display found through that reference.
    MainWindowFixture fixture;
    MainWindow &mainWindow = fixture.mainWindow();
    QtCanvas *display = windowControls(mainWindow).display;

    ShownWindow()
    {
        mainWindow.startUp();
        mainWindow.show();
        // Without an exposed window none of the later checks mean anything, so the whole run
        // stops.
        if (!QTest::qWaitForWindowExposed(&mainWindow))
            qFatal("the main window was not shown");
        mainWindow.runHost().power().lightAtOnce();
    }
};

} // namespace

class TestMainWindowResize : public QObject {
    Q_OBJECT

private slots:
    // The pass blanks the chart under the running loop, which draws on at the new size.
    void runCarriesOnAcrossAResize()
    {
        ShownWindow window;
        MainWindow &mainWindow = window.mainWindow;
        RunLoop &loop = mainWindow.runLoop();
        chartsupport::loadInto(mainWindow, {"AAA", "BBB"}, 60);
        windowControls(mainWindow).tickerChooser->setEditText(QStringLiteral("AAA"));
        struct {
            bool seen = false;
            ChartState chart = ChartState::drawn;
            bool loopActive = false;
            std::int64_t passes = -1;
        } atPass;
        ResizeProbe probe(window.display, [&] {
            // The state is captured at the display's resize; the starting values (unseen, drawn,
            // inactive, -1) would each fail a check if no resize arrived.
            atPass = {true, loop.state().chartState, loop.active(), loop.net().iterationCount};
        });
        const int resizeDay = 20, lastDay = 25;
        std::int64_t passesBefore = -1;
        mainWindow.runHost().setPause([&](int) {
            const int day = loop.state().currentDay;
            // passesBefore below zero means the resize has not happened yet, so the window grows
            // only once even if day 20 pauses again.
            if (day == resizeDay && passesBefore < 0) {
                passesBefore = loop.net().iterationCount;
                mainWindow.resize(mainWindow.size() * 3 / 2);
            } else if (day == lastDay) {
                loop.pause();
            }
        });
        // The checks below rely on toggleRun returning after the loop stops, here through the
        // pause on day 25.
        loop.toggleRun();
        QVERIFY(atPass.seen);
        QCOMPARE(atPass.chart, ChartState::blank);
        QVERIFY(atPass.loopActive);
        // An unchanged iteration count shows that the pass ran during the pause, before the loop
        // took another step.
        QCOMPARE(atPass.passes, passesBefore);
        QVERIFY(loop.state().currentDay >= lastDay); // the loop drew on after the pass
        QCOMPARE(loop.state().chartState, ChartState::drawn);
        // The display's image has followed the new widget size.
        QCOMPARE(window.display->image().size(), window.display->size());
    }

    // Minimising, maximising and restoring each run the pass: the chart is cleared, the plate
    // shown again.
    void stateChangesLayTheWindowOut_data()
    {
        QTest::addColumn<Qt::WindowStates>("from");
        QTest::addColumn<Qt::WindowStates>("to");
        QTest::newRow("minimise") << Qt::WindowStates(Qt::WindowNoState) << Qt::WindowStates(Qt::WindowMinimized);
        QTest::newRow("restore") << Qt::WindowStates(Qt::WindowMinimized) << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("maximise") << Qt::WindowStates(Qt::WindowNoState) << Qt::WindowStates(Qt::WindowMaximized);
    }

    void stateChangesLayTheWindowOut()
    {
        QFETCH(Qt::WindowStates, from);
        QFETCH(Qt::WindowStates, to);
        ShownWindow window;
        window.mainWindow.setWindowState(from);
        // Something is drawn first; after the state change the check finds the display's text
        // position back at its default point.
        window.display->drawLine(100, 100, 500, 500);
        window.mainWindow.setWindowState(to);
        QCOMPARE(window.display->textPosition(), Canvas::Point{});
        QVERIFY(!windowControls(window.mainWindow).backgroundPlate->isHidden());
    }

    // Made smaller, the window stops at the smallest size at which every caption shows whole
    // (1022 x 584 pixels, the frame allowance included).
    void windowKeepsAMinimumSize()
    {
        ShownWindow window;
        MainWindow &mainWindow = window.mainWindow;
        mainWindow.resize(200, 100);
        // The size limit comes through the window manager, so QTRY_COMPARE waits; this client size
        // is the outer size above less the 8 x 34 allowance.
        QTRY_COMPARE(mainWindow.size(), QSize(1014, 550));
        const QStringList cut = captionfit::cutCaptions(mainWindow);
        // cutCaptions lists every caption that is not shown whole, and the joined list becomes the
        // failure text.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        const QRect client = mainWindow.rect();
        // At the minimum size the display and the support address label must still lie wholly
        // inside the client rectangle.
        QVERIFY(client.contains(window.display->geometry()));
        QVERIFY(client.contains(windowControls(mainWindow).supportAddressLabel->geometry()));
    }
};

ORVENIX_TEST(TestMainWindowResize)
#include "test_mainwindowresize.moc"
