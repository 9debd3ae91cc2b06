/*
 * Tests two things in folders built inside a QTemporaryDir. First, installedSamplesFolder finds
 * prefix/share/orvenix/samples from a prefix/bin folder, and finds nothing for another program's
 * data or a bare build folder. Second, QtFileChooser's file dialog offers that samples folder
 * among its sidebar places while still opening in the folder the caller asks for.
 */
#include "ui/platform/installedsamples.h"
#include "ui/platform/qtfilechooser.h"

#include "support/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

class TestInstalledSamples : public QObject {
    Q_OBJECT

private slots:
    void areFoundBesideTheProgramsFolder_data()
    {
        QTest::addColumn<QString>("samplesFolder");
        QTest::addColumn<bool>("found");
        QTest::newRow("installed") << "share/orvenix/samples" << true;
        QTest::newRow("another program's data") << "share/other/samples" << false;
        // An empty name makes no samples folder, so only bin exists, as in a build tree.
        QTest::newRow("a build folder") << "" << false;
    }

    void areFoundBesideTheProgramsFolder()
    {
        QFETCH(QString, samplesFolder);
        QFETCH(bool, found);
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath("bin"));
        if (!samplesFolder.isEmpty())
            QVERIFY(QDir(prefix.path()).mkpath(samplesFolder));
        const auto folder = installedSamplesFolder(prefix.filePath("bin"));
        QCOMPARE(folder.has_value(), found);
        if (found)
            QCOMPARE(*folder, QDir(prefix.filePath(samplesFolder)).canonicalPath());
    }

    // The samples are one click away in the file dialog, which still opens in the folder asked for.
    void fileDialogListsThemAmongItsPlaces()
    {
        QTemporaryDir root;
        // The canonical form is used so the sidebar URL and the dialog's folder compare equal to
        // what is built here.
        const QString samples = QDir(root.path()).canonicalPath() + "/samples";
        QVERIFY(QDir().mkpath(samples));
        QFile quotes(samples + "/quotes.txt");
        QVERIFY(quotes.open(QIODevice::WriteOnly));
        quotes.close();
        QList<QUrl> places;
        QString openedIn;
        // chooseFile blocks in the modal dialog, so this zero-delay timer runs inside the dialog's
        // own event loop: it reads the sidebar and folder, selects the file and accepts as if Open
        // were pressed.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            places = dialog->sidebarUrls();
            openedIn = dialog->directory().canonicalPath();
            dialog->selectFile(quotes.fileName());
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, as its Open button
        });
        QtFileChooser chooser(samples);
        const auto chosen = chooser.chooseFile(nullptr, "Open", root.path().toStdString(), "Text files (*.txt)");
        QVERIFY(places.contains(QUrl::fromLocalFile(samples)));
        QCOMPARE(openedIn, QDir(root.path()).canonicalPath());
        QCOMPARE(chosen, std::optional<std::string>(QFile::encodeName(quotes.fileName()).toStdString()));
    }
};

ORVENIX_TEST(TestInstalledSamples)
#include "test_installedsamples.moc"
