#pragma once

#include <QDialog>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

// The folder browser of the folder import: the caller's prompt, whole and on as many lines as it
// has, above a tree of the file system that lists files beside folders, and either can be picked;
// below the tree a path field shows the picked path and takes a typed one (absolute, or from "~").
class FolderBrowser : public QDialog {
    Q_OBJECT

public:
    FolderBrowser(QWidget *owner, const QString &prompt, const QString &startFolder);

    QLabel *promptLabel() const { return prompt_; }
    QTreeView *tree() const { return tree_; }
    QLineEdit *pathField() const { return path_; }
    // The picked folder or file, as the path field names it; empty while it names nothing there is.
    [[nodiscard]] QString pickedPath() const;

private:
    void followTypedPath();
    void showPicked(const QModelIndex &current);

    QLabel *prompt_;
    QFileSystemModel *model_;
    QTreeView *tree_;
    QLineEdit *path_;
    QPushButton *ok_ = nullptr;
    bool typing_ = false; // the tree follows the path field, which must keep what is being typed
};
