#include "batchprocess.h"

#include "support/filebytes.h"
#include "support/filenodes.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// An output is written when the user could open it for writing and its folder takes the new
// file made beside it; otherwise the run is refused before it starts, with the reason, and the
// file stays as it was. The superuser, who may open any file for writing, may replace a
// read-only one.
class TestOutputPermissions : public QObject {
    Q_OBJECT

private slots:
    void outputFollowsTheUsersPermission_data()
    {
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("superuser");
        QTest::addColumn<QString>("reason"); // empty when the table is written
        QTest::newRow("read-only file, a user") << 0444 << 0777 << false << "Permission denied";
        QTest::newRow("read-only file, the superuser") << 0444 << 0755 << true << "";
        QTest::newRow("writable file in a read-only folder, a user")
            << 0666 << 0555 << false << "Permission denied (its folder takes no new file, which replacing it needs)";
        QTest::newRow("writable file in a writable folder, a user") << 0666 << 0777 << false << "";
    }

    void outputFollowsTheUsersPermission()
    {
        QFETCH(int, fileMode);
        QFETCH(int, folderMode);
        QFETCH(bool, superuser);
        QFETCH(QString, reason);
        const bool root = ::geteuid() == 0;
        if (superuser && !root)
            QSKIP("the superuser's case needs the superuser");
        if (!superuser && root && asNobody().isEmpty())
            QSKIP("neither setpriv nor runuser can run the case as another user");
        QTemporaryDir dir;
        QCOMPARE(::chmod(localName(dir.path()).constData(), 0755), 0);
        const QString folder = dir.filePath("out");
        QVERIFY(QDir(dir.path()).mkdir("out"));
        const QString table = folder + "/table.csv";
        writeTestFile(table, "old");
        QCOMPARE(::chmod(localName(table).constData(), static_cast<mode_t>(fileMode)), 0);
        QCOMPARE(::chmod(localName(folder).constData(), static_cast<mode_t>(folderMode)), 0);
        // The user reads the quotes from the temporary folder: the source tree may sit in a folder
        // only its owner enters.
        const QString quotes = dir.filePath("quotes.txt");
        QVERIFY(QFile::copy(QStringLiteral(ORVENIX_FIXTURES "/quotes.txt"), quotes));
        const QStringList arguments = {"--file", quotes,           "--tickers", "AAA, BBB", "--days",
                                       "3",      "--walk-forward", "56",        "--csv",    table};
        const BatchResult result = root && !superuser ? runBatchAsNobody(arguments) : runBatch(arguments);
        QCOMPARE(result.exitCode, reason.isEmpty() ? 0 : 3);
        QCOMPARE(result.errors,
                 reason.isEmpty() ? QString() : "orvenix-batch: cannot write " + table + ": " + reason + "\n");
        QCOMPARE(fileBytes(table).startsWith("day,date,"), reason.isEmpty());
        QCOMPARE(static_cast<int>(nodeStatus(table).st_mode & 07777), fileMode);
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"table.csv"});
        QCOMPARE(::chmod(localName(folder).constData(), 0755), 0); // so that the folder can be removed
    }
};

ORVENIX_TEST(TestOutputPermissions)
#include "test_outputpermissions.moc"
