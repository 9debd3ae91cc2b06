#pragma once

#include "download/dateparts.h"
#include "download/servicehosts.h"

#include <optional>
#include <string>

// The requests of one ticker's download, in the order they are tried. The ticker is given as
// typed; every value is escaped for its place here.
namespace quoteurls {

std::string yahooTable(const ServiceHosts &hosts, const std::string &ticker, const DateParts &date);
std::string google(const ServiceHosts &hosts, const std::string &ticker, const DateParts &date);
// MSN Money's form request, whose reply only prepares the download that follows.
std::string msnForm(const ServiceHosts &hosts, const std::string &ticker, const DateParts &date);
std::string msnDownload(const ServiceHosts &hosts, const std::string &ticker);
// None when the date boxes name no day or the ticker is empty or only dots.
std::optional<std::string> yahooChart(const ServiceHosts &hosts, const std::string &ticker, const DateParts &date);

} // namespace quoteurls
