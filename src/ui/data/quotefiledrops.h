#pragma once

#include <QObject>
#include <QString>

#include <optional>

class DataSource;
class FolderImportWindow;
class QMimeData;
class QWidget;

// Files dropped on the main window: a text file is loaded as if chosen in the file dialog, a
// folder is imported as if chosen in the folder dialog. Other drags are refused while they
// hover, and text dragged into a box still goes into the box.
class QuoteFileDrops : public QObject {
    Q_OBJECT

public:
    enum class Kind { quoteFile, folder };
    struct Dropped {
        Kind kind;
        QString path;
    };

    QuoteFileDrops(QWidget &window, DataSource &source, FolderImportWindow &folderImport);

    // What a drag carries that the window takes: one local text file or folder.
    static std::optional<Dropped> accepted(const QMimeData *mime);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take(const Dropped &dropped);

    QWidget &window_;
    DataSource &source_;
    FolderImportWindow &folderImport_;
};
