#pragma once

#include "core/errornumbers.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Splits quote text into lines and fields. A line ends at a line feed or at the end of the text,
// so a last line without its line feed is read too. Commas separate fields; blanks, tabs, carriage returns and double
// quotes are dropped wherever they stand; every other byte belongs to the current field. A line has at most 50 fields.
// Fields are views into a scratch buffer valid until the next call to next().
class QuoteScanner {
public:
    static constexpr int maxFields = 50;

    enum class Step { line, end, tooManyFields };

    explicit QuoteScanner(std::string_view text) : text(text) {}

    Step next();

    // Calls handle(scanner) for each line in order and stops at the first error number it
    // returns. Returns that number, subscriptOutOfRange at a 51st field, none at the end.
    template <typename LineHandler> static ErrorNumber forEachLine(std::string_view text, LineHandler &&handle)
    {
        QuoteScanner scanner(text);
        for (;;) {
            const Step step = scanner.next();
            if (step == Step::end)
                return ErrorNumber::none;
            if (step == Step::tooManyFields)
                return ErrorNumber::subscriptOutOfRange;
            if (const ErrorNumber error = handle(scanner); error != ErrorNumber::none)
                return error;
        }
    }

    // Number of fields of the current line, at least 1.
    int fieldCount() const { return count; }
    // Field k of the current line, 1 <= k <= fieldCount().
    std::string_view field(int k) const
    {
        return std::string_view(scratch.data() + bounds[k - 1], bounds[k] - bounds[k - 1]);
    }
    // Position of the current line's line feed counted from 1, or the text's length for a last
    // line without one.
    std::size_t lineEnd() const { return position; }
    std::size_t length() const { return text.size(); }

private:
    std::string_view text;
    std::size_t position = 0;
    std::string scratch;
    std::array<std::size_t, maxFields + 1> bounds{};
    int count = 0;
};
