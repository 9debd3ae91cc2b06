#include "ui/platform/qtfilechooser.h"

#include "ui/platform/filenames.h"
#include "ui/platform/latin1.h"

#include <QFileDialog>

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
    return answer(
        QFileDialog::getOpenFileName(owner, fromLatin1(title), fromFileName(startFolder), fromLatin1(filters)));
}

std::optional<std::string> QtFileChooser::chooseFolder(QWidget *owner, const std::string &title,
                                                       const std::string &startFolder)
{
    return answer(QFileDialog::getExistingDirectory(owner, fromLatin1(title), fromFileName(startFolder)));
}
