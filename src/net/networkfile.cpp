/*
 * Reads and writes the binary network file: a fixed leading tag, a version word, then the network
 * record and the data record. Every number is little-endian, each list has its count before it and
 * each text its length. Writer appends fields to a string, and Reader takes them back in the same
 * order, keeping the first failure and giving zeros after it, while each decoder checks ranges as
 * it goes. decode accepts a file only when every field reads, every check passes and no bytes
 * remain. read bounds the file size first, and write commits the replacement of the file.
 */
#include "net/networkfile.h"

#include "net/networkcapture.h"
#include "net/passcount.h"
#include "net/trainingkernel.h"

#include "core/fileaccess.h"
#include "core/loadmessages.h"
#include "core/marketdatastore.h"
#include "core/numberformat.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace networkfile {
namespace {

constexpr std::uint32_t maxTextBytes = 4096;
constexpr std::uint32_t maxTickerBytes = 256;
constexpr std::uint32_t maxPositionBytes = 16;
constexpr int maxSliderDays = 6553;

class Writer {
public:
    void bytes(std::string_view text) { out_.append(text); }
    void u8(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }
    void u32(std::uint32_t value) { little(value, 4); }
    // The cast to unsigned writes the two's-complement bytes, so -1 goes out as ff ff ff ff.
    void i32(std::int32_t value) { little(static_cast<std::uint32_t>(value), 4); }
    void i64(std::int64_t value) { little(static_cast<std::uint64_t>(value), 8); }
    void u64(std::uint64_t value) { little(value, 8); }
    // The float's bit pattern is written as it is, so non-finite values pass here; the reader
    // rejects them.
    void f32(float value) { little(std::bit_cast<std::uint32_t>(value), 4); }
    void f64(double value) { little(std::bit_cast<std::uint64_t>(value), 8); }
    void text(const std::string &value)
    {
        // A text is a 32-bit byte count followed by the raw bytes, with no terminator.
        u32(static_cast<std::uint32_t>(value.size()));
        out_.append(value);
    }
    void colour(Rgb value)
    {
        // Each channel is written as one byte, in red, green, blue order.
        u8(static_cast<std::uint8_t>(value.red));
        u8(static_cast<std::uint8_t>(value.green));
        u8(static_cast<std::uint8_t>(value.blue));
    }
    std::string take() { return std::move(out_); }

private:
    void little(std::uint64_t value, int count)
    {
        // Least significant byte first: 0x12345678 goes out as 78 56 34 12.
        for (int b = 0; b < count; ++b)
            out_.push_back(static_cast<char>((value >> (8 * b)) & 0xff));
    }

    std::string out_;
};

// Reads fields in order; the first one missing or out of bounds sets the error and every later
// read gives zeros, so a decode goes on to its end without a check after each field.
class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    bool failed() const { return !error_.empty(); }
    const std::string &error() const { return error_; }
    void fail(const std::string &why)
    {
        if (error_.empty())
            error_ = why;
    }
    bool atEnd() const { return at_ == in_.size(); }

    std::string_view bytes(std::size_t count, const char *field)
    {
        // Comparing the remaining size with count avoids forming at_ + count, which a huge count
        // could overflow; at_ never passes the end, so the subtraction cannot wrap.
        if (failed() || in_.size() - at_ < count) {
            fail(std::string("the file ends inside its ") + field);
            return {};
        }
        const std::string_view part = in_.substr(at_, count);
        at_ += count;
        return part;
    }
    std::uint64_t little(int count, const char *field)
    {
        const std::string_view part = bytes(static_cast<std::size_t>(count), field);
        std::uint64_t value = 0;
        // The loop runs over the bytes actually returned, so a failed read, with its empty view,
        // gives 0.
        for (std::size_t b = 0; b < part.size(); ++b)
            value |= std::uint64_t{static_cast<unsigned char>(part[b])} << (8 * b);
        return value;
    }
    std::uint8_t u8(const char *field) { return static_cast<std::uint8_t>(little(1, field)); }
    std::uint32_t u32(const char *field) { return static_cast<std::uint32_t>(little(4, field)); }
    // The bits are reinterpreted, so 0xffffffff reads as -1.
    std::int32_t i32(const char *field) { return static_cast<std::int32_t>(u32(field)); }
    std::int64_t i64(const char *field) { return static_cast<std::int64_t>(little(8, field)); }
    std::uint64_t u64(const char *field) { return little(8, field); }
    float f32(const char *field) { return std::bit_cast<float>(u32(field)); }
    double f64(const char *field) { return std::bit_cast<double>(little(8, field)); }

    double finite(const char *field)
    {
        const double value = f64(field);
        if (!std::isfinite(value))
            fail(std::string("its ") + field + " is not a finite number");
        // Gives 0 in place of a non-finite value, so nothing later in the decode meets a NaN or an
        // infinity.
        return std::isfinite(value) ? value : 0;
    }
    std::int64_t within(std::int64_t value, std::int64_t low, std::int64_t high, const char *field)
    {
        if (value < low || value > high) {
            fail(std::string("its ") + field + " (" + std::to_string(value) + ") is not from " + std::to_string(low) +
                 " to " + std::to_string(high));
            // The low bound stands in on failure, so 300 checked against 0 to 255 sets the error
            // and gives 0.
            return low;
        }
        return value;
    }
    int number(std::int64_t low, std::int64_t high, const char *field)
    {
        // After the check the value lies within the given bounds, so the cast to int keeps it
        // whenever those bounds fit in int.
        return static_cast<int>(within(i32(field), low, high, field));
    }
    std::string text(std::uint32_t maxLength, const char *field)
    {
        const std::uint32_t length = u32(field);
        // The length is checked before any byte is taken, so an oversized length fails without
        // copying; a length within bounds but past the end fails in bytes().
        if (length > maxLength) {
            fail(std::string("its ") + field + " is longer than " + std::to_string(maxLength) + " bytes");
            return {};
        }
        return std::string(bytes(length, field));
    }
    Rgb colour(const char *field)
    {
        // Channels are read in red, green, blue order, the order Writer::colour writes them.
        const int red = u8(field);
        const int green = u8(field);
        return Rgb{red, green, u8(field)};
    }

private:
    std::string_view in_;
    std::size_t at_ = 0;
    std::string error_;
};

bool knownAdvice(int value)
{
    // Accepts the run of states from 0 through sensitivityMoved, and groupCannotPredict apart from
    // them.
    return (value >= 0 && value <= static_cast<int>(AdviceState::sensitivityMoved)) ||
           value == static_cast<int>(AdviceState::groupCannotPredict);
}

void encodeProgress(Writer &out, const RunProgress &progress)
{
    out.i32(progress.currentDay);
    out.u8(progress.frameDrawn ? 1 : 0);
    // The seven doubles go in this order, which decodeProgress reads back one by one through
    // finite().
    for (double value : {progress.lastOutput, progress.lastFutureClose, progress.lastClose, progress.match.matchSum,
                         progress.match.constructedSumSq, progress.match.actualSumSq, progress.match.matchQuality})
        out.f64(value);
    out.i32(static_cast<std::int32_t>(progress.adviceState));
    out.i32(static_cast<std::int32_t>(progress.previousAdviceState));
    out.i32(progress.adviceRepeatCount);
    out.i32(progress.adviceGrey);
}

AdviceState adviceField(Reader &in, const char *field)
{
    const std::int32_t value = in.i32(field);
    if (!knownAdvice(value))
        in.fail(std::string("its ") + field + " (" + std::to_string(value) + ") is not an advice state");
    // An unknown value has already set the error and is replaced by prediction, so the field holds
    // a real enumerator.
    return knownAdvice(value) ? static_cast<AdviceState>(value) : AdviceState::prediction;
}

RunProgress decodeProgress(Reader &in)
{
    RunProgress progress;
    // The current day may run to one past the store's maxValues.
    progress.currentDay = in.number(0, MarketDataStore::maxValues + 1, "current day");
    // The flag byte must be 0 or 1; a 2 fails rather than reading as true.
    progress.frameDrawn = in.within(in.u8("frame flag"), 0, 1, "frame flag") == 1;
    progress.lastOutput = in.finite("last output");
    progress.lastFutureClose = in.finite("last future close");
    progress.lastClose = in.finite("last close");
    progress.match.matchSum = in.finite("match sum");
    progress.match.constructedSumSq = in.finite("constructed sum of squares");
    progress.match.actualSumSq = in.finite("actual sum of squares");
    progress.match.matchQuality = in.finite("match quality");
    progress.adviceState = adviceField(in, "advice state");
    progress.previousAdviceState = adviceField(in, "previous advice state");
    progress.adviceRepeatCount = in.number(0, INT32_MAX, "advice repeat count");
    progress.adviceGrey = in.number(0, 255, "advice grey level");
    return progress;
}

void encodeNetwork(Writer &out, const SavedNetwork &network)
{
    // Shape values go out as 64-bit floats: the count, then maxLevels sizes from index 1, with
    // index 0 not written.
    out.f64(network.shape.levelCount);
    for (int l = 1; l <= NeuralNet::maxLevels; ++l)
        out.f64(network.shape.levelSizes[static_cast<std::size_t>(l)]);
    // Each list is preceded by its 32-bit length, which the decoders compare with what the shape
    // and the library expect.
    out.u32(static_cast<std::uint32_t>(network.weights.size()));
    for (float weight : network.weights)
        out.f32(weight);
    out.u32(static_cast<std::uint32_t>(network.drawStart.size()));
    for (std::uint32_t word : network.drawStart)
        out.u32(word);
    out.i64(network.iterationCount);
    out.i64(network.passCount);
    out.i32(network.sensitivity);
    encodeProgress(out, network.progress);
    out.colour(network.matchLamp);
    out.colour(network.sensitivityLamp);
    out.i32(network.sliderDays);
}

void decodeShape(Reader &in, SavedNetwork &network)
{
    const double levels = in.finite("level count");
    // A rejected count is replaced by 2 and a rejected size by 0, so the following steps go on
    // with values inside the accepted ranges.
    const bool counted = levels >= 2 && levels <= NeuralNet::maxLevels;
    if (!counted)
        in.fail("its level count is not from 2 to 4");
    network.shape.levelCount = counted ? levels : 2;
    for (int l = 1; l <= NeuralNet::maxLevels; ++l) {
        const double size = in.finite("level size");
        const bool fits = size >= 0 && size <= NeuralNet::maxWidth;
        if (!fits)
            in.fail("a level size is not from 0 to 256");
        network.shape.levelSizes[static_cast<std::size_t>(l)] = fits ? size : 0;
    }
}

// Counts are checked before anything is reserved, so a hostile count takes no memory.
void decodeWeights(Reader &in, SavedNetwork &network)
{
    const std::size_t expected = trainedWeightCount(network.shape);
    const std::uint32_t count = in.u32("weight count");
    // If any earlier field failed, u32 gave 0 and the first error stands; returning here skips the
    // count comparison.
    if (in.failed())
        return;
    if (count != expected) {
        in.fail("it holds " + std::to_string(count) + " weights where its shape has " + std::to_string(expected));
        return;
    }
    network.weights.reserve(count);
    // The loop stops at the first failure, whether a short file or a non-finite weight, instead of
    // reading out zeros up to the count.
    for (std::uint32_t w = 0; w < count && !in.failed(); ++w) {
        const float weight = in.f32("weights");
        if (!std::isfinite(weight))
            in.fail("a weight is not a finite number");
        network.weights.push_back(weight);
    }
}

void decodeGenerator(Reader &in, SavedNetwork &network)
{
    const std::uint32_t count = in.u32("generator state");
    // The count must equal the word count this library writes for a default engine, so a state in
    // any other text form is refused before any word is stored.
    if (count != generatorWords(std::mt19937()).size()) {
        in.fail("its generator state is not one this program reads");
        return;
    }
    for (std::uint32_t w = 0; w < count; ++w)
        network.drawStart.push_back(in.u32("generator state"));
    std::mt19937 generator;
    // generatorFromWords also checks the position word; the engine it parses serves only as this
    // check and is dropped.
    if (!in.failed() && !generatorFromWords(network.drawStart, generator))
        in.fail("its generator state is not one this program reads");
}

void decodeNetwork(Reader &in, SavedNetwork &network)
{
    decodeShape(in, network);
    decodeWeights(in, network);
    decodeGenerator(in, network);
    network.iterationCount = in.within(in.i64("iteration count"), 0, passcount::maximum, "iteration count");
    network.passCount = in.within(in.i64("pass count"), 0, passcount::maximum, "pass count");
    network.sensitivity = in.number(0, sensitivity::maximum, "sensitivity");
    network.progress = decodeProgress(in);
    network.matchLamp = in.colour("match lamp");
    network.sensitivityLamp = in.colour("sensitivity lamp");
    network.sliderDays = in.number(-maxSliderDays, maxSliderDays, "days slider value");
}

void encodeData(Writer &out, const SavedNetwork &network)
{
    // positions carries no count: decodeData reads as many texts as a fresh SavedNetwork's
    // positions holds, so the two must agree.
    out.text(network.quoteFile);
    out.text(network.tickerList);
    out.u32(static_cast<std::uint32_t>(network.tickers.size()));
    for (const std::string &ticker : network.tickers)
        out.text(ticker);
    out.text(network.chosenTicker);
    for (const std::string &position : network.positions)
        out.text(position);
    out.i32(network.dayCount);
    out.text(network.lastDate);
    out.u64(network.storeFingerprint);
}

// A load, Reset and reshape give T tickers 2T + 1 inputs (close and volume of each, and the
// constant column) and T outputs; a network of other sizes would read or predict past its group.
void checkShapeFitsGroup(Reader &in, const NetworkShape &shape, std::int64_t tickers)
{
    const auto &n = shape.levelSizes;
    // Example: 3 tickers need an input level of 7 and an output level of 3.
    const double inputs = 2.0 * static_cast<double>(tickers) + 1;
    const double outputs = static_cast<double>(tickers);
    // The output level is the one planLevels picks, not the entry at levelCount.
    const double output = n[static_cast<std::size_t>(planLevels(shape.levelCount, n).outputLevel)];
    const std::string group = " for its " + std::to_string(tickers) + (tickers == 1 ? " ticker" : " tickers");
    // Only the first mismatch is reported, and the reader keeps only its first error anyway.
    if (n[1] != inputs)
        in.fail("its input level size (" + shortestDecimal(n[1]) + ") is not " + shortestDecimal(inputs) + group);
    else if (output != outputs)
        in.fail("its output level size (" + shortestDecimal(output) + ") is not " + shortestDecimal(outputs) + group);
}

void decodeTickers(Reader &in, SavedNetwork &network)
{
    // A count outside 1 to maxLoadableTickers sets the error and becomes 1.
    const auto count = in.within(in.u32("ticker count"), 1, MarketDataStore::maxLoadableTickers, "ticker count");
    checkShapeFitsGroup(in, network.shape, count);
    // Names are read only while no error stands, so a failed shape check ends the list at once.
    for (std::int64_t t = 0; t < count && !in.failed(); ++t) {
        network.tickers.push_back(in.text(maxTickerBytes, "ticker name"));
        if (network.tickers.back().empty())
            in.fail("a ticker name is empty");
    }
    network.chosenTicker = in.text(maxTickerBytes, "chosen ticker");
    // An empty chosen ticker counts as listed, so a file may name no chosen ticker.
    bool listed = network.chosenTicker.empty();
    for (const std::string &ticker : network.tickers)
        listed = listed || ticker == network.chosenTicker;
    if (!listed)
        in.fail("its chosen ticker is not in its group");
}

void decodeData(Reader &in, SavedNetwork &network)
{
    network.quoteFile = in.text(maxTextBytes, "quote file name");
    network.tickerList = in.text(maxTextBytes, "ticker group");
    decodeTickers(in, network);
    for (std::string &position : network.positions)
        position = in.text(maxPositionBytes, "field position");
    network.dayCount = in.number(1, MarketDataStore::maxValues, "day count");
    network.lastDate = in.text(maxTickerBytes, "last date");
    network.storeFingerprint = in.u64("data fingerprint");
}

} // namespace

std::string encode(const SavedNetwork &network)
{
    Writer out;
    out.bytes(magic);
    out.u32(version);
    encodeNetwork(out, network);
    encodeData(out, network);
    return out.take();
}

ReadResult decode(std::string_view bytes)
{
    // A file shorter than the tag fails here too, as substr then gives the whole, shorter input.
    if (bytes.substr(0, magic.size()) != magic)
        return {std::nullopt, "it is not an Orvenix network file"};
    Reader in(bytes.substr(magic.size()));
    const std::uint32_t fileVersion = in.u32("version");
    // When the version itself is cut short, decoding still runs with every field reading zero, and
    // the returned error is the one about the version.
    if (!in.failed() && fileVersion != version)
        return {std::nullopt, "it is a network file of version " + std::to_string(fileVersion) +
                                  ", and this program reads version " + std::to_string(version)};
    SavedNetwork network;
    decodeNetwork(in, network);
    decodeData(in, network);
    // Checked after everything else has read, so a file that decodes fully but has extra bytes is
    // refused, while an earlier failure keeps its own message.
    if (!in.failed() && !in.atEnd())
        in.fail("bytes follow its last field");
    if (in.failed())
        return {std::nullopt, in.error()};
    return {std::move(network), {}};
}

ReadResult read(const std::string &path)
{
    // Asks for one byte beyond maxBytes, so an oversized file shows as larger than maxBytes
    // without being read in full.
    const FileContent content = readFileStart(path, maxBytes + 1);
    if (content.errorNumber == ErrorNumber::fileNotFound || content.errorNumber == ErrorNumber::pathFileAccess)
        return {std::nullopt, path + " could not be opened: there is no such file"};
    if (content.errorNumber != ErrorNumber::none)
        return {std::nullopt, LoadMessages::fileFailure(content.errorNumber, path, false)};
    if (content.bytes.size() > maxBytes)
        return {std::nullopt, path + " is not a network file: it is larger than any network file"};
    ReadResult result = decode(content.bytes);
    if (!result.network)
        result.error = path + " is not a network file this program can open: " + result.error;
    return result;
}

std::string write(const std::string &path, const SavedNetwork &network)
{
    FileReplacement file(path);
    // Success is judged by commit alone: an empty string means the file was written, and otherwise
    // the message names the path and any reason the replacement gives.
    file.write(encode(network));
    if (file.commit() == ErrorNumber::none)
        return {};
    const std::string reason = file.failureReason();
    return path + " could not be written" + (reason.empty() ? std::string() : ": " + reason);
}

} // namespace networkfile
