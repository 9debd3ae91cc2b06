/*
 * Checks that a chosen quote file and typed tickers outlive a restart of the main window, and that
 * the file stays loadable. Each test writes `twoTickers` into the fixture's file directory, types
 * the ticker group, sets the fixture's chosen file and calls `browseForFile`, which loads it. The
 * first test then restarts the fixture and reads the restored boxes and reload entry before
 * reloading. The second test stops after the first load.
 */
#include "test_loadsupport.h"
#include "windowcontrols.h"

#include "ui/data/dataside.h"
#include "ui/data/datasource.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

// Two tickers on each of two dates, so a full load gives a tickerCount of 2 and a dayCount of 2.
const QByteArray twoTickers = "20080102,INTC,1,1,1,20,100\n20080102,CSCO,1,1,1,25,100\n"
                              "20080103,INTC,1,1,1,21,100\n20080103,CSCO,1,1,1,24,100\n";

} // namespace

class TestRestart : public QObject {
    Q_OBJECT

private slots:
    // A file chosen, the program closed and started again: the boxes show what was typed from
    // its start, and the reload entry loads the very file they name.
    void reloadAfterARestartLoadsTheRememberedFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain name") << "quotes.txt";
        // é lies in Latin-1 but outside ASCII, so this row covers a name whose bytes differ
        // between encodings.
        QTest::newRow("Latin-1 name") << QString::fromUtf8("caf\u00e9.txt");
    }

    void reloadAfterARestartLoadsTheRememberedFile()
    {
        QFETCH(QString, name);
        DataSideFixture fixture;
        const QString path = fixture.files.filePath(name);
        DataSideFixture::writeFile(fixture.files, name, twoTickers);
        windowControls(fixture.mainWindow()).tickerGroupBox->setText(QStringLiteral("INTC, CSCO"));
        // The fixture's choice is the path as QFile::encodeName gives it, the system's bytes, not
        // the QString.
        fixture.choices.file = QFile::encodeName(path).toStdString();
        fixture.openFileMenu();
        fixture.mainWindow().dataSide().dataSource().browseForFile();
        QCOMPARE(fixture.mainWindow().store().tickerCount, 2);
        fixture.restart();
        const WindowControls c = fixture.controls();
        QCOMPARE(c.quoteFileBox->text(), path);
        QCOMPARE(c.tickerGroupBox->text().trimmed(), QStringLiteral("INTC, CSCO"));
        for (const QLineEdit *box : {c.quoteFileBox, c.tickerGroupBox, c.tickerPositionBox, c.closePositionBox})
            QCOMPARE(box->cursorPosition(), 0);
        // The entry starts with a space and names the tickers and the full path as stored.
        QCOMPARE(c.reloadEntry->text(), " Load the tickers INTC, CSCO from the file " + path);
        fixture.openFileMenu();
        fixture.mainWindow().dataSide().dataSource().reloadQuotes();
        // An empty message list means the reload raised no warning or error.
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
        QCOMPARE(fixture.mainWindow().store().tickerCount, 2);
        QCOMPARE(fixture.mainWindow().store().dayCount, 2);
    }

    // A name the system holds in UTF-8 outside Latin-1 is found too, though the record cannot keep it.
    void fileNamedOutsideLatin1IsFound()
    {
        DataSideFixture fixture;
        const QString name = QString::fromUtf8("\u4e0a\u6d77.txt");
        DataSideFixture::writeFile(fixture.files, name, twoTickers);
        windowControls(fixture.mainWindow()).tickerGroupBox->setText(QStringLiteral("INTC, CSCO"));
        fixture.choices.file = QFile::encodeName(fixture.files.filePath(name)).toStdString();
        fixture.mainWindow().dataSide().dataSource().browseForFile();
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
        QCOMPARE(fixture.controls().quoteFileBox->text(), fixture.files.filePath(name));
        // Both tickers load even though the name lies outside Latin-1.
        QCOMPARE(fixture.mainWindow().store().tickerCount, 2);
    }
};

ORVENIX_TEST(TestRestart)
#include "test_restart.moc"
