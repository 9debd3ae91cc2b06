#include "core/settingsrecord.h"

#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace {

enum class Field { tickColumn, volColumn, closeColumn, dateColumn, tickerList, quoteFile };

void assignField(SettingsRecord &record, Field field, const std::string &text)
{
    switch (field) {
    case Field::tickColumn:
        record.tickColumn.assign(text);
        break;
    case Field::volColumn:
        record.volColumn.assign(text);
        break;
    case Field::closeColumn:
        record.closeColumn.assign(text);
        break;
    case Field::dateColumn:
        record.dateColumn.assign(text);
        break;
    case Field::tickerList:
        record.tickerList.assign(text);
        break;
    case Field::quoteFile:
        record.quoteFile.assign(text);
        break;
    }
}

QByteArray bytesOf(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestSettingsRecord : public QObject {
    Q_OBJECT

private slots:
    void fieldSitsAtItsOffset_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::newRow("tickColumn") << int(Field::tickColumn) << 0 << 20;
        QTest::newRow("volColumn") << int(Field::volColumn) << 20 << 20;
        QTest::newRow("closeColumn") << int(Field::closeColumn) << 40 << 20;
        QTest::newRow("dateColumn") << int(Field::dateColumn) << 60 << 20;
        QTest::newRow("tickerList") << int(Field::tickerList) << 80 << 100;
        QTest::newRow("quoteFile") << int(Field::quoteFile) << 184 << 100;
    }

    void fieldSitsAtItsOffset()
    {
        QFETCH(int, field);
        QFETCH(int, offset);
        QFETCH(int, width);
        SettingsRecord record;
        assignField(record, Field(field), "x7");
        const QByteArray bytes = bytesOf(record.encode());
        QCOMPARE(bytes.size(), 284);
        QCOMPARE(bytes.mid(offset, width), "x7" + QByteArray(width - 2, ' '));
        QCOMPARE(bytes.left(offset).count('\0') + bytes.mid(offset + width).count('\0'), 284 - width);
    }

    void textIsCutOrPaddedToItsWidth_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("stored");
        const QByteArray list120 = QByteArray("INTC, CSCO, AMD, QQQQ, ").repeated(6).left(120);
        QTest::newRow("120 characters keep the first 100") << list120 << list120.left(100);
        QTest::newRow("exactly 100") << list120.left(100) << list120.left(100);
        QTest::newRow("short text padded") << QByteArray("INTC") << "INTC" + QByteArray(96, ' ');
        QTest::newRow("empty text is set, all blanks") << QByteArray() << QByteArray(100, ' ');
    }

    void textIsCutOrPaddedToItsWidth()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, stored);
        SettingsRecord record;
        record.tickerList.assign(typed.toStdString());
        const SettingsRecord restored = SettingsRecord::decode(record.encode());
        QVERIFY(restored.tickerList.isSet());
        QCOMPARE(bytesOf(restored.tickerList.text()), stored);
    }

    void restoredColumnKeepsItsPadding()
    {
        SettingsRecord record;
        record.tickColumn.assign("2");
        const SettingsRecord restored = SettingsRecord::decode(record.encode());
        QCOMPARE(restored.tickColumn.text(), "2" + std::string(19, ' '));
        QVERIFY(!restored.volColumn.isSet());
    }

    void reservedBytesAreWrittenBackAsRead()
    {
        QByteArray bytes(284, ' ');
        bytes[180] = '\x01';
        bytes[181] = '\0';
        bytes[182] = '\xfe';
        bytes[183] = '\x7f';
        const SettingsRecord record = SettingsRecord::decode(bytes.toStdString());
        QCOMPARE(bytesOf(record.encode()), bytes);
        QCOMPARE(bytesOf(SettingsRecord().encode()).mid(180, 4), QByteArray(4, '\0'));
    }

    void unusableFileGivesNewRecord_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("isFolder");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("283 bytes") << QByteArray(283, 'a') << false;
        QTest::newRow("a folder") << QByteArray() << true;
    }

    void unusableFileGivesNewRecord()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, isFolder);
        QTemporaryDir dir;
        const QString path = dir.filePath("orvenix.ini");
        if (isFolder)
            QVERIFY(QDir(dir.path()).mkdir("orvenix.ini"));
        else if (!content.isNull())
            writeBytes(path, content);
        const SettingsRecord record = SettingsRecord::readFile(path.toStdString());
        QCOMPARE(bytesOf(record.encode()), QByteArray(284, '\0'));
    }

    void fileRoundTripIsExactly284Bytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("orvenix.ini");
        writeBytes(path, QByteArray(284, 'a') + QByteArray(50, 'b'));
        SettingsRecord record = SettingsRecord::readFile(path.toStdString());
        QCOMPARE(bytesOf(record.quoteFile.text()), QByteArray(100, 'a'));
        record.quoteFile.assign("sp500hst.txt");
        QVERIFY(record.writeFile(path.toStdString()));
        QCOMPARE(QFileInfo(path).size(), 284);
        QCOMPARE(bytesOf(SettingsRecord::readFile(path.toStdString()).encode()), bytesOf(record.encode()));
    }
};

ORVENIX_TEST(TestSettingsRecord)
#include "test_settingsrecord.moc"
