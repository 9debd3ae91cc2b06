/*
 * Checks trimBlanks, which takes spaces off both ends of a string and keeps everything else: tabs,
 * runs of blanks inside the text, and the text of a space-padded settings field.
 */
#include "core/textutil.h"

#include "support/testregistry.h"

#include <QTest>

class TestTextUtil : public QObject {
    Q_OBJECT

private slots:
    void trimBlanks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("trimmed");
        QTest::newRow("blanks both sides") << QByteArray("  2  ") << QByteArray("2");
        QTest::newRow("inner blanks stay") << QByteArray(" INTC,  MSFT ") << QByteArray("INTC,  MSFT");
        QTest::newRow("tabs stay") << QByteArray("\t6 ") << QByteArray("\t6");
        QTest::newRow("only blanks") << QByteArray("   ") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("settings field padding") << "sp500hst.txt" + QByteArray(88, ' ') << QByteArray("sp500hst.txt");
    }

    void trimBlanks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, trimmed);
        // The free function is called with :: because the test slot of the same name would hide it
        // inside the class.
        QCOMPARE(QByteArray::fromStdString(::trimBlanks(text.toStdString())), trimmed);
    }
};

ORVENIX_TEST(TestTextUtil)
#include "test_textutil.moc"
