#pragma once

// The sample sweep plan and the runs of a sweep that the sweep's tests share.
#include "batchprocess.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

inline const QString sampleQuotes = QStringLiteral(ORVENIX_SOURCE_DIR "/samples/quotes.txt");

// Eight cells of a few test days each on the sample quotes.
inline QJsonObject smallPlan()
{
    return QJsonDocument::fromJson(R"({"file": ")" + sampleQuotes.toUtf8() + R"(",
        "groups": ["INTC, CSCO, AMD, QQQQ"], "targets": ["INTC", "CSCO"], "days": [7, 21],
        "shapes": ["default", "2:4,4,0,0"], "schedules": ["20000:10"], "walk_forward": "470:5"})")
        .object();
}

inline QString writePlan(const QTemporaryDir &dir, const QJsonObject &plan, const QString &name = "plan.json")
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QJsonDocument(plan).toJson());
    return file.fileName();
}

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

inline BatchResult sweep(const QString &plan, const QString &results, const QStringList &more = {})
{
    return runBatch(QStringList{"--sweep", plan, "--results", results} + more);
}
