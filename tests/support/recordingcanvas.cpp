/*
 * Implements the recording canvas. Each drawing call appends a text line to calls and updates the
 * state the getters report, and the query methods filter that log. The text position follows line
 * ends and printed line counts; changes_ grows only on clear, back colour, line and print.
 */
#include "recordingcanvas.h"

#include "core/numberformat.h"

#include <algorithm>

namespace {

std::string colourText(Rgb colour)
{
    return std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue);
}

std::string numberText(double value)
{
    std::string text = fixedDecimals(value, 6);
    // Trailing zeros and then a bare point are removed, so 16.000000 becomes 16 and 2.500000
    // becomes 2.5.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

std::vector<std::string> withPrefix(const std::vector<std::string> &calls, const std::string &prefix)
{
    std::vector<std::string> found;
    for (const std::string &call : calls)
        if (call.rfind(prefix, 0) == 0)
            found.push_back(call.substr(prefix.size()));
    return found;
}

} // namespace

void RecordingCanvas::clear()
{
    calls.push_back("clear");
    position_ = {};
    ++changes_;
}

void RecordingCanvas::setForeColor(Rgb colour)
{
    foreColor_ = colour;
    // A fore colour is recorded but does not count as a change, unlike a back colour.
    calls.push_back("foreColor " + colourText(colour));
}

void RecordingCanvas::setBackColor(Rgb colour)
{
    backColor_ = colour;
    calls.push_back("backColor " + colourText(colour));
    ++changes_;
}

void RecordingCanvas::setDrawWidth(int pixels)
{
    drawWidth_ = pixels;
    calls.push_back("drawWidth " + std::to_string(pixels));
}

void RecordingCanvas::setFontSize(double points)
{
    fontSize_ = points;
    calls.push_back("fontSize " + numberText(points));
}

void RecordingCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    calls.push_back("line " + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
                    std::to_string(y2));
    position_ = {double(x2), double(y2)};
    ++changes_;
}

void RecordingCanvas::printLine(const std::string &text)
{
    calls.push_back("print " + text);
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    // Each newline adds a line: "a\nb" moves the position down two line heights, back to x 0.
    position_ = {0, position_.y + lineHeight_ * double(lines)};
    ++changes_;
}

std::vector<std::string> RecordingCanvas::callsSinceClear() const
{
    const auto lastClear = std::find(calls.rbegin(), calls.rend(), std::string("clear"));
    // The base of the found reverse iterator points just after that clear, so the clear itself is
    // left out. With no clear at all, every call is returned.
    return {lastClear.base(), calls.end()};
}

std::vector<std::string> RecordingCanvas::linesDrawn() const
{
    return withPrefix(calls, "line ");
}

std::vector<std::string> RecordingCanvas::textsPrinted() const
{
    return withPrefix(calls, "print ");
}
