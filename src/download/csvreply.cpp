#include "download/csvreply.h"

#include "core/numbertext.h"

#include <optional>
#include <string>

namespace {

constexpr std::size_t maxFields = 50;

bool skipped(char c)
{
    return c == '\t' || c == '\r' || c == ' ' || c == '"';
}

// A line's fields; a five-field line has an empty volume, never the one of an earlier line.
std::optional<QuoteRow> rowOf(const std::vector<std::string> &fields)
{
    if (fields.size() < 5 || !isNumericField(fields[4]))
        return std::nullopt;
    return QuoteRow{fields[0], fields[1], fields[2], fields[3], fields[4], fields.size() > 5 ? fields[5] : ""};
}

} // namespace

std::optional<std::vector<QuoteRow>> readCsvReply(std::string_view reply, const std::function<bool()> &afterLine)
{
    std::vector<QuoteRow> rows;
    std::vector<std::string> fields(1);
    std::size_t previousFieldCount = 0; // of the line before, 0 before the first line
    bool ignoringFields = false;
    const auto endLine = [&] {
        if (std::optional<QuoteRow> row = rowOf(fields); row && rows.size() < std::size_t(maxReplyRows))
            rows.push_back(std::move(*row));
        previousFieldCount = fields.size();
        fields.assign(1, {});
        ignoringFields = false;
        return afterLine();
    };
    for (const char c : reply) {
        if (c == '\n') {
            if (!endLine())
                return rows;
        } else if (c == ',') {
            ignoringFields = fields.size() == maxFields;
            if (!ignoringFields)
                fields.emplace_back();
        } else if (!skipped(c) && !ignoringFields) {
            fields.back() += c;
        }
    }
    if (!reply.empty() && reply.back() != '\n') {
        // A last line without its line feed that is shorter than the line before was cut off.
        if (previousFieldCount > fields.size())
            return std::nullopt;
        endLine();
    }
    return rows;
}
