/*
 * Declares the Qt chooser, which can carry a folder to add to the open dialog's sidebar.
 */
#pragma once

#include "ui/platform/filechooser.h"

#include <QString>

#include <utility>

// The choosers as modal QFileDialogs.
class QtFileChooser : public FileChooser {
public:
    // Without a place folder, the open dialog's sidebar stays as Qt gives it.
    QtFileChooser() = default;
    // The file dialog lists this folder among its places (the installed sample quotes).
    explicit QtFileChooser(std::optional<QString> placeFolder) : placeFolder_(std::move(placeFolder)) {}

    std::optional<std::string> chooseFile(QWidget *owner, const std::string &title, const std::string &startFolder,
                                          const std::string &filters) override;
    std::optional<std::string> chooseSaveFile(QWidget *owner, const std::string &title, const std::string &startPath,
                                              const std::string &filters, const std::string &defaultSuffix) override;
    std::optional<std::string> chooseFolder(QWidget *owner, const std::string &prompt,
                                            const std::string &startFolder) override;

private:
    // Stored as given; chooseFile turns it into a local-file URL each time it opens a dialog.
    std::optional<QString> placeFolder_;
};
