/*
 * Tests the data side's import of a folder of CSV files. Each test sets the ticker group and
 * position boxes through WindowControls and puts the folder browser's answer in fixture.choices.
 * It then calls importFolder or reloadQuotes on the data source. Results are read from
 * Combined.txt in the fixture's data folder, from the window's boxes and menu entries, and from
 * the main window's store. The fixture records each browser title and start folder, so a test can
 * tell whether and where the browser opened; shown messages collect in fixture.messages.texts.
 */
#include "test_loadsupport.h"
#include "windowcontrols.h"

#include "core/folderimport.h"
#include "ui/data/dataside.h"

#include "support/filebytes.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Reads the merged file an import writes. The tests expect "(no file)" here when no import has
// written it.
QByteArray combinedText(const DataSideFixture &fixture)
{
    return fileBytes(QString::fromStdString(fixture.dataFolder()) + "/Combined.txt");
}

} // namespace

class TestDataSourceImport : public QObject {
    Q_OBJECT

private slots:
    // One browser title is recorded, so the browser is asked once. The CSV's header and row reach
    // Combined.txt with the ticker added as the second field, and the result is loaded as one
    // ticker over one day.
    void importMergesTheFolderAndLoadsIt()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        DataSideFixture::writeFile(fixture.files, "IBM.csv", "Date,Open,High,Low,Close,Volume\n2008-01-02,1,2,3,4,5\n");
        fixture.choices.folder = fixture.files.path().toStdString();
        c.tickerGroupBox->setText(QStringLiteral("IBM"));
        // The menu is opened first so the last check can show that the import hid its entries
        // again.
        fixture.openFileMenu();
        mainWindow.dataSide().dataSource().importFolder();
        QCOMPARE(fixture.choices.titles,
                 std::vector<std::string>{"Looking for:    date:1(optional), close:5, vol:6 (optional)\nCreate tick:2, "
                                          "date:1(optional), close: 6, vol: 7 (optional)"});
        // Worked example: "2008-01-02,1,2,3,4,5" becomes
        // "2008-01-02,\tIBM,\t1,\t2,\t3,\t4,\t5\r\n": a tab after each comma, IBM after the date,
        // and CRLF line ends.
        QCOMPARE(combinedText(fixture), QByteArray("Date,\tIBM,\tOpen,\tHigh,\tLow,\tClose,\tVolume\r\n"
                                                   "2008-01-02,\tIBM,\t1,\t2,\t3,\t4,\t5\r\n"));
        QCOMPARE(c.quoteFileBox->text(), QStringLiteral("Combined.txt"));
        QCOMPARE(mainWindow.store().sourceKind, SourceKind::csvFolder);
        QCOMPARE(mainWindow.store().lastQuoteFile, std::string("Combined.txt"));
        QCOMPARE(mainWindow.store().csvFolder, fixture.files.path().toStdString());
        QCOMPARE(mainWindow.store().tickerCount, 1);
        QCOMPARE(mainWindow.store().dayCount, 1);
        QVERIFY(c.browseEntry->isHidden());
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
    }

    // With the store already on csvFolder, reloadQuotes merges the stored folder again without
    // opening the browser. The ticker box at 1 does not stop it here, though the same value stops
    // importFolder in the test below.
    void reloadImportsTheFolderAgainWithoutAsking()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        DataSideFixture::writeFile(fixture.files, "IBM.csv", "2008-01-02,1,2,3,4,5\n");
        c.tickerGroupBox->setText(QStringLiteral("IBM"));
        mainWindow.store().sourceKind = SourceKind::csvFolder;
        mainWindow.store().csvFolder = fixture.files.path().toStdString();
        c.tickerPositionBox->setText(QStringLiteral("1"));
        c.closePositionBox->setText(QStringLiteral("5"));
        mainWindow.dataSide().dataSource().reloadQuotes();
        QVERIFY(fixture.choices.titles.empty());
        QCOMPARE(mainWindow.store().promptForFolder, false);
        QCOMPARE(combinedText(fixture), QByteArray("2008-01-02,\tIBM,\t1,\t2,\t3,\t4,\t5\r\n"));
        QCOMPARE(mainWindow.store().loadState, LoadState::done);
    }

    // Each row sets one position box, found by its object name, to a value the import refuses. The
    // third row's value has a leading space.
    void importNeedsTheTickerInPositionTwo_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("ticker elsewhere") << "Text10"
                                          << "1";
        QTest::newRow("date at 2") << "Text11"
                                   << "2";
        QTest::newRow("volume at 2") << "Text13"
                                     << " 2";
    }

    // The position check runs before the browser. Only positionMessage is shown, no browser title
    // is recorded, and no Combined.txt is written. The menu closes and the quote file box keeps
    // sp500hst.txt.
    void importNeedsTheTickerInPositionTwo()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        fixture.choices.folder = fixture.files.path().toStdString();
        // A preset folder that must survive the refused import.
        mainWindow.store().csvFolder = "/earlier/folder";
        mainWindow.findChild<QLineEdit *>(box)->setText(text);
        fixture.openFileMenu();
        mainWindow.dataSide().dataSource().importFolder();
        QCOMPARE(fixture.messages.texts, std::vector<std::string>{FolderImport::positionMessage});
        QVERIFY(fixture.choices.titles.empty());
        QCOMPARE(mainWindow.store().csvFolder, std::string("/earlier/folder"));
        QCOMPARE(combinedText(fixture), QByteArray("(no file)"));
        QVERIFY(c.importFolderEntry->isHidden());
        QCOMPARE(c.quoteFileBox->text(), QStringLiteral("sp500hst.txt"));
    }

    // choices.folder is left unset, so the browser opens once and answers nothing. No file is
    // written and the source stays quoteFile.
    void cancelledFolderBrowserImportsNothing()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        fixture.openFileMenu();
        mainWindow.dataSide().dataSource().importFolder();
        QCOMPARE(fixture.choices.titles.size(), std::size_t(1));
        QCOMPARE(combinedText(fixture), QByteArray("(no file)"));
        QVERIFY(c.importFolderEntry->isHidden());
        QCOMPARE(mainWindow.store().sourceKind, SourceKind::quoteFile);
    }

    // An import that does not happen leaves the source as it was: the reload entry names the
    // folder imported before and imports it again, as its files are now.
    void importThatFailsKeepsTheFolderTheReloadEntryNames_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("file in the wrong format") << "format";
        QTest::newRow("browser cancelled") << "cancel";
        QTest::newRow("ticker not in position 2") << "positions";
    }

    // A first import succeeds and sets the reload caption. Then one of three failures runs, and
    // the caption, quote file box and source kind must all stay. A reload must then merge the
    // first folder as it now is.
    void importThatFailsKeepsTheFolderTheReloadEntryNames()
    {
        QFETCH(QString, failure);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        QTemporaryDir other;
        const std::string imported = fixture.files.path().toStdString();
        DataSideFixture::writeFile(fixture.files, "IBM.csv", "2008-01-02,1,2,3,4,5\n");
        // A line of 50 commas, which the import rejects with a message, as the last test of this
        // class shows.
        DataSideFixture::writeFile(other, "IBM.csv", QByteArray(50, ',') + "\n");
        c.tickerGroupBox->setText(QStringLiteral("IBM"));
        fixture.choices.folder = imported;
        mainWindow.dataSide().dataSource().importFolder();
        const QString caption = " Import the tickers IBM from the folder " + QString::fromStdString(imported);
        QCOMPARE(c.reloadEntry->text(), caption);

        // Chooses the failure: the other folder's bad file, a cancelled browser, or the ticker
        // moved to position 1.
        if (failure == "format")
            fixture.choices.folder = other.path().toStdString();
        else if (failure == "cancel")
            fixture.choices.folder.reset();
        else
            c.tickerPositionBox->setText(QStringLiteral("1"));
        mainWindow.dataSide().dataSource().importFolder();
        QCOMPARE(c.reloadEntry->text(), caption);
        QCOMPARE(c.quoteFileBox->text(), QStringLiteral("Combined.txt"));
        QCOMPARE(mainWindow.store().sourceKind, SourceKind::csvFolder);

        // Puts the ticker back at 2, which the "positions" row changed. The second date is added
        // so the reload's output differs from the first import's.
        c.tickerPositionBox->setText(QStringLiteral("2"));
        DataSideFixture::writeFile(fixture.files, "IBM.csv", "2008-01-02,1,2,3,4,5\n2008-01-03,1,2,3,6,7\n");
        // Counted before the reload because the "format" row has already added a message; the
        // reload must add none.
        const std::size_t messages = fixture.messages.texts.size();
        mainWindow.dataSide().dataSource().reloadQuotes();
        QCOMPARE(combinedText(fixture), QByteArray("2008-01-02,\tIBM,\t1,\t2,\t3,\t4,\t5\r\n"
                                                   "2008-01-03,\tIBM,\t1,\t2,\t3,\t6,\t7\r\n"));
        QCOMPARE(fixture.messages.texts.size(), messages);
        QCOMPARE(c.reloadEntry->text(), caption);
    }

    // The folder browser opens where the last import looked, whatever became of it; at first in
    // the home folder.
    void folderBrowserOpensAtTheLastFolderUsed()
    {
        // The first import has never chosen a folder, so it starts in the home folder. The second
        // import, from fixture.files, fails on the comma line. The third is cancelled yet still
        // starts in fixture.files.
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        c.tickerGroupBox->setText(QStringLiteral("IBM"));
        mainWindow.dataSide().dataSource().importFolder();
        QCOMPARE(fixture.choices.startFolder, QDir::homePath().toStdString());
        DataSideFixture::writeFile(fixture.files, "IBM.csv", QByteArray(50, ',') + "\n");
        fixture.choices.folder = fixture.files.path().toStdString();
        mainWindow.dataSide().dataSource().importFolder();
        QCOMPARE(fixture.messages.texts.size(), std::size_t(1));
        fixture.choices.folder.reset();
        mainWindow.dataSide().dataSource().importFolder();
        QCOMPARE(fixture.choices.startFolder, fixture.files.path().toStdString());
    }

    // The message names Combined.txt and the chosen folder. The status box stays empty, and the
    // source stays quoteFile with no loaded file name.
    void failedImportShowsItsMessageAndLoadsNothing()
    {
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        const WindowControls c = fixture.controls();
        DataSideFixture::writeFile(fixture.files, "IBM.csv", QByteArray(50, ',') + "\n");
        fixture.choices.folder = fixture.files.path().toStdString();
        c.tickerGroupBox->setText(QStringLiteral("IBM"));
        mainWindow.dataSide().dataSource().importFolder();
        QCOMPARE(fixture.messages.texts.size(), std::size_t(1));
        const std::string folder = *fixture.choices.folder;
        QCOMPARE(fixture.messages.texts[0],
                 "The imported data is stored in a file called Combined.txt.\nAn error occurred with error number 9\n"
                 "The most likely explanation is that one or more of the files in the folder " +
                     folder + " is not in the correct format.");
        QCOMPARE(c.statusBox->text(), QString());
        QCOMPARE(mainWindow.store().sourceKind, SourceKind::quoteFile);
        QVERIFY(mainWindow.store().loadedFileName.empty());
    }
};

ORVENIX_TEST(TestDataSourceImport)
#include "test_datasourceimport.moc"
