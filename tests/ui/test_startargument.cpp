/*
 * Checks that a start argument naming a quote file is loaded as if it had been chosen in a file
 * dialog. The argument is resolved against the current folder, which the test moves to either the
 * fixture's files folder or its data folder. The quote file box and the store then show the
 * expected name and day count, and no dialog has been opened.
 */
#include "test_loadsupport.h"
#include "windowcontrols.h"

#include "ui/data/dataside.h"

#include "support/testregistry.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace {

// Two days of one ticker, so a complete load gives a day count of 2.
const QByteArray quotes = "20080102,INTC,1,1,1,20,100\n20080103,INTC,1,1,1,21,100\n";

} // namespace

class TestStartArgument : public QObject {
    Q_OBJECT

private slots:
    void startFileIsLoadedAsIfChosen_data()
    {
        QTest::addColumn<bool>("inDataFolder");
        QTest::addColumn<QString>("argument");
        // A relative path is shown resolved to absolute, while a file found in the data folder is
        // shown by its bare name.
        QTest::addColumn<QString>("quoteFile"); // "<absolute>" for the file's absolute path
        QTest::newRow("relative path") << false << "sub/quotes.txt"
                                       << "<absolute>";
        QTest::newRow("data folder file") << true << "Internet.txt"
                                          << "Internet.txt";
    }

    void startFileIsLoadedAsIfChosen()
    {
        QFETCH(bool, inDataFolder);
        QFETCH(QString, argument);
        QFETCH(QString, quoteFile);
        DataSideFixture fixture;
        MainWindow &mainWindow = fixture.mainWindow();
        // The ticker box names the one ticker in the quotes, so the load keeps both days.
        windowControls(mainWindow).tickerGroupBox->setText(QStringLiteral("INTC"));
        const QString folder = inDataFolder ? QString::fromStdString(fixture.dataFolder()) : fixture.files.path();
        const QString path = QString::fromStdString(
            DataSideFixture::writeFile(fixture.files, "sub/quotes.txt", quotes));
        DataSideFixture::writeFile(fixture.dataHome, "Orvenix/Internet.txt", quotes);
        const QString startFolder = QDir::currentPath();
        // The current folder is moved so that the relative argument resolves inside the fixture.
        // It is put back before the comparisons, so a failed comparison does not leave the process
        // in the fixture's folder.
        QVERIFY(QDir::setCurrent(folder));
        mainWindow.dataSide().dataSource().openStartFile(argument);
        QDir::setCurrent(startFolder);
        const QString expected = quoteFile == "<absolute>" ? path : quoteFile;
        QCOMPARE(windowControls(mainWindow).quoteFileBox->text(), expected);
        QCOMPARE(mainWindow.store().loadedFileName, expected.toStdString());
        QCOMPARE(mainWindow.store().dayCount, 2);
        // An empty list of dialog titles shows that the file was opened without asking the user.
        QCOMPARE(fixture.choices.titles, std::vector<std::string>());
    }
};

ORVENIX_TEST(TestStartArgument)
#include "test_startargument.moc"
