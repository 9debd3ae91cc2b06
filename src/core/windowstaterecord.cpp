/*
 * Reads and writes the window-state record as INI-style text. decode splits the bytes into lines,
 * and readLine files each key=value in a sorted map under "section/key". coordinate and geometryIn
 * then pick the numbers out of that map. encode writes the sections back, with numbers from
 * shortestDecimal. The map is the only state the reading steps share, and a later duplicate key
 * overwrites an earlier one.
 */
#include "core/windowstaterecord.h"

#include "core/numberformat.h"

#include <charconv>
#include <map>

namespace {

using Values = std::map<std::string, std::string, std::less<>>; // "section/key" to its text

// Carriage returns count as blanks, so CRLF line endings leave no stray byte on a value or header.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// section is none after a header without its "]": its keys belong to no section read.
void readLine(std::string_view line, std::optional<std::string> &section, Values &values)
{
    line = trimmed(line);
    if (line.empty() || line.front() == ';' || line.front() == '#')
        return;
    // A header sets the section, so "[ MainWindow ]" gives "MainWindow". A header without "]" sets
    // none, and keys are then dropped until a complete header follows.
    if (line.front() == '[') {
        section = line.back() == ']' ? std::optional(std::string(trimmed(line.substr(1, line.size() - 2))))
                                     : std::nullopt;
        return;
    }
    const std::size_t equals = line.find('=');
    // Lines without "=" are skipped. The key ends at the first "=", so a value may itself hold
    // "=": " x = 12 " under MainWindow stores "MainWindow/x" as "12".
    if (equals == std::string_view::npos || !section)
        return;
    values[*section + "/" + std::string(trimmed(line.substr(0, equals)))] = trimmed(line.substr(equals + 1));
}

Values readValues(std::string_view bytes)
{
    Values values;
    // Keys before any header go under the empty section as "/key", which no lookup here asks for.
    std::optional<std::string> section = std::string();
    while (!bytes.empty()) {
        // With npos as the length, substr takes the rest, so a last line without a line feed is
        // still read.
        const std::size_t end = bytes.find('\n');
        readLine(bytes.substr(0, end), section, values);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return values;
}

std::optional<int> coordinate(const Values &values, std::string_view key)
{
    const auto found = values.find(key);
    if (found == values.end())
        return std::nullopt;
    const std::string &text = found->second;
    int value = 0;
    // from_chars takes a minus but no plus. The end check rejects trailing text such as "12px",
    // and text that overflows int fails with an error instead of wrapping.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < -WindowStateRecord::largestCoordinate ||
        value > WindowStateRecord::largestCoordinate)
        return std::nullopt;
    return value;
}

std::optional<WindowStateRecord::Geometry> geometryIn(const Values &values, const std::string &section)
{
    const auto x = coordinate(values, section + "/x"), y = coordinate(values, section + "/y");
    const auto width = coordinate(values, section + "/width"), height = coordinate(values, section + "/height");
    // One missing or invalid value, or a zero or negative size, drops the whole geometry.
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return WindowStateRecord::Geometry{*x, *y, *width, *height};
}

std::string line(const char *key, int value)
{
    return std::string(key) + "=" + shortestDecimal(value) + "\n";
}

std::string geometrySection(const char *section, const WindowStateRecord::Geometry &geometry)
{
    return "[" + std::string(section) + "]\n" + line("x", geometry.x) + line("y", geometry.y) +
           line("width", geometry.width) + line("height", geometry.height);
}

} // namespace

std::string WindowStateRecord::encode() const
{
    std::string text;
    // Absent geometries write no section, and decode then gives none for them. The blank lines
    // between sections are skipped when read.
    if (geometry)
        text = geometrySection("MainWindow", *geometry) + "\n";
    text += "[Magnifier]\nshown=" + std::string(magnifierShown ? "true" : "false") + "\n";
    if (evaluation)
        text += "\n" + geometrySection("Evaluation", *evaluation);
    return text;
}

WindowStateRecord WindowStateRecord::decode(std::string_view bytes)
{
    const Values values = readValues(bytes);
    const auto shown = values.find("Magnifier/shown");
    // The value must be exactly "true" after trimming; "True" or "1" read as false.
    return {geometryIn(values, "MainWindow"), shown != values.end() && shown->second == "true",
            geometryIn(values, "Evaluation")};
}
