/*
 * Checks the fetch flags. Without --fetch, only a stray --until or --out is refused. With it, the
 * list must be Latin-1 and name a ticker, --out must be given and not empty, and --until, if
 * given, must be an existing day written as eight digits; otherwise today is kept.
 */
#include "fetchoptions.h"

#include "download/tickersplit.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The downloader's ticker list holds single-byte text.
[[nodiscard]] bool isLatin1(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 256; });
}

[[nodiscard]] std::optional<QDate> dayOf(const QString &text)
{
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    const QDate day = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    // Both tests are needed: the pattern demands exactly eight digits, and isValid refuses eight
    // digits that name no day, such as a 30th of February.
    if (!eightDigits.match(text).hasMatch() || !day.isValid())
        return std::nullopt;
    return day;
}

} // namespace

QString FetchFlags::read(const QCommandLineParser &parser, std::optional<FetchOptions> &options) const
{
    if (!parser.isSet(fetch))
        return parser.isSet(until) || parser.isSet(out) ? "--until and --out go with --fetch" : QString();
    const QString list = parser.value(fetch);
    if (!isLatin1(list))
        return "--fetch holds a character outside Latin-1";
    // until starts as today and is replaced only when --until is given and valid.
    FetchOptions read{list.toLatin1().toStdString(), QDate::currentDate(), parser.value(out)};
    if (splitTickerList(read.tickers).names.empty())
        return "--fetch needs at least one ticker";
    if (!parser.isSet(out) || read.out.isEmpty())
        return "--fetch needs --out FILE";
    if (parser.isSet(until)) {
        const std::optional<QDate> day = dayOf(parser.value(until));
        if (!day)
            return "--until needs a day written YYYYMMDD";
        read.until = *day;
    }
    options = std::move(read);
    return {};
}
