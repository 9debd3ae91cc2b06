#pragma once

#include <optional>
#include <string>

class QWidget;

// The file-open and file-save dialogs and the folder browser. Each answers the chosen path, or nothing when the
// user cancels. Titles, the folder browser's prompt (shown whole above its tree, line feeds
// included) and filters are single-byte (Latin-1) texts; paths are in the file
// system's encoding (QFile::encodeName).
class FileChooser {
public:
    virtual ~FileChooser() = default;

    // filters: as QFileDialog takes them, e.g. "Text files (*.txt);;All files (*)".
    virtual std::optional<std::string> chooseFile(QWidget *owner, const std::string &title,
                                                  const std::string &startFolder, const std::string &filters) = 0;
    // A file to write: the dialog asks before an existing file is replaced, and a name typed
    // without an extension gets defaultSuffix (without its dot).
    virtual std::optional<std::string> chooseSaveFile(QWidget *owner, const std::string &title,
                                                      const std::string &startPath, const std::string &filters,
                                                      const std::string &defaultSuffix) = 0;
    virtual std::optional<std::string> chooseFolder(QWidget *owner, const std::string &prompt,
                                                    const std::string &startFolder) = 0;
};
