#include "ui/platform/programidentity.h"

#include "support/testregistry.h"

#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QTest>

namespace {

const QString desktopEntry = QStringLiteral(ORVENIX_SOURCE_DIR "/packaging/io.github.orvenix.Orvenix.desktop");

// The Key=Value lines of the entry's one group.
QMap<QString, QString> entryKeys()
{
    QFile file(desktopEntry);
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.contains('='))
            keys.insert(QString::fromUtf8(line.left(line.indexOf('='))),
                        QString::fromUtf8(line.mid(line.indexOf('=') + 1)));
    return keys;
}

} // namespace

// Docks match the windows to the launcher by WM_CLASS (X11) or by the desktop entry's name
// (Wayland): both must be what the entry says.
class TestProgramIdentity : public QObject {
    Q_OBJECT

private slots:
    void windowsCarryTheDesktopEntrysNames()
    {
        const QMap<QString, QString> keys = entryKeys();
        QVERIFY(!keys.isEmpty());
        const QString testName = QGuiApplication::applicationName();
        setProgramIdentity();
        const QString windowClass = QGuiApplication::applicationName();
        const QString desktopFile = QGuiApplication::desktopFileName();
        QGuiApplication::setApplicationName(testName);
        QCOMPARE(windowClass, keys.value("StartupWMClass"));
        QCOMPARE(desktopFile + ".desktop", desktopEntry.section('/', -1));
        QCOMPARE(keys.value("MimeType"), "text/plain;text/csv;");
        QVERIFY(keys.value("Exec").endsWith(" %f"));
    }
};

ORVENIX_TEST(TestProgramIdentity)
#include "test_programidentity.moc"
