/*
 * Links a saved network to a batch run in three steps. readStartNetwork loads the file and fills
 * the options the user did not give. resumeNetwork checks the loaded network against the built run
 * and puts it in place. saveNetwork captures the finished run into the file opened beforehand. The
 * first two return an exit status only on failure, and saveNetwork returns 0 on success, so a
 * caller can stop at the first status it gets.
 */
#include "networkrun.h"

#include "exitstatus.h"
#include "terminaltext.h"

#include "net/networkfile.h"
#include "net/networkmatch.h"
#include "net/networkquotefile.h"

#include <cstdio>
#include <string>

namespace {

// "L=3 n=7,4,3,0", the fields without the blank they put before a number.
std::string shapeText(const NetworkShape &shape)
{
    const ShapeFields fields = shapeFieldTexts(shape);
    // Drops leading blanks, so "  7" gives "7", and a field made only of blanks gives an empty
    // text.
    const auto number = [](const std::string &text) {
        const std::size_t start = text.find_first_not_of(' ');
        return start == std::string::npos ? std::string() : text.substr(start);
    };
    return "L=" + number(fields.levelCountBox) + " n=" + number(fields.level1SizeBox) + "," +
           number(fields.level2SizeBox) + "," + number(fields.level3SizeBox) + "," + number(fields.level4SizeBox);
}

} // namespace

std::optional<int> readStartNetwork(BatchOptions &options, std::optional<SavedNetwork> &saved)
{
    const NetworkFileOptions &network = options.network;
    if (network.loadFile.empty())
        return std::nullopt;
    networkfile::ReadResult read = networkfile::read(network.loadFile);
    if (!read.network) {
        printError("orvenix-batch: " + terminalText(read.error));
        return exitStatus::badNetwork;
    }
    // From here on every step reads `saved`, because the network has been moved out of `read`.
    saved = std::move(read.network);
    // Without --file, networkquotefile::find looks for the quote file from the network's kept path
    // and the loaded file's place. Failing to find it ends the load with the bad-network status.
    if (!network.fileGiven) {
        const std::optional<std::string> quoteFile = networkquotefile::find(saved->quoteFile, network.loadFile);
        if (!quoteFile) {
            printError("orvenix-batch: the quote file " + terminalText(saved->quoteFile) + " of the network " +
                       terminalText(network.loadFile) +
                       " is neither there nor beside the network; name it with --file");
            return exitStatus::badNetwork;
        }
        options.file = *quoteFile;
    }
    if (!network.tickersGiven)
        options.tickers = saved->tickerList;
    if (!network.positionsGiven)
        options.positions = saved->positions;
    // An empty chosen ticker leaves the option as it was, unlike the other fields, which are
    // copied even when empty.
    if (!network.tickerGiven && !saved->chosenTicker.empty())
        options.ticker = saved->chosenTicker;
    if (!network.daysGiven)
        options.sliderDays = saved->sliderDays;
    return std::nullopt;
}

std::optional<int> resumeNetwork(const SavedNetwork &saved, const BatchOptions &options, ScheduledRun &batch)
{
    // The ticker group is checked first. Any difference text is refused with the usage status
    // before the shape is looked at.
    if (const std::string group = groupDifference(saved, batch.store); !group.empty()) {
        printError("orvenix-batch: " + terminalText(group));
        return exitStatus::usage;
    }
    // The typed shape is completed with the store's ticker count and the host's days slider before
    // the comparison, so it is compared as the run would build it.
    const NetworkShape typed = applyShapeFields(batch.typedShape(), batch.store.tickerCount, batch.host.sliderDays())
                                   .shape;
    // The typed shape is held against the saved one only when the options reshape. Otherwise the
    // network's own shape stands.
    if (options.reshapes() && typed != saved.shape) {
        printError("orvenix-batch: the shape " + shapeText(saved.shape) + " of the network is not the typed shape " +
                   shapeText(typed));
        return exitStatus::usage;
    }
    // A data difference is only printed as a note, and the resume goes on.
    if (const std::string data = dataDifference(saved, batch.store); !data.empty())
        printError("orvenix-batch: note: " + terminalText(data));
    batch.resume(saved);
    return std::nullopt;
}

int saveNetwork(const BatchOptions &options, const ScheduledRun &batch, const std::string &quoteFile, OutputFile &file)
{
    // Without --save-net this returns success without capturing anything.
    if (!file.wanted())
        return 0;
    SavedNetwork saved;
    captureRun(batch.loop, batch.host.sensitivity(), batch.host.sliderDays(), saved);
    saved.passCount = batch.host.passes();
    saved.matchLamp = batch.host.matchLampColour;
    saved.sensitivityLamp = batch.host.sensitivityLampColour;
    // The quote file is stored in the form networkquotefile::keptPath gives. readStartNetwork
    // later hands that form to networkquotefile::find.
    saved.quoteFile = networkquotefile::keptPath(quoteFile);
    saved.tickerList = options.tickers;
    saved.positions = options.positions;
    return file.write(networkfile::encode(saved)) ? 0 : exitStatus::notWritten;
}
