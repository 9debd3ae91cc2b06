/*
 * Checks the number texts that the core formats and parses, each as a data-driven Qt test. A _data
 * slot lists rows of input and expected text, and the slot of the same name fetches each row and
 * compares the result of one call. initTestCase installs a decimal-comma locale before any row
 * runs, and cleanupTestCase drops it after the last row. Every row therefore also shows that the
 * texts and the parse do not follow the process locale.
 */
#include "core/numberformat.h"
#include "core/numbertext.h"

#include "support/decimalcommalocale.h"
#include "support/testregistry.h"

#include <QTest>

#include <cmath>
#include <memory>
#include <string>

class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    // Every case runs under a decimal-comma locale: the texts are the C locale's all the same.
    void initTestCase()
    {
        // Held in locale_ until cleanupTestCase, so the decimal-comma locale covers every slot and
        // not only this one.
        locale_ = std::make_unique<DecimalCommaLocale>();
        // Without the locale the run would prove nothing about locale independence, so a missing
        // locale fails here at once and names the package, instead of passing without notice.
        QVERIFY2(DecimalCommaLocale::active(), "the de_DE.UTF-8 locale is missing (package locales-all)");
    }

    void cleanupTestCase() { locale_.reset(); }

    void oneDecimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Zero digits are dropped on both sides of the point: 0.5 loses its leading zero and 3.0
        // its trailing one, but the point stays.
        QTest::newRow("half") << 0.5 << ".5";
        QTest::newRow("whole") << 3.0 << "3.";
        QTest::newRow("rounded down") << 12.34 << "12.3";
        QTest::newRow("rounded up") << 12.36 << "12.4";
        // 2.25 is exact in binary, so this is a true tie; it rounds away from zero to 2.3, and
        // -2.25 rounds to -2.3.
        QTest::newRow("half away from zero") << 2.25 << "2.3";
        QTest::newRow("negative half away from zero") << -2.25 << "-2.3";
        // The double nearest 0.15 lies a little below it, yet the expected text is .2, so the tie
        // is judged on the decimal value as written, not on the binary one.
        QTest::newRow("decimal half of an inexact double") << 0.15 << ".2";
        // 99.96 rounds to 100.0, which adds a digit; the zero decimal is then dropped, giving
        // "100.".
        QTest::newRow("carry into a new digit") << 99.96 << "100.";
        // Zero, and anything that rounds to it, leaves no digit at all, only the point; -0.04
        // keeps its minus sign as "-.".
        QTest::newRow("zero") << 0.0 << ".";
        QTest::newRow("rounds to zero") << 0.04 << ".";
        QTest::newRow("negative rounds to zero keeps its sign") << -0.04 << "-.";
        QTest::newRow("below one") << 0.96 << "1.";
        QTest::newRow("large") << 1234567.89 << "1234567.9";
        QTest::newRow("negative") << -7.5 << "-7.5";
    }

    void oneDecimal()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // The result is a std::string and becomes a QString only so that QCOMPARE can print both
        // texts on a mismatch.
        QCOMPARE(QString::fromStdString(formatOneDecimal(value)), text);
    }

    void twoDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 0.5 << ".5";
        QTest::newRow("whole") << 3.0 << "3.";
        QTest::newRow("rounded up") << 12.346 << "12.35";
        // 0.004 rounds to zero and leaves only the point, while 0.005 is a tie at the second
        // decimal and rounds up to .01.
        QTest::newRow("below the last decimal") << 0.004 << ".";
        QTest::newRow("at the last decimal") << 0.005 << ".01";
        QTest::newRow("two decimals kept") << 1.25 << "1.25";
        QTest::newRow("trailing zero dropped") << 1.2 << "1.2";
        // 9.999 carries through both nines into the units, giving 10.00, and then both zero
        // decimals drop.
        QTest::newRow("carry through nines") << 9.999 << "10.";
        QTest::newRow("tiny") << 1e-9 << ".";
        QTest::newRow("hundreds") << 123.456 << "123.46";
    }

    void twoDecimals()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(formatTwoDecimals(value)), text);
    }

    void shortest_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 6.0 << "6";
        QTest::newRow("half") << 2.5 << "2.5";
        QTest::newRow("negative") << -1.0 << "-1";
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero prints as plain 0 with no minus, unlike oneDecimal's "-." for a negative
        // value that rounds to zero.
        QTest::newRow("negative zero") << -0.0 << "0";
        // The value comes from arithmetic rather than a literal, so the expected 5.1 checks that
        // no long tail of binary error digits is printed.
        QTest::newRow("difference of decimals") << 6.1 - 1 << "5.1";
        // Millions print in full, without an exponent.
        QTest::newRow("millions") << 2500000.0 << "2500000";
    }

    void shortest()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(shortestDecimal(value)), text);
    }

    void signBlank_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // A blank stands where a minus would go, so a positive number and a negative one with the
        // same digits have the same width; zero and negative zero both get the blank.
        QTest::newRow("positive") << 6.0 << " 6";
        QTest::newRow("fraction") << 2.5 << " 2.5";
        QTest::newRow("negative") << -1.0 << "-1";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("negative zero") << -0.0 << " 0";
        // Large whole counts print every digit: the largest 32-bit int, and a 15-digit value that
        // a double still holds exactly.
        QTest::newRow("a 32-bit count") << 2147483647.0 << " 2147483647";
        QTest::newRow("a 15-digit pass count") << 999999999999999.0 << " 999999999999999";
    }

    void signBlank()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(numberWithSignBlank(value)), text);
    }

    void printfForms_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("significant");
        QTest::addColumn<QString>("fixed");
        // The expected texts follow C printf, with significant matching %.*g and fixed matching
        // %.*f at the row's precision; for example, -0.0608012439 keeps 9 significant digits but
        // only 9 decimals, -0.060801244.
        QTest::newRow("negative change") << -0.0608012439 << 9 << "-0.0608012439"
                                         << "-0.060801244";
        QTest::newRow("large") << 1234567.5 << 4 << "1.235e+06"
                               << "1234567.5000";
        // In the %g form precision 0 means one significant digit; 2.5 is a tie, and the expected 2
        // is the round-half-to-even result, as is the fixed 2.
        QTest::newRow("whole seconds") << 2.5 << 0 << "2"
                                       << "2";
        // 1.5e-7 switches %g to exponent form with two exponent digits, while three fixed decimals
        // round it to 0.000.
        QTest::newRow("tiny") << 1.5e-7 << 3 << "1.5e-07"
                              << "0.000";
        // NaN and infinity print as nan and -inf in both forms.
        QTest::newRow("not a number") << std::nan("") << 9 << "nan"
                                      << "nan";
        QTest::newRow("infinite") << -HUGE_VAL << 9 << "-inf"
                                  << "-inf";
    }

    void printfForms()
    {
        QFETCH(double, value);
        QFETCH(int, precision);
        QFETCH(QString, significant);
        QFETCH(QString, fixed);
        QCOMPARE(QString::fromStdString(significantDigits(value, precision)), significant);
        QCOMPARE(QString::fromStdString(fixedDecimals(value, precision)), fixed);
    }

    void numericField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("digits") << "25" << true;
        QTest::newRow("decimal") << "25.75" << true;
        QTest::newRow("signed") << "-3.5" << true;
        QTest::newRow("plus") << "+3" << true;
        QTest::newRow("leading point") << ".5" << true;
        // A point with digits on one side only is accepted; a point, sign or exponent with no
        // digit beside it is not.
        QTest::newRow("trailing point") << "5." << true;
        QTest::newRow("exponent") << "1.5e3" << true;
        QTest::newRow("signed exponent") << "2E-2" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("point only") << "." << false;
        QTest::newRow("sign only") << "-" << false;
        QTest::newRow("exponent without digits") << "1e" << false;
        // A decimal comma is rejected even though the test runs under a decimal-comma locale.
        QTest::newRow("decimal comma") << "1,5" << false;
        QTest::newRow("two points") << "1.2.3" << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("trailing letter") << "12a" << false;
        // inf, nan and hexadecimal are rejected, although strtod would read all three.
        QTest::newRow("infinity") << "inf" << false;
        QTest::newRow("not a number") << "nan" << false;
        QTest::newRow("hexadecimal") << "0x1A" << false;
        QTest::newRow("currency") << "$12" << false;
    }

    void numericField()
    {
        QFETCH(QString, field);
        QFETCH(bool, numeric);
        QCOMPARE(isNumericField(field.toStdString()), numeric);
    }

    void leading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("overflow");
        // leadingNumber reads the number at the start of the text and ignores what follows: a
        // leading blank is skipped, "2.5abc" gives 2.5 and text with no number gives 0.
        QTest::newRow("number") << "6" << 6.0 << false;
        QTest::newRow("written with a blank") << " 6" << 6.0 << false;
        QTest::newRow("followed by text") << "2.5abc" << 2.5 << false;
        QTest::newRow("none") << "abc" << 0.0 << false;
        QTest::newRow("empty") << "" << 0.0 << false;
        QTest::newRow("negative") << "-1" << -1.0 << false;
        // An exponent marker with no digits is left unread, so "1e" gives 1, and "1,5" stops at
        // the comma with 1 whatever the locale.
        QTest::newRow("incomplete exponent") << "1e" << 1.0 << false;
        QTest::newRow("exponent") << "2e3x" << 2000.0 << false;
        QTest::newRow("comma ends it") << "1,5" << 1.0 << false;
        // Values beyond the largest double set overflow; underflow does not, and simply gives 0.
        QTest::newRow("overflow") << "1e999" << 0.0 << true;
        QTest::newRow("negative overflow") << "-12345e400" << 0.0 << true;
        QTest::newRow("underflow is zero") << "1e-999" << 0.0 << false;
        QTest::newRow("small fraction underflow") << "0.0001e-400" << 0.0 << false;
        // The largest finite double itself is read without overflow.
        QTest::newRow("largest double") << "1.7976931348623157e308" << 1.7976931348623157e308 << false;
    }

    void leading()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, overflow);
        const ParsedNumber number = leadingNumber(text.toStdString());
        QCOMPARE(number.overflow, overflow);
        // On overflow only the flag is checked and the value is left unchecked.
        if (!overflow)
            QCOMPARE(number.value, value);
    }

private:
    // Owns the decimal-comma locale between initTestCase and cleanupTestCase.
    std::unique_ptr<DecimalCommaLocale> locale_;
};

ORVENIX_TEST(TestNumberFormat)
#include "test_numberformat.moc"
