#include "core/settingsrecord.h"

#include <algorithm>
#include <fstream>

namespace {

template <std::size_t Width> void put(std::string &out, const FixedText<Width> &field)
{
    out.append(field.bytes.data(), Width);
}

template <std::size_t Width> void take(std::string_view &in, FixedText<Width> &field)
{
    in.substr(0, Width).copy(field.bytes.data(), Width);
    in.remove_prefix(Width);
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
    if (bytes.size() < recordLength)
        return record;
    take(bytes, record.tickColumn);
    take(bytes, record.volColumn);
    take(bytes, record.closeColumn);
    take(bytes, record.dateColumn);
    take(bytes, record.tickerList);
    std::copy_n(bytes.begin(), record.reserved.size(), record.reserved.begin());
    bytes.remove_prefix(record.reserved.size());
    take(bytes, record.quoteFile);
    return record;
}

SettingsRecord SettingsRecord::readFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::string bytes(recordLength, '\0');
    if (!file.read(bytes.data(), std::streamsize(recordLength)))
        return {};
    return decode(bytes);
}

bool SettingsRecord::writeFile(const std::string &path) const
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = encode();
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    return !file.fail();
}
