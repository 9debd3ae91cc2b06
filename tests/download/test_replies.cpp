#include "download/chartreply.h"
#include "download/csvreply.h"
#include "download/quotelines.h"
#include "download/rowcheck.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(QuoteRow)

namespace {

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
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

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
        QTest::newRow("header dropped, newest first kept")
            << QByteArray("Date,Open,High,Low,Close,Volume,Adj Close\n2006-04-11,82.5,83,82,82.8,5000,80\n"
                          "2006-04-10,81,82,80,81.5,4000,79\n")
            << QStringList{"2006-04-11|82.5|83|82|82.8|5000", "2006-04-10|81|82|80|81.5|4000"};
        QTest::newRow("last line without line feed")
            << QByteArray("Date,Open,High,Low,Close,Volume\n2006-04-11,1,2,3,4,5")
            << QStringList{"2006-04-11|1|2|3|4|5"};
        QTest::newRow("blanks, tabs, quotes and CR dropped")
            << QByteArray("\"2006-04-11\", 1 ,\t2,3,4,\"5\"\r\n") << QStringList{"2006-04-11|1|2|3|4|5"};
        QTest::newRow("five fields give an empty volume")
            << QByteArray("d1,1,2,3,4,500\nd2,1,2,3,5\n") << QStringList{"d1|1|2|3|4|500", "d2|1|2|3|5|"};
        QTest::newRow("four fields give no row") << QByteArray("d1,1,2,3\n") << QStringList{};
        QTest::newRow("a word as close gives no row") << QByteArray("d1,1,2,3,n/a,5\n") << QStringList{};
        QTest::newRow("error page") << QByteArray("<html><body>This page has moved.</body></html>\n") << QStringList{};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        QTest::newRow("fields past the fiftieth ignored") << "d1,1,2,3,4,5" + manyLines(60, ",9") + "\n"
                                                          << QStringList{"d1|1|2|3|4|5"};
        QTest::newRow("last line shorter than the one before, without line feed, was cut")
            << QByteArray("d1,1,2,3,4,5\nd2,1,2") << QStringList{"(cut)"};
        QTest::newRow("one line without line feed") << QByteArray("d1,1,2,3,4,5") << QStringList{"d1|1|2|3|4|5"};
    }
    void readsCsvReplies()
    {
        QFETCH(QByteArray, reply);
        int lines = 0;
        const std::optional<std::vector<QuoteRow>> rows = readCsvReply(reply.toStdString(),
                                                                       [&] { return ++lines > 0; });
        QTEST(rows ? texts(*rows) : QStringList{"(cut)"}, "rows");
        if (!rows)
            return;
        QCOMPARE(lines, int(reply.count('\n') + (reply.isEmpty() || reply.endsWith('\n') ? 0 : 1)));
    }

    void keepsTheFirstRowsOfALongReply()
    {
        const QByteArray reply = manyLines(maxReplyRows, "new,1,2,3,4,5\n") + manyLines(5, "old,1,2,3,4,5\n");
        const std::vector<QuoteRow> rows = readCsvReply(reply.toStdString(), [] { return true; }).value();
        QCOMPARE(rows.size(), std::size_t(maxReplyRows));
        QCOMPARE(rows.back().date, std::string("new"));
    }

    void stopsReadingWhenTold()
    {
        int lines = 0;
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
        QTest::newRow("normal, newest first, shortest float texts")
            << fixture("chart_normal.json") << true
            << QStringList{"20240104|1.5|2|0.1|1.75|0", "20240103|368.97|375.9|367|371|3452100",
                           "20240102|370.87|373.26|366.78|370.6|25258600"};
        QTest::newRow("days with nulls or missing values skipped")
            << fixture("chart_nulls.json") << true << QStringList{"20240102|370.87|373.26|366.78|370.6|25258600"};
        QTest::newRow("error reply") << fixture("chart_error.json") << false << QStringList{};
        QTest::newRow("garbage") << QByteArray("<html>moved</html>") << false << QStringList{};
        QTest::newRow("truncated") << fixture("chart_normal.json").left(200) << false << QStringList{};
        QTest::newRow("empty result") << QByteArray(R"({"chart":{"result":[],"error":null}})") << false
                                      << QStringList{};
        const QByteArray lateUtcDay = R"({"chart":{"result":[{"meta":{"gmtoffset":OFFSET},"timestamp":[1704250800],)"
                                      R"("indicators":{"quote":[{"open":[1],"high":[1],"low":[1],"close":[1],)"
                                      R"("volume":[1]}]}}]}})";
        QTest::newRow("local day behind UTC")
            << QByteArray(lateUtcDay).replace("OFFSET", "-18000") << true << QStringList{"20240102|1|1|1|1|1"};
        QTest::newRow("local day of UTC")
            << QByteArray(lateUtcDay).replace("OFFSET", "36000") << true << QStringList{"20240103|1|1|1|1|1"};
        QTest::newRow("text instead of numbers")
            << QByteArray(lateUtcDay).replace("OFFSET", "0").replace("[1704250800]", "[\"x\"]") << true
            << QStringList{};
    }
    void readsChartReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, answered);
        const std::optional<std::vector<QuoteRow>> rows = readChartReply(reply.toStdString());
        QCOMPARE(rows.has_value(), answered);
        if (rows)
            QTEST(texts(*rows), "rows");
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
        QTest::newRow("no volume") << with(&QuoteRow::volume, "") << true;
        QTest::newRow("volume not a number") << with(&QuoteRow::volume, "n/a") << true;
        QTest::newRow("32 characters") << with(&QuoteRow::close, std::string(32, '1')) << true;
        QTest::newRow("33 characters") << with(&QuoteRow::close, std::string(33, '1')) << false;
        QTest::newRow("long date") << with(&QuoteRow::date, std::string(33, 'd')) << false;
        QTest::newRow("nan open") << with(&QuoteRow::open, "nan") << false;
        QTest::newRow("infinite high") << with(&QuoteRow::high, "1e999") << false;
        QTest::newRow("empty low") << with(&QuoteRow::low, "") << false;
        QTest::newRow("infinite volume") << with(&QuoteRow::volume, "1e999") << false;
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
        QCOMPARE(dropUnusableRows(rows), usable ? std::size_t(0) : std::size_t(2));
    }

    void writesQuoteLinesOldestFirst()
    {
        const std::vector<QuoteRow> newestFirst = {{"20060411", "82.5", "83", "82", "82.8", "5000"},
                                                   {"20060410", "81", "82", "80", "81.5", ""}};
        QCOMPARE(quoteLines("^GSPC", newestFirst), std::string("20060410,\t^GSPC,\t81,\t82,\t80,\t81.5,\t\r\n"
                                                               "20060411,\t^GSPC,\t82.5,\t83,\t82,\t82.8,\t5000\r\n"));
    }
};

ORVENIX_TEST(RepliesTest)
#include "test_replies.moc"
