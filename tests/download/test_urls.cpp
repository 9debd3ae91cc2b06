/*
 * Tests the download request builders. splitTickerList turns a typed list into distinct tickers,
 * keeps at most fifty and counts how many were accepted. DateParts::fromBoxes derives a month
 * index text, a start year two below the typed year and a month abbreviation from the three typed
 * boxes. escapeTicker percent-encodes a ticker differently for a query value and a path segment.
 * The quoteurls builders join the fixed hosts, the escaped ticker and the date parts into URLs.
 * Each case compares whole strings, so any change to parameter order or encoding fails a test.
 */
#include "download/dateparts.h"
#include "download/quoteurls.h"
#include "download/tickersplit.h"
#include "download/urlescape.h"
#include "support/testregistry.h"

#include <QTest>

using Strings = std::vector<std::string>;

// The requests of a download, byte for byte: the ticker list, the date parts and every URL.
class QuoteUrlsTest : public QObject {
    Q_OBJECT

    const ServiceHosts hosts{"http://y", "http://g", "http://m", "http://c"};

private slots:
    void splitsTheTickerList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<Strings>("tickers");
        // Blanks around a ticker are dropped, and the comma alone separates tickers.
        QTest::newRow("blanks after commas") << "IBM,  MSFT" << Strings{"IBM", "MSFT"};
        // A blank inside a ticker is removed rather than treated as a separator, so "BR K" becomes
        // the single ticker BRK.
        QTest::newRow("blank inside") << "BR K" << Strings{"BRK"};
        QTest::newRow("tabs") << "\tIB\tM ,MSFT\t" << Strings{"IBM", "MSFT"};
        QTest::newRow("adjacent commas ignored") << "IBM,,MSFT" << Strings{"IBM", "MSFT"};
        QTest::newRow("trailing comma ignored") << "IBM, ," << Strings{"IBM"};
        QTest::newRow("empty") << "" << Strings{};
        // A ticker holding a control character is dropped whole, while its neighbours IBM and INTC
        // are kept in order.
        QTest::newRow("control character") << "IBM,MS\nFT,INTC" << Strings{"IBM", "INTC"};
        // Repeats are dropped by exact comparison, so case matters: the five entries give three
        // names, with "ibm" kept apart from "IBM".
        QTest::newRow("a ticker listed again") << "IBM,MSFT, IBM,MSFT,ibm" << Strings{"IBM", "MSFT", "ibm"};
    }
    void splitsTheTickerList()
    {
        QFETCH(QString, list);
        QFETCH(Strings, tickers);
        const DownloadTickers split = splitTickerList(list.toStdString());
        QCOMPARE(split.names, tickers);
        // listed counts the accepted distinct tickers, not the raw comma fields: the repeat row
        // gives 3, not 5.
        QCOMPARE(split.listed, tickers.size());
    }

    // Sixty distinct tickers T1 to T60 with a trailing comma. The first fifty are kept in order,
    // so the last name is T50. listed still reports 60, so the 10 cut tickers can be counted.
    void keepsTheFirstFiftyTickers()
    {
        std::string list;
        for (int i = 1; i <= 60; ++i)
            list += "T" + std::to_string(i) + ",";
        const DownloadTickers tickers = splitTickerList(list);
        QCOMPARE(tickers.names.size(), std::size_t(50));
        QCOMPARE(tickers.names.back(), std::string("T50"));
        QCOMPARE(tickers.listed, std::size_t(60));
    }

    void formsTheDateParts_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month0");
        QTest::addColumn<QString>("startYear");
        QTest::addColumn<QString>("monthName");
        // The month index is the typed month minus one, written after a leading zero: 4 gives 3,
        // written as "03". The start year is 2006 - 2 = 2004.
        QTest::newRow("April") << "4"
                               << "2006"
                               << "03"
                               << "2004"
                               << "Apr";
        QTest::newRow("October") << "10"
                                 << "2006"
                                 << "09"
                                 << "2004"
                                 << "Oct";
        // The zero is prefixed whatever the width: 12 - 1 = 11 is written as "011", not "11".
        QTest::newRow("December") << "12"
                                  << "2006"
                                  << "011"
                                  << "2004"
                                  << "Dec";
        QTest::newRow("January") << "1"
                                 << "2006"
                                 << "00"
                                 << "2004"
                                 << "Jan";
        // An empty month behaves as 0. It gives -1 with no leading zero and an empty month name.
        QTest::newRow("empty month") << ""
                                     << "2006"
                                     << "-1"
                                     << "2004"
                                     << "";
        // A month outside 1 to 12 still gets an index text ("012") but no name. The year "x"
        // yields a start year of -2, as 0 would, while the year text itself is kept as typed.
        QTest::newRow("month past December") << "13"
                                             << "x"
                                             << "012"
                                             << "-2"
                                             << "";
    }
    void formsTheDateParts()
    {
        QFETCH(QString, month);
        QFETCH(QString, year);
        // The day box is always "11" here, and it must come back unchanged as dayText.
        const DateParts parts = DateParts::fromBoxes(month.toStdString(), "11", year.toStdString());
        QTEST(QString::fromStdString(parts.month0), "month0");
        QTEST(QString::fromStdString(parts.startYear), "startYear");
        QTEST(QString::fromStdString(parts.monthName), "monthName");
        QCOMPARE(parts.dayText, std::string("11"));
        QCOMPARE(parts.yearText, year.toStdString());
    }

    void escapesTickers_data()
    {
        QTest::addColumn<QByteArray>("ticker");
        QTest::addColumn<QString>("inQuery");
        QTest::addColumn<QString>("inPath");
        QTest::newRow("caret") << QByteArray("^GSPC") << "%5EGSPC"
                               << "%5EGSPC";
        QTest::newRow("dollar") << QByteArray("$X") << "%24X"
                                << "%24X";
        // A colon is escaped only as the fourth character: "LON:VOD" is escaped, while "AB:C" in
        // the next row keeps its colon.
        QTest::newRow("colon fourth") << QByteArray("LON:VOD") << "LON%3AVOD"
                                      << "LON%3AVOD";
        QTest::newRow("colon elsewhere") << QByteArray("AB:C") << "AB:C"
                                         << "AB:C";
        // A dot is escaped when it is the first character.
        QTest::newRow("dot in front") << QByteArray(".X") << "%2EX"
                                      << "%2EX";
        // The colon's position is counted in the raw ticker, not in the escaped text. After "^"
        // the colon is still the fourth character, so both are escaped.
        QTest::newRow("colon fourth after caret") << QByteArray("^AB:C") << "%5EAB%3AC"
                                                  << "%5EAB%3AC";
        // An ampersand is escaped only in a query value, where it would start a new parameter; in
        // a path it stays.
        QTest::newRow("ampersand") << QByteArray("A&B") << "A%26B"
                                   << "A&B";
        QTest::newRow("hash") << QByteArray("A#B") << "A%23B"
                              << "A%23B";
        // A blank is always %20. A slash stays in a query value but is escaped in a path, where it
        // would split segments.
        QTest::newRow("blank and slash") << QByteArray("A B/C") << "A%20B/C"
                                         << "A%20B%2FC";
        // Plus and equals change meaning only in a query, so only the query form escapes them.
        QTest::newRow("plus and equals") << QByteArray("A+B=C") << "A%2BB%3DC"
                                         << "A+B=C";
        // A question mark is escaped only in a path, where it would start the query.
        QTest::newRow("question mark") << QByteArray("A?B") << "A?B"
                                       << "A%3FB";
        // Per cent is always escaped, so the text "%26" in a ticker travels as "%2526" and is not
        // read back as an ampersand.
        QTest::newRow("per cent") << QByteArray("A%26") << "A%2526"
                                  << "A%2526";
        // Bytes outside ASCII are escaped one by one in upper-case hex, in both places. QByteArray
        // keeps the raw bytes unconverted.
        QTest::newRow("non-ASCII") << QByteArray("\xC4X\xFF") << "%C4X%FF"
                                   << "%C4X%FF";
    }
    void escapesTickers()
    {
        QFETCH(QByteArray, ticker);
        QTEST(QString::fromStdString(escapeTicker(ticker.toStdString(), UrlPlace::queryValue)), "inQuery");
        QTEST(QString::fromStdString(escapeTicker(ticker.toStdString(), UrlPlace::pathSegment)), "inPath");
    }

    void buildsTheFourServicesUrls()
    {
        const DateParts date = DateParts::fromBoxes("4", "11", "2006");
        // yahooTable puts the month index in a and d, the day in b and e, the start year in c and
        // the typed year in f.
        QCOMPARE(quoteurls::yahooTable(hosts, "IBM", date),
                 std::string("http://y/table.csv?s=IBM&a=03&b=11&c=2004&d=03&e=11&f=2006&g=d&ignore=.csv"));
        // google uses the month name, writes blanks as "+" and the comma after the day as %2C.
        QCOMPARE(quoteurls::google(hosts, "IBM", date),
                 std::string(
                     "http://g/finance/historical?q=IBM&startdate=Apr+11%2C+2004&enddate=Apr+11%2C+2006&output=csv"));
        // msnForm takes the one-based month (C5, C7) and both years as they are; every other field
        // is fixed text.
        QCOMPARE(quoteurls::msnForm(hosts, "IBM", date),
                 std::string("http://m/investor/charts/chartdl.asp?Symbol=IBM&DateRangeForm=1&PT=5&CP=1&C5=4&C6=2004&"
                             "C7=4&C8=2006&C9=0&ComparisonsForm=1&CE=0&CompSyms=&DisplayForm=1&D4=1&D5=0&D7=&D6=&D3=0&"
                             "ShowTablBt=Show+Table"));
        // msnDownload depends only on the ticker.
        QCOMPARE(
            quoteurls::msnDownload(hosts, "IBM"),
            std::string("http://m/investor/charts/chartdl.asp?FileDownloadBt.x=10&FileDownloadBt.y=10&Symbol=IBM"));
        // yahooChart returns an optional: a URL here, with the ticker as a path segment and both
        // periods computed from the date.
        QCOMPARE(quoteurls::yahooChart(hosts, "IBM", date),
                 std::optional<std::string>("http://c/v8/finance/chart/IBM?period1=1081641600&period2=1144800000&"
                                            "interval=1d&events=history"));
    }

    // Typed values cannot add query pairs or path segments.
    void encodesTypedValuesForTheirPlace()
    {
        // A month box of "4&x=1" still yields "03" and Apr, so only the leading number is used.
        // The day "1#1" is kept as text and escaped wherever it appears, so it cannot start a
        // fragment.
        const DateParts date = DateParts::fromBoxes("4&x=1", "1#1", "2006");
        QCOMPARE(quoteurls::yahooTable(hosts, "A&B", date),
                 std::string("http://y/table.csv?s=A%26B&a=03&b=1%231&c=2004&d=03&e=1%231&f=2006&g=d&ignore=.csv"));
        // google escapes the ticker as a query value: the blank becomes %20 and the slash stays.
        QCOMPARE(
            quoteurls::google(hosts, "A B/C", date),
            std::string("http://g/finance/historical?q=A%20B/C&startdate=Apr+1%231%2C+2004&enddate=Apr+1%231%2C+2006"
                        "&output=csv"));
        QCOMPARE(
            quoteurls::msnDownload(hosts, "A#B"),
            std::string("http://m/investor/charts/chartdl.asp?FileDownloadBt.x=10&FileDownloadBt.y=10&Symbol=A%23B"));
        // In yahooChart the ticker is a path segment, so the same slash becomes %2F.
        QCOMPARE(quoteurls::yahooChart(hosts, "A B/C", DateParts::fromBoxes("12", "31", "2006")),
                 std::optional<std::string>("http://c/v8/finance/chart/A%20B%2FC?period1=1104451200&period2=1167609600&"
                                            "interval=1d&events=history"));
    }

    // yahooChart must give no URL when the month is outside 1 to 12, the day box is empty, or the
    // ticker is empty or made only of dots.
    void asksNoChartWithoutADayOrATicker_data()
    {
        QTest::addColumn<QString>("ticker");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::newRow("month 0") << "IBM"
                                 << "0"
                                 << "11";
        QTest::newRow("month 13") << "IBM"
                                  << "13"
                                  << "11";
        QTest::newRow("day 0") << "IBM"
                               << "4"
                               << "";
        QTest::newRow("dots only") << ".."
                                   << "4"
                                   << "11";
        QTest::newRow("empty ticker") << ""
                                      << "4"
                                      << "11";
    }
    void asksNoChartWithoutADayOrATicker()
    {
        QFETCH(QString, ticker);
        QFETCH(QString, month);
        QFETCH(QString, day);
        const DateParts date = DateParts::fromBoxes(month.toStdString(), day.toStdString(), "2006");
        QCOMPARE(quoteurls::yahooChart(hosts, ticker.toStdString(), date), std::nullopt);
    }
};

ORVENIX_TEST(QuoteUrlsTest)
#include "test_urls.moc"
