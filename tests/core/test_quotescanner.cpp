/*
 * Tests QuoteScanner, which splits text into lines of comma-separated fields, and
 * TickerList::parse, which splits a ticker list. The scanned helper calls next() until end or
 * tooManyFields and renders every line into one string, so a single comparison checks a whole
 * scan. Other slots check lineEnd, including after a 20 MB line, and the tickerList rows check
 * blanks, empty names and the fifty-name limit.
 */
#include "core/quotescanner.h"
#include "core/tickerlist.h"

#include "support/testregistry.h"

#include <QTest>

#include <string>

namespace {

// Lines as "field|field|..." joined by "/"; a failure of the scan appends "!".
QString scanned(const std::string &text)
{
    // Fields are numbered from 1 to fieldCount. fromLatin1 maps each byte, NUL and bytes above 127
    // included, to one character.
    QuoteScanner scanner(text);
    QStringList lines;
    for (;;) {
        const QuoteScanner::Step step = scanner.next();
        if (step == QuoteScanner::Step::end)
            return lines.join('/');
        if (step == QuoteScanner::Step::tooManyFields)
            return lines.join('/') + '!';
        QStringList fields;
        for (int k = 1; k <= scanner.fieldCount(); ++k)
            fields << QString::fromLatin1(scanner.field(k).data(), qsizetype(scanner.field(k).size()));
        lines << fields.join('|');
    }
}

std::string commas(int count)
{
    return std::string(static_cast<std::size_t>(count), ',');
}

} // namespace

class TestQuoteScanner : public QObject {
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("lines");
        // The tabs after the commas are dropped from the fields.
        QTest::newRow("default line") << QByteArray("20090102,\tINTC,\t14.6,\t15.0,\t14.5,\t14.9,\t4500000\r\n")
                                      << "20090102|INTC|14.6|15.0|14.5|14.9|4500000";
        QTest::newRow("line feed only") << QByteArray("a,b\nc\n") << "a|b/c";
        // A carriage return is removed wherever it stands, so "a\r1" reads "a1".
        QTest::newRow("carriage return anywhere") << QByteArray("a\r1,b\r\r\n") << "a1|b";
        // Blanks, tabs and quotes vanish inside fields, and a quote does not protect a comma from
        // splitting.
        QTest::newRow("blanks tabs quotes dropped inside fields") << QByteArray("\"Big Co\",\t1 2\t3\n") << "BigCo|123";
        QTest::newRow("no quoting") << QByteArray("\"a,b\"\n") << "a|b";
        QTest::newRow("empty fields") << QByteArray(",,x,\n") << "||x|";
        // Each empty line is one empty field, so two of them join to "/".
        QTest::newRow("empty line") << QByteArray("\n\n") << "/";
        QTest::newRow("missing final line feed is read as if there") << QByteArray("a\nb,c") << "a/b|c";
        QTest::newRow("no line feed at all") << QByteArray("a,b,c") << "a|b|c";
        // Empty text gives no line at all.
        QTest::newRow("empty text") << QByteArray() << "";
        QTest::newRow("binary bytes belong to fields")
            << QByteArray("\x01\xff,\x00z\n", 6) << QString::fromLatin1("\x01\xff|") + QChar(0) + "z";
        // 49 commas make fifty empty fields, the limit. Fifty commas make 51 and fail after line
        // "a" has been returned.
        QTest::newRow("fifty fields") << QByteArray((commas(49) + "\n").c_str()) << QString(49, '|');
        QTest::newRow("fifty-first field fails") << QByteArray(("a\n" + commas(50) + "\n").c_str()) << "a!";
        QTest::newRow("fifty-first field after the last line feed fails too")
            << QByteArray(("a\n" + commas(50)).c_str()) << "a!";
    }

    void lines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, lines);
        QCOMPARE(scanned(text.toStdString()), lines);
    }

    void lineEndCountsFromOne()
    {
        // lineEnd is the one-based place of the line's line feed: 3 for "ab\n", and 6, the text's
        // size, for the second line.
        const std::string text = "ab\ncd\n";
        QuoteScanner scanner(text);
        QCOMPARE(scanner.next(), QuoteScanner::Step::line);
        QCOMPARE(scanner.lineEnd(), std::size_t(3));
        QCOMPARE(scanner.next(), QuoteScanner::Step::line);
        QCOMPARE(scanner.lineEnd(), text.size());
    }

    void lastLineWithoutLineFeedEndsAtTheTextsEnd()
    {
        // A single 20 MB line with no line feed is one field, and its lineEnd is the text's size.
        const std::string text(20 * 1024 * 1024, 'x');
        QuoteScanner scanner(text);
        QCOMPARE(scanner.next(), QuoteScanner::Step::line);
        QCOMPARE(scanner.field(1).size(), text.size());
        QCOMPARE(scanner.lineEnd(), text.size());
        QCOMPARE(scanner.next(), QuoteScanner::Step::end);
    }

    void tickerList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("names");
        QTest::addColumn<bool>("tooMany");
        // Blanks inside a name vanish but tabs stay. An empty list or a repeated comma yields an
        // empty name.
        QTest::newRow("default") << "INTC, CSCO, AMD, QQQQ"
                                 << "INTC|CSCO|AMD|QQQQ" << false;
        QTest::newRow("blanks inside vanish") << "IN TC ,AMD"
                                              << "INTC|AMD" << false;
        QTest::newRow("tabs are kept") << "A\tB"
                                       << "A\tB" << false;
        QTest::newRow("empty list is one empty name") << ""
                                                      << "" << false;
        QTest::newRow("two commas give an empty name") << "A,,B"
                                                       << "A||B" << false;
        QTest::newRow("trailing comma") << "A,"
                                        << "A|" << false;
        QTest::newRow("fifty names") << QString(49, ',') << QString(49, '|') << false;
        // Fifty commas make 51 names: parse keeps fifty and sets tooMany.
        QTest::newRow("fifty-first name") << QString(50, ',') << QString(49, '|') << true;
    }

    void tickerList()
    {
        QFETCH(QString, text);
        QFETCH(QString, names);
        QFETCH(bool, tooMany);
        const TickerList list = TickerList::parse(text.toStdString());
        QStringList parsed;
        for (const std::string &name : list.names)
            parsed << QString::fromStdString(name);
        QCOMPARE(parsed.join('|'), names);
        QCOMPARE(list.tooMany, tooMany);
    }
};

ORVENIX_TEST(TestQuoteScanner)
#include "test_quotescanner.moc"
