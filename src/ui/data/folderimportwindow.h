#pragma once

#include "ui/data/datasidecontext.h"

#include <array>
#include <string>

class FileMenu;
class LoadController;

// The folder import as the main window runs it: with promptForFolder the positions are checked
// and a folder is asked for, else the source's folder csvFolder is imported again; the folder's
// per-ticker files are merged into Combined.txt, which the loader then loads as the source of kind
// csvFolder. An import that fails (a list of more than 50 names, a line of more than 50 fields, a
// file that cannot be read or written) shows its message and loads nothing.
class FolderImportWindow {
public:
    FolderImportWindow(const DataSideContext &context, FileMenu &fileMenu, LoadController &loader);

    void runFolderImport();
    // The import of a folder the user has already chosen (dropped on the window): the positions
    // are checked as before asking for one.
    void importFolder(const std::string &folder);

private:
    void importFrom(const std::string &folder);
    // The folder (or file) picked below the prompt; empty text when the positions do not allow an
    // import (the message shown) or the browser is cancelled.
    std::string askForFolder();
    // The position boxes' texts: ticker, date, close, volume.
    std::array<std::string, 4> positionTexts() const;
    // False, with the message shown, when the positions do not allow an import.
    bool positionsAllowImport();
    bool importFiles(const std::string &folder);
    // The browser opens where the last import looked, else in the home folder.
    std::string browseFolder(const std::string &prompt);

    DataSideContext context_;
    FileMenu &fileMenu_;
    LoadController &loader_;
    std::string lastFolder_; // the folder of the last import tried, in the file system's encoding
};
