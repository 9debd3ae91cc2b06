#pragma once

#include "ui/platform/filechooser.h"

// The choosers as modal QFileDialogs.
class QtFileChooser : public FileChooser {
public:
    std::optional<std::string> chooseFile(QWidget *owner, const std::string &title, const std::string &startFolder,
                                          const std::string &filters) override;
    std::optional<std::string> chooseFolder(QWidget *owner, const std::string &title,
                                            const std::string &startFolder) override;
};
