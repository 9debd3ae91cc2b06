#include "ui/data/quotefiledrops.h"

#include "ui/data/datasource.h"
#include "ui/data/folderimportwindow.h"
#include "ui/platform/filenames.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QMimeDatabase>
#include <QTimer>
#include <QUrl>

QuoteFileDrops::QuoteFileDrops(QWidget &window, DataSource &source, FolderImportWindow &folderImport)
    : window_(window), source_(source), folderImport_(folderImport)
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // The boxes take dragged text themselves; a dragged file is the window's.
    for (QWidget *box : window.findChildren<QLineEdit *>())
        box->installEventFilter(this);
    for (QWidget *box : window.findChildren<QComboBox *>())
        box->installEventFilter(this);
}

// Only a regular file is looked into, so a dragged device or pipe is never read.
std::optional<QuoteFileDrops::Dropped> QuoteFileDrops::accepted(const QMimeData *mime)
{
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().front().isLocalFile())
        return std::nullopt;
    const QFileInfo file(mime->urls().front().toLocalFile());
    if (file.isDir())
        return Dropped{Kind::folder, file.absoluteFilePath()};
    if (file.isFile() && QMimeDatabase().mimeTypeForFile(file).inherits(QStringLiteral("text/plain")))
        return Dropped{Kind::quoteFile, file.absoluteFilePath()};
    return std::nullopt;
}

bool QuoteFileDrops::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *drag = static_cast<QDropEvent *>(event);
    const std::optional<Dropped> dropped = accepted(drag->mimeData());
    if (!dropped) {
        if (watched != &window_)
            return false;
        drag->ignore();
        return true;
    }
    drag->acceptProposedAction();
    if (type == QEvent::Drop) {
        // The load runs after the drop has ended, so the dragging program is not kept waiting.
        QTimer::singleShot(0, this, [this, taken = *dropped] { take(taken); });
    }
    return true;
}

void QuoteFileDrops::take(const Dropped &dropped)
{
    if (dropped.kind == Kind::folder)
        folderImport_.importFolder(toFileName(dropped.path));
    else
        source_.useChosenFile(toFileName(dropped.path));
}
