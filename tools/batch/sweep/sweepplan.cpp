#include "sweep/sweepplan.h"

#include "batchoptions.h"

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

namespace {

constexpr qint64 maxPlanBytes = 16 * 1024 * 1024;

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
    if (shape == "default")
        return {};
    const QString text = QString::fromStdString(shape);
    return {"--levels", text.section(':', 0, 0), "--sizes", text.section(':', 1)};
}

// The values of a list of strings; an error names the key.
std::vector<std::string> textList(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray())
        throw PlanError{key.toStdString() + ": needs a list of texts"};
    std::vector<std::string> texts;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString())
            throw PlanError{key.toStdString() + ": every value must be a text"};
        texts.push_back(item.toString().toStdString());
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
    const BatchCommandLine line = parseBatchCommandLine(QStringList{"orvenix-batch"} + arguments);
    if (line.outcome != BatchCommandLine::Outcome::run)
        throw PlanError{key.toStdString() + ": " + quoted(value) + ": " + line.message};
}

QString resolvedQuoteFile(const QString &planPath, const QJsonObject &object)
{
    if (!object.value("file").isString() || object.value("file").toString().isEmpty())
        throw PlanError{"file: needs the quote file's name"};
    const QString path = QFileInfo(planPath).absoluteDir().absoluteFilePath(object.value("file").toString());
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

struct PlanLists {
    std::vector<std::string> groups;
    std::optional<std::vector<std::string>> targets;
    std::vector<int> days;
    std::vector<std::string> shapes;
    std::vector<std::string> schedules;
};

void checkValues(const SweepPlan &plan, const PlanLists &lists)
{
    const QStringList base{"--file",         plan.quoteFile,
                           "--positions",    QString::fromStdString(plan.positions),
                           "--walk-forward", QString::fromStdString(plan.walkForward)};
    checkArguments("walk_forward", QString::fromStdString(plan.walkForward), base);
    for (const std::string &group : lists.groups) {
        const TickerList list = TickerList::parse(group);
        if (std::ranges::any_of(list.names, [](const std::string &name) { return name.empty(); }))
            throw PlanError{"groups: " + quoted(QString::fromStdString(group)) + ": a ticker's name is empty"};
        checkArguments("groups", QString::fromStdString(group), base + QStringList{"--tickers", group.c_str()});
    }
    for (const int days : lists.days)
        checkArguments("days", QString::number(days), base + QStringList{"--days", QString::number(days)});
    for (const std::string &shape : lists.shapes) {
        const QString text = QString::fromStdString(shape);
        if (shape != "default" && text.count(':') != 1)
            throw PlanError{"shapes: " + quoted(text) + ": needs \"default\" or \"L:N1,N2,N3,N4\""};
        checkArguments("shapes", text, base + shapeArguments(shape));
    }
    for (const std::string &schedule : lists.schedules)
        checkArguments("schedules", QString::fromStdString(schedule),
                       base + QStringList{"--schedule", QString::fromStdString(schedule)});
}

std::vector<std::string> targetsOf(const std::string &group, const std::optional<std::vector<std::string>> &targets)
{
    const std::vector<std::string> names = TickerList::parse(group).names;
    if (!targets)
        return names;
    std::vector<std::string> kept;
    std::ranges::copy_if(*targets, std::back_inserter(kept),
                         [&](const std::string &target) { return std::ranges::find(names, target) != names.end(); });
    return kept;
}

std::vector<SweepCell> cellsOf(const PlanLists &lists)
{
    std::vector<SweepCell> cells;
    for (std::size_t g = 0; g < lists.groups.size(); ++g) {
        for (const std::string &target : targetsOf(lists.groups[g], lists.targets)) {
            for (const int days : lists.days) {
                for (const std::string &shape : lists.shapes) {
                    for (const std::string &schedule : lists.schedules)
                        cells.push_back(SweepCell{static_cast<int>(cells.size()) + 1, static_cast<int>(g) + 1,
                                                  lists.groups[g], target, days, shape, schedule});
                }
            }
        }
    }
    return cells;
}

SweepPlan planOf(const QString &path, const QJsonObject &object)
{
    checkKeys(object);
    SweepPlan plan;
    plan.quoteFile = resolvedQuoteFile(path, object);
    if (object.contains("positions")) {
        if (!object.value("positions").isString())
            throw PlanError{"positions: needs a text such as \"2,1,6,7\""};
        plan.positions = object.value("positions").toString().toStdString();
    }
    if (!object.value("walk_forward").isString())
        throw PlanError{"walk_forward: needs a text FIRST[:STEP]"};
    plan.walkForward = object.value("walk_forward").toString().toStdString();
    PlanLists lists{textList(object, "groups"), std::nullopt, dayList(object), textList(object, "shapes"),
                    textList(object, "schedules")};
    if (object.contains("targets"))
        lists.targets = textList(object, "targets");
    checkValues(plan, lists);
    plan.cells = cellsOf(lists);
    if (plan.cells.empty())
        throw PlanError{"targets: no target is in any group, so there is no cell"};
    plan.hash = QCryptographicHash::hash(QJsonDocument(object).toJson(QJsonDocument::Compact),
                                         QCryptographicHash::Sha256)
                    .toHex();
    return plan;
}

} // namespace

int SweepCell::horizon() const
{
    return horizonFromSlider(days);
}

QStringList SweepPlan::walkForwardArguments(const SweepCell &cell, int jobs) const
{
    return QStringList{"--file",         quoteFile,
                       "--positions",    QString::fromStdString(positions),
                       "--tickers",      QString::fromStdString(cell.tickers),
                       "--ticker",       QString::fromStdString(cell.target),
                       "--days",         QString::number(cell.days),
                       "--schedule",     QString::fromStdString(cell.schedule),
                       "--walk-forward", QString::fromStdString(walkForward),
                       "--jobs",         QString::number(jobs)} +
           shapeArguments(cell.shape);
}

SweepPlanReading readSweepPlan(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, "the plan " + QFile::encodeName(path).toStdString() +
                                  " cannot be read: " + file.errorString().toStdString()};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(maxPlanBytes), &parseError);
    if (!document.isObject())
        return {std::nullopt, "the plan is not a JSON object: " + parseError.errorString().toStdString()};
    try {
        return {planOf(path, document.object()), {}};
    } catch (const PlanError &error) {
        return {std::nullopt, "plan: " + error.text};
    }
}
