/*
 * Tests how the "window.ini" record is decoded from its bytes and encoded back. A record holds an
 * optional main window geometry, whether the magnifier is shown, and an optional evaluation window
 * geometry. The decode rows check that one unusable value drops that window's whole geometry while
 * other sections still count, and that only a literal "true" shows the magnifier. The encode test
 * fixes the exact text written, and the round trip checks that each encoded record decodes to
 * itself.
 */
#include "core/windowstaterecord.h"

#include "support/testregistry.h"

#include <QTest>

#include <string>

// Registers the record with Qt's meta-type system so it can be a QTest data column and compared by
// QTEST.
Q_DECLARE_METATYPE(WindowStateRecord)

namespace {

using Geometry = WindowStateRecord::Geometry;

// Builds a well-formed MainWindow section, so a row can spoil one value and leave the other three
// valid.
QByteArray geometryLines(const char *x, const char *y, const char *width, const char *height)
{
    return QByteArray("[MainWindow]\nx=") + x + "\ny=" + y + "\nwidth=" + width + "\nheight=" + height + "\n";
}

} // namespace

// "window.ini" read from its bytes: what cannot be used is left out, whatever the file holds.
class TestWindowStateRecord : public QObject {
    Q_OBJECT

private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<WindowStateRecord>("record");
        // The expected result for every row whose main window geometry is usable, with the
        // magnifier shown and no evaluation window.
        const WindowStateRecord placed{Geometry{130, 90, 1200, 760}, true, std::nullopt};
        const WindowStateRecord magnifierOnly{std::nullopt, true, std::nullopt};
        const QByteArray shown = "[Magnifier]\nshown=true\n";
        QTest::newRow("as Qt's settings class wrote it")
            << QByteArray("[Magnifier]\nshown=true\n\n[MainWindow]\nheight=760\nwidth=1200\nx=130\ny=90\n") << placed;
        QTest::newRow("CRLF lines, blanks and comments")
            << QByteArray("; state\r\n[ MainWindow ]\r\n x = 130\r\n\ty=\t90\r\n# size\r\nwidth=1200\r\n"
                          "height = 760 \r\n[Magnifier]\r\nshown = true\r\n")
            << placed;
        // The accepted range for a place reaches −1048576, and a size of 1 is the smallest
        // allowed.
        QTest::newRow("negative place, largest size")
            << geometryLines("-1048576", "-5", "1048576", "1") + shown
            << WindowStateRecord{Geometry{-1048576, -5, 1048576, 1}, true, std::nullopt};
        // A second MainWindow header with x=130 overrides the earlier x=1, while y, width and
        // height keep their values from the first.
        QTest::newRow("a key given twice: the last counts")
            << geometryLines("1", "90", "1200", "760") + "[MainWindow]\nx=130\n" + shown << placed;
        QTest::newRow("words") << geometryLines("ten", "90", "1200", "760") + shown << magnifierOnly;
        QTest::newRow("a unit") << geometryLines("130", "90", "1200px", "760") + shown << magnifierOnly;
        QTest::newRow("a decimal") << geometryLines("130", "90", "1200.0", "760") + shown << magnifierOnly;
        QTest::newRow("a plus sign") << geometryLines("+130", "90", "1200", "760") + shown << magnifierOnly;
        QTest::newRow("hexadecimal") << geometryLines("0x82", "90", "1200", "760") + shown << magnifierOnly;
        QTest::newRow("empty") << geometryLines("130", "", "1200", "760") + shown << magnifierOnly;
        // One past the largest accepted coordinate, so the whole main geometry is dropped and only
        // the magnifier flag survives.
        QTest::newRow("beyond any screen") << geometryLines("1048577", "90", "1200", "760") + shown << magnifierOnly;
        QTest::newRow("beyond an int") << geometryLines("130", "90", "99999999999", "760") + shown << magnifierOnly;
        QTest::newRow("no width") << geometryLines("130", "90", "0", "760") + shown << magnifierOnly;
        QTest::newRow("negative height") << geometryLines("130", "90", "1200", "-760") + shown << magnifierOnly;
        QTest::newRow("a key missing") << QByteArray("[MainWindow]\nx=130\ny=90\nwidth=1200\n") + shown
                                       << magnifierOnly;
        // Keys before any header belong to no section and are ignored.
        QTest::newRow("keys outside their section")
            << QByteArray("x=130\ny=90\nwidth=1200\nheight=760\n") + shown << magnifierOnly;
        // Without the closing bracket neither header counts, so the keys under both are ignored,
        // shown=true included.
        QTest::newRow("keys under a header without its bracket")
            << QByteArray("[MainWindow\nx=130\ny=90\nwidth=1200\nheight=760\n[Magnifier\nshown=true\n")
            << WindowStateRecord{};
        // The value is compared as written: "True" and "1" do not show the magnifier.
        QTest::newRow("shown is not true") << QByteArray("[Magnifier]\nshown=True\n") << WindowStateRecord{};
        QTest::newRow("shown is 1") << QByteArray("[Magnifier]\nshown=1\n") << WindowStateRecord{};
        // The explicit length keeps the leading zero byte and everything after it in the input.
        QTest::newRow("binary") << QByteArray("\x00\xff[\n=\x01\x02=[[]]\n\\\"", 16) << WindowStateRecord{};
        QTest::newRow("the evaluation window's place")
            << geometryLines("130", "90", "1200", "760") + shown + "[Evaluation]\nx=1340\ny=90\nwidth=760\nheight=640\n"
            << WindowStateRecord{Geometry{130, 90, 1200, 760}, true, Geometry{1340, 90, 760, 640}};
        QTest::newRow("the evaluation window's place unusable")
            << shown + "[Evaluation]\nx=1340\ny=90\nwidth=0\nheight=640\n"
            << magnifierOnly;
        QTest::newRow("nothing") << QByteArray() << WindowStateRecord{};
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        // QTEST compares the decoded record with the row's "record" column, which needs the
        // record's equality operator.
        QTEST(WindowStateRecord::decode(bytes.toStdString()), "record");
    }

    void encodesAsQtsSettingsClassReads()
    {
        const WindowStateRecord record{Geometry{-130, 90, 1200, 760}, true, std::nullopt};
        QCOMPARE(QByteArray::fromStdString(record.encode()),
                 QByteArray("[MainWindow]\nx=-130\ny=90\nwidth=1200\nheight=760\n\n[Magnifier]\nshown=true\n"));
        // An empty record still writes the Magnifier section; the two window sections appear only
        // when they have a geometry.
        QCOMPARE(QByteArray::fromStdString(WindowStateRecord{}.encode()), QByteArray("[Magnifier]\nshown=false\n"));
        QCOMPARE(
            QByteArray::fromStdString(WindowStateRecord{std::nullopt, false, Geometry{1340, 90, 760, 640}}.encode()),
            QByteArray("[Magnifier]\nshown=false\n\n[Evaluation]\nx=1340\ny=90\nwidth=760\nheight=640\n"));
    }

    void encodedRecordsReadBack_data()
    {
        QTest::addColumn<WindowStateRecord>("record");
        QTest::newRow("placed, magnifier shown") << WindowStateRecord{Geometry{130, 90, 1200, 760}, true, std::nullopt};
        // Every value sits at an end of its range, so a round trip shows that none of them is
        // rejected.
        QTest::newRow("the range's ends")
            << WindowStateRecord{Geometry{-1048576, 1048576, 1, 1048576}, false, std::nullopt};
        QTest::newRow("no geometry") << WindowStateRecord{std::nullopt, true, std::nullopt};
        QTest::newRow("both windows placed")
            << WindowStateRecord{Geometry{130, 90, 1200, 760}, false, Geometry{1340, 90, 760, 640}};
        QTest::newRow("only the evaluation window placed")
            << WindowStateRecord{std::nullopt, true, Geometry{-20, 0, 300, 200}};
    }

    void encodedRecordsReadBack()
    {
        QFETCH(WindowStateRecord, record);
        // A record that decodes to itself shows that the encoder never writes a value the decoder
        // rejects.
        QCOMPARE(WindowStateRecord::decode(record.encode()), record);
    }
};

ORVENIX_TEST(TestWindowStateRecord)
#include "test_windowstaterecord.moc"
