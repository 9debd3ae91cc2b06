/*
 * Reads a JSON sweep plan, checks every value with the walk-forward command line's own parser, and
 * keeps the checked lists in a SweepPlan. planOf() runs the checks in a fixed order, because
 * baseArguments() builds the shared flags (file, positions, walk-forward) that every later list is
 * checked against. Any failure throws PlanError, which readSweepPlanText() turns into an error
 * text. Cells are never stored: numberCells() gives each group its first index, cell() decodes an
 * index back into its parts by division, and walkForwardArguments() rebuilds one cell's command
 * line.
 */
#include "sweep/sweepplan.h"

#include "batchoptions.h"

#include "core/fileaccess.h"
#include "core/loadmessages.h"
#include "core/tickerlist.h"
#include "net/shapefields.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// checkKeys() refuses any key in neither list, and any required key that is absent.
const QStringList requiredKeys{"file", "groups", "days", "shapes", "schedules", "walk_forward"};
const QStringList optionalKeys{"positions", "targets"};

struct PlanError {
    std::string text;
};

std::string quoted(const QString &text)
{
    return '"' + text.toStdString() + '"';
}

QStringList shapeArguments(const std::string &shape)
{
    // "default" adds no shape flags. Otherwise the text splits at its first colon, so "3:8,8,4,2"
    // gives --levels 3 --sizes 8,8,4,2.
    if (shape == "default")
        return {};
    const QString text = QString::fromStdString(shape);
    return {"--levels", text.section(':', 0, 0), "--sizes", text.section(':', 1)};
}

// The values of a list of strings; an error names the key.
QStringList textList(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    // A value that is not a list, an item that is not a string, and an empty list are all refused.
    // Repeated values are kept.
    if (!value.isArray())
        throw PlanError{key.toStdString() + ": needs a list of texts"};
    QStringList texts;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString())
            throw PlanError{key.toStdString() + ": every value must be a text"};
        texts.push_back(item.toString());
    }
    if (texts.empty())
        throw PlanError{key.toStdString() + ": the list is empty"};
    return texts;
}

std::vector<int> dayList(const QJsonObject &object)
{
    const QJsonValue value = object.value("days");
    if (!value.isArray() || value.toArray().isEmpty())
        throw PlanError{"days: needs a list of whole numbers, not empty"};
    std::vector<int> days;
    for (const QJsonValue &item : value.toArray()) {
        // A value that is not a number reads as NaN and fails the whole-number test. The 1e6 bound
        // keeps the cast to int in range, so 2.5 and 1e9 are refused while -3 is left for the
        // command line check.
        const double number = item.toDouble(std::nan(""));
        if (!item.isDouble() || number != std::floor(number) || std::abs(number) > 1e6)
            throw PlanError{"days: every value must be a whole number"};
        days.push_back(static_cast<int>(number));
    }
    return days;
}

// Each value goes through the command line's own reading, so the plan accepts what the
// walk-forward accepts and nothing else.
void checkArguments(const QString &key, const QString &value, const QStringList &arguments)
{
    // The list starts with a program name, as a real command line does. Any outcome other than run
    // is refused with the parser's own message.
    const BatchCommandLine line = parseBatchCommandLine(QStringList{"orvenix-batch"} + arguments);
    if (line.outcome != BatchCommandLine::Outcome::run)
        throw PlanError{key.toStdString() + ": " + quoted(value) + ": " + line.message};
}

QString resolvedQuoteFile(const QString &planFolder, const QJsonObject &object)
{
    if (!object.value("file").isString() || object.value("file").toString().isEmpty())
        throw PlanError{"file: needs the quote file's name"};
    // A relative name is taken from the plan's folder, not the current directory. A folder with
    // that name fails isFile() too.
    const QString path = QDir(planFolder).absoluteFilePath(object.value("file").toString());
    if (!QFileInfo(path).isFile())
        throw PlanError{"file: " + quoted(object.value("file").toString()) + ": no such file"};
    return path;
}

void checkKeys(const QJsonObject &object)
{
    for (const QString &key : object.keys()) {
        if (!requiredKeys.contains(key) && !optionalKeys.contains(key))
            throw PlanError{key.toStdString() + ": unknown key"};
    }
    for (const QString &key : requiredKeys) {
        if (!object.contains(key))
            throw PlanError{key.toStdString() + ": missing"};
    }
}

// A text of the plan that must be a JSON string.
QString textValue(const QJsonObject &object, const QString &key, const char *wanted)
{
    if (!object.value(key).isString())
        throw PlanError{key.toStdString() + ": needs a text such as " + wanted};
    return object.value(key).toString();
}

// Checked by the command line's rules, ticker names are Latin-1: the quote file's bytes.
std::string latin1(const QString &text)
{
    return text.toLatin1().toStdString();
}

// Checks each value of a list once by the command line's rules: a list may repeat a value many
// times, and a check reads a whole command line.
void checkEach(const QString &key, const QStringList &values,
               const std::function<QStringList(const QString &)> &arguments)
{
    // Each distinct value is parsed once: days [5, 5, 10] parse two command lines, not three.
    QSet<QString> met;
    for (const QString &value : values) {
        if (!met.contains(value)) {
            met.insert(value);
            checkArguments(key, value, arguments(value));
        }
    }
}

std::vector<std::string> latin1List(const QStringList &texts)
{
    std::vector<std::string> list;
    for (const QString &text : texts)
        list.push_back(latin1(text));
    return list;
}

std::vector<std::string> groupList(const QJsonObject &object, const QStringList &base)
{
    const QStringList groups = textList(object, "groups");
    for (const QString &group : groups) {
        const TickerList list = TickerList::parse(latin1(group));
        // A group with any empty ticker name is refused before the command line check.
        if (std::ranges::any_of(list.names, [](const std::string &name) { return name.empty(); }))
            throw PlanError{"groups: " + quoted(group) + ": a ticker's name is empty"};
    }
    checkEach("groups", groups, [&](const QString &group) { return base + QStringList{"--tickers", group}; });
    return latin1List(groups);
}

std::optional<std::vector<std::string>> targetList(const QJsonObject &object, const QStringList &base)
{
    // An absent key means no filter, so targetsOf() makes every ticker of each group a target. A
    // present but empty list is refused by textList().
    if (!object.contains("targets"))
        return std::nullopt;
    const QStringList targets = textList(object, "targets");
    checkEach("targets", targets, [&](const QString &target) { return base + QStringList{"--ticker", target}; });
    return latin1List(targets);
}

std::vector<int> checkedDays(const QJsonObject &object, const QStringList &base)
{
    const std::vector<int> days = dayList(object);
    QStringList texts;
    for (const int value : days)
        texts << QString::number(value);
    checkEach("days", texts, [&](const QString &value) { return base + QStringList{"--days", value}; });
    return days;
}

std::vector<std::string> checkedShapes(const QJsonObject &object, const QStringList &base)
{
    const QStringList shapes = textList(object, "shapes");
    for (const QString &shape : shapes) {
        // The colon count is checked first, so a shape's levels and sizes both reach the command
        // line check.
        if (shape != "default" && shape.count(':') != 1)
            throw PlanError{"shapes: " + quoted(shape) + ": needs \"default\" or \"L:N1,N2,N3,N4\""};
    }
    checkEach("shapes", shapes, [&](const QString &shape) { return base + shapeArguments(shape.toStdString()); });
    return latin1List(shapes);
}

std::vector<std::string> checkedSchedules(const QJsonObject &object, const QStringList &base)
{
    const QStringList schedules = textList(object, "schedules");
    checkEach("schedules", schedules, [&](const QString &schedule) {
        return base + QStringList{"--schedule", schedule};
    });
    return latin1List(schedules);
}

std::vector<std::string> targetsOf(const std::string &group, const std::optional<std::vector<std::string>> &targets)
{
    const std::vector<std::string> names = TickerList::parse(group).names;
    if (!targets)
        return names;
    std::vector<std::string> kept;
    // The kept targets follow the plan's target order, and a target outside the group is dropped.
    // A group may end with no targets and then has no cells.
    std::ranges::copy_if(*targets, std::back_inserter(kept),
                         [&](const std::string &target) { return std::ranges::find(names, target) != names.end(); });
    return kept;
}

// The file, positions and walk-forward every cell shares, each checked under its own key.
QStringList baseArguments(SweepPlan &plan, const QJsonObject &object)
{
    // Without the key, the default positions are used but still checked. Positions are checked
    // with only --file so that an error is blamed on "positions"; walk_forward is checked next
    // with both.
    if (object.contains("positions"))
        plan.positions = textValue(object, "positions", "\"2,1,6,7\"").toStdString();
    plan.walkForward = textValue(object, "walk_forward", "FIRST[:STEP]").toStdString();
    const QStringList load{"--file", plan.quoteFile, "--positions", QString::fromStdString(plan.positions)};
    checkArguments("positions", QString::fromStdString(plan.positions), load);
    const QStringList base = load + QStringList{"--walk-forward", QString::fromStdString(plan.walkForward)};
    checkArguments("walk_forward", QString::fromStdString(plan.walkForward), base);
    return base;
}

SweepPlan planOf(const QString &planFolder, const QJsonObject &object)
{
    checkKeys(object);
    SweepPlan plan;
    plan.quoteFile = resolvedQuoteFile(planFolder, object);
    const QStringList base = baseArguments(plan, object);
    const std::vector<std::string> groups = groupList(object, base);
    const auto targets = targetList(object, base);
    plan.days = checkedDays(object, base);
    plan.shapes = checkedShapes(object, base);
    plan.schedules = checkedSchedules(object, base);
    for (const std::string &group : groups)
        plan.groups.push_back(SweepGroup{group, targetsOf(group, targets)});
    // This must run before cellCount(), which reads the firstCell values it sets and relies on the
    // total fitting an int.
    if (!plan.numberCells())
        throw PlanError{"more than " + std::to_string(SweepPlan::maxCells) +
                        " cells (groups x targets x days x shapes x schedules)"};
    // Reached when every group's targets were filtered out.
    if (plan.cellCount() == 0)
        throw PlanError{"targets: no target is in any group, so there is no cell"};
    // The compact serialisation drops the file's spacing and line breaks, so a plan reformatted by
    // hand keeps its hash. Only the plan's text is hashed, not the quote file.
    plan.hash = QCryptographicHash::hash(QJsonDocument(object).toJson(QJsonDocument::Compact),
                                         QCryptographicHash::Sha256)
                    .toHex();
    return plan;
}

std::string planName(const QString &path)
{
    return "the plan " + QFile::encodeName(path).toStdString();
}

// Why the plan file cannot be read, naming it.
std::string readFailure(const QString &path, ErrorNumber error)
{
    switch (error) {
    case ErrorNumber::fileTooLarge:
        // The size is read again here only to name it in the message.
        return planName(path) + " is " + std::to_string(QFileInfo(path).size()) + " bytes, more than the " +
               std::to_string(maxPlanBytes) + " a plan may have";
    case ErrorNumber::notRegularFile:
        return planName(path) + " is not a file but a folder, a device or a pipe";
    // Both errors read to the user as a missing file.
    case ErrorNumber::fileNotFound:
    case ErrorNumber::pathFileAccess:
        return planName(path) + " cannot be read: no such file";
    default:
        return LoadMessages::fileFailure(error, planName(path), false);
    }
}

// a x b, or one more than SweepPlan::maxCells when that is more.
long long cellProduct(long long a, long long b)
{
    constexpr long long tooMany = SweepPlan::maxCells + 1;
    // The result saturates at maxCells + 1. The b > tooMany / a test comes before any multiply, so
    // it cannot overflow: with a = 3 and b = 10^9, b exceeds 715827882 and tooMany is returned. a
    // = 0 gives 0.
    return a != 0 && b > tooMany / a ? tooMany : std::min(a * b, tooMany);
}

} // namespace

int SweepCell::horizon() const
{
    return horizonFromSlider(days);
}

long long SweepPlan::cellsPerTarget() const
{
    // Saturated, so a huge days x shapes x schedules still compares correctly in numberCells().
    return cellProduct(cellProduct(static_cast<long long>(days.size()), static_cast<long long>(shapes.size())),
                       static_cast<long long>(schedules.size()));
}

bool SweepPlan::numberCells()
{
    // Example: targets 2 then 3 with cellsPerTarget 4 number the groups from 1 and 9, 20 cells in
    // all. A group with no targets adds nothing, so it shares its firstCell with the next group.
    long long next = 1;
    for (SweepGroup &group : groups) {
        group.firstCell = static_cast<int>(next);
        const long long cells = cellProduct(static_cast<long long>(group.targets.size()), cellsPerTarget());
        // This compares the remaining room with the cells, rather than adding them to next, to
        // stay in range. The failing group has already been numbered, but the plan is refused.
        if (cells > maxCells - (next - 1))
            return false;
        next += cells;
    }
    return true;
}

int SweepPlan::cellCount() const
{
    if (groups.empty())
        return 0;
    // From the example above: 9 - 1 + 3 x 4 = 20. numberCells() has already shown that this fits
    // an int.
    return groups.back().firstCell - 1 + static_cast<int>(groups.back().targets.size() * cellsPerTarget());
}

SweepCell SweepPlan::cell(int index) const
{
    // The last group starting at or before the index: a group without targets starts where the
    // next one does.
    const auto group = std::ranges::upper_bound(groups, index, {}, &SweepGroup::firstCell) - 1;
    const long long perShape = static_cast<long long>(schedules.size());
    const long long perDay = static_cast<long long>(shapes.size()) * perShape;
    const long long perTarget = cellsPerTarget();
    // Example with 4 days, 3 shapes and 2 schedules: perShape 2, perDay 6, perTarget 24. Place 31
    // gives target 31/24 = 1, day 7/6 = 1, shape 1/2 = 0 and schedule 31%2 = 1, and 24 + 6 + 0 + 1
    // = 31 re-encodes it.
    const long long place = index - group->firstCell;
    const auto at = [](const auto &list, long long position) { return list[static_cast<std::size_t>(position)]; };
    return SweepCell{index,
                     static_cast<int>(group - groups.begin()) + 1,
                     group->tickers,
                     at(group->targets, place / perTarget),
                     at(days, place % perTarget / perDay),
                     at(shapes, place % perDay / perShape),
                     at(schedules, place % perShape)};
}

QStringList SweepPlan::walkForwardArguments(const SweepCell &cell, int jobs) const
{
    // The Latin-1 ticker bytes become a QString again, and the shape flags go last, empty for
    // "default".
    return QStringList{"--file",         quoteFile,
                       "--positions",    QString::fromStdString(positions),
                       "--tickers",      QString::fromLatin1(cell.tickers),
                       "--ticker",       QString::fromLatin1(cell.target),
                       "--days",         QString::number(cell.days),
                       "--schedule",     QString::fromStdString(cell.schedule),
                       "--walk-forward", QString::fromStdString(walkForward),
                       "--jobs",         QString::number(jobs)} +
           shapeArguments(cell.shape);
}

SweepPlanReading readSweepPlanText(const QByteArray &text, const QString &planFolder)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    // The message gives Qt's reason and the byte offset where parsing stopped.
    if (parseError.error != QJsonParseError::NoError)
        return {std::nullopt, "the plan is not JSON: " + parseError.errorString().toStdString() + " at byte " +
                                  std::to_string(parseError.offset)};
    if (!document.isObject())
        return {std::nullopt, "the plan must be a JSON object ({\"file\": ...}), not a list"};
    try {
        // Only PlanError is caught here; any other exception passes to the caller.
        return {planOf(planFolder, document.object()), {}};
    } catch (const PlanError &error) {
        return {std::nullopt, "plan: " + error.text};
    }
}

SweepPlanReading readSweepPlan(const QString &path)
{
    // The byte limit is passed to the read itself, and the plan's own absolute folder becomes the
    // base for its "file" key.
    const FileContent content = readWholeFile(QFile::encodeName(path).toStdString(), maxPlanBytes);
    if (content.errorNumber != ErrorNumber::none)
        return {std::nullopt, readFailure(path, content.errorNumber)};
    return readSweepPlanText(QByteArray::fromStdString(content.bytes), QFileInfo(path).absolutePath());
}
