/*
 * Checks how the data folder is found and prepared. The base folder comes from an absolute XDG
 * data home, or else from the home folder plus .local/share. File paths are joined under an
 * Orvenix folder with exactly one separator. The Orvenix folder is created with any missing
 * parents, unless something else already holds its name.
 */
#include "core/datafolder.h"

#include "support/testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestDataFolder : public QObject {
    Q_OBJECT

private slots:
    void basePathFollowsXdgDataHome_data()
    {
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected"); // "-": no data folder
        QTest::newRow("set") << QByteArray("/data/home") << QByteArray("/home/ann") << "/data/home";
        QTest::newRow("unset") << QByteArray() << QByteArray("/home/ann") << "/home/ann/.local/share";
        QTest::newRow("empty") << QByteArray("") << QByteArray("/home/ann") << "/home/ann/.local/share";
        // A relative XDG data home is treated like an unset one. A relative home, as in the last
        // row, leaves no base path at all.
        QTest::newRow("relative is ignored")
            << QByteArray("data") << QByteArray("/home/ann") << "/home/ann/.local/share";
        QTest::newRow("neither set") << QByteArray() << QByteArray() << "-";
        QTest::newRow("relative home") << QByteArray("") << QByteArray("ann") << "-";
    }

    void basePathFollowsXdgDataHome()
    {
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        // A null byte array stands for an unset variable and becomes a null pointer. The empty but
        // non-null array of the empty row passes an empty string, so the two cases stay distinct.
        const char *xdg = xdgDataHome.isNull() ? nullptr : xdgDataHome.constData();
        const char *homeFolder = home.isNull() ? nullptr : home.constData();
        QCOMPARE(QString::fromStdString(datafolder::basePath(xdg, homeFolder).value_or("-")), expected);
    }

    void filePathHasOneSeparator_data()
    {
        QTest::addColumn<QString>("appDataPath");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/data"
                               << "/data/Orvenix/orvenix.ini";
        QTest::newRow("ends in a separator") << "/data/"
                                             << "/data/Orvenix/orvenix.ini";
        QTest::newRow("root") << "/"
                              << "/Orvenix/orvenix.ini";
        // With an empty base path the joined path is empty too, not a path under the root.
        QTest::newRow("no data folder") << ""
                                        << "";
    }

    void filePathHasOneSeparator()
    {
        QFETCH(QString, appDataPath);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(datafolder::filePath(appDataPath.toStdString(), "orvenix.ini")), expected);
    }

    void ensureFolderCreatesMissingFolders()
    {
        QTemporaryDir dir;
        const std::string base = dir.filePath("not/yet/there").toStdString();
        QVERIFY(datafolder::ensureFolder(base));
        QVERIFY(QFileInfo(dir.filePath("not/yet/there/Orvenix")).isDir());
        // A second call on the folder that now exists still succeeds.
        QVERIFY(datafolder::ensureFolder(base));
    }

    void ensureFolderFailsWhenAFileIsInTheWay()
    {
        QTemporaryDir dir;
        // A regular file named Orvenix where the folder should go makes the call fail.
        QFile blocker(dir.filePath("Orvenix"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!datafolder::ensureFolder(dir.path().toStdString()));
    }
};

ORVENIX_TEST(TestDataFolder)
#include "test_datafolder.moc"
