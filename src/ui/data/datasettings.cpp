#include "ui/data/datasettings.h"

#include "core/datafolder.h"
#include "core/fileaccess.h"
#include "core/loadmessages.h"
#include "core/marketdatastore.h"
#include "ui/data/datacontrols.h"
#include "ui/platform/filenames.h"
#include "ui/platform/latin1.h"

#include <QLabel>
#include <QLineEdit>

#include <utility>

DataSettings::DataSettings(const DataControls &controls, MarketDataStore &store) : controls_(controls), store_(store)
{
}

void DataSettings::restore(const std::string &appDataPath)
{
    appDataPath_ = appDataPath;
    settingsPath_ = datafolder::filePath(appDataPath_, "orvenix.ini");
    read();
    fillBoxes();
}

void DataSettings::read()
{
    mayBeSaved_ = false;
    if (appDataPath_.empty()) {
        qWarning("Orvenix: neither XDG_DATA_HOME nor HOME names an absolute folder; the settings will not be saved");
        return;
    }
    // A fresh machine has no data folder yet; without it the settings could never be saved.
    if (!datafolder::ensureFolder(appDataPath_))
        qWarning("Orvenix: the data folder %s could not be created; the settings will not be saved",
                 datafolder::folderPath(appDataPath_).c_str());
    // The settings file exists from the first start-up on, empty until the first shutdown.
    createFileIfMissing(settingsPath_);
    const SettingsReading reading = SettingsRecord::readFile(settingsPath_);
    record_ = reading.record;
    mayBeSaved_ = reading.mayBeReplaced();
    if (!mayBeSaved_)
        unreadable_ = LoadMessages::fileFailure(reading.errorNumber, settingsPath_, false);
}

// A restored box shows its text from the start, as after any setText, and without the blanks the
// record pads it with: Tab selects a box's text and shows its end, which would be padding alone, and
// a file name would take them in. Saving pads the texts back to the same bytes.
void DataSettings::fillBoxes()
{
    const DataControls &c = controls_;
    const auto restore = [](QLineEdit *box, const std::string &text) {
        box->setText(fromLatin1(text));
        box->setCursorPosition(0);
    };
    if (record_.tickerList.isSet())
        restore(c.tickerGroupBox, record_.tickerList.unpaddedText());
    const std::pair<const FixedText<20> &, QLineEdit *> columns[] = {{record_.tickColumn, c.tickerPositionBox},
                                                                     {record_.dateColumn, c.datePositionBox},
                                                                     {record_.closeColumn, c.closePositionBox},
                                                                     {record_.volColumn, c.volumePositionBox}};
    for (const auto &[field, box] : columns)
        if (field.isSet())
            restore(box, field.unpaddedText());
    if (record_.quoteFile.isSet())
        restore(c.quoteFileBox, record_.quoteFile.unpaddedText());
    if (record_.tickerList.isSet()) {
        c.tickerGroupHeading->hide();
        c.tickerGroupHint->setText(QStringLiteral(" Related Group of Tickers"));
    }
    store_.lastQuoteFile = toFileName(c.quoteFileBox->text());
}

// The record holds single-byte text of 100 bytes at most: a file name it cannot hold whole
// would name nothing after a restart, so the field then keeps what was read.
void DataSettings::rememberQuoteFile()
{
    const QString name = fromFileName(store_.lastQuoteFile);
    const QByteArray singleByte = name.toLatin1();
    const bool fits = QString::fromLatin1(singleByte) == name &&
                      std::size_t(singleByte.size()) <= decltype(record_.quoteFile)::width;
    if (fits)
        record_.quoteFile.assign(singleByte.toStdString());
    else if (!record_.quoteFile.isSet())
        record_.quoteFile.assign("");
}

void DataSettings::save()
{
    const DataControls &c = controls_;
    if (!unreadable_.empty()) {
        qWarning("Orvenix: the settings were not saved: %s", unreadable_.c_str());
    } else if (mayBeSaved_) {
        record_.tickColumn.assign(toLatin1(c.tickerPositionBox->text()));
        record_.tickerList.assign(toLatin1(c.tickerGroupBox->text()));
        record_.dateColumn.assign(toLatin1(c.datePositionBox->text()));
        record_.closeColumn.assign(toLatin1(c.closePositionBox->text()));
        rememberQuoteFile();
        record_.volColumn.assign(toLatin1(c.volumePositionBox->text()));
        if (!record_.writeFile(settingsPath_))
            qWarning("Orvenix: the settings could not be written to %s", settingsPath_.c_str());
    } else {
        qWarning("Orvenix: the settings were not saved: there is no data folder");
    }
}
