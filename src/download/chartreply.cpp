/*
 * Reads a chart service's JSON reply into text rows of date, prices and volume. readChartReply
 * first passes the reply through withNonFiniteAsText so Qt's parser accepts it. It then walks
 * chart.result[0]'s timestamps from the last back, building each day with rowAt from dateText,
 * priceText and volumeText, and reverses the rows into the reply's order. The field readers of one
 * day share one unusable flag, which rowAt turns into at most one count per day.
 */
#include "download/chartreply.h"

#include "core/numbertext.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

bool isTokenCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '+' || c == '-' ||
           c == '.';
}

bool isNonFinite(std::string_view token)
{
    return token == "NaN" || token == "Infinity" || token == "-Infinity" ||
           (isNumericField(token) && leadingNumber(token).overflow);
}

// Some writers put NaN, Infinity or a number beyond a double's range into JSON, and Qt's reader
// refuses the whole document for one of them: each becomes the string "nan", so only its day is
// dropped.
std::string withNonFiniteAsText(std::string_view json)
{
    std::string out;
    out.reserve(json.size());
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < json.size();) {
        const char c = json[i];
        if (inString || c == '"' || !isTokenCharacter(c)) {
            // Inside a string only an unescaped quote ends it: in "a\"b" the backslash sets
            // escaped, so the next quote is copied without closing the string, and no token inside
            // a string is ever rewritten.
            inString = inString ? escaped || c != '"' : c == '"';
            escaped = inString && !escaped && c == '\\';
            out += c;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < json.size() && isTokenCharacter(json[end]))
            ++end;
        const std::string_view token = json.substr(i, end - i);
        // [NaN,1.5] becomes ["nan",1.5]; true, false, null and finite numbers pass unchanged.
        out += isNonFinite(token) ? std::string_view("\"nan\"") : token;
        i = end;
    }
    return out;
}

// A field's text; none with unusable set when the value is there but not a usable number, none
// alone when it is null or missing (a day without trading).
using FieldText = std::optional<std::string>;

FieldText unusable(bool &flag)
{
    flag = true;
    return std::nullopt;
}

FieldText priceText(const QJsonValue &value, bool &unusableValue)
{
    const double price = value.toDouble();
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    // The negated test also fails for NaN; a price beyond single precision would turn infinite in
    // the cast below.
    if (!value.isDouble() || !(std::fabs(price) <= std::numeric_limits<float>::max()))
        return unusable(unusableValue);
    char text[64];
    // Fixed format without a precision gives the shortest text that reads back as the same float,
    // never with an exponent.
    const auto result = std::to_chars(std::begin(text), std::end(text), float(price), std::chars_format::fixed);
    return std::string(text, result.ptr);
}

FieldText volumeText(const QJsonValue &value, bool &unusableValue)
{
    // The default -1 makes a value that is not a double fail the range test too; the 9e18 bound
    // keeps llround inside a long long.
    const double volume = value.toDouble(-1);
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    if (!value.isDouble() || !(volume >= 0 && volume < 9e18))
        return unusable(unusableValue);
    return std::to_string(std::llround(volume));
}

FieldText dateText(const QJsonValue &timestamp, double gmtOffset)
{
    using namespace std::chrono;
    const double local = timestamp.toDouble(NAN) + gmtOffset;
    if (!timestamp.isDouble() || !(std::fabs(local) < 2e11))
        return std::nullopt;
    // Taking floor before rounding keeps a time inside its day, and floor<days> rounds toward
    // earlier days for negative times too. An offset of -18000 moves a time just after UTC
    // midnight back into the day before.
    const year_month_day day{floor<days>(sys_seconds(seconds(std::llround(std::floor(local)))))};
    if (int(day.year()) < 1 || int(day.year()) > 9999)
        return std::nullopt;
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", int(day.year()), unsigned(day.month()), unsigned(day.day()));
    return std::string(text);
}

// The day's row; none when a value is null or missing, or not a usable number (then counted).
std::optional<QuoteRow> rowAt(const QJsonArray &timestamps, const QJsonObject &quote, double gmtOffset, qsizetype i,
                              std::size_t &unusableDays)
{
    // A missing array or an index past an array's end gives an undefined value, which counts as
    // missing, not unusable.
    const auto field = [&](const char *name) { return quote.value(QLatin1String(name)).toArray().at(i); };
    bool unusableValue = false;
    FieldText date = dateText(timestamps.at(i), gmtOffset), open = priceText(field("open"), unusableValue),
              high = priceText(field("high"), unusableValue), low = priceText(field("low"), unusableValue),
              close = priceText(field("close"), unusableValue), volume = volumeText(field("volume"), unusableValue);
    if (date && unusableValue)
        ++unusableDays;
    if (!date || !open || !high || !low || !close || !volume)
        return std::nullopt;
    return QuoteRow{*date, *open, *high, *low, *close, *volume};
}

} // namespace

std::optional<ChartRows> readChartReply(std::string_view reply)
{
    const std::string json = withNonFiniteAsText(reply);
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(json.data(), qsizetype(json.size())));
    // A reply that fails to parse gives an empty object, so result is undefined and the reply
    // gives none, as an error reply with result null does.
    const QJsonValue result = document.object().value(QLatin1String("chart")).toObject().value(QLatin1String("result"));
    if (!result.isArray() || result.toArray().isEmpty())
        return std::nullopt;
    const QJsonObject first = result.toArray().at(0).toObject();
    const QJsonArray timestamps = first.value(QLatin1String("timestamp")).toArray();
    const double gmtOffset = first.value(QLatin1String("meta")).toObject().value(QLatin1String("gmtoffset")).toDouble();
    const QJsonObject quote = first.value(QLatin1String("indicators"))
                                  .toObject()
                                  .value(QLatin1String("quote"))
                                  .toArray()
                                  .at(0)
                                  .toObject();
    ChartRows read;
    // Walking from the end keeps the newest rows once the limit is reached. With a limit of 3 and
    // five usable days, days 5, 4 and 3 are read and then reversed to 3, 4, 5. Days never visited
    // are never counted as unusable.
    for (qsizetype i = timestamps.size() - 1; i >= 0 && read.rows.size() < std::size_t(maxReplyRows); --i)
        if (std::optional<QuoteRow> row = rowAt(timestamps, quote, gmtOffset, i, read.unusableDays))
            read.rows.push_back(std::move(*row));
    std::reverse(read.rows.begin(), read.rows.end());
    return read;
}
