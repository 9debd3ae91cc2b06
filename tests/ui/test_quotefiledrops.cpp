/*
 * Checks how dropped files are handled. QuoteFileDrops::accepted sorts a drag's URLs into a single
 * quote file, a folder, or a refusal. A drop on the main window, or on one of its boxes, loads the
 * file or imports the folder. The tests build QMimeData from paths and send a synthetic drag-enter
 * and then a drop. They then wait until the window's store shows the load, or confirm that nothing
 * changed.
 */
#include "test_loadsupport.h"
#include "windowcontrols.h"

#include "ui/data/quotefiledrops.h"

#include "support/testregistry.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

namespace {

// Two tickers on the same date, so a load that succeeds reports two tickers.
const QByteArray twoTickers = "20070102,INTC,1,2,3,20.25,100\n20070102,CSCO,1,2,3,26.47,200\n";

std::unique_ptr<QMimeData> filesMime(const QStringList &paths)
{
    auto mime = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(path.contains("://") ? QUrl(path) : QUrl::fromLocalFile(path));
    mime->setUrls(urls);
    return mime;
}

// A drag that enters the widget and is dropped there; whether the widget took it.
bool dragAndDrop(QWidget *target, const QMimeData &mime)
{
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A drop is sent only when the enter event was accepted, just as a refused drag never drops.
    // In that case the result is false.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

class TestQuoteFileDrops : public QObject {
    Q_OBJECT

private slots:
    void takesOneTextFileOrFolder_data()
    {
        QTest::addColumn<QStringList>("paths"); // below the test's folder unless absolute or a URL
        QTest::addColumn<int>("kind");          // -1: refused
        // Kinds are stored as ints, so that -1 can mark a refusal in the same column.
        const int file = int(QuoteFileDrops::Kind::quoteFile), folder = int(QuoteFileDrops::Kind::folder);
        QTest::newRow("text file") << QStringList{"quotes.txt"} << file;
        QTest::newRow("CSV file") << QStringList{"IBM.csv"} << file;
        // A file named with no extension is still accepted when its contents are the same quote
        // text.
        QTest::newRow("text without a known name") << QStringList{"quotes"} << file;
        // A symbolic link to quotes.txt, created below and accepted as a file.
        QTest::newRow("link to a text file") << QStringList{"link.txt"} << file;
        QTest::newRow("folder") << QStringList{"sub"} << folder;
        QTest::newRow("picture") << QStringList{"chart.png"} << -1;
        // An absolute path, so the loop below leaves it unchanged. A device is refused.
        QTest::newRow("device") << QStringList{"/dev/zero"} << -1;
        QTest::newRow("missing") << QStringList{"gone.txt"} << -1;
        // Two paths are refused, although each one alone is accepted.
        QTest::newRow("two files") << QStringList{"quotes.txt", "IBM.csv"} << -1;
        QTest::newRow("web address") << QStringList{"https://example.com/quotes.txt"} << -1;
    }

    void takesOneTextFileOrFolder()
    {
        QFETCH(QStringList, paths);
        QFETCH(int, kind);
        QTemporaryDir files;
        DataSideFixture::writeFile(files, "quotes.txt", twoTickers);
        DataSideFixture::writeFile(files, "IBM.csv", "Date,Close\n2008-01-02,4\n");
        DataSideFixture::writeFile(files, "quotes", twoTickers);
        // The length of 16 is given explicitly because the literal contains zero bytes, which
        // would end a plain C string early.
        DataSideFixture::writeFile(files, "chart.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        DataSideFixture::writeFile(files, "sub/IBM.csv", "2008-01-02,1,2,3,4,5\n");
        QVERIFY(QFile::link(files.filePath("quotes.txt"), files.filePath("link.txt")));
        // Relative names are placed under the temporary folder. Absolute paths and URLs are kept
        // as they are.
        for (QString &path : paths)
            if (!path.startsWith('/') && !path.contains("://"))
                path = files.filePath(path);
        // The unique_ptr lives until the end of the full expression, so get() stays valid for the
        // whole call to accepted.
        const std::optional<QuoteFileDrops::Dropped> taken = QuoteFileDrops::accepted(filesMime(paths).get());
        QCOMPARE(taken ? int(taken->kind) : -1, kind);
    }

    // A text file dropped anywhere on the window, a box included, loads as if chosen in the dialog.
    void droppedFileLoads_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("window") << QString();
        QTest::newRow("ticker group box") << QStringLiteral("Text9");
    }

    void droppedFileLoads()
    {
        QFETCH(QString, target);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const std::string path = DataSideFixture::writeFile(fixture.files, "dropped.txt", twoTickers);
        // The ticker group box is set to the two tickers in the file before the drop.
        fixture.controls().tickerGroupBox->setText(QStringLiteral("INTC, CSCO"));
        QWidget *over = target.isEmpty() ? &mainWindow : mainWindow.findChild<QWidget *>(target);
        QVERIFY(dragAndDrop(over, *filesMime({QString::fromStdString(path)})));
        // The load can finish on a later turn of the event loop, so the count is retried until it
        // reaches 2.
        QTRY_COMPARE(mainWindow.store().tickerCount, 2);
        QCOMPARE(mainWindow.store().loadedFileName, path);
        QCOMPARE(fixture.controls().quoteFileBox->text(), QString::fromStdString(path));
        // No message was shown during the load.
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
    }

    void droppedFolderIsImported()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        DataSideFixture::writeFile(fixture.files, "IBM.csv", "2008-01-02,1,2,3,4,5\n");
        fixture.controls().tickerGroupBox->setText(QStringLiteral("IBM"));
        // The folder's own path is dropped, rather than a file inside it.
        QVERIFY(dragAndDrop(&mainWindow, *filesMime({fixture.files.path()})));
        QTRY_COMPARE(mainWindow.store().tickerCount, 1);
        QCOMPARE(mainWindow.store().sourceKind, SourceKind::csvFolder);
        QCOMPARE(mainWindow.store().csvFolder, fixture.files.path().toStdString());
        QCOMPARE(fixture.controls().quoteFileBox->text(), QStringLiteral("Combined.txt"));
        // No dialog was opened, since the chooser recorded no titles.
        QVERIFY(fixture.choices.titles.empty());
        QCOMPARE(mainWindow.store().promptForFolder, true);
    }

    // A picture is refused as it enters, and nothing is loaded.
    void otherFilesAreRefused()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const std::string path = DataSideFixture::writeFile(fixture.files, "chart.png",
                                                            QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        QVERIFY(!dragAndDrop(&mainWindow, *filesMime({QString::fromStdString(path)})));
        QVERIFY(!dragAndDrop(fixture.controls().quoteFileBox, *filesMime({QString::fromStdString(path)})));
        // Gives any queued load a turn of the event loop before the test confirms that the store
        // and the box are unchanged.
        QTest::qWait(10);
        QCOMPARE(mainWindow.store().tickerCount, 0);
        QCOMPARE(fixture.controls().quoteFileBox->text(), QStringLiteral("sp500hst.txt"));
    }
};

ORVENIX_TEST(TestQuoteFileDrops)
#include "test_quotefiledrops.moc"
