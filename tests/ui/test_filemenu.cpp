/*
 * Tests the File: button's drag menu in a shown main window. Pressing the button shows eight
 * entries. Dragging highlights the entry under the pointer, and releasing on it runs it. Releasing
 * elsewhere closes all or part of the menu, and hovering over the background or display closes it.
 * MenuDrag sends every pointer event to the pressed button, converting points from window
 * coordinates. visibleEntries reads the menu's state as the ordered names of the entries that are
 * not hidden, so each comparison checks both which entries show and their order.
 */
#include "test_loadsupport.h"
#include "windowcontrols.h"

#include "ui/data/dataside.h"
#include "ui/data/loadeddataviewer.h"
#include "ui/platform/colours.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The back colour of a highlighted entry; an entry that is not highlighted is expected to share
// the main panel's back colour.
constexpr Rgb highlight{80, 140, 200};

// A shown main window; the File: button pressed, dragged to places given in window
// coordinates and released there, with the deferred drop run.
class MenuDrag {
public:
    // Waits for the window to be exposed because the coordinate mapping and pointer events below
    // need a shown window. A window that never appears ends the whole run with qFatal rather than
    // failing one check.
    explicit MenuDrag(MainWindow &mainWindow) : mainWindow_(mainWindow), button_(windowControls(mainWindow).fileButton)
    {
        mainWindow.show();
        if (!QTest::qWaitForWindowExposed(&mainWindow))
            qFatal("the main window is not shown");
    }

    void press() { QTest::mousePress(button_, Qt::LeftButton, {}, button_->rect().center()); }
    // Moves go to the button, not the window, because the pressed button keeps receiving the
    // pointer while it is held. The converted point may lie well outside the button's own rect.
    void moveTo(QPoint windowPoint) { QTest::mouseMove(button_, button_->mapFrom(&mainWindow_, windowPoint)); }
    void releaseAt(QPoint windowPoint)
    {
        QTest::mouseRelease(button_, Qt::LeftButton, {}, button_->mapFrom(&mainWindow_, windowPoint));
        // Runs the drop that the release deferred, so the caller can check its effects straight
        // after releaseAt returns.
        QCoreApplication::processEvents();
    }

private:
    MainWindow &mainWindow_;
    QPushButton *button_;
};

// Centre of a control in window coordinates, the form that moveTo and releaseAt take.
QPoint centreOf(const MainWindow &mainWindow, const QWidget *control)
{
    return control->mapTo(&mainWindow, control->rect().center());
}

// Walks the entries in a fixed order. isHidden reflects only whether the entry itself was hidden,
// so the result does not depend on whether the window is shown.
QStringList visibleEntries(const WindowControls &c)
{
    QStringList names;
    for (QWidget *entry :
         std::initializer_list<QWidget *>{c.reloadEntry, c.viewDataEntry, c.browseEntry, c.internetEntry,
                                          c.importFolderEntry, c.saveNetworkEntry, c.openNetworkEntry, c.evaluateEntry})
        if (!entry->isHidden())
            names << entry->objectName();
    return names;
}

// The box around the pixels that differ from the background, within the picture.
QRect printedArea(const QtCanvas *picture)
{
    // Each pixel whose colour differs from the picture's back colour is united into the box. A
    // picture showing nothing but background gives an empty QRect.
    const QImage &image = picture->image();
    const QRgb background = colours::toQColor(picture->backColor()).rgb();
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

class TestFileMenu : public QObject {
    Q_OBJECT

private slots:
    // Pressing opens all eight entries. Moving the highlight to a new entry returns the previous
    // one to the panel colour. Releasing on the view-data entry with nothing loaded runs it, which
    // gives one message, ends the drag and closes the whole menu.
    void dragHighlightsTheEntryUnderThePointerAndRunsItOnRelease()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        MenuDrag drag(mainWindow);
        drag.press();
        QCOMPARE(visibleEntries(c), (QStringList{"Label27", "Label13", "Label12", "label28", "label29",
                                                 "saveNetworkEntry", "openNetworkEntry", "evaluateEntry"}));
        QVERIFY(mainWindow.dataSide().fileMenu().dragging());
        drag.moveTo(centreOf(mainWindow, c.browseEntry));
        QCOMPARE(colours::backColor(c.browseEntry), highlight);
        drag.moveTo(centreOf(mainWindow, c.viewDataEntry));
        QCOMPARE(colours::backColor(c.viewDataEntry), highlight);
        QCOMPARE(colours::backColor(c.browseEntry), colours::backColor(c.mainPanel));
        QCOMPARE(c.internetEntry->backColor(), colours::backColor(c.mainPanel));
        drag.releaseAt(centreOf(mainWindow, c.viewDataEntry));
        QVERIFY(!mainWindow.dataSide().fileMenu().dragging());
        QCOMPARE(fixture.messages.texts, std::vector<std::string>{"No data has yet been loaded."});
        QCOMPARE(visibleEntries(c), QStringList());
    }

    // Rows give a control and a point in it. A release near Frame1's bottom-right corner hides
    // only Label13 and Label12. The display and the status box close every entry. Releasing on
    // File: itself or on the ticker list leaves all eight open.
    void releaseElsewhereClosesAllOrPartOfTheMenu_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPointF>("place"); // within the control, as shares of its size
        QTest::addColumn<QStringList>("visible");
        const QStringList all{"Label27", "Label13",          "Label12",          "label28",
                              "label29", "saveNetworkEntry", "openNetworkEntry", "evaluateEntry"};
        const QPointF centre(0.5, 0.5);
        QTest::newRow("Frame1") << "Frame1" << QPointF(0.97, 0.9)
                                << QStringList{"Label27",          "label28",          "label29",
                                               "saveNetworkEntry", "openNetworkEntry", "evaluateEntry"};
        QTest::newRow("display") << "Picture1" << QPointF(0.9, 0.9) << QStringList();
        QTest::newRow("status box") << "Text1" << centre << QStringList();
        QTest::newRow("File: itself") << "Command6" << centre << all;
        QTest::newRow("ticker list") << "Text9" << centre << all;
    }

    void releaseElsewhereClosesAllOrPartOfTheMenu()
    {
        QFETCH(QString, target);
        QFETCH(QPointF, place);
        QFETCH(QStringList, visible);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        MenuDrag drag(mainWindow);
        const auto *control = mainWindow.findChild<QWidget *>(target);
        // The shares scale the control's size and are truncated to int; for a 100×40 control,
        // (0.97, 0.9) gives (97, 36) within it.
        const QPoint point = control->mapTo(
            &mainWindow, QPoint(int(control->width() * place.x()), int(control->height() * place.y())));
        // Proves the point lands on the named control itself, not on a child or an overlapping
        // sibling, so each row tests the place it names.
        QCOMPARE(mainWindow.childAt(point), control);
        drag.press();
        drag.moveTo(point);
        drag.releaseAt(point);
        QCOMPARE(visibleEntries(fixture.controls()), visible);
    }

    void pointerOverBackgroundOrDisplayClosesAnOpenMenu_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("background") << "Image1";
        QTest::newRow("display") << "Picture1";
    }

    void pointerOverBackgroundOrDisplayClosesAnOpenMenu()
    {
        QFETCH(QString, target);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        MenuDrag drag(mainWindow);
        drag.press();
        // A press and release on the button itself leaves the menu open with all entries, which is
        // the state this test starts from.
        drag.releaseAt(centreOf(mainWindow, windowControls(mainWindow).fileButton));
        QCOMPARE(visibleEntries(fixture.controls()).size(), 8);
        const auto *control = mainWindow.findChild<QWidget *>(target);
        // A point 20 pixels in from the right edge and 4 below the top; the childAt check confirms
        // the target is what lies there.
        const QPoint point = control->mapTo(&mainWindow, QPoint(control->width() - 20, 4));
        QCOMPARE(mainWindow.childAt(point), control);
        // A move with no button held, sent to the window, so it acts as a hover rather than part
        // of a drag.
        QTest::mouseMove(&mainWindow, point);
        QCOMPARE(visibleEntries(fixture.controls()), QStringList());
    }

    // Highlighting, clearing and highlighting again leave only the last entry coloured. Each
    // picture entry still prints something, starting within 12 pixels of its left and 6 of its
    // top. The internet and save-network entries print wider than the import-folder entry.
    void recolouringReprintsThePictureEntriesAtTheirTopLeft()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        mainWindow.dataSide().fileMenu().showFileMenu();
        mainWindow.dataSide().fileMenu().highlightEntry(c.internetEntry);
        mainWindow.dataSide().fileMenu().highlightEntry(c.viewDataEntry);
        mainWindow.dataSide().fileMenu().clearHighlight();
        mainWindow.dataSide().fileMenu().highlightEntry(c.importFolderEntry);
        QCOMPARE(c.internetEntry->backColor(), colours::backColor(c.mainPanel));
        QCOMPARE(c.importFolderEntry->backColor(), highlight);
        for (const QtCanvas *entry :
             {c.internetEntry, c.importFolderEntry, c.saveNetworkEntry, c.openNetworkEntry, c.evaluateEntry}) {
            const QRect printed = printedArea(entry);
            QVERIFY2(!printed.isEmpty(), qPrintable(entry->objectName()));
            QVERIFY2(printed.left() < 12 && printed.top() < 6, qPrintable(entry->objectName()));
        }
        QVERIFY(printedArea(c.internetEntry).width() > printedArea(c.importFolderEntry).width());
        QVERIFY(printedArea(c.saveNetworkEntry).width() > printedArea(c.importFolderEntry).width());
    }

    void clickOnFileMovesTheFocusToTheTickerList()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        MenuDrag drag(mainWindow);
        // Focus is put elsewhere first, so the check proves the click moved it; QTRY_VERIFY allows
        // the focus change to arrive after later events.
        c.tickerGroupBox->setFocus();
        drag.press();
        drag.releaseAt(centreOf(mainWindow, c.fileButton));
        QTRY_VERIFY(c.tickerChooser->hasFocus());
    }
};

ORVENIX_TEST(TestFileMenu)
#include "test_filemenu.moc"
