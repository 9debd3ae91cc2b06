/*
 * Implements the FileChooser calls with a modal QFileDialog for opening and saving, and with
 * FolderBrowser for folders. The program's texts are converted from Latin-1, and paths to and from
 * the file system's encoding. Every accepted choice goes through answer, so an empty path comes
 * back as no choice, the same as a cancel.
 */
#include "ui/platform/qtfilechooser.h"

#include "ui/platform/filenames.h"
#include "ui/platform/folderbrowser.h"
#include "ui/platform/latin1.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <QUrl>

namespace {

std::optional<std::string> answer(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    return toFileName(path);
}

// Qt's own dialog opens about 500 pixels wide, where its detail view cuts names, sizes and dates
// short: it opens at half the screen's width and three fifths of its height instead, and each
// folder it lists gets its columns as wide as their contents, the date taking what is left.
void openWide(QFileDialog &dialog, const QWidget *owner)
{
    const QScreen *screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen->availableGeometry().size();
    // For example, 1920 x 1040 available gives 960 x 624. That is raised to the dialog's smallest
    // sensible size and capped at the available room.
    dialog.resize(QSize(room.width() / 2, room.height() * 3 / 5).expandedTo(dialog.minimumSizeHint()).boundedTo(room));
    // The lookup relies on the child name treeView, which Qt's widget-based dialog gives its
    // detail view.
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *model = view != nullptr ? qobject_cast<QFileSystemModel *>(view->model()) : nullptr;
    if (model == nullptr)
        return; // a dialog of the desktop's own
    // Folders load asynchronously, so the columns are sized each time directoryLoaded reports a
    // folder's entries, not once at opening.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] {
        for (int column = 0; column < view->header()->count(); ++column)
            view->resizeColumnToContents(column);
    });
}

} // namespace

std::optional<std::string> QtFileChooser::chooseFile(QWidget *owner, const std::string &title,
                                                     const std::string &startFolder, const std::string &filters)
{
    QFileDialog dialog(owner, fromLatin1(title), fromFileName(startFolder), fromLatin1(filters));
    dialog.setFileMode(QFileDialog::ExistingFile);
    openWide(dialog, owner);
    // The place folder is appended after the sidebar entries Qt already has, and only in the open
    // dialog.
    if (placeFolder_)
        dialog.setSidebarUrls(dialog.sidebarUrls() << QUrl::fromLocalFile(*placeFolder_));
    // A cancel or an empty selection gives no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return answer(dialog.selectedFiles().constFirst());
}

std::optional<std::string> QtFileChooser::chooseSaveFile(QWidget *owner, const std::string &title,
                                                         const std::string &startPath, const std::string &filters,
                                                         const std::string &defaultSuffix)
{
    QFileDialog dialog(owner, fromLatin1(title), fromFileName(startPath), fromLatin1(filters));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // QFileDialog appends this suffix to a typed name that has none.
    dialog.setDefaultSuffix(fromLatin1(defaultSuffix));
    openWide(dialog, owner);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return answer(dialog.selectedFiles().constFirst());
}

std::optional<std::string> QtFileChooser::chooseFolder(QWidget *owner, const std::string &prompt,
                                                       const std::string &startFolder)
{
    FolderBrowser browser(owner, fromLatin1(prompt), fromFileName(startFolder));
    if (browser.exec() != QDialog::Accepted)
        return std::nullopt;
    return answer(browser.pickedPath());
}
