#include "batchoptions.h"

#include "orvenixversion.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>

#include <cmath>
#include <limits>

namespace {

// A whole number within [low, high], or nothing.
[[nodiscard]] std::optional<int> wholeNumber(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// A finite number: "nan" and "inf" would be read as 0 by the boxes they are typed into.
[[nodiscard]] bool isNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

// The boxes hold single-byte text: a name outside Latin-1 would become "?".
[[nodiscard]] std::optional<std::string> latin1Text(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    if (QString::fromLatin1(bytes) != text)
        return std::nullopt;
    return bytes.toStdString();
}

// Four numbers separated by commas, kept as typed.
[[nodiscard]] std::optional<std::array<std::string, 4>> fourNumbers(const QString &text)
{
    const QStringList parts = text.split(',');
    if (parts.size() != 4)
        return std::nullopt;
    std::array<std::string, 4> numbers;
    for (int i = 0; i < 4; ++i) {
        if (!isNumber(parts[i]))
            return std::nullopt;
        numbers[i] = parts[i].trimmed().toStdString();
    }
    return numbers;
}

[[nodiscard]] std::optional<std::vector<ScheduleStep>> schedule(const QString &text)
{
    std::vector<ScheduleStep> steps;
    for (const QString &item : text.split(',')) {
        const QStringList pair = item.split(':');
        if (pair.size() != 2)
            return std::nullopt;
        const auto value = wholeNumber(pair[0], 0, sensitivity::maximum);
        const auto passes = wholeNumber(pair[1], 1, std::numeric_limits<int>::max());
        if (!value || !passes)
            return std::nullopt;
        steps.push_back(ScheduleStep{*value, *passes});
    }
    return steps;
}

struct Options {
    QCommandLineOption file{"file", "Quote text file to load (required).", "PATH"};
    QCommandLineOption tickers{"tickers", "Related group of tickers (default \"INTC, CSCO, AMD, QQQQ\").", "LIST",
                               "INTC, CSCO, AMD, QQQQ"};
    QCommandLineOption positions{"positions", "Field positions of ticker, date, close and volume (default 2,1,6,7).",
                                 "TICK,DATE,CLOSE,VOL", "2,1,6,7"};
    QCommandLineOption ticker{"ticker", "Ticker to chart and predict (default: the first of the group).", "NAME"};
    QCommandLineOption days{"days", "Days slider: the horizon in calendar days (default 21).", "N", "21"};
    QCommandLineOption levels{
        "levels", "Number of levels typed into the shape fields (default: the shape a load proposes).", "L"};
    QCommandLineOption sizes{
        "sizes", "Neurons in levels 1 to 4 typed into the shape fields (default: the shape a load proposes).",
        "N1,N2,N3,N4"};
    QCommandLineOption schedule{"schedule",
                                "Sensitivity scroll bar value V held for P passes, in order (default 20000:10).",
                                "V:P[,V:P...]", QString::number(sensitivity::design) + ":10"};
};

BatchCommandLine usageError(const QString &text)
{
    BatchCommandLine result;
    result.outcome = BatchCommandLine::Outcome::usageError;
    result.message = text.toStdString();
    return result;
}

// Fills the options from a parse that succeeded; an empty text when every value is valid.
[[nodiscard]] QString readValues(const QCommandLineParser &parser, const Options &o, BatchOptions &options)
{
    if (!parser.isSet(o.file))
        return "--file is required";
    options.file = QFile::encodeName(parser.value(o.file)).toStdString();
    const auto tickers = latin1Text(parser.value(o.tickers));
    if (!tickers)
        return "--tickers holds a character outside Latin-1";
    options.tickers = *tickers;
    const auto positions = fourNumbers(parser.value(o.positions));
    if (!positions)
        return "--positions needs four numbers separated by commas";
    options.positions = *positions;
    if (parser.isSet(o.ticker)) {
        options.ticker = latin1Text(parser.value(o.ticker));
        if (!options.ticker)
            return "--ticker holds a character outside Latin-1";
    }
    const auto days = wholeNumber(parser.value(o.days), -6553, 6553);
    if (!days)
        return "--days needs a whole number from -6553 to 6553";
    options.sliderDays = *days;
    if (parser.isSet(o.levels)) {
        if (!isNumber(parser.value(o.levels)))
            return "--levels needs a number";
        options.levels = parser.value(o.levels).trimmed().toStdString();
    }
    if (parser.isSet(o.sizes)) {
        options.sizes = fourNumbers(parser.value(o.sizes));
        if (!options.sizes)
            return "--sizes needs four numbers separated by commas";
    }
    const auto steps = schedule(parser.value(o.schedule));
    if (!steps)
        return "--schedule needs V:P pairs, V from 0 to 32767 and P at least 1";
    options.schedule = *steps;
    return {};
}

} // namespace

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
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help) || parser.isSet(version)) {
        BatchCommandLine result;
        result.outcome = BatchCommandLine::Outcome::help;
        result.message = parser.isSet(help) ? parser.helpText().toStdString() : "orvenix-batch " ORVENIX_VERSION "\n";
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError("unexpected argument: " + parser.positionalArguments().first());
    BatchCommandLine result;
    QString error = fetch.read(parser, result.options.fetch);
    if (error.isEmpty() && !result.options.fetch)
        error = sweep.read(parser, walkForward.jobs, result.options.sweep);
    const bool run = !result.options.fetch && !result.options.sweep;
    if (error.isEmpty() && run)
        error = readValues(parser, o, result.options);
    if (error.isEmpty() && run)
        error = walkForward.read(parser, result.options.walkForward);
    return error.isEmpty() ? result : usageError(error);
}
