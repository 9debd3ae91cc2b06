#include "download/chartreply.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

std::optional<std::string> priceText(const QJsonValue &value)
{
    const double price = value.toDouble();
    if (!value.isDouble() || !(std::fabs(price) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    char text[64];
    const auto result = std::to_chars(std::begin(text), std::end(text), float(price), std::chars_format::fixed);
    return std::string(text, result.ptr);
}

std::optional<std::string> volumeText(const QJsonValue &value)
{
    const double volume = value.toDouble(-1);
    if (!value.isDouble() || !(volume >= 0 && volume < 9e18))
        return std::nullopt;
    return std::to_string(std::llround(volume));
}

std::optional<std::string> dateText(const QJsonValue &timestamp, double gmtOffset)
{
    using namespace std::chrono;
    const double local = timestamp.toDouble(NAN) + gmtOffset;
    if (!timestamp.isDouble() || !(std::fabs(local) < 2e11))
        return std::nullopt;
    const year_month_day day{floor<days>(sys_seconds(seconds(std::llround(std::floor(local)))))};
    if (int(day.year()) < 1 || int(day.year()) > 9999)
        return std::nullopt;
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", int(day.year()), unsigned(day.month()), unsigned(day.day()));
    return std::string(text);
}

std::optional<QuoteRow> rowAt(const QJsonArray &timestamps, const QJsonObject &quote, double gmtOffset, qsizetype i)
{
    const auto field = [&](const char *name) { return quote.value(QLatin1String(name)).toArray().at(i); };
    std::optional<std::string> date = dateText(timestamps.at(i), gmtOffset), open = priceText(field("open")),
                               high = priceText(field("high")), low = priceText(field("low")),
                               close = priceText(field("close")), volume = volumeText(field("volume"));
    if (!date || !open || !high || !low || !close || !volume)
        return std::nullopt;
    return QuoteRow{*date, *open, *high, *low, *close, *volume};
}

} // namespace

std::optional<std::vector<QuoteRow>> readChartReply(std::string_view reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reply.data(), qsizetype(reply.size())));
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
    std::vector<QuoteRow> rows;
    for (qsizetype i = timestamps.size() - 1; i >= 0 && rows.size() < std::size_t(maxReplyRows); --i)
        if (std::optional<QuoteRow> row = rowAt(timestamps, quote, gmtOffset, i))
            rows.push_back(std::move(*row));
    return rows;
}
