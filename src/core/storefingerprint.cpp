/*
 * Hashes a store's ticker count, day count, ticker names and the values of its ticker columns and
 * the column after them into one 64-bit number, so that two stores can be compared by it.
 */
#include "core/storefingerprint.h"

#include <bit>
#include <string_view>

namespace {

class Fnv1a {
public:
    void add(std::string_view bytes)
    {
        for (unsigned char byte : bytes) {
            hash_ ^= byte;
            hash_ *= 0x100000001b3ULL;
        }
    }
    // Little-endian, so that the hash does not depend on the machine.
    void add(std::uint64_t value)
    {
        for (int b = 0; b < 8; ++b) {
            hash_ ^= (value >> (8 * b)) & 0xff;
            hash_ *= 0x100000001b3ULL;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

} // namespace

std::uint64_t storeFingerprint(const MarketDataStore &store)
{
    Fnv1a hash;
    hash.add(static_cast<std::uint64_t>(store.tickerCount));
    hash.add(static_cast<std::uint64_t>(store.dayCount));
    for (int t = 1; t <= store.tickerCount; ++t) {
        // The length goes first, so that names split differently, such as ab and c against a and
        // bc, hash differently.
        hash.add(static_cast<std::uint64_t>(store.tickerNames[t].size()));
        hash.add(store.tickerNames[t]);
    }
    const int columns = 2 * store.tickerCount + 1;
    for (int c = 1; c <= columns && c <= MarketDataStore::maxColumn; ++c)
        for (int d = 1; d <= store.dayCount; ++d)
            hash.add(std::bit_cast<std::uint64_t>(store.series(c, d)));
    return hash.value();
}
