/*
 * Tests the main window's keyboard handling: Ctrl shortcuts for the File menu's entries and for
 * closing, F1 held down for run help, Enter on the run button, and the Tab order. Most tests send
 * keys to a box other than the one a shortcut belongs to, to show the shortcuts work across the
 * whole window. activate shows the window and waits for it to become active before any key is
 * sent. focused maps the inner edit line of an editable combo box to the combo box itself, so the
 * Tab order can name the controls as they appear in the window.
 */
#include "test_loadsupport.h"
#include "windowcontrols.h"

#include "display/helppages.h"

#include "support/testregistry.h"
#include "ui/data/dataside.h"
#include "ui/data/datasource.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

void activate(QWidget &window)
{
    window.show();
    window.activateWindow();
    // Without an active window, key clicks do not reach the focused control.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The control with the focus, an editable list box for its own edit line.
QWidget *focused()
{
    QWidget *widget = QApplication::focusWidget();
    if (widget != nullptr && qobject_cast<QComboBox *>(widget->parentWidget()) != nullptr)
        return widget->parentWidget();
    return widget;
}

} // namespace

class TestWindowKeys : public QObject {
    Q_OBJECT

private slots:
    void controlKeysWorkTheFileMenusEntries()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        activate(mainWindow);
        QTest::keyClick(fixture.controls().tickerGroupBox, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(fixture.controls().tickerGroupBox, Qt::Key_O, Qt::ControlModifier);
        // Ctrl+B opens the quote file dialog and Ctrl+O opens the network dialog, each recorded by
        // its title.
        QCOMPARE(fixture.choices.titles, (std::vector<std::string>{mainWindow.dataSide().dataSource().fileDialogTitle(),
                                                                   "Open a trained network"}));
        const std::string path = fixture.useQuoteFile(
            "quotes.txt", "20070102,INTC,1,2,3,20.25,100\n20070102,CSCO,1,2,3,26.47,200\n", "INTC, CSCO");
        // Ctrl+R reloads the quote file just set up, which gives both of its tickers.
        QTest::keyClick(fixture.controls().quoteFileBox, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(mainWindow.store().loadedFileName, path);
        QCOMPARE(mainWindow.store().tickerCount, 2);
        QTest::keyClick(fixture.controls().quoteFileBox, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fixture.choices.titles.back(), std::string("Save the trained network"));
    }

    void controlQClosesAsTheWindowsCloseButtonDoes()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        activate(mainWindow);
        QTest::keyClick(&mainWindow, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(fixture.programEnds, 1);
        // The close writes the settings file before the program ends.
        QVERIFY(QFile::exists(fixture.settingsPath()));
    }

    // F1 held in a box shows the run's help page as the mouse held on its button does, and its
    // release starts the fade out.
    void f1ShowsTheRunHelpWhileHeld()
    {
        MainWindowFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = windowControls(mainWindow);
        mainWindow.startUp();
        activate(mainWindow);
        int steps = 0;
        // The pause callback runs once per step of the help display; the release is sent from
        // inside it at step 80, while F1 is still being handled.
        mainWindow.runHost().setPause([&](int) {
            if (++steps == 80)
                QTest::keyRelease(c.quoteFileBox, Qt::Key_F1);
        });
        QTest::keyPress(c.quoteFileBox, Qt::Key_F1);
        // A total of 180 steps means the fade after the release takes 100 steps.
        QCOMPARE(steps, 180);
        QCOMPARE(mainWindow.runHost().power().helpText, helpPage(HelpButton::run));
        // After the fade has finished, the help power is no longer busy.
        QCOMPARE(mainWindow.runHost().power().powerBusy, false);
    }

    void enterOnRunPauseClicksIt()
    {
        DataSideFixture fixture;
        const WindowControls c = fixture.controls();
        QSignalSpy clicks(c.runPauseButton, &QPushButton::clicked);
        QTest::keyClick(c.runPauseButton, Qt::Key_Return);
        QTest::keyClick(c.runPauseButton, Qt::Key_Enter, Qt::KeypadModifier);
        // Return in another box does not click the run button, so only the two key clicks on the
        // button itself count.
        QTest::keyClick(c.quoteFileBox, Qt::Key_Return);
        QCOMPARE(clicks.count(), 2);
    }

    // Tab walks the boxes from the quote file to the run's buttons, the days slider and the
    // sensitivity bar among them; the boxes that only show are left out.
    void tabWalksTheInputBoxes()
    {
        DataSideFixture fixture;
        const WindowControls c = fixture.controls();
        activate(fixture.mainWindow());
        c.quoteFileBox->setFocus();
        QWidget *const expected[] = {
            c.tickerGroupBox, c.tickerPositionBox, c.datePositionBox, c.closePositionBox,     c.volumePositionBox,
            c.tickerChooser,  c.levelCountBox,     c.level1SizeBox,   c.level2SizeBox,        c.level3SizeBox,
            c.level4SizeBox,  c.daysSliderArea,    c.runPauseButton,  c.resetButton,          c.speedButton,
            c.sensitivityBar, c.runHelpButton,     c.resetHelpButton, c.sensitivityHelpButton};
        for (QWidget *next : expected) {
            // Each Tab is sent to whichever control currently has the focus, so the walk follows
            // the window's real order.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focused(), next);
        }
        // Boxes that only show information must not take Tab focus at all.
        for (QWidget *shown : std::initializer_list<QWidget *>{c.statusBox, c.loadedUntilBox, c.adviceBox})
            QVERIFY(!(shown->focusPolicy() & Qt::TabFocus));
    }
};

ORVENIX_TEST(TestWindowKeys)
#include "test_windowkeys.moc"
