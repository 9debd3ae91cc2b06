/*
 * Tests the fixed 284-byte settings record: where each field sits, how text is cut or space-padded
 * to its field's width, which bytes survive a decode and encode, and how reading and writing a
 * file behave on short, missing, unreadable or unwritable paths. A field left as zero bytes reads
 * back as not set, and so does a field the input does not reach. readFile returns a reading whose
 * mayBeReplaced flag says whether the program may later write its record over the file. writeFile
 * reports failure, and a failed write must leave the old file and its folder as they were.
 */
#include "core/settingsrecord.h"

#include "support/filebytes.h"
#include "support/filesizelimit.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The order follows the record's layout, so a data row can name a field by its int value and the
// tests can walk the fields from the first to the last.
enum class Field { tickColumn, volColumn, closeColumn, dateColumn, tickerList, quoteFile };

// Maps a Field to its member so that one data-driven test can assign any of the six fields.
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

// Builds the array from the pointer and the size, not from a C string, so zero bytes inside an
// encoded record are kept and counted.
QByteArray bytesOf(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// WriteOnly creates the file or truncates it, and the QFile closes and flushes when it goes out of
// scope, before the caller reads the path.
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
        // Layout: four 20-byte columns from 0 to 80, the ticker list from 80 to 180, four reserved
        // bytes from 180 to 184, and the quote file name from 184 to 284.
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
        // Every byte outside the assigned field must be zero; for the ticker list that is 284 −
        // 100 = 184 zero bytes, 80 before it and 104 after it.
        QCOMPARE(bytes.left(offset).count('\0') + bytes.mid(offset + width).count('\0'), 284 - width);
    }

    void textIsCutOrPaddedToItsWidth_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("stored");
        // The 23-character pattern repeated 6 times gives 138 characters, and the first 120 of
        // those are kept, which is 20 more than the list's width.
        const QByteArray list120 = QByteArray("INTC, CSCO, AMD, QQQQ, ").repeated(6).left(120);
        QTest::newRow("120 characters keep the first 100") << list120 << list120.left(100);
        QTest::newRow("exactly 100") << list120.left(100) << list120.left(100);
        QTest::newRow("short text padded") << QByteArray("INTC") << "INTC" + QByteArray(96, ' ');
        // An empty assignment still marks the field set and fills all 100 bytes with blanks, which
        // is not the same as an all-zero field that was never assigned.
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
        // text() returns the whole stored width with its padding; only unpaddedText() strips it.
        QCOMPARE(restored.tickColumn.text(), "2" + std::string(19, ' '));
        // The volume column was never assigned, so its bytes stay zero and it decodes as not set.
        QVERIFY(!restored.volColumn.isSet());
    }

    // What a box shows: the field without its padding, which assigned again gives the same bytes.
    void unpaddedTextDropsOnlyThePadding_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("column") << "2" + QByteArray(19, ' ') << QByteArray("2");
        QTest::newRow("leading blank kept") << " 12" + QByteArray(17, ' ') << QByteArray(" 12");
        QTest::newRow("blanks inside kept") << "IBM,  MSFT" + QByteArray(10, ' ') << QByteArray("IBM,  MSFT");
        QTest::newRow("all blanks") << QByteArray(20, ' ') << QByteArray();
        QTest::newRow("whole width") << QByteArray("INTC, CSCO, AMD, QQQ") << QByteArray("INTC, CSCO, AMD, QQQ");
        QTest::newRow("tab before the padding") << "7\t" + QByteArray(18, ' ') << QByteArray("7\t");
    }

    void unpaddedTextDropsOnlyThePadding()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, shown);
        // A 20-byte input reaches only the first field, so the tick column is the only one this
        // test looks at.
        const SettingsRecord record = SettingsRecord::decode(stored.toStdString());
        QCOMPARE(bytesOf(record.tickColumn.unpaddedText()), shown);
        SettingsRecord saved;
        saved.tickColumn.assign(record.tickColumn.unpaddedText());
        // Assigning the shown text again pads it back to the same 20 bytes, so a value shown in a
        // box and saved unchanged does not alter the file.
        QCOMPARE(bytesOf(saved.encode()).left(20), stored);
    }

    void reservedBytesAreWrittenBackAsRead()
    {
        // Blanks fill every field, and the four reserved bytes at 180 hold a zero byte and high
        // bytes, so a decode that treated them as text could not return them unchanged.
        QByteArray bytes(284, ' ');
        bytes[180] = '\x01';
        bytes[181] = '\0';
        bytes[182] = '\xfe';
        bytes[183] = '\x7f';
        const SettingsRecord record = SettingsRecord::decode(bytes.toStdString());
        QCOMPARE(bytesOf(record.encode()), bytes);
        // A record built from scratch writes zeros into the reserved bytes.
        QCOMPARE(bytesOf(SettingsRecord().encode()).mid(180, 4), QByteArray(4, '\0'));
    }

    // A short file fills the zeroed record from its start: the fields it holds whole keep their
    // padding, a field it cuts ends where the file does, and the fields after it stay not set.
    void shortFileFillsTheRecordsStart_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("setFields");         // fields whose first byte the file holds
        QTest::addColumn<QByteArray>("tickerList"); // the ticker list's text
        QTest::addColumn<QByteArray>("quoteFile");  // the file name's text
        const QByteArray list = "INTC, CSCO" + QByteArray(90, ' ');
        const QByteArray file = "prices.txt" + QByteArray(90, ' ');
        QTest::newRow("one byte") << 1 << 1 << QByteArray() << QByteArray();
        QTest::newRow("90 bytes: the columns and part of the list") << 90 << 5 << list.left(10) << QByteArray();
        QTest::newRow("183 bytes: part of the reserved value") << 183 << 5 << list << QByteArray();
        QTest::newRow("190 bytes: part of the file name") << 190 << 6 << list << file.left(6);
        QTest::newRow("283 bytes") << 283 << 6 << list << file.left(99);
    }

    void shortFileFillsTheRecordsStart()
    {
        QFETCH(int, length);
        QFETCH(int, setFields);
        QFETCH(QByteArray, tickerList);
        QFETCH(QByteArray, quoteFile);
        SettingsRecord full;
        for (Field field : {Field::tickColumn, Field::volColumn, Field::closeColumn, Field::dateColumn})
            assignField(full, field, "3");
        full.tickerList.assign("INTC, CSCO");
        // Non-zero reserved bytes make a cut inside bytes 180 to 183 show up in the encoded
        // comparison.
        full.reserved = {1, 2, 3, 4};
        full.quoteFile.assign("prices.txt");
        const QByteArray start = bytesOf(full.encode()).left(length);
        QTemporaryDir dir;
        const QString path = dir.filePath("orvenix.ini");
        writeBytes(path, start);
        const SettingsReading reading = SettingsRecord::readFile(path.toStdString());
        // A short file can still be read, so the program may write over it later.
        QVERIFY(reading.mayBeReplaced());
        const SettingsRecord &record = reading.record;
        // The record holds exactly the bytes the file gave, followed by zeros; for 90 bytes the
        // tick, volume, close and date columns are whole, and "INTC, CSCO" takes bytes 80 to 89.
        QCOMPARE(bytesOf(record.encode()), start + QByteArray(284 - length, '\0'));
        const bool set[] = {record.tickColumn.isSet(), record.volColumn.isSet(),  record.closeColumn.isSet(),
                            record.dateColumn.isSet(), record.tickerList.isSet(), record.quoteFile.isSet()};
        // Four columns, the ticker list and the file name: the count is compared with the expected
        // number of set fields.
        QCOMPARE(int(std::count(std::begin(set), std::end(set), true)), setFields);
        // The first field that is not set sits at index setFields, so the set fields form an
        // unbroken run from the start; with all six set, find returns the end, index 6.
        QCOMPARE(std::find(std::begin(set), std::end(set), false) - std::begin(set), setFields);
        // A field the file cuts keeps only the bytes read, without padding: 190 bytes leave
        // "prices", the 6 bytes from 184.
        QCOMPARE(bytesOf(record.tickerList.text()), tickerList);
        QCOMPARE(bytesOf(record.quoteFile.text()), quoteFile);
    }

    // A record that exists but cannot be read must not be replaced at shutdown.
    void unusableFileGivesNewRecord_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("mayBeReplaced");
        QTest::newRow("missing") << QByteArray() << "none" << true;
        QTest::newRow("empty") << QByteArray("") << "file" << true;
        // The path names an entry below a regular file, so no folder can hold it, and it counts as
        // missing.
        QTest::newRow("no folder to hold it") << QByteArray() << "below a file" << true;
        QTest::newRow("a folder") << QByteArray() << "folder" << false;
        QTest::newRow("a pipe, read without waiting") << QByteArray() << "pipe" << false;
        QTest::newRow("not readable") << QByteArray(284, 'a') << "locked" << false;
    }

    void unusableFileGivesNewRecord()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, kind);
        QFETCH(bool, mayBeReplaced);
        // The superuser can read a file whatever its mode, so that row could not check an
        // unreadable file.
        if (kind == "locked" && geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        QTemporaryDir dir;
        QString path = dir.filePath("orvenix.ini");
        if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("orvenix.ini"));
        if (kind == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "file" || kind == "locked" || kind == "below a file")
            writeBytes(path, content);
        if (kind == "locked")
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (kind == "below a file")
            path += "/orvenix.ini";
        const SettingsReading reading = SettingsRecord::readFile(path.toStdString());
        // Whatever the failure, the reading holds a record of 284 zero bytes, with no field set.
        QCOMPARE(bytesOf(reading.record.encode()), QByteArray(284, '\0'));
        // Only paths where nothing is found may be replaced; a folder, a pipe or a file that
        // cannot be read may hold something and must be kept.
        QCOMPARE(reading.mayBeReplaced(), mayBeReplaced);
    }

    // A write that fails leaves the old record byte for byte, and no temporary file beside it.
    void failedWriteKeepsTheOldRecord_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("the record is a folder") << "folder";
        QTest::newRow("the file size limit is reached") << "size limit";
        QTest::newRow("the folder is not writable") << "read-only folder";
    }

    void failedWriteKeepsTheOldRecord()
    {
        QFETCH(QString, fault);
        if (fault == "read-only folder" && geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        QTemporaryDir dir;
        const QString path = dir.filePath("orvenix.ini");
        const QByteArray old = QByteArray(284, 'o');
        if (fault == "folder")
            QVERIFY(QDir(dir.path()).mkpath("orvenix.ini/kept"));
        else
            writeBytes(path, old);
        SettingsRecord record;
        record.tickerList.assign("IBM");
        bool written = true;
        if (fault == "size limit") {
            // The limit object lives only inside this block, so only this write runs under it.
            const FileSizeLimit full(100);
            written = record.writeFile(path.toStdString());
        } else {
            if (fault == "read-only folder")
                QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            written = record.writeFile(path.toStdString());
            // The folder's write bit is given back so the temporary folder can be removed,
            // whatever the write did.
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        QVERIFY(!written);
        if (fault == "folder")
            QVERIFY(QFileInfo(dir.filePath("orvenix.ini/kept")).isDir());
        else
            QCOMPARE(fileBytes(path), old);
        // A single entry remains, so any temporary file used by the write is gone even when the
        // write failed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"orvenix.ini"});
    }

    // A settings file only its owner may read stays so after a save.
    void saveKeepsAnOwnerOnlyMode()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("orvenix.ini");
        writeBytes(path, QByteArray(284, 'o'));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        SettingsRecord record;
        record.tickerList.assign("IBM");
        QVERIFY(record.writeFile(path.toStdString()));
        // The file's owner is the user running the test, so the user bits are set along with the
        // owner bits.
        QCOMPARE(QFile::permissions(path),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"orvenix.ini"});
    }

    void fileRoundTripIsExactly284Bytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("orvenix.ini");
        // The file is 50 bytes longer than the record; the bytes beyond 284 must be ignored when
        // reading and dropped on writing.
        writeBytes(path, QByteArray(284, 'a') + QByteArray(50, 'b'));
        SettingsRecord record = SettingsRecord::readFile(path.toStdString()).record;
        // Bytes 184 to 283 lie inside the first 284 'a' bytes, so the file name reads as 100 'a'
        // characters.
        QCOMPARE(bytesOf(record.quoteFile.text()), QByteArray(100, 'a'));
        record.quoteFile.assign("sp500hst.txt");
        QVERIFY(record.writeFile(path.toStdString()));
        // Writing replaces the 334-byte file with exactly the 284-byte record.
        QCOMPARE(QFileInfo(path).size(), 284);
        QCOMPARE(bytesOf(SettingsRecord::readFile(path.toStdString()).record.encode()), bytesOf(record.encode()));
    }
};

ORVENIX_TEST(TestSettingsRecord)
#include "test_settingsrecord.moc"
