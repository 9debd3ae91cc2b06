#include "test_loadsupport.h"

#include "ui/colours.h"
#include "ui/datasource.h"
#include "ui/xform1.h"

#include "support/testregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace
{

const QByteArray defaultGroupQuotes = "20080102,INTC,1,1,1,20,100\n20080102,CSCO,1,1,1,25,100\n"
                                      "20080102,AMD,1,1,1,8,100\n20080102,QQQQ,1,1,1,40,100\n"
                                      "20080103,INTC,1,1,1,21,100\n20080103,CSCO,1,1,1,24,100\n"
                                      "20080103,AMD,1,1,1,9,100\n20080103,QQQQ,1,1,1,41,100\n";

} // namespace

class TestDataSource : public QObject
{
    Q_OBJECT

private slots:
    void chosenFileBecomesTheSource_data()
    {
        QTest::addColumn<QString>("folder"); // "data", "DATA" (the data folder in capitals) or "other"
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bareName");
        QTest::newRow("data folder") << "data"
                                     << "Internet.txt" << true;
        QTest::newRow("data folder in other letter case") << "DATA"
                                                          << "Internet.txt" << true;
        QTest::newRow("other folder") << "other"
                                      << "quotes.txt" << false;
        QTest::newRow("other folder, a data-folder name") << "other"
                                                          << "Internet.txt" << false;
    }

    void chosenFileBecomesTheSource()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, bareName);
        DataSideFixture fixture;
        Form1 &form = fixture.form();
        Form1Controls &c = fixture.controls();
        DataSideFixture::writeFile(fixture.files, name, defaultGroupQuotes);
        DataSideFixture::writeFile(fixture.dataHome, "Orvenix/" + name, defaultGroupQuotes);
        const QString chosenFolder = folder == "other" ? fixture.files.path()
                                     : folder == "data"
                                         ? QString::fromStdString(fixture.dataFolder())
                                         : QString::fromStdString(fixture.dataFolder()).toUpper();
        const std::string path = (chosenFolder + "/" + name).toStdString();
        fixture.choices.file = path;
        form.store.sourceKind = "csv";
        fixture.openFileMenu();
        form.dataSource().Label12_Click();
        const std::string expected = bareName ? name.toStdString() : path;
        QCOMPARE(c.Text2->text().toStdString(), expected);
        QCOMPARE(form.store.lastQuoteFile, expected);
        QCOMPARE(form.store.loadedFileName, expected);
        QCOMPARE(form.store.sourceKind, std::string("txt"));
        QCOMPARE(form.store.tickerCount, 4);
        // The load's closing of the downloader hands the captions back for the new source.
        QCOMPARE(c.Label27->text().toStdString(),
                 " Load the tickers INTC, CSCO, AMD, QQQQ from the file " + expected);
        QVERIFY(c.Label12->isHidden());
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
    }

    void fileDialogShowsTheColumnSettings()
    {
        DataSideFixture fixture;
        Form1 &form = fixture.form();
        Form1Controls &c = fixture.controls();
        c.Text10->setText(QStringLiteral(" 2 "));
        c.Text13->setText(QStringLiteral("0"));
        form.dataSource().Label12_Click();
        QCOMPARE(
            fixture.choices.titles,
            std::vector<std::string>{
                "Your column settings are   tick:2,   date:1 (optional),   close: 6,   vol:0 (optional)"});
        QCOMPARE(fixture.choices.filters,
                 std::string("Text Files (*.txt);;Comma Separated Value Files (*.csv)"));
        QCOMPARE(fixture.choices.startFolder, fixture.dataFolder());
    }

    void cancelledDialogChangesNothing()
    {
        DataSideFixture fixture;
        Form1 &form = fixture.form();
        Form1Controls &c = fixture.controls();
        form.store.sourceKind = "csv";
        c.Text2->setText(QStringLiteral("before.txt"));
        fixture.openFileMenu();
        form.dataSource().Label12_Click();
        QCOMPARE(c.Text2->text(), QStringLiteral("before.txt"));
        QCOMPARE(form.store.sourceKind, std::string("csv"));
        QVERIFY(!c.Label12->isHidden());
        QCOMPARE(fixture.messages.texts, std::vector<std::string>());
    }

    void reloadEntryLoadsTheFileOfTheBox()
    {
        DataSideFixture fixture;
        Form1 &form = fixture.form();
        Form1Controls &c = fixture.controls();
        const std::string path = fixture.useQuoteFile("typed.txt", defaultGroupQuotes, c.Text9->text());
        QTest::keyClick(c.Text2, Qt::Key_End);
        QCOMPARE(form.store.lastQuoteFile, path);
        fixture.openFileMenu();
        form.dataSource().label27_Click();
        QCOMPARE(form.store.loadedFileName, path);
        QVERIFY(c.Label27->isHidden());
        QVERIFY(fixture.choices.titles.empty());
    }

    void typingInTheTickerListShowsTheReloadMarker()
    {
        DataSideFixture fixture;
        Form1 &form = fixture.form();
        Form1Controls &c = fixture.controls();
        c.Text9->setText(QStringLiteral("IBM"));
        QCOMPARE(c.Label27->text(), QStringLiteral(" Load the tickers IBM from the file sp500hst.txt"));
        QCOMPARE(c.Label15->text(), QStringLiteral("         (edit this list)"));
        c.Label14->hide();
        QTest::keyClicks(c.Text9, QStringLiteral(",X"));
        QCOMPARE(form.xForm1().controls().xText9->text(), QStringLiteral("IBM,X"));
        QCOMPARE(c.Label27->text(), QStringLiteral(" Load the tickers IBM,X from the file sp500hst.txt"));
        QVERIFY(!c.Label14->isHidden());
        QCOMPARE(c.Label15->text(), QStringLiteral("  (Reload from File: menu)"));
        QCOMPARE(colours::backColor(c.Label15), (Rgb{255, 0, 0}));
    }

    void positionBoxesSetThePositions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("position");
        QTest::newRow("number") << "3" << 3.0;
        QTest::newRow("leading number") << " 12ab" << 12.0;
        QTest::newRow("fraction") << "2.5" << 2.5;
        QTest::newRow("no number") << "x7" << 0.0;
    }

    void positionBoxesSetThePositions()
    {
        QFETCH(QString, text);
        QFETCH(double, position);
        DataSideFixture fixture;
        const Form1Controls &c = fixture.controls();
        const MarketDataStore &store = fixture.form().store;
        for (QLineEdit *box : {c.Text10, c.Text11, c.Text12, c.Text13})
            box->setText(text);
        QCOMPARE(store.tickPos, position);
        QCOMPARE(store.datePos, position);
        QCOMPARE(store.closePos, position);
        QCOMPARE(store.volPos, position);
    }
};

ORVENIX_TEST(TestDataSource)
#include "test_datasource.moc"
