/*
 * Tests QuoteLoader by loading quote text built with quoteLine and checking the LoadOutcome it
 * returns. The checks cover per-ticker value counts, column means, dates, viewer text, messages
 * and error numbers, and what applyTo writes into a MarketDataStore. Data-driven slots pair a
 * _data method that adds rows with a slot of the same name that fetches each row and runs one
 * load. Column positions, malformed text, capacity limits and repeated ticker names are driven
 * this way. Most slots read the outcome alone; the observer slots also inspect the
 * RecordingObserver's statuses and progress.
 */
#include "core/quoteloader.h"

#include "core/loadmessages.h"

#include "quotetext.h"
#include "recordingobserver.h"
#include "support/testregistry.h"

#include <QTest>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>

namespace {

// Runs a load with an observer that is then dropped, for tests that look only at the outcome.
LoadOutcome loadText(const std::string &text, const LoadRequest &request)
{
    RecordingObserver observer;
    return QuoteLoader::loadText(text, request, observer);
}

// Builds count lines of one ticker dated "1" to "count", with closes cycling through 10 + i % 7,
// so i = 1 gives 11 and i = 7 gives 10.
std::string repeatedLines(const std::string &ticker, int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += quoteLine(std::to_string(i), ticker, std::to_string(10 + i % 7));
    return text;
}

// Joins "T1" to "Tcount" with commas and no blanks, so count 3 gives "T1,T2,T3".
std::string tickerNames(int count)
{
    std::string list;
    for (int i = 1; i <= count; ++i)
        list += (i > 1 ? "," : "") + std::string("T") + std::to_string(i);
    return list;
}

// A header, lines of the listed A and B and of the unlisted C, a close and a volume that are no
// numbers, and a last line of C without its line feed.
std::string mixedLines()
{
    return "Date,Ticker,Open,High,Low,Close,Volume\r\n" + quoteLine("d1", "A", "10", "100") +
           quoteLine("d1", "C", "99") + quoteLine("d1", "B", "20", "200") + quoteLine("d2", "A", "n/a") +
           quoteLine("d2", "B", "22", "x") + quoteLine("d3", "A", "12", "300") + "d4,C,1,1,1,1,1";
}

} // namespace

class TestQuoteLoader : public QObject {
    Q_OBJECT

private slots:
    void takesTheValuesOfTheListedTickers()
    {
        // The header and C's lines give no value, since neither "Ticker" nor "C" is listed.
        const LoadOutcome outcome = loadText(mixedLines(), defaultRequest("A, B"));
        QVERIFY(!outcome.failed());
        // valueCounts is indexed by the ticker's place in the list (1 A, 2 B). A's "n/a" close on
        // d2 drops that line, leaving d1 and d3; B's "x" volume still lets its d2 line count.
        QCOMPARE(outcome.data.valueCounts[1], 2);
        QCOMPARE(outcome.data.valueCounts[2], 2);
        QCOMPARE(outcome.data.dayCount, 2);
        // columnMeans holds ticker t's close at 2t-1 and its volume at 2t. 11 is the mean of A's
        // closes 10 and 12, and 200 the mean of A's volumes 100 and 300.
        QCOMPARE(outcome.data.columnMeans[1], 11.0);
        QCOMPARE(outcome.data.columnMeans[2], 200.0);
        // B's volume "x" enters as 0, so its mean is (200 + 0) / 2 = 100.
        QCOMPARE(outcome.data.columnMeans[4], 100.0);
        // No message, since both listed tickers have values and neither misses a day.
        QVERIFY(outcome.messages.empty());
        QVERIFY(outcome.tookFileName);
    }

    void lastDateAndTickersGoToTheWindow()
    {
        const LoadOutcome outcome = loadText(mixedLines(), defaultRequest("A, B"));
        // C's d4 line at the end is not listed, so the last date stays at A's d3.
        QCOMPARE(outcome.data.lastLoadedDate, std::string("d3"));
        QCOMPARE(*outcome.loadedUntilText, std::string("  Loaded until date d3"));
        // The drop-down keeps the order of the request's list.
        QCOMPARE(*outcome.dropDown, (std::vector<std::string>{"A", "B"}));
    }

    // Each ticker keeps the date of its own last value, beside the last of all: B's quotes end
    // a day before A's, though both end on day N once aligned.
    void eachTickerKeepsItsLastDate()
    {
        LoadOutcome outcome = loadText(mixedLines(), defaultRequest("A, B"));
        MarketDataStore store;
        // lastDates is indexed by ticker like valueCounts; applyTo copies it and the overall last
        // date into the store.
        outcome.applyTo(store);
        QCOMPARE(store.lastDates[1], std::string("d3"));
        QCOMPARE(store.lastDates[2], std::string("d2"));
        QCOMPARE(store.lastLoadedDate, std::string("d3"));
    }

    void viewerShowsEveryTakenLine()
    {
        const LoadOutcome outcome = loadText(mixedLines(), defaultRequest("A, B"));
        // Only lines of listed tickers show, including A's d2 with its "n/a" close and B's line
        // with volume "x". Fields are joined by a comma and three blanks, and each line ends in
        // CRLF. The 1, 2, 0.5 and the 1000 are what quoteLine writes when not given.
        QCOMPARE(q(outcome.data.viewerText),
                 "d1,   A,   1,   2,   0.5,   10,   100\r\nd1,   B,   1,   2,   0.5,   20,   200\r\n"
                 "d2,   A,   1,   2,   0.5,   n/a,   1000\r\nd2,   B,   1,   2,   0.5,   22,   x\r\n"
                 "d3,   A,   1,   2,   0.5,   12,   300\r\n");
    }

    // A status for every change of ticker, progress after every whole line.
    void observerHearsTickersAndLines()
    {
        const std::string text = mixedLines();
        RecordingObserver observer;
        const LoadOutcome outcome = QuoteLoader::loadText(text, defaultRequest("A, B"), observer);
        QVERIFY(outcome.yieldedData());
        // "loading" comes once at the start, then one status each time the ticker of a taken line
        // changes: A, B, A, B, A.
        QCOMPARE(observer.statuses, (std::vector<std::string>{"loading", "loading A", "loading B", "loading A",
                                                              "loading B", "loading A"}));
        // Eight lines, the header and the C line without a line feed included, each report
        // progress; the last reaches 100.
        QCOMPARE(observer.progress.size(), std::size_t(8));
        QCOMPARE(observer.progress.back(), 100.0);
    }

    // Each row sets the four position boxes as text and gives the error number expected, how many
    // values of A were taken, and the volume and date they should carry.
    void positions_data()
    {
        QTest::addColumn<QStringList>("boxes"); // tickerPositionBox..volumePositionBox
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<int>("values");
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("date");
        const QByteArray line = "d1,A,1,2,3,4.5,100\n";
        // Ticker in field 2, date in 1, close in 6, volume in 7.
        const QStringList defaults{"2", "1", "6", "7"};
        QTest::newRow("defaults") << defaults << line << 0 << 1 << 100.0 << "d1";
        QTest::newRow("boxes written with a blank")
            << QStringList{" 2", " 1", " 6", " 7"} << line << 0 << 1 << 100.0 << "d1";
        // 2.5 rounds to 2 and 6.5 to 6, so these boxes read as the defaults.
        QTest::newRow("half rounds to even") << QStringList{"2.5", "1", "6.5", "7"} << line << 0 << 1 << 100.0 << "d1";
        // A date box that is no number leaves the date empty but still takes the value.
        QTest::newRow("no date") << QStringList{"2", "abc", "6", "7"} << line << 0 << 1 << 100.0 << "";
        QTest::newRow("no volume") << QStringList{"2", "1", "6", "0"} << line << 0 << 1 << 0.0 << "d1";
        // Field 9 does not exist on a seven-field line, so the volume reads 0 rather than failing.
        QTest::newRow("volume beyond the line") << QStringList{"2", "1", "6", "9"} << line << 0 << 1 << 0.0 << "d1";
        QTest::newRow("volume not a number") << defaults << QByteArray("d1,A,1,2,3,4.5,x7\n") << 0 << 1 << 0.0 << "d1";
        // Only the leading number of the field is read: 7e2 gives 700 and the trailing x is
        // ignored.
        QTest::newRow("volume leading number")
            << defaults << QByteArray("d1,A,1,2,3,4.5,7e2x\n") << 0 << 1 << 700.0 << "d1";
        // No close field means no value and no error, only one message.
        QTest::newRow("close beyond the line") << QStringList{"2", "1", "8", "7"} << line << 0 << 0 << 0.0 << "";
        QTest::newRow("date beyond the line empties the field it rounds to")
            << QStringList{"2", "6.4", "6", "7"} << QByteArray("d1,A,1,2,3,4.5\n") << 0 << 0 << 0.0 << "";
        // Positions below 0 or rounding above 50 fail the load with error 9 before any value is
        // taken.
        QTest::newRow("ticker below 0") << QStringList{"-1", "1", "6", "7"} << line << 9 << 0 << 0.0 << "";
        QTest::newRow("ticker beyond 50") << QStringList{"51", "1", "6", "7"} << line << 9 << 0 << 0.0 << "";
        // 50.6 rounds to 51, out of range, while 50.5 below rounds to even 50 and stays in range;
        // field 50 is absent, so that date is empty.
        QTest::newRow("close beyond 50") << QStringList{"2", "1", "50.6", "7"} << line << 9 << 0 << 0.0 << "";
        QTest::newRow("half below 50 rounds into range")
            << QStringList{"2", "50.5", "6", "7"} << line << 0 << 1 << 100.0 << "";
        // A -1 date position fails only when a value of a listed ticker is read. B is not listed
        // here, so nothing fails; with A the value is counted and then error 9 is raised.
        QTest::newRow("date below 0 fails at the first value")
            << QStringList{"2", "-1", "6", "7"} << QByteArray("d1,B,1,2,3,4.5,100\n") << 0 << 0 << 0.0 << "";
        QTest::newRow("date below 0") << QStringList{"2", "-1", "6", "7"} << line << 9 << 1 << 0.0 << "";
        QTest::newRow("volume below 0") << QStringList{"2", "1", "6", "-2"} << line << 9 << 1 << 0.0 << "";
        // Positions, closes and volumes that overflow a double each give error 6. The close and
        // volume rows still count one value.
        QTest::newRow("position overflows") << QStringList{"2", "1", "6", "1e999"} << line << 6 << 0 << 0.0 << "";
        QTest::newRow("close overflows") << defaults << QByteArray("d1,A,1,2,3,-1e999,1\n") << 6 << 1 << 0.0 << "";
        QTest::newRow("volume overflows") << defaults << QByteArray("d1,A,1,2,3,4,9e400\n") << 6 << 1 << 0.0 << "";
    }

    // Copies the row's boxes into a request for A alone before loading the row's single line.
    void positions()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QByteArray, line);
        QFETCH(int, errorNumber);
        QFETCH(int, values);
        QFETCH(double, volume);
        QFETCH(QString, date);
        LoadRequest request = defaultRequest("A");
        request.tickerPosition = boxes[0].toStdString();
        request.datePosition = boxes[1].toStdString();
        request.closePosition = boxes[2].toStdString();
        request.volumePosition = boxes[3].toStdString();
        const LoadOutcome outcome = loadText(line.toStdString(), request);
        QCOMPARE(int(outcome.errorNumber), errorNumber);
        QCOMPARE(outcome.data.valueCounts[1], values);
        // The close 4.5, volume and date are checked only when the value was taken without error.
        if (errorNumber == 0 && values == 1) {
            QCOMPARE(outcome.data.columnMeans[1], 4.5);
            QCOMPARE(outcome.data.columnMeans[2], volume);
            QCOMPARE(q(outcome.data.lastLoadedDate), date);
            QCOMPARE(q(*outcome.loadedUntilText), "  Loaded until date " + date);
        }
        // With neither error nor value, exactly one message must report it.
        if (errorNumber == 0 && values == 0)
            QCOMPARE(outcome.messages.size(), std::size_t(1));
    }

    // Each row gives text, the ticker list, the error number expected and how many progress
    // reports the observer should hear.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("tickers");
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<int>("lines");
        // A fixed seed makes the same bytes every run.
        std::mt19937 generator(7);
        QByteArray binary;
        while (binary.size() < 65536) {
            const char c = char(generator() & 0xff);
            // Each comma turns into a line feed, so every line has one field and none can pass
            // fifty. The row expects one progress report per line, the last unterminated line
            // included.
            binary += c == ',' ? '\n' : c;
        }
        QTest::newRow("binary bytes") << binary << "A" << 0 << int(binary.count('\n')) + 1;
        // The length 15 keeps the NUL. "A" followed by NUL does not match "A", so no value is
        // taken.
        QTest::newRow("NUL in a ticker") << QByteArray("d,A\0,1,2,3,4,5\n", 15) << "A" << 0 << 1;
        // A single 20 MB line with no line feed still reads as one line.
        QTest::newRow("20 MB without line feed") << QByteArray(20 * 1024 * 1024, '7') << "A" << 0 << 1;
        // Seven fields plus 43 commas make fifty fields, the most a line may have.
        QTest::newRow("fifty fields") << QByteArray("d,A,1,2,3,4,5" + QByteArray(43, ',') + "\n") << "A" << 0 << 1;
        // The second line has 51 fields, so the load fails with error 9 after the first line's
        // progress.
        QTest::newRow("fifty-one fields")
            << QByteArray("d,A,1,2,3,4,5\nd,A,1,2,3,4,5" + QByteArray(44, ',') + "\n") << "A" << 9 << 1;
        // Fifty commas make 51 names, which fails before any line is read, so no progress is
        // heard.
        QTest::newRow("fifty-one names") << QByteArray("d,A,1,2,3,4,5\n") << QString(50, ',') << 9 << 0;
    }

    void badInput()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, tickers);
        QFETCH(int, errorNumber);
        QFETCH(int, lines);
        RecordingObserver observer;
        const LoadOutcome outcome = QuoteLoader::loadText(text.toStdString(), defaultRequest(tickers.toStdString()),
                                                          observer);
        QCOMPARE(int(outcome.errorNumber), errorNumber);
        QCOMPARE(int(observer.progress.size()), lines);
        // On failure there are no messages; the failure message is built from the error number and
        // the file name.
        if (errorNumber != 0) {
            QVERIFY(outcome.messages.empty());
            QCOMPARE(q(outcome.failureMessage),
                     q(LoadMessages::failure(ErrorNumber(errorNumber), "quotes.txt", "", "quotes.txt")));
        } else if (outcome.data.tickerCount == 0) {
            QCOMPARE(q(outcome.messages.at(0)), q(LoadMessages::noValueFile("quotes.txt", "2", "6")));
            QVERIFY(outcome.dropDown && outcome.dropDown->empty());
        }
    }

    void capacityFailsTheLoadWithItsOwnMessage_data()
    {
        QTest::addColumn<int>("values");
        QTest::newRow("2000 fit") << 2000;
        QTest::newRow("2001 do not") << 2001;
    }

    void capacityFailsTheLoadWithItsOwnMessage()
    {
        QFETCH(int, values);
        // A gets values lines and B one more, with B listed first, so A's column is what can pass
        // capacity.
        LoadOutcome outcome = loadText(repeatedLines("A", values) + quoteLine("x", "B", "1"), defaultRequest("B, A"));
        MarketDataStore store;
        // The store starts with values that a failed apply must clear or keep.
        store.tickerCount = 3;
        store.loadedFileName = "before.txt";
        store.lastQuoteFile = "before.txt";
        outcome.applyTo(store);
        if (values <= MarketDataStore::maxValues) {
            QVERIFY(outcome.yieldedData());
            QCOMPARE(store.dayCount, values);
            QCOMPARE(store.loadedFileName, std::string("quotes.txt"));
            return;
        }
        // Over capacity, the error is subscriptOutOfRange but the outcome carries a capacity
        // message naming A instead of a failure message.
        QCOMPARE(outcome.errorNumber, ErrorNumber::subscriptOutOfRange);
        QCOMPARE(outcome.messages, std::vector<std::string>{LoadMessages::capacity("A")});
        QVERIFY(outcome.failureMessage.empty());
        QVERIFY(!outcome.dropDown);
        // applyTo clears the ticker count and loaded file name but keeps lastQuoteFile.
        QCOMPARE(store.tickerCount, 0);
        QVERIFY(store.loadedFileName.empty());
        QCOMPARE(store.lastQuoteFile, std::string("before.txt"));
    }

    void tooManyTickersToLoad_data()
    {
        QTest::addColumn<int>("names");
        QTest::addColumn<int>("inFile");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("listed");
        // names is the list length, inFile how many of them have lines, messages the count of
        // messages expected, and listed whether a drop-down and loaded-until text come back.
        QTest::newRow("24 names load") << 24 << 24 << 23 << true;
        QTest::newRow("25 names fail at the constant column") << 25 << 25 << 24 << true;
        QTest::newRow("26 names fail at the 26th ticker's value") << 26 << 26 << 0 << false;
        QTest::newRow("26 names fail at the means") << 26 << 2 << 25 << false;
    }

    // The first ticker has two values, the others one each: each of them is missing one.
    void tooManyTickersToLoad()
    {
        QFETCH(int, names);
        QFETCH(int, inFile);
        QFETCH(int, messages);
        QFETCH(bool, listed);
        // T1 gets an extra d0 line, so it has two values and every other ticker in the file misses
        // one day and gets one message.
        std::string text = quoteLine("d0", "T1", "5");
        for (int t = 1; t <= inFile; ++t)
            text += quoteLine("d1", "T" + std::to_string(t), "6");
        const LoadOutcome outcome = loadText(text, defaultRequest(tickerNames(names)));
        // 24 names is the most that loads; each row beyond fails with subscriptOutOfRange at the
        // step its title names.
        QCOMPARE(outcome.errorNumber, names <= 24 ? ErrorNumber::none : ErrorNumber::subscriptOutOfRange);
        QCOMPARE(int(outcome.messages.size()), messages);
        QCOMPARE(bool(outcome.dropDown), listed);
        QCOMPARE(bool(outcome.loadedUntilText), listed);
        // The column after the tickers' close and volume pairs, 2 * names + 1, holds 1 on each
        // loaded day, here day 2.
        if (names <= 24)
            QCOMPARE(outcome.data.series(2 * names + 1, 2), 1.0);
    }

    // A store holds the places of the columns and days its load wrote, not the store's whole
    // capacity, so a load of a few lines costs little; days grow by doubling, so at most twice.
    void storeHoldsWhatTheLoadHolds_data()
    {
        QTest::addColumn<int>("names");
        QTest::addColumn<int>("days");
        QTest::newRow("one ticker, three days") << 1 << 3;
        QTest::newRow("two tickers, forty days") << 2 << 40;
        QTest::newRow("24 tickers, five days") << 24 << 5;
        QTest::newRow("24 tickers, 2000 days") << 24 << 2000;
    }

    void storeHoldsWhatTheLoadHolds()
    {
        QFETCH(int, names);
        QFETCH(int, days);
        std::string text;
        for (int d = 1; d <= days; ++d)
            for (int t = 1; t <= names; ++t)
                text += quoteLine(std::to_string(d), "T" + std::to_string(t), std::to_string(10 + (d + t) % 7));
        const LoadOutcome outcome = loadText(text, defaultRequest(tickerNames(names)));
        QVERIFY(outcome.yieldedData());
        QCOMPARE(outcome.data.dayCount, days);
        // The constant column reads 1 on the last day and 0 one day beyond.
        QCOMPARE(outcome.data.series(2 * names + 1, days), 1.0);
        QCOMPARE(outcome.data.series(2 * names + 1, days + 1), 0.0);
        // Columns 0 to 2 * names + 1.
        const auto columns = static_cast<std::size_t>(2 * names + 2);
        // The bound is columns × max(2(days + 1), 8). For example, one ticker over three days
        // allows 4 × 8 = 32 places, and two tickers over forty days allow 6 × 82 = 492.
        QVERIFY(outcome.data.seriesData.size() <= columns * static_cast<std::size_t>(std::max(2 * (days + 1), 8)));
        // A store that no load has written holds no places at all.
        QCOMPARE(MarketDataStore().seriesData.size(), std::size_t{0});
    }

    // A name listed twice would chart an empty twin said to be missing from the file.
    void nameListedTwiceFailsTheLoad_data()
    {
        QTest::addColumn<QString>("tickers");
        QTest::addColumn<QString>("repeated");
        QTest::newRow("side by side") << "INTC, INTC, CSCO"
                                      << "INTC";
        // Blanks are dropped, so "A " matches the first "A".
        QTest::newRow("apart, blanks dropped") << "A, B, A "
                                               << "A";
        // The second and fourth names are both empty, so the repeated name reported is empty.
        QTest::newRow("two empty names") << "A,,B,"
                                         << "";
    }

    void nameListedTwiceFailsTheLoad()
    {
        QFETCH(QString, tickers);
        QFETCH(QString, repeated);
        RecordingObserver observer;
        const LoadOutcome outcome = QuoteLoader::loadText(quoteLine("d1", "A", "5"),
                                                          defaultRequest(tickers.toStdString()), observer);
        QCOMPARE(outcome.errorNumber, ErrorNumber::tickerListedTwice);
        QCOMPARE(outcome.failureMessage, LoadMessages::tickerListedTwice(repeated.toStdString()));
        QVERIFY(outcome.messages.empty());
        QVERIFY(!outcome.dropDown);
        // No status is heard, so the list is checked before any line is scanned.
        QVERIFY(observer.statuses.empty());
    }

    void emptyNameMatchesAnEmptyTickerField()
    {
        // The empty field between the commas matches the empty second name.
        const LoadOutcome outcome = loadText("d1,,1,2,3,7,8\n", defaultRequest("A,,B"));
        // All three listed names count as tickers, whether or not they have values.
        QCOMPARE(outcome.data.tickerCount, 3);
        QCOMPARE(outcome.data.valueCounts[2], 1);
    }

    void viewerPagesHoldWholeLines()
    {
        // A viewer line is six one-character fields and this 968-character one, joined by six
        // separators of 4 characters, plus CRLF: 6 + 968 + 24 + 2 = 1000.
        const std::string longField(1000 - 6 * 4 - 2 - 6, 'x');
        std::string text;
        for (int i = 0; i < 100; ++i)
            text += "1,A,3,4,5,6," + longField + "\n";
        const LoadOutcome outcome = loadText(text, defaultRequest("A"));
        const std::string &viewer = outcome.data.viewerText;
        const std::size_t lineLength = 1000;
        // A page of 65535 characters holds 65 whole lines (65000), and the 535 left are padded
        // with blanks. The other 35 lines start the next page.
        QCOMPARE(viewer.size(), 65535 + 35 * lineLength);
        QCOMPARE(viewer.substr(64 * lineLength, lineLength), viewer.substr(0, lineLength));
        QCOMPARE(viewer.substr(65 * lineLength, 65535 - 65 * lineLength), std::string(65535 - 65 * lineLength, ' '));
        QCOMPARE(viewer.substr(65535, lineLength), viewer.substr(0, lineLength));
        QCOMPARE(viewer.substr(viewer.size() - 2), std::string("\r\n"));
    }

    // applyTo sets the ticker count, tickPos and both file names, but leaves the source kind,
    // folder, prompt, viewer page and load state as they were.
    void applyKeepsTheBookkeeping()
    {
        LoadOutcome outcome = loadText(quoteLine("d1", "A", "5"), defaultRequest("A"));
        MarketDataStore store;
        store.sourceKind = SourceKind::csvFolder;
        store.csvFolder = "/csv";
        store.promptForFolder = false;
        store.viewerPage = 2;
        store.loadState = LoadState::loading;
        outcome.applyTo(store);
        QCOMPARE(store.tickerCount, 1);
        QCOMPARE(store.tickPos, 2.0);
        QCOMPARE(store.loadedFileName, std::string("quotes.txt"));
        QCOMPARE(store.lastQuoteFile, std::string("quotes.txt"));
        QCOMPARE(store.sourceKind, SourceKind::csvFolder);
        QCOMPARE(store.csvFolder, std::string("/csv"));
        QCOMPARE(store.promptForFolder, false);
        QCOMPARE(store.viewerPage, 2);
        QCOMPARE(store.loadState, LoadState::loading);
    }

    void noValueKeepsTheLoadedFileName()
    {
        // The file holds only B while A is listed, so no value is taken.
        LoadOutcome outcome = loadText(quoteLine("d1", "B", "5"), defaultRequest("A"));
        MarketDataStore store;
        store.loadedFileName = "before.txt";
        outcome.applyTo(store);
        QVERIFY(!outcome.failed());
        QCOMPARE(store.tickerCount, 0);
        // A load with no value is no failure, yet the previous file name stays.
        QCOMPARE(store.loadedFileName, std::string("before.txt"));
    }

    // Names whose first 12 characters match a known file exactly, case included, resolve into the
    // given folder. Every other name, absolute or relative, comes back as given.
    void quoteFilePath_data()
    {
        QTest::addColumn<QString>("quoteFile");
        QTest::addColumn<QString>("path");
        QTest::newRow("sp500") << "sp500hst.txt"
                               << "/data/sp500hst.txt";
        QTest::newRow("combined") << "Combined.txt"
                                  << "/data/Combined.txt";
        QTest::newRow("internet") << "Internet.txt"
                                  << "/data/Internet.txt";
        QTest::newRow("first 12 characters decide") << "Combined.txt.bak"
                                                    << "/data/Combined.txt.bak";
        QTest::newRow("case matters") << "combined.txt"
                                      << "combined.txt";
        QTest::newRow("absolute") << "/q/Internet.txt"
                                  << "/q/Internet.txt";
        QTest::newRow("relative") << "my/quotes.txt"
                                  << "my/quotes.txt";
    }

    void quoteFilePath()
    {
        QFETCH(QString, quoteFile);
        QFETCH(QString, path);
        QCOMPARE(q(QuoteLoader::quoteFilePath(quoteFile.toStdString(), "/data")), path);
    }

    void bundledSampleLoadsWhole()
    {
        LoadRequest request = defaultRequest("INTC, CSCO, AMD, QQQQ");
        // The sample file is read from the source tree through load, not loadText.
        request.quoteFile = ORVENIX_SOURCE_DIR "/samples/quotes.txt";
        RecordingObserver observer;
        const LoadOutcome outcome = QuoteLoader::load(request, observer);
        QVERIFY(outcome.yieldedData());
        QVERIFY(outcome.messages.empty());
        QCOMPARE(outcome.data.dayCount, 500);
        QCOMPARE(outcome.data.lastLoadedDate, std::string("20081201"));
    }

    void sumBeyondTheDoubleRangeOverflows()
    {
        // 1e308 + 1.5e308 exceeds the largest double, so the sum fails the load with overflow and
        // no messages.
        const LoadOutcome outcome = loadText(quoteLine("d1", "A", "1e308") + quoteLine("d2", "A", "1.5e308"),
                                             defaultRequest("A"));
        QCOMPARE(outcome.errorNumber, ErrorNumber::overflow);
        QVERIFY(outcome.messages.empty());
    }
};

ORVENIX_TEST(TestQuoteLoader)
#include "test_quoteloader.moc"
