/*
 * Turns a walk-forward's printed output into a CellResult. Output starting "error=" is a failure
 * carrying that text. Any other output is split into its summary lines, and each expected figure
 * is taken from them. FieldReader clears its complete flag whenever a field is absent or does not
 * parse, so a result is done only when every figure was read.
 */
#include "sweep/cellresult.h"

#include <QList>

#include <charconv>
#include <map>

namespace {

using Fields = std::map<std::string, std::string, std::less<>>;

// The "key=value" fields of each "summary=NAME ..." line, by NAME.
std::map<std::string, Fields, std::less<>> summaryLines(const QByteArray &text)
{
    std::map<std::string, Fields, std::less<>> lines;
    for (const QByteArray &line : text.split('\n')) {
        // Other lines are ignored. A repeated NAME merges into one field map, where a later key
        // overwrites the earlier one.
        if (!line.startsWith("summary="))
            continue;
        const QList<QByteArray> words = line.split(' ');
        // mid(8) drops "summary=", so "summary=network days=40" is stored under "network".
        Fields &fields = lines[words.first().mid(8).toStdString()];
        for (const QByteArray &word : words.mid(1)) {
            const qsizetype equals = word.indexOf('=');
            // A word with no '=', or one starting with '=', is skipped.
            if (equals > 0)
                fields[word.left(equals).toStdString()] = word.mid(equals + 1).toStdString();
        }
    }
    return lines;
}

class FieldReader {
public:
    explicit FieldReader(const QByteArray &text) : lines_(summaryLines(text)) {}

    // A double or an int, as the walk-forward printed it; 0 and an incomplete result when it did not.
    template <typename Value> Value value(std::string_view line, std::string_view field)
    {
        const std::string *text = find(line, field);
        Value value{};
        // A missing field leaves the zero default. A text from_chars rejects, such as "n/a", also
        // leaves 0 but marks the result incomplete.
        if (text && std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc())
            complete_ = false;
        return value;
    }
    bool complete() const { return complete_; }

private:
    const std::string *find(std::string_view line, std::string_view field)
    {
        const auto fields = lines_.find(line);
        // When the line is absent a default iterator is used. It is never compared, because the
        // first test of the condition below already holds.
        const auto value = fields == lines_.end() ? Fields::const_iterator() : fields->second.find(field);
        if (fields == lines_.end() || value == fields->second.end()) {
            complete_ = false;
            return nullptr;
        }
        return &value->second;
    }

    std::map<std::string, Fields, std::less<>> lines_;
    bool complete_ = true;
};

} // namespace

CellResult CellResult::read(const QByteArray &text)
{
    CellResult result;
    if (text.startsWith("error=")) {
        result.status = Status::failed;
        // mid(6) drops "error=", and the trimmed rest is the reason.
        result.error = text.mid(6).trimmed().toStdString();
        return result;
    }
    FieldReader fields(text);
    result.testDays = fields.value<int>("network", "days");
    result.networkMae = fields.value<double>("network", "mae");
    result.networkRmse = fields.value<double>("network", "rmse");
    result.networkSameSign = fields.value<double>("network", "same-sign");
    result.noChangeMae = fields.value<double>("no-change", "mae");
    result.noChangeRmse = fields.value<double>("no-change", "rmse");
    result.driftMae = fields.value<double>("drift", "mae");
    result.driftRmse = fields.value<double>("drift", "rmse");
    result.rmseRatio = fields.value<double>("rmse-ratio", "value");
    result.greenDays = fields.value<int>("green", "days");
    result.greenSameSign = fields.value<double>("green", "same-sign");
    // A single missing or unreadable figure turns the whole cell into a failure.
    result.status = fields.complete() ? Status::done : Status::failed;
    if (!fields.complete())
        result.error = "the result lacks summary lines";
    return result;
}
