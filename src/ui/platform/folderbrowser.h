#pragma once

#include <QDialog>

class QFileSystemModel;
class QLabel;
class QTreeView;

// The folder browser of the folder import: the caller's prompt, whole and on as many lines as it
// has, above a tree of the file system that lists files beside folders, and either can be picked.
class FolderBrowser : public QDialog {
    Q_OBJECT

public:
    FolderBrowser(QWidget *owner, const QString &prompt, const QString &startFolder);

    QLabel *promptLabel() const { return prompt_; }
    QTreeView *tree() const { return tree_; }
    // The picked folder or file; empty while nothing is picked.
    [[nodiscard]] QString pickedPath() const;

private:
    QLabel *prompt_;
    QFileSystemModel *model_;
    QTreeView *tree_;
};
