/*
 * Drives the File: menu with the real Qt dialogs, sending pointer events to the window handle. A
 * 20 ms timer records the class of any active modal widget and presses Escape on it, so each
 * dialog's modal loop ends and the test goes on. Drops on browse twice and then import-folder must
 * each open a dialog, even after a cancelled one. A view-data drop then opens the viewer, and
 * after it closes, both dialogs must still open.
 */
#include "mainwindowfixture.h"
#include "windowcontrols.h"

#include "ui/data/dataside.h"
#include "ui/data/loadeddataviewer.h"
#include "ui/data/viewerowner.h"
#include "ui/platform/qtfilechooser.h"
#include "ui/widgets/qtcanvas.h"

#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The File: menu with the real Qt dialogs, driven through the window as the platform delivers
// the pointer: every drop on a dialog entry opens its dialog, however the last one ended.
class TestFileMenuDialogs : public QObject {
    Q_OBJECT

private slots:
    void everyDropOnADialogEntryOpensItsDialog()
    {
        const TemporaryHome home;
        MainWindowFixture::Messages messages;
        QtFileChooser chooser;
        MainWindow mainWindow(messages, chooser, [] {});
        mainWindow.startUp();
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        const WindowControls c = windowControls(mainWindow);
        QStringList dialogs;
        QTimer canceller;
        connect(&canceller, &QTimer::timeout, [&dialogs] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                dialogs << modal->metaObject()->className();
                QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
            }
        });
        canceller.start(20);
        QWindow *window = mainWindow.windowHandle();
        const auto dropOn = [&](QWidget *entry) {
            const QPoint target = entry->mapTo(&mainWindow, entry->rect().center());
            // The press lands at (8, 8) inside the button, and the pointer passes its centre
            // before reaching the entry, so the drag starts on the button the way a real pointer's
            // would.
            QTest::mousePress(window, Qt::LeftButton, {}, c.fileButton->mapTo(&mainWindow, QPoint(8, 8)));
            QTest::mouseMove(window, c.fileButton->mapTo(&mainWindow, c.fileButton->rect().center()));
            QTest::mouseMove(window, target);
            QTest::mouseRelease(window, Qt::LeftButton, {}, target);
        };
        for (QWidget *entry : std::initializer_list<QWidget *>{c.browseEntry, c.browseEntry, c.importFolderEntry})
            dropOn(entry);
        QTRY_COMPARE(dialogs, (QStringList{"QFileDialog", "QFileDialog", "FolderBrowser"}));

        // Loaded text and a file name are set so that view-data opens the viewer; the final check
        // expects no message at all.
        mainWindow.store().viewerText = "IBM,20240102,1,2,3,4,5";
        mainWindow.store().loadedFileName = "quotes.txt";
        dropOn(c.viewDataEntry);
        LoadedDataViewer &viewer = mainWindow.dataSide().viewer().window();
        QTRY_VERIFY(viewer.isVisible());
        viewer.close();
        dropOn(c.browseEntry);
        dropOn(c.importFolderEntry);
        // Five dialogs in all: the three from before the viewer and the two after it closed.
        QTRY_COMPARE(dialogs.size(), 5);
        QCOMPARE(dialogs.mid(3), (QStringList{"QFileDialog", "FolderBrowser"}));
        QVERIFY(!mainWindow.dataSide().fileMenu().dragging());
        QVERIFY(messages.texts.empty());
    }
};

ORVENIX_TEST(TestFileMenuDialogs)
#include "test_filemenudialogs.moc"
