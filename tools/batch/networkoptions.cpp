/*
 * Checks --load-net and --save-net after a parse and copies their file names, and which quote,
 * ticker, position and days flags were given, into the options. It returns the message to print
 * when the flags cannot be used.
 */
#include "networkoptions.h"

#include <QFile>

QString NetworkFileFlags::read(const QCommandLineParser &parser, bool walkForward, NetworkFileOptions &options) const
{
    if (!parser.isSet(loadNet) && !parser.isSet(saveNet))
        return {};
    // Reached only when either flag is set, so a walk-forward run without them passes.
    if (walkForward)
        return "--load-net and --save-net cannot be used with --walk-forward";
    if ((parser.isSet(loadNet) && parser.value(loadNet).isEmpty()) ||
        (parser.isSet(saveNet) && parser.value(saveNet).isEmpty()))
        return "--load-net and --save-net need a file name";
    options.loadFile = QFile::encodeName(parser.value(loadNet)).toStdString();
    options.saveFile = parser.value(saveNet);
    options.fileGiven = parser.isSet("file");
    options.tickersGiven = parser.isSet("tickers");
    options.positionsGiven = parser.isSet("positions");
    options.tickerGiven = parser.isSet("ticker");
    options.daysGiven = parser.isSet("days");
    return {};
}
