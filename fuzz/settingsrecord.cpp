// Feeds arbitrary bytes to the settings record reader, as "orvenix.ini" may hold anything. Any
// crash, sanitizer report or broken round trip is a finding: a record read is written back as
// the 284 bytes it came from (a short one padded with NUL), and reads the same again.
#include "core/settingsrecord.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(bytes), size);
    const SettingsRecord record = SettingsRecord::decode(text);
    const std::string written = record.encode();
    if (written.size() != SettingsRecord::recordLength)
        std::abort();
    // A short file fills the record's start and leaves the rest NUL.
    std::string expected(text.substr(0, SettingsRecord::recordLength));
    expected.resize(SettingsRecord::recordLength, '\0');
    if (written != expected)
        std::abort();
    if (SettingsRecord::decode(written).encode() != written)
        std::abort();
    return 0;
}
