/*
 * Turns the command line into a BatchCommandLine. Every flag group is registered on one
 * QCommandLineParser, so an unknown flag fails the parse. After help, version and stray arguments
 * are handled, the readers run in a fixed order: fetch, then sweep, and only when neither is set
 * the run's own values, walk-forward and network flags, with the horizon check last. Each reader
 * returns an empty text on success or the message of a usage error, and the first message skips
 * every later read. Values are kept as the text the window's boxes would hold.
 */
#include "batchoptions.h"

#include "wholenumber.h"

#include "orvenixversion.h"

#include "core/marketdatastore.h"
#include "core/quotescanner.h"
#include "core/tickerlist.h"
#include "net/neuralnet.h"
#include "net/shapefields.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>

namespace {

// The boxes hold single-byte text: a name outside Latin-1 would become "?".
[[nodiscard]] std::optional<std::string> latin1Text(const QString &text)
{
    // toLatin1 turns a character it cannot hold into "?", so reading the bytes back differs from
    // the input exactly when something was lost: "é" survives the round trip, "€" does not.
    const QByteArray bytes = text.toLatin1();
    if (QString::fromLatin1(bytes) != text)
        return std::nullopt;
    return bytes.toStdString();
}

// Four whole numbers within [low, high] separated by commas, as they are typed into the boxes.
[[nodiscard]] std::optional<std::array<std::string, 4>> fourWholeNumbers(const QString &text, int low, int high)
{
    // Exactly four parts: "2,1,6" gives three and is refused, and an empty text splits into a
    // single empty part.
    const QStringList parts = text.split(',');
    if (parts.size() != 4)
        return std::nullopt;
    std::array<std::string, 4> numbers;
    for (int i = 0; i < 4; ++i) {
        const auto number = wholeNumber(parts[i], low, high);
        if (!number)
            return std::nullopt;
        // The parsed value is stored, not the typed text, so later comparisons such as readShape's
        // test against "0" see one form.
        numbers[i] = std::to_string(*number);
    }
    return numbers;
}

// Each comma-separated item must be one V:P pair, kept in the order typed: "20000:10,5000:3" gives
// two steps. An empty text yields one item without a colon and is refused, so a schedule never has
// zero steps.
[[nodiscard]] std::optional<std::vector<ScheduleStep>> schedule(const QString &text)
{
    std::vector<ScheduleStep> steps;
    for (const QString &item : text.split(',')) {
        const QStringList pair = item.split(':');
        if (pair.size() != 2)
            return std::nullopt;
        const auto value = wholeNumber(pair[0], 0, sensitivity::maximum);
        const auto passes = wholeNumber(pair[1], 1);
        if (!value || !passes)
            return std::nullopt;
        steps.push_back(ScheduleStep{*value, *passes});
    }
    return steps;
}

// Flags given a default value (tickers, positions, days, schedule) always yield a value from
// parser.value. The others (file, ticker, levels, sizes) count only when isSet.
struct Options {
    QCommandLineOption file{"file", "Quote text file to load (required, unless --load-net's network names it).",
                            "PATH"};
    QCommandLineOption tickers{"tickers", "Related group of at most 24 tickers (default \"INTC, CSCO, AMD, QQQQ\").",
                               "LIST", "INTC, CSCO, AMD, QQQQ"};
    QCommandLineOption positions{"positions",
                                 "Field positions of ticker, date, close and volume, 0 to 50 (default 2,1,6,7).",
                                 "TICK,DATE,CLOSE,VOL", "2,1,6,7"};
    QCommandLineOption ticker{"ticker", "Ticker to chart and predict (default: the first of the group).", "NAME"};
    QCommandLineOption days{
        "days", "Days slider: the horizon in calendar days, at least 2 for --walk-forward (default 21).", "N", "21"};
    QCommandLineOption levels{
        "levels", "Number of levels, 2 to 4, typed into the shape fields (default: the shape a load proposes).", "L"};
    QCommandLineOption sizes{
        "sizes",
        "Neurons in levels 1 to 4, 0 to 256 and a hidden level at least 1, typed into the shape fields (default: the "
        "shape a load proposes).",
        "N1,N2,N3,N4"};
    // The default is built from sensitivity::design so that it goes through the same parsing as a
    // typed value.
    QCommandLineOption schedule{"schedule",
                                "Sensitivity scroll bar value V held for P passes, in order (default 20000:10).",
                                "V:P[,V:P...]", QString::number(sensitivity::design) + ":10"};
};

// The options stay at their defaults; only the outcome and the message matter to the caller.
BatchCommandLine usageError(const QString &text)
{
    BatchCommandLine result;
    result.outcome = BatchCommandLine::Outcome::usageError;
    result.message = text.toStdString();
    return result;
}

// The window's load of a longer group fails with a bare error number.
[[nodiscard]] QString checkTickerCount(const std::string &tickers)
{
    // The group is parsed the same way the load parses it, so the count matches what the load
    // would see.
    const TickerList list = TickerList::parse(tickers);
    const std::size_t most = MarketDataStore::maxLoadableTickers;
    if (list.names.size() <= most)
        return {};
    // With tooMany the parsed names stop at TickerList::maxNames, so their real number is unknown
    // and only a lower bound is given. Otherwise, with a limit of 24, thirty names give "--tickers
    // lists 30 names, but a load holds at most 24".
    const QString count = list.tooMany ? "more than " + QString::number(TickerList::maxNames)
                                       : QString::number(list.names.size());
    return "--tickers lists " + count + " names, but a load holds at most " + QString::number(most);
}

// The file, the group and the field positions of the load; an empty text when they are valid.
[[nodiscard]] QString readLoadValues(const QCommandLineParser &parser, const Options &o, BatchOptions &options)
{
    // A saved network names its own quote file, found when the network is read.
    if (!parser.isSet(o.file) && !parser.isSet("load-net"))
        return "--file is required";
    // QFile::encodeName gives the path in the file system's encoding. With only --load-net set,
    // the file stays empty here.
    options.file = QFile::encodeName(parser.value(o.file)).toStdString();
    const auto tickers = latin1Text(parser.value(o.tickers));
    if (!tickers)
        return "--tickers holds a character outside Latin-1";
    if (const QString error = checkTickerCount(*tickers); !error.isEmpty())
        return error;
    options.tickers = *tickers;
    // The field positions are checked as a group; one bad number refuses all four.
    const auto positions = fourWholeNumbers(parser.value(o.positions), 0, QuoteScanner::maxFields);
    if (!positions)
        return "--positions needs four whole numbers from 0 to " + QString::number(QuoteScanner::maxFields) +
               " separated by commas";
    options.positions = *positions;
    if (parser.isSet(o.ticker)) {
        options.ticker = latin1Text(parser.value(o.ticker));
        if (!options.ticker)
            return "--ticker holds a character outside Latin-1";
    }
    return {};
}

// The shape the window's fields take without changing it: the level count from 2 to 4, sizes
// up to the 256 neurons a level holds, and at least one neuron in each hidden level (levels 2
// to L - 1; the input and output levels are sized by the load whatever is typed).
[[nodiscard]] QString readShape(const QCommandLineParser &parser, const Options &o, BatchOptions &options)
{
    // Without --levels the default shape's level count decides which levels count as hidden for
    // the --sizes check below.
    int levelCount = static_cast<int>(defaultShape(1).levelCount);
    if (parser.isSet(o.levels)) {
        const auto levels = wholeNumber(parser.value(o.levels), 2, NeuralNet::maxLevels);
        if (!levels)
            return "--levels needs a whole number from 2 to " + QString::number(NeuralNet::maxLevels);
        levelCount = *levels;
        options.levels = std::to_string(levelCount);
    }
    // --levels alone is enough; the sizes then stay as the load proposes.
    if (!parser.isSet(o.sizes))
        return {};
    options.sizes = fourWholeNumbers(parser.value(o.sizes), 0, NeuralNet::maxWidth);
    if (!options.sizes)
        return "--sizes needs four whole numbers from 0 to " + QString::number(NeuralNet::maxWidth) +
               " separated by commas";
    // Only levels 2 to L - 1 are checked, at index level - 1. With --levels 3 and --sizes 5,0,7,1,
    // level 2 reads "0" and is refused. With two levels the loop never runs, so zeros pass.
    for (int level = 2; level < levelCount; ++level) {
        if ((*options.sizes)[static_cast<std::size_t>(level - 1)] == "0")
            return "--sizes needs at least 1 neuron in level " + QString::number(level) + ", a hidden one of the " +
                   QString::number(levelCount) + " levels";
    }
    return {};
}

// Fills the options from a parse that succeeded; an empty text when every value is valid.
[[nodiscard]] QString readValues(const QCommandLineParser &parser, const Options &o, BatchOptions &options)
{
    // The load values are read first, so a bad --file or --tickers is reported before a bad
    // --days.
    if (const QString error = readLoadValues(parser, o, options); !error.isEmpty())
        return error;
    const auto days = wholeNumber(parser.value(o.days), -6553, 6553);
    if (!days)
        return "--days needs a whole number from -6553 to 6553";
    options.sliderDays = *days;
    if (const QString error = readShape(parser, o, options); !error.isEmpty())
        return error;
    const auto steps = schedule(parser.value(o.schedule));
    if (!steps)
        return "--schedule needs V:P pairs, V from 0 to 32767 and P at least 1";
    options.schedule = *steps;
    return {};
}

// A walk-forward compares each prediction with the change over the horizon, which must be a day
// at least: with none, every actual change would be 0.
[[nodiscard]] QString checkHorizon(const BatchOptions &options)
{
    if (options.walkForward && horizonFromSlider(options.sliderDays) < 1)
        return "--walk-forward needs a horizon of at least 1 business day: --days at least 2";
    return {};
}

} // namespace

// parse is used rather than process, so that errors, help and version come back to the caller as
// text instead of the parser printing and exiting.
BatchCommandLine parseBatchCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs the Orvenix network on a quote file without a window and prints "
                                     "one line per pass; with --fetch, downloads quotes into a file instead.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version("version", "Print the version and exit.");
    parser.addOption(version);
    const Options o;
    parser.addOptions({o.file, o.tickers, o.positions, o.ticker, o.days, o.levels, o.sizes, o.schedule});
    const WalkForwardFlags walkForward;
    parser.addOptions(walkForward.all());
    const FetchFlags fetch;
    parser.addOptions(fetch.all());
    const SweepFlags sweep;
    parser.addOptions(sweep.all());
    const NetworkFileFlags network;
    parser.addOptions(network.all());
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help) || parser.isSet(version)) {
        BatchCommandLine result;
        result.outcome = BatchCommandLine::Outcome::help;
        // When both are given, help wins over the version text.
        result.message = parser.isSet(help) ? parser.helpText().toStdString() : "orvenix-batch " ORVENIX_VERSION "\n";
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError("unexpected argument: " + parser.positionalArguments().first());
    BatchCommandLine result;
    // --jobs belongs to the walk-forward flags, but a sweep reads it too, so it is passed on to
    // the sweep's reader.
    QString error = fetch.read(parser, result.options.fetch);
    if (error.isEmpty() && !result.options.fetch)
        error = sweep.read(parser, walkForward.jobs, result.options.sweep);
    // With a fetch or a sweep, the run's values, walk-forward and network flags are not read at
    // all, so they are neither checked nor used.
    const bool run = !result.options.fetch && !result.options.sweep;
    if (error.isEmpty() && run)
        error = readValues(parser, o, result.options);
    if (error.isEmpty() && run)
        error = walkForward.read(parser, result.options.walkForward);
    // The network reader is told whether a walk-forward was asked for, since its rules may differ
    // for one.
    if (error.isEmpty() && run)
        error = network.read(parser, result.options.walkForward.has_value(), result.options.network);
    // Also reached for a fetch or a sweep, where walkForward is empty and the check passes.
    if (error.isEmpty())
        error = checkHorizon(result.options);
    // On any error the gathered options are dropped and only the message is returned.
    return error.isEmpty() ? result : usageError(error);
}
