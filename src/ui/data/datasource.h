#pragma once

#include <QObject>

#include <string>

class MainWindow;

// What the loader reads, as the user chooses it: the File: menu entries " Browse for new file"
// (a file dialog), the reload entry reloadEntry, " Import from a folder" and " View loaded data", and
// the boxes of the file name (quoteFileBox), the related group of tickers (tickerGroupBox) and the four field
// positions (tickerPositionBox to volumePositionBox).
class DataSource : public QObject
{
    Q_OBJECT

public:
    static const std::string fileFilters;

    explicit DataSource(MainWindow &form);

    void browseForFile();
    void reloadQuotes();
    void importFolder();
    void viewLoadedData();
    // What follows the file dialog: quoteFileBox names the file (by its bare name when it lies in the
    // data folder), the source is a quote file, the menu closes and the file is loaded.
    void useChosenFile(const std::string &path);
    // The quote file named on the command line, relative to the current directory or absolute,
    // taken as if chosen in the file dialog.
    void openStartFile(const QString &argument);

    void quoteFileKeyReleased();
    void tickerGroupEdited();
    void tickerGroupKeyReleased();

    // The folder the user picks, or empty text when the browser is cancelled.
    std::string browseFolder(QWidget *owner, const std::string &title);
    // "Your column settings are   tick:2,   date:1 (optional),   close: 6,   vol:7 (optional)".
    std::string fileDialogTitle() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectPositionBoxes();

    MainWindow &form_;
};
