/*
 * Appends six fields per row, each followed by ",\t", then the volume and CR LF; an empty row list
 * yields an empty string.
 */
#include "download/quotelines.h"

std::string quoteLines(const std::string &ticker, const std::vector<QuoteRow> &rows)
{
    std::string lines;
    for (const QuoteRow &row : rows) {
        for (const std::string *field : {&row.date, &ticker, &row.open, &row.high, &row.low, &row.close})
            lines += *field + ",\t";
        lines += row.volume + "\r\n";
    }
    return lines;
}
