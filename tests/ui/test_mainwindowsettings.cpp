/*
 * Checks how the main window handles its data folder and its settings record. On first start the
 * folder and an empty orvenix.ini are made, leftover Combined.txt replacements from ended
 * processes are removed, the record's fields fill the boxes and the store at start-up, and closing
 * writes the record back. The record has a fixed width of 284 bytes, as the short-file test lays
 * it out: four 20-byte column fields, a 100-byte ticker list, four reserved bytes and a 100-byte
 * quote file name, padded with spaces. Failures to read, write or create are checked through the
 * exact warnings they produce and through programEnds, which stays at one.
 */
#include "mainwindowfixture.h"
#include "windowcontrols.h"

#include "core/marketdatastore.h"
#include "core/settingsrecord.h"
#include "ui/data/dataside.h"
#include "ui/data/downloaderwindow.h"

#include "support/filebytes.h"
#include "support/filesizelimit.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>

#include <array>

namespace {

void writeRecord(const QString &path, const SettingsRecord &record)
{
    // mkpath makes the settings folder first. QVERIFY here returns only from this helper, so a
    // failed write marks the test as failed while the caller goes on.
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(record.writeFile(path.toStdString()));
}

QByteArray bytesOf(const std::string &text)
{
    // The length is passed explicitly so that embedded zero bytes, such as the reserved field's,
    // are kept.
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

// The data folder and the settings record: made, read and cleaned up at start, written at close.
class TestMainWindowSettings : public QObject {
    Q_OBJECT

private slots:
    void firstStartCreatesTheFolderAndAnEmptySettingsFile()
    {
        MainWindowFixture fixture;
        // Points the data home at a folder that does not exist yet, so start-up must create every
        // level down to Orvenix.
        qputenv("XDG_DATA_HOME", fixture.dataHome.filePath("fresh/home").toLocal8Bit());
        fixture.mainWindow().startUp();
        const QFileInfo settings(fixture.dataHome.filePath("fresh/home/Orvenix/orvenix.ini"));
        QVERIFY(settings.exists());
        QCOMPARE(settings.size(), 0);
    }

    // What a killed import left beside Combined.txt goes at the next start; what a running
    // program writes stays.
    void startRemovesStaleReplacements()
    {
        MainWindowFixture fixture;
        const QString folder = fixture.dataHome.filePath("Orvenix");
        QVERIFY(QDir().mkpath(folder));
        QProcess ended;
        // Starting true and waiting for it gives the id of a process that has ended, and the stale
        // temporary is named with that id.
        ended.start("true");
        QVERIFY(ended.waitForStarted());
        const qint64 endedId = ended.processId();
        QVERIFY(ended.waitForFinished());
        const QString stale = "Combined.txt." + QString::number(endedId) + "-0.tmp";
        // Process 1 runs as long as the system does, so its replacement counts as one a running
        // program wrote and must survive.
        const QString running = "Combined.txt.1-0.tmp"; // init
        for (const QString &name : {stale, running}) {
            QFile file(folder + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The temporaries are created before startUp, which is where the clean-up runs.
        fixture.mainWindow().startUp();
        QVERIFY(!QFileInfo::exists(folder + "/" + stale));
        QVERIFY(QFileInfo::exists(folder + "/" + running));
    }

    // Every restored box shows its text from the start and without the record's padding, which
    // Tab would select and scroll to; the loader reads the same values, and closing writes the
    // record back byte for byte.
    void restoresSetFieldsWithoutTheirPadding()
    {
        MainWindowFixture fixture;
        SettingsRecord record;
        // The fields hold values with extra spaces and a stray character: the list has two inner
        // spaces, the date column a leading space, and the volume column a trailing x.
        record.tickerList.assign("IBM,  MSFT");
        record.tickColumn.assign("3");
        record.dateColumn.assign(" 4");
        record.closeColumn.assign("5");
        record.volColumn.assign("6x");
        record.quoteFile.assign("Internet.txt");
        record.reserved = {9, 8, 7, 6};
        writeRecord(fixture.settingsPath(), record);
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const WindowControls c = windowControls(mainWindow);
        QCOMPARE(c.tickerGroupBox->text(), QStringLiteral("IBM,  MSFT"));
        const QStringList columns = {c.tickerPositionBox->text(), c.datePositionBox->text(), c.closePositionBox->text(),
                                     c.volumePositionBox->text()};
        // Box text keeps leading and inner spaces and the x; only the field's padding is dropped.
        QCOMPARE(columns, (QStringList{"3", " 4", "5", "6x"}));
        QCOMPARE(c.quoteFileBox->text(), QStringLiteral("Internet.txt"));
        const MarketDataStore &store = mainWindow.store();
        // The store parses the same columns to numbers: 4 with its leading space reads as 4, and
        // 6x reads as 6.
        QCOMPARE((std::array<double, 4>{store.tickPos, store.datePos, store.closePos, store.volPos}),
                 (std::array<double, 4>{3, 4, 5, 6}));
        QCOMPARE(store.lastQuoteFile, std::string("Internet.txt"));
        // A cursor at 0 keeps the start of each box's text in view.
        for (const QLineEdit *box : {c.tickerGroupBox, c.tickerPositionBox, c.quoteFileBox})
            QCOMPARE(box->cursorPosition(), 0);
        const QLineEdit *downloaderBox = mainWindow.dataSide().downloader().window().controls().tickerListBox;
        // The downloader's ticker list box mirrors the main list, with its cursor at the start as
        // well.
        QCOMPARE(downloaderBox->text(), c.tickerGroupBox->text());
        QCOMPARE(downloaderBox->cursorPosition(), 0);
        QVERIFY(c.tickerGroupHeading->isHidden());
        QCOMPARE(c.tickerGroupHint->text(), QStringLiteral(" Related Group of Tickers"));
        // The reload entry is built from the restored list and file name, with a leading space.
        QCOMPARE(c.reloadEntry->text(), QStringLiteral(" Load the tickers IBM,  MSFT from the file Internet.txt"));
        mainWindow.close();
        // Closing encodes the fields, padding and reserved bytes included, into the same bytes
        // that were written before start-up.
        QCOMPARE(fileBytes(fixture.settingsPath()), bytesOf(record.encode()));
    }

    // A short file holds the columns and part of the list: they are restored, the rest keeps its
    // defaults, and shutdown writes the whole record with them.
    void shortSettingsFileKeepsItsFields()
    {
        MainWindowFixture fixture;
        QByteArray start;
        // Four columns left-justified to 20 bytes make 80, and the ten-byte list brings the file
        // to 90, so it stops inside the list field.
        for (const char *column : {"3", "9", "8", "4"})
            start += QByteArray(column).leftJustified(20, ' ');
        start += "DAX, SMIXX";
        QVERIFY(QDir().mkpath(QFileInfo(fixture.settingsPath()).path()));
        QFile file(fixture.settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(start), qint64(90));
        file.close();
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        const WindowControls c = windowControls(mainWindow);
        // The file's column order is ticker, volume, close, date, so the boxes are read in that
        // order.
        const QStringList columns = {c.tickerPositionBox->text(), c.volumePositionBox->text(),
                                     c.closePositionBox->text(), c.datePositionBox->text()};
        QCOMPARE(columns, (QStringList{"3", "9", "8", "4"}));
        QCOMPARE(c.tickerGroupBox->text(), QStringLiteral("DAX, SMIXX"));
        // The quote file field lies past the end of the file, so the default stays.
        QCOMPARE(c.quoteFileBox->text(), QStringLiteral("sp500hst.txt"));
        mainWindow.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // The written record holds the columns at bytes 0 to 79, the list padded to 100 at 80 to
        // 179, four zero reserved bytes from 180, and the quote file name from 184 to 283.
        QCOMPARE(written.size(), 284);
        QCOMPARE(written.left(80), start.left(80));
        QCOMPARE(written.mid(80, 100), QByteArray("DAX, SMIXX").leftJustified(100, ' '));
        QCOMPARE(written.mid(180, 4), QByteArray(4, '\0'));
        QCOMPARE(written.mid(184), QByteArray("sp500hst.txt").leftJustified(100, ' '));
    }

    void closingWritesTheRecord()
    {
        MainWindowFixture fixture;
        SettingsRecord previous;
        previous.reserved = {1, 2, 3, 4};
        writeRecord(fixture.settingsPath(), previous);
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        // Six characters repeated 20 times make 120, more than the 100-byte list field, so only
        // the first 100 are saved.
        const QString list120 = QString("AAPL, ").repeated(20);
        windowControls(mainWindow).tickerGroupBox->setText(list120);
        windowControls(mainWindow).closePositionBox->setText(QStringLiteral("5"));
        windowControls(mainWindow).quoteFileBox->setText(QStringLiteral("Internet.txt"));
        mainWindow.close();
        QCOMPARE(QFileInfo(fixture.settingsPath()).size(), 284);
        const SettingsRecord saved = SettingsRecord::readFile(fixture.settingsPath().toStdString()).record;
        QCOMPARE(bytesOf(saved.tickerList.text()), list120.left(100).toLatin1());
        // Saved fields are padded with spaces to their widths: a column to 20 bytes, the quote
        // file to 100.
        QCOMPARE(bytesOf(saved.closeColumn.text()), "5" + QByteArray(19, ' '));
        // The ticker column was never touched, so the previous record's value, 2, is written
        // again.
        QCOMPARE(bytesOf(saved.tickColumn.text()), "2" + QByteArray(19, ' '));
        // The Internet.txt typed into the box does not reach the record; the saved quote file is
        // still sp500hst.txt.
        QCOMPARE(bytesOf(saved.quoteFile.text()), "sp500hst.txt" + QByteArray(88, ' '));
        // The reserved bytes read at start-up are written back unchanged.
        QCOMPARE(saved.reserved, (std::array<unsigned char, 4>{1, 2, 3, 4}));
    }

    void latin1TextsSurviveTheRoundTrip()
    {
        MainWindowFixture fixture;
        fixture.mainWindow().startUp();
        // Two characters above 0x7F must be stored as single Latin-1 bytes and read back as the
        // same bytes.
        windowControls(fixture.mainWindow()).tickerGroupBox->setText(QString::fromLatin1("B\xc4R, \xa9"));
        fixture.mainWindow().close();
        const SettingsRecord saved = SettingsRecord::readFile(fixture.settingsPath().toStdString()).record;
        QCOMPARE(bytesOf(saved.tickerList.text()).left(6), QByteArray("B\xc4R, \xa9"));
    }

    // A settings file that exists but cannot be read is left alone at shutdown, and that is said.
    void unreadableSettingsAreNotReplaced()
    {
        MainWindowFixture fixture;
        // A folder at the settings path makes the file exist without being readable as a record.
        QVERIFY(QDir().mkpath(fixture.settingsPath() + "/kept"));
        fixture.mainWindow().startUp();
        const QByteArray path = fixture.settingsPath().toLocal8Bit();
        QTest::ignoreMessage(QtWarningMsg, "Orvenix: the settings were not saved: " + path +
                                               " could not be read: it is not a file but a folder, a device or a "
                                               "pipe (error number 54).");
        fixture.mainWindow().close();
        // Close still ends the program exactly once, and the folder and its content stay in place.
        QCOMPARE(fixture.programEnds, 1);
        QVERIFY(QFileInfo(fixture.settingsPath() + "/kept").isDir());
    }

    // A record that cannot be replaced keeps its bytes, and the failure is reported.
    void unwritableSettingsAreReported()
    {
        MainWindowFixture fixture;
        SettingsRecord previous;
        previous.tickerList.assign("IBM");
        writeRecord(fixture.settingsPath(), previous);
        fixture.mainWindow().startUp();
        windowControls(fixture.mainWindow()).tickerGroupBox->setText(QStringLiteral("MSFT"));
        const QByteArray path = fixture.settingsPath().toLocal8Bit();
        QTest::ignoreMessage(QtWarningMsg, "Orvenix: the settings could not be written to " + path);
        {
            // close runs inside the scope of full, with a limit of 100, below the record's 284
            // bytes; the scope ends before the file is read back.
            const FileSizeLimit full(100);
            fixture.mainWindow().close();
        }
        QCOMPARE(fixture.programEnds, 1);
        // Encoding what is on disk again gives the previous record's bytes, so the failed write
        // left the file as it was.
        QCOMPARE(bytesOf(SettingsRecord::readFile(fixture.settingsPath().toStdString()).record.encode()),
                 bytesOf(previous.encode()));
    }

    void withoutADataFolderNothingIsSaved()
    {
        MainWindowFixture fixture;
        // HOME is saved so it can be restored before close; with HOME unset and XDG_DATA_HOME
        // relative, start-up finds no absolute folder.
        const QByteArray home = qgetenv("HOME");
        qputenv("XDG_DATA_HOME", "relative/data");
        qunsetenv("HOME");
        QTest::ignoreMessage(QtWarningMsg, "Orvenix: neither XDG_DATA_HOME nor HOME names an absolute folder; the "
                                           "settings will not be saved");
        fixture.mainWindow().startUp();
        // Restoring HOME before close does not bring the folder back, since close still reports
        // that there is none: the decision made at start-up holds.
        qputenv("HOME", home);
        QTest::ignoreMessage(QtWarningMsg, "Orvenix: the settings were not saved: there is no data folder");
        fixture.mainWindow().close();
        QCOMPARE(fixture.programEnds, 1);
        // No relative folder was made in the working directory.
        QVERIFY(!QFileInfo::exists("relative"));
    }

    // A file name the record cannot hold whole (over 100 bytes, or outside Latin-1) keeps the
    // field as it was read, or blank when nothing was.
    void unstorableFileNameIsNotCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QByteArray>("saved");
        // 3 + 100 + 4 makes 107 bytes, more than the field's 100.
        const QString longName = "/q/" + QString(100, 'x') + ".txt";
        // Each saved value is padded to 100 bytes: old.txt is 7 bytes plus 93 spaces, and the
        // Latin-1 name is 11 bytes plus 89.
        QTest::newRow("too long, field read") << longName << QByteArray("old.txt") << "old.txt" + QByteArray(93, ' ');
        QTest::newRow("too long, nothing read") << longName << QByteArray() << QByteArray(100, ' ');
        QTest::newRow("outside Latin-1") << QString::fromUtf8("/q/\u4e0a\u6d77.txt") << QByteArray("old.txt")
                                         << "old.txt" + QByteArray(93, ' ');
        QTest::newRow("Latin-1 outside ASCII is stored")
            << QString::fromUtf8("/q/caf\u00e9.txt") << QByteArray() << "/q/caf\xe9.txt" + QByteArray(89, ' ');
    }

    void unstorableFileNameIsNotCut()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, read);
        QFETCH(QByteArray, saved);
        MainWindowFixture fixture;
        SettingsRecord previous;
        // For a null read nothing is assigned, so the record is written with its own quote file
        // field.
        if (!read.isNull())
            previous.quoteFile.assign(read.toStdString());
        writeRecord(fixture.settingsPath(), previous);
        MainWindow &mainWindow = fixture.mainWindow();
        mainWindow.startUp();
        // The name is set on the store directly, in the local file encoding, as the value close
        // will try to save.
        mainWindow.store().lastQuoteFile = QFile::encodeName(name).toStdString();
        mainWindow.close();
        QCOMPARE(bytesOf(SettingsRecord::readFile(fixture.settingsPath().toStdString()).record.quoteFile.text()),
                 saved);
    }

    // A data folder that cannot be created is reported on standard error; start-up goes on.
    void uncreatableDataFolderIsReported()
    {
        MainWindowFixture fixture;
        // A plain file named Orvenix takes the data folder's place, so the folder cannot be made.
        QFile inTheWay(fixture.dataHome.filePath(QStringLiteral("Orvenix")));
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        const QByteArray folder = inTheWay.fileName().toLocal8Bit();
        QTest::ignoreMessage(QtWarningMsg, "Orvenix: the data folder " + folder +
                                               " could not be created; the settings will not be saved");
        fixture.mainWindow().startUp();
        // The form still finishes loading after the warning.
        QCOMPARE(fixture.mainWindow().formLoaded(), true);
    }
};

ORVENIX_TEST(TestMainWindowSettings)
#include "test_mainwindowsettings.moc"
