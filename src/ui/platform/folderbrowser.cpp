#include "ui/platform/folderbrowser.h"

#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

FolderBrowser::FolderBrowser(QWidget *owner, const QString &prompt, const QString &startFolder)
    : QDialog(owner), prompt_(new QLabel(prompt, this)), model_(new QFileSystemModel(this)), tree_(new QTreeView(this))
{
    setWindowTitle(QStringLiteral("Browse for folder"));
    prompt_->setTextFormat(Qt::PlainText);
    model_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QString());
    tree_->setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column)
        tree_->hideColumn(column);
    tree_->header()->hide();
    const QModelIndex start = model_->index(startFolder);
    tree_->setCurrentIndex(start);
    tree_->expand(start);
    tree_->scrollTo(start);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(start.isValid());
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, ok,
            [ok](const QModelIndex &current) { ok->setEnabled(current.isValid()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(tree_, 1);
    layout->addWidget(buttons);
    resize(480, 520);
}

QString FolderBrowser::pickedPath() const
{
    return model_->filePath(tree_->currentIndex());
}
