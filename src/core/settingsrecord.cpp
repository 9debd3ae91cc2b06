/*
 * Converts the settings record to and from its 284 bytes: four 20-byte column fields, the 100-byte
 * ticker list, four reserved bytes and the 100-byte quote file name. The order is the same in both
 * directions, and the file holding the record can be read or replaced.
 */
#include "core/settingsrecord.h"

#include "core/fileaccess.h"

#include <algorithm>

namespace {

template <std::size_t Width> void put(std::string &out, const FixedText<Width> &field)
{
    out.append(field.bytes.data(), Width);
}

template <std::size_t Width> void take(std::string_view &in, FixedText<Width> &field)
{
    // Copies at most Width bytes and drops what it copied, so input that runs out leaves the rest
    // of the field, and every later field, at NUL.
    in.remove_prefix(in.substr(0, Width).copy(field.bytes.data(), Width));
}

} // namespace

std::string SettingsRecord::encode() const
{
    std::string out;
    out.reserve(recordLength);
    put(out, tickColumn);
    put(out, volColumn);
    put(out, closeColumn);
    put(out, dateColumn);
    put(out, tickerList);
    out.append(reserved.begin(), reserved.end());
    put(out, quoteFile);
    return out;
}

SettingsRecord SettingsRecord::decode(std::string_view bytes)
{
    SettingsRecord record;
    bytes = bytes.substr(0, recordLength);
    take(bytes, record.tickColumn);
    take(bytes, record.volColumn);
    take(bytes, record.closeColumn);
    take(bytes, record.dateColumn);
    take(bytes, record.tickerList);
    const std::string_view reserved = bytes.substr(0, record.reserved.size());
    std::copy(reserved.begin(), reserved.end(), record.reserved.begin());
    bytes.remove_prefix(reserved.size());
    take(bytes, record.quoteFile);
    return record;
}

SettingsReading SettingsRecord::readFile(const std::string &path)
{
    const FileContent content = readFileStart(path, recordLength);
    // No file there (or no folder it could be in): a new record, which may be written.
    if (content.errorNumber == ErrorNumber::fileNotFound || content.errorNumber == ErrorNumber::pathFileAccess)
        return {};
    // Any other error still returns what decoding the bytes gave, together with the number that
    // forbids replacing the file.
    return {decode(content.bytes), content.errorNumber};
}

bool SettingsRecord::writeFile(const std::string &path) const
{
    return writeWholeFile(path, encode()) == ErrorNumber::none;
}
