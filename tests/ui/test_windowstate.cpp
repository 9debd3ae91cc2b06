#include "mainwindowfixture.h"

#include "ui/display/magnifierwindow.h"

#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace {

// A main window started and shown in the fixture's data folder, as the program does.
void startAndShow(MainWindow &mainWindow)
{
    mainWindow.startUp();
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Removes an empty folder after a while unless stopped first, so that a close waiting for ever
// on a lock at that folder ends and its test fails instead of hanging.
class FolderRescue {
public:
    FolderRescue(const QString &folder, std::chrono::seconds after)
        : thread_([this, folder, after](std::stop_token stop) {
              std::unique_lock lock(mutex_);
              wake_.wait_for(lock, stop, after, [] { return false; });
              if (!stop.stop_requested())
                  rescued_ = QDir().rmdir(folder);
          })
    {
    }
    // Stops the rescue; true when it came first.
    bool stop()
    {
        thread_.request_stop();
        thread_.join();
        return rescued_;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::atomic<bool> rescued_ = false;
    std::jthread thread_;
};

} // namespace

// The window's place and size and the magnifier's being shown, remembered in a file of their own.
class TestWindowState : public QObject {
    Q_OBJECT

private slots:
    void closingAndReopeningKeepsTheWindowAndMagnifier_data()
    {
        QTest::addColumn<bool>("magnifierShown");
        QTest::newRow("magnifier shown") << true;
        QTest::newRow("magnifier hidden") << false;
    }

    // The settings record beside it holds only its own fields: its bytes are the same after
    // either close.
    void closingAndReopeningKeepsTheWindowAndMagnifier()
    {
        QFETCH(bool, magnifierShown);
        MainWindowFixture fixture;
        const QRect placed(130, 90, 1200, 760);
        {
            MainWindow &first = fixture.mainWindow();
            startAndShow(first);
            first.setGeometry(placed);
            QTRY_COMPARE(first.geometry(), placed);
            first.magnifier().setVisible(magnifierShown);
            first.close();
        }
        const QByteArray record = fileBytes(fixture.settingsPath());
        QCOMPARE(record.size(), 284);
        QVERIFY(QFileInfo(fixture.dataHome.filePath("Orvenix/window.ini")).isFile());
        MainWindow second(fixture.messages, fixture.chooser, [] {});
        startAndShow(second);
        QTRY_COMPARE(second.geometry(), placed);
        QCOMPARE(second.magnifier().isVisible(), magnifierShown);
        second.close();
        QCOMPARE(fileBytes(fixture.settingsPath()), record);
    }

    // Whatever the file holds, the window starts whole on the screen: what cannot be used is
    // left out, and the window then opens as on a first start.
    void unusableStateIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("contents");
        const auto geometry = [](const char *x, const char *y, const char *width, const char *height) {
            return QByteArray("[MainWindow]\nx=") + x + "\ny=" + y + "\nwidth=" + width + "\nheight=" + height +
                   "\n[Magnifier]\nshown=maybe\n";
        };
        QTest::newRow("off every screen") << geometry("3000", "200", "1100", "700");
        QTest::newRow("partly off the screen") << geometry("1000", "500", "1100", "700");
        QTest::newRow("larger than the screen") << geometry("0", "0", "2500", "1500");
        QTest::newRow("no size") << geometry("10", "10", "0", "-5");
        QTest::newRow("not numbers") << geometry("ten", "10", "1100px", "700");
        QTest::newRow("overflowing numbers") << geometry("2147483647", "2147483647", "99999999999", "700");
        QTest::newRow("a key missing") << QByteArray("[MainWindow]\nx=10\ny=10\nwidth=1100\n");
        QTest::newRow("binary") << QByteArray("\x00\xff[\n=\x01\x02=[[]]\n\\\"", 16);
        QTest::newRow("too large") << "[MainWindow]\nx=10\ny=10\nwidth=1100\nheight=700\n" + QByteArray(70000, '#');
    }

    void unusableStateIsIgnored()
    {
        QFETCH(QByteArray, contents);
        MainWindowFixture fixture;
        writeFile(fixture.dataHome.filePath("Orvenix/window.ini"), contents);
        MainWindow &mainWindow = fixture.mainWindow();
        const QSize startSize = mainWindow.size();
        startAndShow(mainWindow);
        QCOMPARE(mainWindow.size(), startSize);
        QVERIFY(mainWindow.screen()->availableGeometry().contains(mainWindow.geometry()));
        QVERIFY(mainWindow.magnifier().isHidden());
    }

    // A folder where the file should be is neither read nor replaced, and that is said.
    void folderInPlaceOfTheFileIsLeftAlone()
    {
        MainWindowFixture fixture;
        const QString path = fixture.dataHome.filePath("Orvenix/window.ini");
        QVERIFY(QDir().mkpath(path));
        MainWindow &mainWindow = fixture.mainWindow();
        startAndShow(mainWindow);
        QTest::ignoreMessage(QtWarningMsg,
                             "Orvenix: the window's place and size could not be remembered in the data folder " +
                                 fixture.dataHome.filePath("Orvenix").toLocal8Bit());
        mainWindow.close();
        QVERIFY(QFileInfo(path).isDir());
    }

    // Another program's lock, or a folder, at "window.ini.lock" does not hold Ctrl+Q: the window
    // closes, its state is remembered and the folder is left as it was.
    void aFolderAtTheLockDoesNotHoldTheClose()
    {
        MainWindowFixture fixture;
        const QString lock = fixture.dataHome.filePath("Orvenix/window.ini.lock");
        QVERIFY(QDir().mkpath(lock));
        MainWindow &first = fixture.mainWindow();
        startAndShow(first);
        const QRect placed(130, 90, 1200, 760);
        first.setGeometry(placed);
        QTRY_COMPARE(first.geometry(), placed);
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        FolderRescue rescue(lock, std::chrono::seconds(30));
        QTest::keyClick(&first, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY2(!rescue.stop(), "closing waited on the folder at window.ini.lock");
        QCOMPARE(fixture.programEnds, 1);
        QVERIFY(QFileInfo(lock).isDir());
        MainWindow second(fixture.messages, fixture.chooser, [] {});
        startAndShow(second);
        QTRY_COMPARE(second.geometry(), placed);
        second.close();
    }

    // A file that is no settings file is replaced by the window's state, and nothing claims it
    // was not.
    void corruptStateIsReplacedWithoutAWarning_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("binary") << QByteArray("\x00\xff[\n=\x01\x02=[[]]\n\\\"", 16);
        QTest::newRow("a section never closed") << QByteArray("[MainWindow\nx=10\ny=10\n");
        QTest::newRow("text of another kind") << QByteArray("<html>\n<body>window</body>\n</html>\n");
    }

    void corruptStateIsReplacedWithoutAWarning()
    {
        QFETCH(QByteArray, contents);
        MainWindowFixture fixture;
        const QString path = fixture.dataHome.filePath("Orvenix/window.ini");
        writeFile(path, contents);
        MainWindow &first = fixture.mainWindow();
        startAndShow(first);
        const QRect placed(140, 80, 1180, 770);
        first.setGeometry(placed);
        QTRY_COMPARE(first.geometry(), placed);
        QTest::failOnWarning(QRegularExpression("could not be remembered"));
        first.close();
        QVERIFY(fileBytes(path) != contents);
        MainWindow second(fixture.messages, fixture.chooser, [] {});
        startAndShow(second);
        QTRY_COMPARE(second.geometry(), placed);
        second.close();
    }
};

ORVENIX_TEST(TestWindowState)
#include "test_windowstate.moc"
