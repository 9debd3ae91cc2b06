#include "core/datafolder.h"
#include "core/fileaccess.h"
#include "core/pendingreplacements.h"

#include "support/filebytes.h"
#include "support/filenodes.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The names in a folder, sorted.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System, QDir::Name);
}

// A replacement a child process leaves under way, reachable so that no leak checker counts it.
FileReplacement *leftPending = nullptr;

// The id of a process that has ended and been reaped, so no process has it for now.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

class TestFileReplacement : public QObject {
    Q_OBJECT

private slots:
    // The new file gets the old one's mode; a file that did not exist gets the usual one.
    void replacementKeepsTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("owner only, as a settings file") << 0600;
        QTest::newRow("group may read") << 0640;
        QTest::newRow("executable and set-group-ID") << 02755;
    }

    void replacementKeepsTheMode()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("orvenix.ini");
        writeTestFile(path, "old");
        QCOMPARE(::chmod(localName(path).constData(), static_cast<mode_t>(mode)), 0);
        QCOMPARE(writeWholeFile(localName(path).toStdString(), "new"), ErrorNumber::none);
        QCOMPARE(fileBytes(path), QByteArray("new"));
        QCOMPARE(static_cast<int>(nodeStatus(path).st_mode & 07777), mode);
    }

    void newFileGetsTheUsualMode()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Combined.txt");
        const mode_t mask = ::umask(022);
        const ErrorNumber written = writeWholeFile(localName(path).toStdString(), "new");
        ::umask(mask);
        QCOMPARE(written, ErrorNumber::none);
        QCOMPARE(static_cast<int>(nodeStatus(path).st_mode & 07777), 0644);
    }

    void replacementKeepsTheOwner()
    {
        if (::geteuid() != 0)
            QSKIP("only the superuser can give a file to another user");
        QTemporaryDir dir;
        const QString path = dir.filePath("orvenix.ini");
        writeTestFile(path, "old");
        QCOMPARE(::chown(localName(path).constData(), 65534, 65534), 0);
        QCOMPARE(writeWholeFile(localName(path).toStdString(), "new"), ErrorNumber::none);
        QCOMPARE(nodeStatus(path).st_uid, uid_t{65534});
        QCOMPARE(nodeStatus(path).st_gid, gid_t{65534});
    }

    // A link stays a link and its final target gets the bytes, for any file replaced.
    void linkTargetIsReplaced_data()
    {
        QTest::addColumn<QString>("linkText"); // relative to the link's own folder
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("relative link") << "data/orvenix.ini"
                                       << "data/orvenix.ini" << true;
        QTest::newRow("link to a link") << "data/second"
                                        << "data/orvenix.ini" << true;
        QTest::newRow("link to a file not made yet") << "data/new.ini"
                                                     << "data/new.ini" << false;
    }

    void linkTargetIsReplaced()
    {
        QFETCH(QString, linkText);
        QFETCH(QString, target);
        QFETCH(bool, targetExists);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("data"));
        if (targetExists)
            writeTestFile(dir.filePath(target), "old");
        QCOMPARE(::symlink("orvenix.ini", localName(dir.filePath("data/second")).constData()), 0);
        const QString link = dir.filePath("link.ini");
        QCOMPARE(::symlink(localName(linkText).constData(), localName(link).constData()), 0);
        QCOMPARE(writeWholeFile(localName(link).toStdString(), "new"), ErrorNumber::none);
        QVERIFY(S_ISLNK(nodeStatus(link).st_mode));
        QCOMPARE(fileBytes(dir.filePath(target)), QByteArray("new"));
        QCOMPARE(entries(dir.path()), QStringList({"data", "link.ini"}));
    }

    void linkLoopFails()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("loop");
        QCOMPARE(::symlink("loop", localName(path).constData()), 0);
        FileReplacement replacement(localName(path).toStdString());
        QVERIFY(replacement.failed());
        QCOMPARE(replacement.failureReason(), std::string("Too many levels of symbolic links"));
    }

    // A character device is written directly and stays a device; what cannot be written so is
    // refused. Nothing is ever renamed over a node.
    void nodeIsNeverRenamedOver_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a null device takes the bytes") << int(S_IFCHR) << 1 << 3 << int(ErrorNumber::none) << "";
        QTest::newRow("a full device fails the write")
            << int(S_IFCHR) << 1 << 7 << int(ErrorNumber::diskFull) << "No space left on device";
        QTest::newRow("a pipe nobody reads fails at once")
            << int(S_IFIFO) << 0 << 0 << int(ErrorNumber::notRegularFile) << "No such device or address";
        QTest::newRow("a block device is refused unopened")
            << int(S_IFBLK) << 7 << 200 << int(ErrorNumber::notRegularFile)
            << "Not a regular file, a character device or a named pipe";
    }

    void nodeIsNeverRenamedOver()
    {
        QFETCH(int, type);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, error);
        QFETCH(QString, reason);
        if (::geteuid() != 0 && type != S_IFIFO)
            QSKIP("making a device node needs the superuser");
        QTemporaryDir dir;
        const QString path = dir.filePath("node");
        const dev_t device = makedev(static_cast<unsigned>(major), static_cast<unsigned>(minor));
        QCOMPARE(::mknod(localName(path).constData(), static_cast<mode_t>(type) | 0666, device), 0);
        FileReplacement replacement(localName(path).toStdString());
        replacement.write("bytes");
        QCOMPARE(int(replacement.commit()), error);
        QCOMPARE(QString::fromStdString(replacement.failureReason()), reason);
        QCOMPARE(int(nodeStatus(path).st_mode & S_IFMT), type);
        QCOMPARE(nodeStatus(path).st_rdev, device);
        QCOMPARE(entries(dir.path()), QStringList{"node"});
    }

    // The failure names its reason in the system's words.
    void failureNamesItsReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder that does not exist") << "missing/file.csv"
                                                    << "No such file or directory";
        QTest::newRow("path under a regular file") << "plain/file.csv"
                                                   << "Not a directory";
        QTest::newRow("a folder in the file's place") << "folder"
                                                      << "Is a directory";
    }

    void failureNamesItsReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        writeTestFile(dir.filePath("plain"), "x");
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        FileReplacement replacement(localName(dir.filePath(name)).toStdString());
        QVERIFY(replacement.failed());
        QCOMPARE(QString::fromStdString(replacement.failureReason()), reason);
        QVERIFY(replacement.commit() != ErrorNumber::none);
        QCOMPARE(entries(dir.path()), QStringList({"folder", "plain"}));
    }

    // A replacement under way when the program ends normally leaves nothing behind, nor does it
    // touch the old file.
    void pendingReplacementIsRemovedAtExit_data()
    {
        QTest::addColumn<bool>("quick");
        QTest::newRow("exit") << false;
        QTest::newRow("quick_exit, as the window closes") << true;
    }

    void pendingReplacementIsRemovedAtExit()
    {
        QFETCH(bool, quick);
        QTemporaryDir dir;
        const QString path = dir.filePath("Combined.txt");
        writeTestFile(path, "old");
        const pid_t child = ::fork();
        if (child == 0) {
            // Never destroyed: the replacement is still under way when the process ends.
            leftPending = new FileReplacement(localName(path).toStdString());
            leftPending->write("half an import");
            // The sign that the file was there goes beside it; the exit status is not used, as
            // a leak checker in the test's own process may change it.
            if (QFileInfo::exists(path + "." + QString::number(::getpid()) + "-0.tmp"))
                ::close(::open(localName(dir.filePath("seen")).constData(), O_WRONLY | O_CREAT, 0644));
            quick ? std::quick_exit(0) : std::exit(0);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(entries(dir.path()), QStringList({"Combined.txt", "seen"}));
        QCOMPARE(fileBytes(path), QByteArray("old"));
    }

    // At start only the temporary files of ended processes go: regular files named exactly by
    // the pattern, never a link, never another file's, never a running process's.
    void staleReplacementsAreRemovedAtStart()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Orvenix"));
        const QString folder = dir.filePath("Orvenix");
        const QString ended = QString::number(endedProcess());
        const QStringList stale = {"Combined.txt." + ended + "-0.tmp", "orvenix.ini." + ended + "-3.tmp",
                                   "Internet.txt." + ended + "-0.tmp"};
        const QStringList kept = {"Combined.txt.1-0.tmp", // init runs
                                  "Combined.txt." + ended + "-x.tmp",
                                  "Combined.txt." + ended + ".tmp",
                                  "Other.txt." + ended + "-0.tmp",
                                  "Combined.txt",
                                  "outside.txt"};
        for (const QString &name : stale + kept)
            writeTestFile(folder + "/" + name, "x");
        const QString link = "Internet.txt." + ended + "-1.tmp";
        QCOMPARE(::symlink("outside.txt", localName(folder + "/" + link).constData()), 0);
        const QString nested = "orvenix.ini." + ended + "-1.tmp";
        QVERIFY(QDir(folder).mkdir(nested));
        datafolder::removeStaleReplacements(localName(dir.path()).toStdString());
        QStringList expected = kept + QStringList{link, nested};
        expected.sort();
        QCOMPARE(entries(folder), expected);
    }

    // A replacement this process still writes is not stale, even under its own process id.
    void ownPendingReplacementIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Combined.txt");
        FileReplacement replacement(localName(path).toStdString());
        QVERIFY(!replacement.failed());
        pendingreplacements::removeStale(localName(path).toStdString());
        QCOMPARE(entries(dir.path()).size(), 1);
        replacement.write("done");
        QCOMPARE(replacement.commit(), ErrorNumber::none);
        QCOMPARE(entries(dir.path()), QStringList{"Combined.txt"});
    }
};

ORVENIX_TEST(TestFileReplacement)
#include "test_filereplacement.moc"
