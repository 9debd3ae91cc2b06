// Feeds arbitrary bytes to the network file reader, as a *.orvnet file may hold anything. Any
// crash, sanitizer report or broken round trip is a finding: a file read is written back as the
// bytes it came from, and its network can be put in place.
#include "net/networkfile.h"
#include "net/networkcapture.h"
#include "net/neuralnet.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char *>(bytes), size);
    const networkfile::ReadResult read = networkfile::decode(file);
    if (!read.network)
        return read.error.empty() ? (std::abort(), 0) : 0;
    if (networkfile::encode(*read.network) != file)
        std::abort();
    static NeuralNet net;
    placeNetwork(*read.network, net);
    return 0;
}
