/*
 * Checks the steps that turn service replies into quote rows, and rows into output lines. These
 * steps parse CSV and chart JSON replies, reject rows with unusable fields, read the several date
 * forms as day numbers, order and trim rows by day, and write tab-separated lines. Rows are
 * compared as their field texts joined with '|', so each case states its expected rows as plain
 * strings. Chart cases start from JSON fixture files and change single numbers by text
 * replacement, so each row isolates one bad value.
 */
#include "download/chartreply.h"
#include "download/csvreply.h"
#include "download/dayorder.h"
#include "download/quotelines.h"
#include "download/replydate.h"
#include "download/rowcheck.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTest>

#include <limits>

// Needed so a QuoteRow can sit in a QTest data column.
Q_DECLARE_METATYPE(QuoteRow)

namespace {

// Joins the six fields with '|' so row lists compare as QStringLists. An empty field shows as
// nothing between bars, as in "d2|1|2|3|5|".
QStringList texts(const std::vector<QuoteRow> &rows)
{
    QStringList lines;
    for (const QuoteRow &row : rows)
        lines << QString::fromStdString(row.date + "|" + row.open + "|" + row.high + "|" + row.low + "|" + row.close +
                                        "|" + row.volume);
    return lines;
}

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(ORVENIX_FIXTURES "/") + QLatin1String(name));
    // A missing fixture aborts the run instead of letting a case read an empty reply.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

// The minimum int stands for "no day". It lies far from every day count the cases expect,
// including the negative ones before 1970.
constexpr int noDay = std::numeric_limits<int>::min();

QByteArray manyLines(int count, const QByteArray &line)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

} // namespace

// The services' replies read into rows, and the rows written as quote lines.
class RepliesTest : public QObject {
    Q_OBJECT

private slots:
    void readsCsvReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("rows");
        // The header line is dropped, the extra Adj Close column is ignored, and rows keep the
        // reply's order.
        QTest::newRow("header dropped, newest first kept")
            << QByteArray("Date,Open,High,Low,Close,Volume,Adj Close\n2006-04-11,82.5,83,82,82.8,5000,80\n"
                          "2006-04-10,81,82,80,81.5,4000,79\n")
            << QStringList{"2006-04-11|82.5|83|82|82.8|5000", "2006-04-10|81|82|80|81.5|4000"};
        QTest::newRow("last line without line feed")
            << QByteArray("Date,Open,High,Low,Close,Volume\n2006-04-11,1,2,3,4,5")
            << QStringList{"2006-04-11|1|2|3|4|5"};
        QTest::newRow("blanks, tabs, quotes and CR dropped")
            << QByteArray("\"2006-04-11\", 1 ,\t2,3,4,\"5\"\r\n") << QStringList{"2006-04-11|1|2|3|4|5"};
        // Five fields still make a row, with an empty volume. Four fields are too few, and a close
        // that is not a number rejects its line.
        QTest::newRow("five fields give an empty volume")
            << QByteArray("d1,1,2,3,4,500\nd2,1,2,3,5\n") << QStringList{"d1|1|2|3|4|500", "d2|1|2|3|5|"};
        QTest::newRow("four fields give no row") << QByteArray("d1,1,2,3\n") << QStringList{};
        QTest::newRow("a word as close gives no row") << QByteArray("d1,1,2,3,n/a,5\n") << QStringList{};
        QTest::newRow("error page") << QByteArray("<html><body>This page has moved.</body></html>\n") << QStringList{};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        // A line of 66 fields still yields its first six.
        QTest::newRow("fields past the fiftieth ignored") << "d1,1,2,3,4,5" + manyLines(60, ",9") + "\n"
                                                          << QStringList{"d1|1|2|3|4|5"};
        // An unterminated last line that is shorter than the line before it is taken as a cut
        // reply, and the whole read returns no value. A single unterminated line has no line
        // before it, so it is kept.
        QTest::newRow("last line shorter than the one before, without line feed, was cut")
            << QByteArray("d1,1,2,3,4,5\nd2,1,2") << QStringList{"(cut)"};
        QTest::newRow("one line without line feed") << QByteArray("d1,1,2,3,4,5") << QStringList{"d1|1|2|3|4|5"};
    }
    void readsCsvReplies()
    {
        QFETCH(QByteArray, reply);
        int lines = 0;
        // The callback always returns true here, so it only counts its calls.
        const std::optional<std::vector<QuoteRow>> rows = readCsvReply(reply.toStdString(),
                                                                       [&] { return ++lines > 0; });
        QTEST(rows ? texts(*rows) : QStringList{"(cut)"}, "rows");
        if (!rows)
            return;
        // The callback must run once per line. For "a\nb" that is one line feed plus one for the
        // unterminated tail, giving 2. An empty reply gives 0.
        QCOMPARE(lines, int(reply.count('\n') + (reply.isEmpty() || reply.endsWith('\n') ? 0 : 1)));
    }

    void keepsTheFirstRowsOfALongReply()
    {
        // The maxReplyRows "new" rows come first, so once the cap is reached the five "old" rows
        // are never read.
        const QByteArray reply = manyLines(maxReplyRows, "new,1,2,3,4,5\n") + manyLines(5, "old,1,2,3,4,5\n");
        const std::vector<QuoteRow> rows = readCsvReply(reply.toStdString(), [] { return true; }).value();
        QCOMPARE(rows.size(), std::size_t(maxReplyRows));
        QCOMPARE(rows.back().date, std::string("new"));
    }

    void stopsReadingWhenTold()
    {
        int lines = 0;
        // The callback returns true on its first call and false on its second. The d2 line it
        // stops on is still kept, and d3 is never read.
        const std::vector<QuoteRow> rows = readCsvReply("d1,1,2,3,4,5\nd2,1,2,3,4,5\nd3,1,2,3,4,5\n", [&] {
                                               return ++lines < 2;
                                           }).value();
        QCOMPARE(lines, 2);
        QCOMPARE(texts(rows), (QStringList{"d1|1|2|3|4|5", "d2|1|2|3|4|5"}));
    }

    void readsChartReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("dropped");
        const QByteArray normal = fixture("chart_normal.json");
        // Prices pass through float. The fixture's 375.8999938964844 is written as 375.9, the
        // shortest text that reads back to the same float.
        const QStringList threeDays{"20240102|370.87|373.26|366.78|370.6|25258600",
                                    "20240103|368.97|375.9|367|371|3452100", "20240104|1.5|2|0.1|1.75|0"};
        QTest::newRow("normal, in the reply's order, shortest float texts") << normal << true << threeDays << 0;
        QTest::newRow("days with nulls or missing values skipped")
            << fixture("chart_nulls.json") << true << QStringList{"20240102|370.87|373.26|366.78|370.6|25258600"} << 0;
        // An error reply, non-JSON text, a cut document or an empty result list all give no value
        // at all, not an empty row list.
        QTest::newRow("error reply") << fixture("chart_error.json") << false << QStringList{} << 0;
        QTest::newRow("garbage") << QByteArray("<html>moved</html>") << false << QStringList{} << 0;
        QTest::newRow("truncated") << normal.left(200) << false << QStringList{} << 0;
        QTest::newRow("empty result") << QByteArray(R"({"chart":{"result":[],"error":null}})") << false << QStringList{}
                                      << 0;
        const QByteArray lateUtcDay = R"({"chart":{"result":[{"meta":{"gmtoffset":OFFSET},"timestamp":[1704250800],)"
                                      R"("indicators":{"quote":[{"open":[1],"high":[1],"low":[1],"close":[1],)"
                                      R"("volume":[1]}]}}]}})";
        // The day is taken after gmtoffset is applied. With -18000 (five hours back) the instant
        // falls on 20240102, and with 36000 it falls on 20240103.
        QTest::newRow("local day behind UTC")
            << QByteArray(lateUtcDay).replace("OFFSET", "-18000") << true << QStringList{"20240102|1|1|1|1|1"} << 0;
        QTest::newRow("local day of UTC")
            << QByteArray(lateUtcDay).replace("OFFSET", "36000") << true << QStringList{"20240103|1|1|1|1|1"} << 0;
        // With offset 0, two timestamps 3600 s apart fall on one day. Both rows are kept, in reply
        // order.
        QTest::newRow("a day sent twice: both rows, the later last")
            << QByteArray(lateUtcDay)
                   .replace("OFFSET", "0")
                   .replace("[1704250800]", "[1704250800,1704254400]")
                   .replace("[1]", "[1,2]")
            << true << QStringList{"20240103|1|1|1|1|1", "20240103|2|2|2|2|2"} << 0;
        // A text where a timestamp belongs yields no row, yet the reply still counts as answered
        // with no dropped days.
        QTest::newRow("text instead of a date")
            << QByteArray(lateUtcDay).replace("OFFSET", "0").replace("[1704250800]", "[\"x\"]") << true << QStringList{}
            << 0;
        const QStringList twoDays{threeDays.first(), threeDays.last()};
        // Each of these rows spoils one value of the middle day. That day is dropped and counted
        // in unusableDays, while the first and last days stay.
        QTest::newRow("NaN drops its day")
            << QByteArray(normal).replace("375.8999938964844", "NaN") << true << twoDays << 1;
        QTest::newRow("-Infinity drops its day")
            << QByteArray(normal).replace("367.0", "-Infinity") << true << twoDays << 1;
        QTest::newRow("a number beyond a double drops its day")
            << QByteArray(normal).replace("371.0", "1e999") << true << twoDays << 1;
        // 1e300 fits a double but not a float, so as a price it is refused like 1e999.
        QTest::newRow("a price beyond a float drops its day")
            << QByteArray(normal).replace("371.0", "1e300") << true << twoDays << 1;
        QTest::newRow("a text as volume drops its day")
            << QByteArray(normal).replace("3452100", "\"many\"") << true << twoDays << 1;
        // The replacement sits inside a JSON string with an escaped quote, so NaN and 1e999 there
        // are never read as numbers.
        QTest::newRow("NaN inside a text stays a text")
            << QByteArray(normal).replace("\"IBM\"", "\"NaN \\\" 1e999\"") << true << threeDays << 0;
    }
    void readsChartReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, answered);
        const std::optional<ChartRows> read = readChartReply(reply.toStdString());
        QCOMPARE(read.has_value(), answered);
        if (!read)
            return;
        QTEST(texts(read->rows), "rows");
        QTEST(int(read->unusableDays), "dropped");
    }

    void checksRowsBeforeTheyAreWritten_data()
    {
        QTest::addColumn<QuoteRow>("row");
        QTest::addColumn<bool>("usable");
        const QuoteRow good{"20060411", "82.5", "83", "-1e3", "82.8", "5000"};
        const auto with = [&](std::string QuoteRow::*field, std::string text) {
            QuoteRow row = good;
            row.*field = std::move(text);
            return row;
        };
        QTest::newRow("plain") << good << true;
        // Volume may be empty or not a number, but an infinite volume is refused.
        QTest::newRow("no volume") << with(&QuoteRow::volume, "") << true;
        QTest::newRow("volume not a number") << with(&QuoteRow::volume, "n/a") << true;
        // Fields of up to 32 characters pass, and 33 characters fail, for the date as for the
        // prices.
        QTest::newRow("32 characters") << with(&QuoteRow::close, std::string(32, '1')) << true;
        QTest::newRow("33 characters") << with(&QuoteRow::close, std::string(33, '1')) << false;
        QTest::newRow("long date") << with(&QuoteRow::date, std::string(33, 'd')) << false;
        QTest::newRow("date not read") << with(&QuoteRow::date, "11.04.2006") << false;
        QTest::newRow("nan open") << with(&QuoteRow::open, "nan") << false;
        QTest::newRow("infinite high") << with(&QuoteRow::high, "1e999") << false;
        QTest::newRow("empty low") << with(&QuoteRow::low, "") << false;
        QTest::newRow("infinite volume") << with(&QuoteRow::volume, "1e999") << false;
        // The literal is split so that \x0b does not swallow the digits after it into one longer
        // hex escape.
        QTest::newRow("control byte in the date") << with(&QuoteRow::date, "2006\x0b"
                                                                           "0411")
                                                  << false;
        QTest::newRow("delete byte in the volume") << with(&QuoteRow::volume, "5\x7f") << false;
    }
    void checksRowsBeforeTheyAreWritten()
    {
        QFETCH(QuoteRow, row);
        QTEST(isUsableRow(row), "usable");
        std::vector<QuoteRow> rows{row, row};
        QFETCH(bool, usable);
        // dropUnusableRows returns how many rows it removed, so two copies of one row give 0 or 2.
        QCOMPARE(dropUnusableRows(rows), usable ? std::size_t(0) : std::size_t(2));
    }

    void writesQuoteLinesInTheRowsOrder()
    {
        const std::vector<QuoteRow> rows = {{"20060410", "81", "82", "80", "81.5", ""},
                                            {"20060411", "82.5", "83", "82", "82.8", "5000"}};
        // Each line holds the date, the symbol and five values joined by ",\t" and ended by CRLF.
        // An empty volume leaves ",\t" just before the CRLF.
        QCOMPARE(quoteLines("^GSPC", rows), std::string("20060410,\t^GSPC,\t81,\t82,\t80,\t81.5,\t\r\n"
                                                        "20060411,\t^GSPC,\t82.5,\t83,\t82,\t82.8,\t5000\r\n"));
    }

    void readsTheServicesDates_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<int>("day"); // days since 1 January 1970, noDay for none
        // Day 19724 is 2024-01-02 counted from 1970, and every form of that date must give the
        // same number.
        QTest::newRow("chart data") << QByteArray("20240102") << 19724;
        QTest::newRow("quote table") << QByteArray("2024-01-02") << 19724;
        QTest::newRow("month first") << QByteArray("1/2/2024") << 19724;
        QTest::newRow("month named") << QByteArray("2-Jan-24") << 19724;
        QTest::newRow("month named, four-digit year") << QByteArray("02-jan-2024") << 19724;
        QTest::newRow("two-digit year 69 is 1969") << QByteArray("31-Dec-69") << -1;
        QTest::newRow("before 1970") << QByteArray("1969-12-30") << -2;
        // From 2 January, 29 days finish January and 29 more reach 29 February, so 19724 + 58 =
        // 19782.
        QTest::newRow("29 February of a leap year") << QByteArray("20240229") << 19782;
        QTest::newRow("29 February otherwise") << QByteArray("20230229") << noDay;
        QTest::newRow("month 13") << QByteArray("2024-13-01") << noDay;
        QTest::newRow("unknown month name") << QByteArray("2-Jax-24") << noDay;
        QTest::newRow("three-digit year") << QByteArray("2-Jan-024") << noDay;
        QTest::newRow("word") << QByteArray("Date") << noDay;
        QTest::newRow("empty") << QByteArray() << noDay;
        QTest::newRow("seven digits") << QByteArray("2024010") << noDay;
    }
    void readsTheServicesDates()
    {
        QFETCH(QByteArray, date);
        const std::optional<int> day = replyDay(date.toStdString());
        QTEST(day.value_or(noDay), "day");
    }

    // Rows in the order a reply gave them, by their dates' days in the table.
    void putsRowsInOrderByDay_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QStringList>("rows"); // date|close, the close naming the reply's row
        QTest::addColumn<int>("repeated");
        QTest::addColumn<int>("older");
        // Rows come back sorted oldest first, and each close holds the row's index in the reply.
        QTest::newRow("newest first") << QStringList{"20240103", "20240102", "20240101"} << 10
                                      << QStringList{"20240101|2", "20240102|1", "20240103|0"} << 0 << 0;
        QTest::newRow("shuffled, forms mixed") << QStringList{"2024-01-02", "1/3/2024", "1-Jan-24"} << 10
                                               << QStringList{"1-Jan-24|2", "2024-01-02|0", "1/3/2024|1"} << 0 << 0;
        // Day 20240102 sits at indices 0 and 2, and day 20240101 at 1 and 3. The later row of each
        // survives in its own date form, and the two dropped rows count as repeated.
        QTest::newRow("a repeated day keeps the reply's last row")
            << QStringList{"20240102", "20240101", "2024-01-02", "20240101"} << 10
            << QStringList{"20240101|3", "2024-01-02|2"} << 2 << 0;
        QTest::newRow("the newest days kept from an oldest-first reply")
            << QStringList{"20240101", "20240102", "20240103", "20240104"} << 2
            << QStringList{"20240103|2", "20240104|3"} << 0 << 2;
        // The distinct days are 0104 (last at index 2), 0103 and 0101. Keeping two leaves 0103 and
        // 0104, so repeated is 1 and older is 1.
        QTest::newRow("repeats count once against the days kept")
            << QStringList{"20240104", "20240103", "20240104", "20240101"} << 2
            << QStringList{"20240103|1", "20240104|2"} << 1 << 1;
    }
    void putsRowsInOrderByDay()
    {
        QFETCH(QStringList, dates);
        QFETCH(int, kept);
        std::vector<QuoteRow> rows;
        for (qsizetype i = 0; i < dates.size(); ++i)
            rows.push_back({dates[i].toStdString(), "1", "1", "1", std::to_string(i), "1"});
        // orderByDay rearranges rows in place and returns how many rows it dropped as repeats and
        // how many as older than the days kept.
        const DayOrder order = orderByDay(rows, std::size_t(kept));
        QStringList ordered;
        for (const QuoteRow &row : rows)
            ordered << QString::fromStdString(row.date + "|" + row.close);
        QTEST(ordered, "rows");
        QTEST(int(order.repeated), "repeated");
        QTEST(int(order.older), "older");
    }
};

ORVENIX_TEST(RepliesTest)
#include "test_replies.moc"
