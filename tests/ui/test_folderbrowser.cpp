/*
 * Tests the folder browser that QtFileChooser::chooseFolder runs. chooseFolder blocks in the
 * browser's modal loop, so browse() first queues a zero-delay single-shot. That single-shot finds
 * the browser once it is up and hands it to the test's work, which must accept or reject it for
 * chooseFolder to return. The tests check several behaviours. The prompt appears whole, above the
 * tree and not in the title. Files are listed beside folders. An accepted pick is answered as its
 * path, and a rejection answers nothing. The path field shows and takes paths.
 */
#include "ui/platform/folderbrowser.h"
#include "ui/platform/qtfilechooser.h"

#include "support/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

// Two lines with runs of spaces, so the test can check that the label shows the prompt exactly and
// in full.
const std::string prompt = "Looking for:    date:1(optional), close:5, vol:6 (optional)\n"
                           "Create tick:2, date:1(optional), close: 6, vol: 7 (optional)";

// Runs the chooser's folder browser on folder, with work done on the browser once it is up.
std::optional<std::string> browse(const QTemporaryDir &folder, const std::function<void(FolderBrowser &)> &work)
{
    // Queued before chooseFolder, so it fires from inside the dialog's own event loop. With no
    // browser up, the run ends, because there would be nothing to close the dialog.
    QTimer::singleShot(0, [work] {
        auto *browser = qobject_cast<FolderBrowser *>(QApplication::activeModalWidget());
        if (browser == nullptr)
            qFatal("no folder browser is up");
        work(*browser);
    });
    QtFileChooser chooser;
    // QFile::encodeName turns the path into the local 8-bit file-name bytes passed as the start
    // folder.
    return chooser.chooseFolder(nullptr, prompt, QFile::encodeName(folder.path()).toStdString());
}

} // namespace

class TestFolderBrowser : public QObject {
    Q_OBJECT

private slots:
    void showsThePromptWholeAndListsFilesBesideFolders()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("IBM quotes"));
        QFile file(folder.filePath("IBM.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString shownPrompt, title;
        QStringList listed;
        browse(folder, [&](FolderBrowser &browser) {
            shownPrompt = browser.promptLabel()->text();
            title = browser.windowTitle();
            auto *model = static_cast<QFileSystemModel *>(browser.tree()->model());
            const QModelIndex start = model->index(folder.path());
            // QFileSystemModel fills rows in the background, so the count is retried until the
            // folder and the file both appear.
            QTRY_COMPARE(model->rowCount(start), 2);
            for (int row = 0; row < 2; ++row)
                listed << model->index(row, 0, start).data().toString();
            QVERIFY(browser.promptLabel()->isVisible());
            // The label's bottom edge must lie above the tree's top, so the prompt is never
            // overlapped by the tree.
            QVERIFY(browser.promptLabel()->geometry().bottom() < browser.tree()->geometry().top());
            browser.reject();
        });
        QCOMPARE(shownPrompt, QString::fromStdString(prompt));
        QVERIFY(!title.contains("Looking for") && !title.contains('\n'));
        // Sorted because the model's row order is not part of what is checked.
        listed.sort();
        QCOMPARE(listed, (QStringList{"IBM quotes", "IBM.csv"}));
    }

    void answersThePickedItemOrNothing_data()
    {
        QTest::addColumn<QString>("picked"); // below the folder; empty: the start folder itself
        QTest::addColumn<bool>("accepted");
        // An empty pick stands for the start folder itself. The last row picks a folder but
        // rejects, and must answer nothing.
        QTest::newRow("start folder") << QString() << true;
        QTest::newRow("folder below") << "quotes" << true;
        QTest::newRow("file") << "quotes/IBM.csv" << true;
        QTest::newRow("cancelled") << "quotes" << false;
    }

    void answersThePickedItemOrNothing()
    {
        QFETCH(QString, picked);
        QFETCH(bool, accepted);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("quotes"));
        QFile file(folder.filePath("quotes/IBM.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString path = picked.isEmpty() ? folder.path() : folder.filePath(picked);
        const std::optional<std::string> answer = browse(folder, [&](FolderBrowser &browser) {
            auto *model = static_cast<QFileSystemModel *>(browser.tree()->model());
            browser.tree()->setCurrentIndex(model->index(path));
            if (accepted)
                browser.accept();
            else
                browser.reject();
        });
        QCOMPARE(answer.has_value(), accepted);
        if (accepted)
            QCOMPARE(QString::fromStdString(*answer), path);
    }

    // The path field shows where the browser stands and what the tree picks; a path typed there
    // and Return pick it, one that names nothing is not taken.
    void pathFieldShowsAndTakesAPath_data()
    {
        // expand replaces FOLDER with the temporary folder and HOME with the temporary home. An
        // empty answer means nothing is picked.
        QTest::addColumn<QString>("typed"); // "HOME" stands for the home folder set for the test
        QTest::addColumn<QString>("answer");
        QTest::newRow("folder") << "FOLDER/quotes"
                                << "FOLDER/quotes";
        // Leading space, doubled slash and "." are expected to be tidied away in the answer.
        QTest::newRow("file, untidy") << " FOLDER//quotes/./IBM.csv"
                                      << "FOLDER/quotes/IBM.csv";
        QTest::newRow("from the home folder") << "~/quotes"
                                              << "HOME/quotes";
        // A missing path or a relative one leaves the browser open; the work then rejects it, so
        // the answer is empty.
        QTest::newRow("missing") << "FOLDER/gone" << QString();
        QTest::newRow("relative") << "quotes" << QString();
    }

    void pathFieldShowsAndTakesAPath()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QTemporaryDir folder, home;
        for (const QTemporaryDir *base : {&folder, &home}) {
            QVERIFY(QDir(base->path()).mkdir("quotes"));
            QFile file(base->filePath("quotes/IBM.csv"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QByteArray userHome = qgetenv("HOME");
        // HOME points at a temporary folder so "~" resolves there. The scope guard puts the user's
        // value back even if a check fails.
        qputenv("HOME", home.path().toLocal8Bit());
        const auto restore = qScopeGuard([&] { qputenv("HOME", userHome); });
        const auto expand = [&](QString path) {
            return path.replace("FOLDER", folder.path()).replace("HOME", home.path());
        };
        QString shownAtStart, shownAfterPick;
        const std::optional<std::string> picked = browse(folder, [&](FolderBrowser &browser) {
            shownAtStart = browser.pathField()->text();
            auto *model = static_cast<QFileSystemModel *>(browser.tree()->model());
            browser.tree()->setCurrentIndex(model->index(folder.filePath("quotes")));
            shownAfterPick = browser.pathField()->text();
            browser.pathField()->setFocus();
            // Ctrl+A selects the field's text so the typed path replaces it rather than being
            // appended.
            QTest::keyClick(browser.pathField(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(browser.pathField(), expand(typed));
            QTest::keyClick(browser.pathField(), Qt::Key_Return);
            // Return may already have closed the browser on an accepted path; it is only rejected
            // when still open.
            if (browser.isVisible())
                browser.reject();
        });
        QCOMPARE(shownAtStart, folder.path());
        QCOMPARE(shownAfterPick, folder.filePath("quotes"));
        QCOMPARE(picked ? QString::fromStdString(*picked) : QString(), expand(answer));
    }
};

ORVENIX_TEST(TestFolderBrowser)
#include "test_folderbrowser.moc"
