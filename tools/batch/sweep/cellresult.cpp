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
        if (!line.startsWith("summary="))
            continue;
        const QList<QByteArray> words = line.split(' ');
        Fields &fields = lines[words.first().mid(8).toStdString()];
        for (const QByteArray &word : words.mid(1)) {
            const qsizetype equals = word.indexOf('=');
            if (equals > 0)
                fields[word.left(equals).toStdString()] = word.mid(equals + 1).toStdString();
        }
    }
    return lines;
}

class FieldReader {
public:
    explicit FieldReader(const QByteArray &text) : lines_(summaryLines(text)) {}

    double number(std::string_view line, std::string_view field)
    {
        const std::string *text = find(line, field);
        double value = 0;
        if (text && std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc())
            complete_ = false;
        return value;
    }
    int count(std::string_view line, std::string_view field)
    {
        const std::string *text = find(line, field);
        int value = 0;
        if (text && std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc())
            complete_ = false;
        return value;
    }
    bool complete() const { return complete_; }

private:
    const std::string *find(std::string_view line, std::string_view field)
    {
        const auto fields = lines_.find(line);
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
        result.error = text.mid(6).trimmed().toStdString();
        return result;
    }
    FieldReader fields(text);
    result.testDays = fields.count("network", "days");
    result.networkMae = fields.number("network", "mae");
    result.networkRmse = fields.number("network", "rmse");
    result.networkSameSign = fields.number("network", "same-sign");
    result.noChangeMae = fields.number("no-change", "mae");
    result.noChangeRmse = fields.number("no-change", "rmse");
    result.driftMae = fields.number("drift", "mae");
    result.driftRmse = fields.number("drift", "rmse");
    result.rmseRatio = fields.number("rmse-ratio", "value");
    result.greenDays = fields.count("green", "days");
    result.greenSameSign = fields.number("green", "same-sign");
    result.status = fields.complete() ? Status::done : Status::failed;
    if (!fields.complete())
        result.error = "the result lacks summary lines";
    return result;
}
