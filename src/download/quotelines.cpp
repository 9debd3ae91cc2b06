#include "download/quotelines.h"

std::string quoteLines(const std::string &ticker, const std::vector<QuoteRow> &newestFirst)
{
    std::string lines;
    for (auto row = newestFirst.rbegin(); row != newestFirst.rend(); ++row) {
        for (const std::string *field : {&row->date, &ticker, &row->open, &row->high, &row->low, &row->close})
            lines += *field + ",\t";
        lines += row->volume + "\r\n";
    }
    return lines;
}
