/*
 * A modal dialog that picks a folder or file from a file-system tree or from a typed path, and
 * keeps the two in step. Picking in the tree writes the path into the field through showPicked.
 * Editing the field moves the tree through followTypedPath. Both recompute pickedPath, and OK is
 * enabled only while that names an existing absolute path.
 */
#include "ui/platform/folderbrowser.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

FolderBrowser::FolderBrowser(QWidget *owner, const QString &prompt, const QString &startFolder)
    : QDialog(owner), prompt_(new QLabel(prompt, this)), model_(new QFileSystemModel(this)), tree_(new QTreeView(this)),
      path_(new QLineEdit(startFolder, this))
{
    setWindowTitle(QStringLiteral("Browse for folder"));
    prompt_->setTextFormat(Qt::PlainText);
    model_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Drives);
    // An empty root path lets the model list from the top of the file system, drives included.
    model_->setRootPath(QString());
    tree_->setModel(model_);
    // Only the name column stays, so the tree reads as a plain list of names.
    for (int column = 1; column < model_->columnCount(); ++column)
        tree_->hideColumn(column);
    tree_->header()->hide();
    // A start folder the model cannot find gives an invalid index, which leaves the tree with no
    // current item.
    const QModelIndex start = model_->index(startFolder);
    tree_->setCurrentIndex(start);
    tree_->expand(start);
    tree_->scrollTo(start);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setEnabled(!pickedPath().isEmpty());
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, &FolderBrowser::showPicked);
    // textEdited fires for the user's edits but not for setText in showPicked, so the two slots
    // never set each other off in a loop.
    connect(path_, &QLineEdit::textEdited, this, &FolderBrowser::followTypedPath);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(tree_, 1);
    layout->addWidget(path_);
    layout->addWidget(buttons);
    resize(480, 520);
}

QString FolderBrowser::pickedPath() const
{
    QString path = path_->text().trimmed();
    // "~" becomes the home folder and "~/quotes" becomes the home folder's quotes. A relative or
    // missing path gives empty, and cleanPath drops doubled separators and ".." parts.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path.replace(0, 1, QDir::homePath());
    if (!QDir::isAbsolutePath(path) || !QFileInfo::exists(path))
        return {};
    return QDir::cleanPath(path);
}

void FolderBrowser::showPicked(const QModelIndex &current)
{
    if (!typing_)
        path_->setText(model_->filePath(current));
    ok_->setEnabled(!pickedPath().isEmpty());
}

// The tree shows a typed path as soon as it names something.
void FolderBrowser::followTypedPath()
{
    const QString picked = pickedPath();
    if (!picked.isEmpty()) {
        // setCurrentIndex emits currentChanged at once, so showPicked runs inside this block and
        // sees typing_ set.
        typing_ = true;
        const QModelIndex index = model_->index(picked);
        tree_->setCurrentIndex(index);
        tree_->scrollTo(index);
        typing_ = false;
    }
    ok_->setEnabled(!picked.isEmpty());
}
