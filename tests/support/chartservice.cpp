/*
 * Answers as the imitation chart service behind a LoopbackServer. It also computes the quote lines
 * a download of the same tickers should write, so a test compares the two without fixed numbers.
 * Both sides take the close from closeOf, so changing it moves both at once.
 */
#include "support/chartservice.h"

namespace {

const QByteArray chartPath = "/v8/finance/chart/";

bool isBrowser(const QByteArray &userAgent)
{
    return userAgent.startsWith("Mozilla/5.0 (") && userAgent.contains(" Chrome/") && userAgent.contains(" Safari/");
}

// New York's 9:30 on both days, at its offset from UTC.
QByteArray chartJson(int close)
{
    const QByteArray c = QByteArray::number(close);
    return R"({"chart":{"result":[{"meta":{"gmtoffset":-18000},"timestamp":[1704205800,1704292200],)"
           R"("indicators":{"quote":[{"open":[1.5,1.5],"high":[)" +
           c + "," + c + R"(],"low":[1,1],"close":[)" + c + "," + c + R"(],"volume":[100,200]}]}}],"error":null}})";
}

} // namespace

namespace chartservice {

int closeOf(const QByteArray &ticker)
{
    // For "IBM": 10 + 3 + ('I' - 'A' = 8) gives 21. An empty ticker gives 10.
    return 10 + ticker.size() + (ticker.isEmpty() ? 0 : ticker.front() - 'A');
}

LoopbackServer::RequestHandler handler()
{
    return [](const LoopbackServer::Request &request) {
        // The User-Agent is checked before the path, so a client that does not look like a browser
        // gets 429 even for other paths or "XYZ".
        if (!isBrowser(request.userAgent))
            return LoopbackServer::status(429, "Too Many Requests");
        if (!request.target.startsWith(chartPath))
            return LoopbackServer::status(404);
        // The ticker is what follows the chart path, up to any query.
        const QByteArray ticker = request.target.mid(chartPath.size()).split('?').first();
        if (ticker == "XYZ")
            return LoopbackServer::status(404, R"({"chart":{"result":null,"error":{"code":"Not Found"}}})");
        return LoopbackServer::gzipped(chartJson(closeOf(ticker)));
    };
}

QByteArray quoteLines(const QList<QByteArray> &tickers)
{
    QByteArray lines;
    for (const QByteArray &ticker : tickers) {
        const QByteArray close = QByteArray::number(closeOf(ticker));
        // Fields follow the chart's order of open, high, low, close and volume, with the high
        // equal to the close, as chartJson sends it.
        lines += "20240102,\t" + ticker + ",\t1.5,\t" + close + ",\t1,\t" + close + ",\t100\r\n";
        lines += "20240103,\t" + ticker + ",\t1.5,\t" + close + ",\t1,\t" + close + ",\t200\r\n";
    }
    return lines;
}

} // namespace chartservice
