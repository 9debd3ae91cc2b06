// Feeds arbitrary bytes to the whole load on text: the first five bytes choose the ticker list
// and the four field positions, the rest is the quote text. Any crash, hang, sanitizer report or
// broken store invariant is a finding.
#include "core/quoteloader.h"
#include "core/loadobserver.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Positions from -1 to 51 in halves, so rounding and both ends of the range are reached.
std::string positionText(std::uint8_t byte)
{
    return std::to_string(static_cast<double>(byte % 106) / 2 - 1);
}

std::string tickerList(std::uint8_t byte)
{
    static const std::array<const char *, 6> lists{"A",
                                                   "A, B",
                                                   "",
                                                   ",,",
                                                   "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y",
                                                   "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z"};
    return lists[byte % lists.size()];
}

void checkStore(const LoadOutcome &outcome)
{
    if (!outcome.yieldedData())
        return;
    const MarketDataStore &data = outcome.data;
    if (data.dayCount < 1 || data.dayCount > MarketDataStore::maxValues ||
        data.tickerCount > MarketDataStore::maxLoadableTickers)
        std::abort();
    for (int c = 1; c <= 2 * data.tickerCount + 1; ++c)
        for (int d = 1; d <= data.dayCount; ++d)
            if (!std::isfinite(data.series(c, d)))
                std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    if (size < 5)
        return 0;
    const std::string_view text(reinterpret_cast<const char *>(bytes) + 5, size - 5);
    LoadRequest request;
    request.quoteFile = "fuzz.txt";
    request.tickerList = tickerList(bytes[0]);
    request.tickerPosition = positionText(bytes[1]);
    request.datePosition = positionText(bytes[2]);
    request.closePosition = positionText(bytes[3]);
    request.volumePosition = positionText(bytes[4]);
    NullLoadObserver observer;
    checkStore(QuoteLoader::loadText(text, request, observer));
    return 0;
}
