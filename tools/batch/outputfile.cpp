/*
 * Opening begins a replacement file for a wanted name, and writing commits the bytes through it.
 * Either failure is printed with the replacement's reason.
 */
#include "outputfile.h"

#include "terminaltext.h"

#include "core/pendingreplacements.h"

#include <QFile>

#include <string>

namespace {

void reportFailure(const char *what, const QString &name, const FileReplacement &replacement)
{
    printError(std::string("orvenix-batch: ") + what + " " + QFile::encodeName(name).toStdString() + ": " +
               replacement.failureReason());
}

} // namespace

OutputFile::OutputFile(const QString &name) : name_(name)
{
}

bool OutputFile::open()
{
    if (!wanted())
        return true;
    const std::string path = QFile::encodeName(name_).toStdString();
    // Stale pending replacements for the path are cleared before a new one is begun.
    pendingreplacements::removeStale(path);
    replacement_.emplace(path);
    if (!replacement_->failed())
        return true;
    reportFailure("cannot write", name_, *replacement_);
    return false;
}

bool OutputFile::write(std::string_view bytes)
{
    // Without a replacement (nothing wanted, or open not called), writing counts as success.
    if (!replacement_)
        return true;
    replacement_->write(bytes);
    if (replacement_->commit() == ErrorNumber::none)
        return true;
    reportFailure("could not write", name_, *replacement_);
    return false;
}
