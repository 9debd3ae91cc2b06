/*
 * Checks that opening a saved network writes a short message into the status box that fits the
 * box's width at start-up size, and puts the longer detail in the box's tooltip. One RunRig saves
 * its network to a temporary file. A second rig loads two tickers for a chosen number of days,
 * shows its window and opens that file through its chooser. The two rows differ only in the days
 * loaded, 80 or 60, and each expects its own message and detail.
 */
#include "captionfit.h"
#include "runrig.h"

#include "ui/mainwindow/networkfiles.h"

#include "support/testregistry.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

// What opening a saved network says in the status box: a few words that fit it at the window's
// start-up size, the whole of it in the box's tooltip.
class TestNetworkStatus : public QObject {
    Q_OBJECT

private slots:
    void openedNetworkFitsTheStatusBox_data()
    {
        QTest::addColumn<int>("daysLoaded"); // before opening, in the window that opens
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("detail");
        QTest::newRow("the data it was trained on")
            << 80 << QStringLiteral(" network opened") << QStringLiteral(" network trained on 80 days up to 30079");
        QTest::newRow("other data of its group")
            << 60 << QStringLiteral(" other data")
            << QStringLiteral(" the network was trained on 80 days up to 30079 and now runs on 60 days up to 30059");
    }

    void openedNetworkFitsTheStatusBox()
    {
        QFETCH(int, daysLoaded);
        QFETCH(QString, shown);
        QFETCH(QString, detail);
        QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("fits.orvnet")).toStdString();
        RunRig before;
        // The save path is set before save(), so the file is written to the temporary folder that
        // the second rig opens.
        before.fixture.chooser.saveFile = path;
        before.mainWindow.networkFiles().save();

        RunRig after;
        chartsupport::loadInto(after.mainWindow, {"AAA", "BBB"}, daysLoaded);
        after.mainWindow.show();
        // The window must be exposed before the file is opened, so that the box has its real width
        // for the fit check.
        QVERIFY(QTest::qWaitForWindowExposed(&after.mainWindow));
        after.fixture.chooser.file = path;
        after.mainWindow.networkFiles().open();
        QLineEdit *status = after.c.statusBox;
        QCOMPARE(status->text(), shown);
        const QStringList cut = captionfit::cutCaptions(after.mainWindow).filter(QStringLiteral("Text1:"));
        // cutCaptions lists captions that do not fit, and only Text1 entries count here; any that
        // are left are printed when the check fails.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        QVERIFY(status->fontMetrics().horizontalAdvance(status->text()) < status->contentsRect().width());

        // The tooltip is requested with a help event at a point inside the box, the same event the
        // box would get when hovered.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), status->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(status, &help);
        // QTRY lets the event loop run until the tooltip appears.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), detail);
        QToolTip::hideText();
        // Another status replaces the words and their tooltip.
        status->setText(QStringLiteral(" done"));
        QCOMPARE(status->toolTip(), QString());
    }
};

ORVENIX_TEST(TestNetworkStatus)
#include "test_networkstatus.moc"
