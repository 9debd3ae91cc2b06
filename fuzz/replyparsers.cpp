// Feeds arbitrary bytes to the download's reply readers, the comma-separated one and the chart
// JSON one, and to its gzip decoder. Any crash, hang, sanitizer report or broken reader invariant is a finding.
#include "core/numbertext.h"
#include "download/chartreply.h"
#include "download/csvreply.h"
#include "download/gzipbody.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void checkRows(const std::vector<QuoteRow> &rows)
{
    if (rows.size() > std::size_t(maxReplyRows))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const std::string_view reply(reinterpret_cast<const char *>(bytes), size);
    const std::vector<QuoteRow> rows = readCsvReply(reply, [] { return true; }).value_or(std::vector<QuoteRow>());
    checkRows(rows);
    for (const QuoteRow &row : rows)
        for (const std::string *field : {&row.date, &row.open, &row.high, &row.low, &row.close, &row.volume})
            if (field->find_first_of(",\n\r\t \"") != std::string::npos || !isNumericField(row.close))
                std::abort();
    if (const std::optional<ChartRows> chart = readChartReply(reply)) {
        checkRows(chart->rows);
        for (const QuoteRow &row : chart->rows)
            if (row.date.size() != 8 || !isNumericField(row.close) || !isNumericField(row.volume))
                std::abort();
    }
    constexpr std::size_t decodedLimit = std::size_t{1} << 20;
    if (const std::optional<std::string> decoded = gunzipBody(reply, decodedLimit);
        decoded && decoded->size() > decodedLimit)
        std::abort();
    return 0;
}
