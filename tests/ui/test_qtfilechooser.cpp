#include "ui/platform/qtfilechooser.h"

#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

// The Qt file dialogs as the program opens them.
class TestQtFileChooser : public QObject {
    Q_OBJECT

private slots:
    // Every column of the detail view reads whole, its contents and its heading, and all of them
    // side by side without scrolling, in a dialog in proportion to the screen.
    void fileDialogsOpenWideEnoughForTheirColumns_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }

    void fileDialogsOpenWideEnoughForTheirColumns()
    {
        QFETCH(bool, save);
        const TemporaryHome home;
        QTemporaryDir folder;
        for (const char *name : {"Standard and Poor 500 daily history 1990 to 2024.txt", "Combined.txt"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(123456, 'x'));
        }
        QSize dialogSize;
        QList<int> widths, needed;
        int viewWidth = 0;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            const auto close = qScopeGuard([dialog] { dialog->reject(); });
            auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(view != nullptr);
            QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
            const auto measure = [&] {
                dialogSize = dialog->size();
                viewWidth = view->viewport()->width();
                widths.clear();
                needed.clear();
                for (int column = 0; column < view->header()->count(); ++column) {
                    widths << view->header()->sectionSize(column);
                    needed << std::max(static_cast<const QAbstractItemView *>(view)->sizeHintForColumn(column),
                                       view->header()->sectionSizeHint(column));
                }
                return columnsFit(widths, needed, viewWidth).isEmpty();
            };
            // The folder is listed on a thread of its own, and the columns follow once it is.
            QTRY_VERIFY_WITH_TIMEOUT(measure(), 2000);
        });
        QtFileChooser chooser;
        const std::string start = QFile::encodeName(folder.path()).toStdString();
        if (save)
            chooser.chooseSaveFile(nullptr, "Save", start + "/quotes.txt", "Text files (*.txt)", "txt");
        else
            chooser.chooseFile(nullptr, "Open", start, "Text files (*.txt)");
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY2(dialogSize.width() >= screen.width() / 2 && dialogSize.height() >= screen.height() / 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(dialogSize.width()).arg(dialogSize.height())));
        QCOMPARE(widths.size(), 4);
        QCOMPARE(columnsFit(widths, needed, viewWidth), QString());
    }

private:
    // Empty when every column is as wide as it needs and all fit the view; else what does not.
    static QString columnsFit(const QList<int> &widths, const QList<int> &needed, int viewWidth)
    {
        int total = 0;
        for (qsizetype column = 0; column < widths.size(); ++column) {
            if (widths[column] < needed[column])
                return QStringLiteral("column %1: %2 < %3").arg(column).arg(widths[column]).arg(needed[column]);
            total += widths[column];
        }
        return total <= viewWidth ? QString() : QStringLiteral("%1 > %2").arg(total).arg(viewWidth);
    }
};

ORVENIX_TEST(TestQtFileChooser)
#include "test_qtfilechooser.moc"
