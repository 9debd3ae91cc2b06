/*
 * Builds each service's request URL from a host base, the ticker and the date boxes' parts. Every
 * value placed in a query goes through percentEncode or escapeTicker for a query value, while the
 * chart URL escapes the ticker as a path segment instead. The table, Google and MSN requests span
 * from the start year to the end year, while the chart request uses the numeric period bounds.
 */
#include "download/quoteurls.h"

#include "download/urlescape.h"

namespace {

std::string query(std::string_view text)
{
    return percentEncode(text, UrlPlace::queryValue);
}

std::string queryTicker(const std::string &ticker)
{
    return escapeTicker(ticker, UrlPlace::queryValue);
}

// Google's dates read "Apr+11%2C+2004": month name, day and year with a comma.
std::string googleDate(const DateParts &date, const std::string &year)
{
    return query(date.monthName) + "+" + query(date.dayText) + "%2C+" + query(year);
}

} // namespace

namespace quoteurls {

std::string yahooTable(const ServiceHosts &hosts, const std::string &ticker, const DateParts &date)
{
    // Encoded once and used twice, because start and end share the month and day and differ only
    // in year, startYear to yearText.
    const std::string month0 = query(date.month0), day = query(date.dayText);
    return hosts.yahooTable + "/table.csv?s=" + queryTicker(ticker) + "&a=" + month0 + "&b=" + day +
           "&c=" + query(date.startYear) + "&d=" + month0 + "&e=" + day + "&f=" + query(date.yearText) +
           "&g=d&ignore=.csv";
}

std::string google(const ServiceHosts &hosts, const std::string &ticker, const DateParts &date)
{
    return hosts.google + "/finance/historical?q=" + queryTicker(ticker) +
           "&startdate=" + googleDate(date, date.startYear) + "&enddate=" + googleDate(date, date.yearText) +
           "&output=csv";
}

std::string msnForm(const ServiceHosts &hosts, const std::string &ticker, const DateParts &date)
{
    const std::string month = query(date.monthText);
    // Both range months, C5 and C7, take the same month text, while C6 and C8 carry the start and
    // end years.
    return hosts.msn + "/investor/charts/chartdl.asp?Symbol=" + queryTicker(ticker) +
           "&DateRangeForm=1&PT=5&CP=1&C5=" + month + "&C6=" + query(date.startYear) + "&C7=" + month +
           "&C8=" + query(date.yearText) +
           "&C9=0&ComparisonsForm=1&CE=0&CompSyms=&DisplayForm=1&D4=1&D5=0&D7=&D6=&D3=0&ShowTablBt=Show+Table";
}

std::string msnDownload(const ServiceHosts &hosts, const std::string &ticker)
{
    return hosts.msn +
           "/investor/charts/chartdl.asp?FileDownloadBt.x=10&FileDownloadBt.y=10&Symbol=" + queryTicker(ticker);
}

std::optional<std::string> yahooChart(const ServiceHosts &hosts, const std::string &ticker, const DateParts &date)
{
    // A segment of dots alone would climb the path instead of naming a ticker.
    if (!date.period || ticker.find_first_not_of('.') == std::string::npos)
        return std::nullopt;
    // The period bounds go in as plain decimal integers from std::to_string, so they need no
    // escaping.
    return hosts.yahooChart + "/v8/finance/chart/" + escapeTicker(ticker, UrlPlace::pathSegment) +
           "?period1=" + std::to_string(date.period->start) + "&period2=" + std::to_string(date.period->end) +
           "&interval=1d&events=history";
}

} // namespace quoteurls
