#pragma once

#include <QObject>

#include <string>

class Form1;

// What the loader reads, as the user chooses it: the File: menu entries " Browse for new file"
// (a file dialog), the reload entry Label27, " Import from a folder" and " View loaded data", and
// the boxes of the file name (Text2), the related group of tickers (Text9) and the four field
// positions (Text10 to Text13).
class DataSource : public QObject
{
    Q_OBJECT

public:
    static const std::string fileFilters;

    explicit DataSource(Form1 &form);

    void Label12_Click();
    void label27_Click();
    void label29_Click();
    void Label13_Click();
    // What follows the file dialog: Text2 names the file (by its bare name when it lies in the
    // data folder), the source is a quote file, the menu closes and the file is loaded.
    void useChosenFile(const std::string &path);
    // The quote file named on the command line, relative to the current directory or absolute,
    // taken as if chosen in the file dialog.
    void openStartFile(const QString &argument);

    void Text2_KeyUp();
    void Text9_Change();
    void Text9_KeyUp();

    // The folder the user picks, or empty text when the browser is cancelled.
    std::string BrowseFolder(QWidget *owner, const std::string &title);
    // "Your column settings are   tick:2,   date:1 (optional),   close: 6,   vol:7 (optional)".
    std::string fileDialogTitle() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectPositionBoxes();

    Form1 &form_;
};
