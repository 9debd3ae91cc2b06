#include "download/rowcheck.h"

#include "core/numbertext.h"
#include "core/textutil.h"
#include "download/replydate.h"

namespace {

bool isPlainField(const std::string &field)
{
    return field.size() <= maxRowFieldLength && !hasControlCharacter(field);
}

// "1e999" reads as a number but not as a finite one: the loader would refuse the whole file.
bool isFinitePrice(const std::string &field)
{
    return isNumericField(field) && !leadingNumber(field).overflow;
}

} // namespace

bool isUsableRow(const QuoteRow &row)
{
    for (const std::string *field : {&row.date, &row.open, &row.high, &row.low, &row.close, &row.volume})
        if (!isPlainField(*field))
            return false;
    return replyDay(row.date) && isFinitePrice(row.open) && isFinitePrice(row.high) && isFinitePrice(row.low) &&
           isFinitePrice(row.close) && !leadingNumber(row.volume).overflow;
}

std::size_t dropUnusableRows(std::vector<QuoteRow> &rows)
{
    return std::size_t(std::erase_if(rows, [](const QuoteRow &row) { return !isUsableRow(row); }));
}
