/*
 * Tests the viewer of loaded data, which the data source opens from the store's viewerText and
 * loadedFileName. Text is shown in pages of 65535 characters, and the store's viewerPage tracks
 * which page is on show. With one page the page box fills the window and the page buttons are
 * hidden. With more than one page, the buttons sit around a narrowed page box and stop at either
 * end. The viewer is a non-modal dialog owned by the main window, and Escape closes it.
 */
#include "test_loadsupport.h"
#include "windowcontrols.h"

#include "ui/data/dataside.h"
#include "ui/data/loadeddataviewer.h"
#include "ui/platform/twips.h"

#include "support/testregistry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// Exactly one page of text; one character more gives a second page.
constexpr int pageSize = 65535;

QString pageOnShow(LoadedDataViewer &viewer)
{
    return viewer.controls().pageBox->toPlainText();
}

} // namespace

class TestViewer : public QObject {
    Q_OBJECT

private slots:
    void onePageFillsTheWindowWithoutButtons()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.store().viewerText = std::string(pageSize, 'a');
        mainWindow.store().loadedFileName = "quotes.txt";
        mainWindow.dataSide().dataSource().viewLoadedData();
        LoadedDataViewer &viewer = mainWindow.dataSide().viewer().window();
        QVERIFY(viewer.isVisible());
        // Owned by the main window, so window managers keep it in front of it; not modal.
        QVERIFY(mainWindow.windowHandle() && viewer.windowHandle());
        QCOMPARE(viewer.windowHandle()->transientParent(), mainWindow.windowHandle());
        QCOMPARE(viewer.windowType(), Qt::Dialog);
        QVERIFY(!viewer.isModal());
        // The title has two spaces between "of" and the name.
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Contents of  quotes.txt"));
        QVERIFY(!viewer.controls().previousPageButton->isVisible());
        QVERIFY(!viewer.controls().nextPageButton->isVisible());
        QCOMPARE(viewer.controls().pageBox->geometry(), viewer.rect());
        QCOMPARE(pageOnShow(viewer).size(), pageSize);
        // With a single page, next page stays on page 0.
        viewer.showNextPage();
        QCOMPARE(mainWindow.store().viewerPage, 0);
        viewer.resize(300, 200);
        QCOMPARE(viewer.controls().pageBox->geometry(), QRect(0, 0, 300, 200));
    }

    void longerTextPagesBetweenItsEnds()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.store().viewerText = std::string(pageSize, 'a') + "b";
        mainWindow.store().loadedFileName = "quotes.txt";
        // A page left over from before is reset to the first page when the viewer opens.
        mainWindow.store().viewerPage = 1;
        mainWindow.dataSide().dataSource().viewLoadedData();
        LoadedDataViewer &viewer = mainWindow.dataSide().viewer().window();
        QCOMPARE(mainWindow.store().viewerPage, 0);
        QVERIFY(viewer.controls().previousPageButton->isVisible());
        QVERIFY(viewer.controls().nextPageButton->isVisible());
        // The page box starts below a strip 600 twips tall, and its height is 800 twips less than
        // the viewer's.
        const int strip = twips::toPixelsY(600);
        QCOMPARE(viewer.controls().pageBox->geometry(),
                 QRect(0, strip, viewer.width(), viewer.height() - twips::toPixelsY(800)));
        const std::pair<QPushButton *, QString> steps[] = {
            {viewer.controls().nextPageButton, "b"},
            {viewer.controls().nextPageButton, "b"},
            {viewer.controls().previousPageButton, QString(pageSize, 'a')},
            {viewer.controls().previousPageButton, QString(pageSize, 'a')}};
        for (const auto &[button, page] : steps) {
            button->click();
            QCOMPARE(pageOnShow(viewer), page);
        }
        QCOMPARE(mainWindow.store().viewerPage, 0);
    }

    void showsTheLinesOfTheLastLoad()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        // The viewer shows the load as it was cleaned: tabs become three spaces, CRLF becomes LF,
        // the header line is dropped, and a line of unparsed values such as AMD's is kept.
        const std::string path = fixture.useQuoteFile(
            "quotes.txt", "20080102,\tINTC,\t1,\t1,\t1,\t20,\t100\r\nheader,IBM\r\n20080102,AMD,x,y\r\n",
            windowControls(mainWindow).tickerGroupBox->text());
        mainWindow.dataSide().loader().loadQuotes();
        windowControls(mainWindow).viewDataEntry->show();
        mainWindow.dataSide().dataSource().viewLoadedData();
        QCOMPARE(mainWindow.dataSide().viewer().window().windowTitle(), QString::fromStdString("Contents of  " + path));
        QCOMPARE(pageOnShow(mainWindow.dataSide().viewer().window()),
                 QStringLiteral("20080102,   INTC,   1,   1,   1,   20,   100\n20080102,   AMD,   x,   y\n"));
        // Opening the viewer hides the File menu's view entry that was shown for it.
        QVERIFY(windowControls(mainWindow).viewDataEntry->isHidden());
    }

    // Escape closes the viewer wherever its focus is; other keys leave it open.
    void escapeClosesTheViewer_data()
    {
        QTest::addColumn<bool>("onButton"); // the focus on "Next page" rather than in the page box
        QTest::newRow("page box") << false;
        QTest::newRow("page button") << true;
    }

    void escapeClosesTheViewer()
    {
        QFETCH(bool, onButton);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.store().viewerText = std::string(pageSize, 'a') + "b";
        mainWindow.store().loadedFileName = "quotes.txt";
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
        mainWindow.dataSide().dataSource().viewLoadedData();
        LoadedDataViewer &viewer = mainWindow.dataSide().viewer().window();
        viewer.activateWindow();
        // qWaitForWindowActive would count the viewer active while its owner is.
        QTRY_VERIFY(viewer.isActiveWindow());
        QWidget *focus = onButton ? static_cast<QWidget *>(viewer.controls().nextPageButton)
                                  : static_cast<QWidget *>(viewer.controls().pageBox);
        focus->setFocus();
        QCOMPARE(QApplication::focusWidget(), focus);
        // Keys go to the viewer's window, so they reach whichever control has the focus; Right
        // must not close it.
        QTest::keyClick(viewer.windowHandle(), Qt::Key_Right);
        QVERIFY(viewer.isVisible());
        QTest::keyClick(viewer.windowHandle(), Qt::Key_Escape);
        QVERIFY(!viewer.isVisible());
        QVERIFY(mainWindow.isVisible());
    }

    void withoutLoadedDataSaysSo()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        windowControls(mainWindow).viewDataEntry->show();
        mainWindow.dataSide().dataSource().viewLoadedData();
        // With no viewerText the user is told so, and the viewer is never shown.
        QCOMPARE(fixture.messages.texts, std::vector<std::string>{"No data has yet been loaded."});
        QVERIFY(windowControls(mainWindow).viewDataEntry->isHidden());
        QVERIFY(!mainWindow.dataSide().viewer().window().isVisible());
    }
};

ORVENIX_TEST(TestViewer)
#include "test_viewer.moc"
