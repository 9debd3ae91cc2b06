#include "walkforwardcsv.h"

#include <QByteArray>
#include <QSaveFile>

#include <cstdio>

namespace {

QByteArray colour(const Rgb &rgb)
{
    return QByteArray::number(rgb.red) + ' ' + QByteArray::number(rgb.green) + ' ' + QByteArray::number(rgb.blue);
}

QByteArray number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

QByteArray row(const TestDay &day)
{
    return QByteArray::number(day.day) + ',' + QByteArray::fromStdString(day.date) + ',' +
           number(day.end.predictedChange) + ',' + number(day.actual) + ',' + colour(day.end.matchLamp) + ',' +
           colour(day.end.sensitivityLamp) + ',' + QByteArray::number(static_cast<int>(day.end.advice)) + '\n';
}

} // namespace

bool writeWalkForwardCsv(const QString &file, const std::vector<TestDay> &days)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "day,date,predicted,actual,shape1,shape4,advice\n";
    for (const TestDay &day : days)
        text += row(day);
    return out.write(text) == text.size() && out.commit();
}
