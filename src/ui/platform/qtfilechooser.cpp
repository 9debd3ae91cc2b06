#include "ui/platform/qtfilechooser.h"

#include "ui/platform/filenames.h"
#include "ui/platform/folderbrowser.h"
#include "ui/platform/latin1.h"

#include <QFileDialog>
#include <QUrl>

namespace {

std::optional<std::string> answer(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    return toFileName(path);
}

} // namespace

std::optional<std::string> QtFileChooser::chooseFile(QWidget *owner, const std::string &title,
                                                     const std::string &startFolder, const std::string &filters)
{
    QFileDialog dialog(owner, fromLatin1(title), fromFileName(startFolder), fromLatin1(filters));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (placeFolder_)
        dialog.setSidebarUrls(dialog.sidebarUrls() << QUrl::fromLocalFile(*placeFolder_));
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
    dialog.setDefaultSuffix(fromLatin1(defaultSuffix));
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
