/*
 * Checks the CSV text of the walk-forward export. textCell escapes one cell, and walkForwardCsv
 * writes a header plus one line per test day. The row test builds the expected line from the same
 * lamp colour and advice values the exported code uses, so it does not depend on their numbers.
 */
#include "net/walkforwardcsv.h"

#include "support/testregistry.h"

#include <QTest>

#include <string>

class TestWalkForwardCsv : public QObject {
    Q_OBJECT

private slots:
    void textCellFollowsTheUsualRules_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("plain") << QByteArray("20240101") << QByteArray("20240101");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // A leading =, +, - or @ gets an apostrophe in front, so a spreadsheet reads the cell as
        // text. The same signs inside the text, as in "1-2", are left alone.
        QTest::newRow("formula") << QByteArray("=1+2") << QByteArray("'=1+2");
        QTest::newRow("plus") << QByteArray("+1") << QByteArray("'+1");
        QTest::newRow("minus") << QByteArray("-1") << QByteArray("'-1");
        QTest::newRow("at") << QByteArray("@A1") << QByteArray("'@A1");
        QTest::newRow("sign inside") << QByteArray("1-2") << QByteArray("1-2");
        QTest::newRow("comma") << QByteArray("1,2") << QByteArray("\"1,2\"");
        QTest::newRow("quote") << QByteArray("a\"b") << QByteArray("\"a\"\"b\"");
        QTest::newRow("line break") << QByteArray("a\r\nb") << QByteArray("\"a\r\nb\"");
        // The apostrophe comes first and the quoting second: "=A1,B1" becomes '=A1,B1, and then
        // the comma wraps it in quotes.
        QTest::newRow("formula with a comma") << QByteArray("=A1,B1") << QByteArray("\"'=A1,B1\"");
    }

    void textCellFollowsTheUsualRules()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, cell);
        QCOMPARE(QByteArray::fromStdString(textCell(text.toStdString())), cell);
    }

    // One row a test day under the header; the lamps as "R G B", the advice as its number.
    void rowsFollowTheHeader()
    {
        TestDay day;
        day.day = 7;
        // The date starts with a minus, so it comes out as '-3 in the row, by the same rule as a
        // cell.
        day.date = "-3";
        day.end.predictedChange = -0.0608012439;
        day.end.matchLamp = lampColour::green;
        day.end.sensitivityLamp = Rgb{1, 2, 3};
        day.end.advice = AdviceState::prediction;
        day.actual = 0.1;
        const std::string expected = "day,date,predicted,actual,shape1,shape4,advice\n7,'-3,-0.0608012439,0.1," +
                                     std::to_string(lampColour::green.red) + ' ' +
                                     std::to_string(lampColour::green.green) + ' ' +
                                     std::to_string(lampColour::green.blue) + ",1 2 3," +
                                     std::to_string(static_cast<int>(AdviceState::prediction)) + '\n';
        QCOMPARE(QByteArray::fromStdString(walkForwardCsv({day})), QByteArray::fromStdString(expected));
    }
};

ORVENIX_TEST(TestWalkForwardCsv)
#include "test_walkforwardcsv.moc"
