// Feeds arbitrary bytes to the quote scanner and reads every field as the loader does. Any
// crash, hang, sanitizer report or broken scanner invariant is a finding.
#include "core/quotescanner.h"
#include "core/numbertext.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(bytes), size);
    QuoteScanner scanner(text);
    std::size_t previousEnd = 0;
    QuoteScanner::Step step;
    while ((step = scanner.next()) == QuoteScanner::Step::line) {
        if (scanner.fieldCount() < 1 || scanner.fieldCount() > QuoteScanner::maxFields ||
            scanner.lineEnd() <= previousEnd || scanner.lineEnd() > size ||
            (text[scanner.lineEnd() - 1] != '\n' && scanner.lineEnd() != size))
            std::abort();
        std::size_t fieldBytes = 0;
        for (int k = 1; k <= scanner.fieldCount(); ++k) {
            const std::string_view field = scanner.field(k);
            fieldBytes += field.size();
            if (field.find_first_of(",\n\r\t \"") != std::string_view::npos)
                std::abort();
            const ParsedNumber number = leadingNumber(field);
            if (isNumericField(field) && !number.overflow && !std::isfinite(number.value))
                std::abort();
        }
        if (fieldBytes > scanner.lineEnd() - previousEnd)
            std::abort();
        previousEnd = scanner.lineEnd();
    }
    // The end comes only after the last byte, a last line without its line feed included.
    if (step == QuoteScanner::Step::end && previousEnd != size)
        std::abort();
    return 0;
}
