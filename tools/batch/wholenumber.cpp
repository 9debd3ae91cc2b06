/*
 * Parses bounded whole numbers from command-line text, the --jobs count among them.
 */
#include "wholenumber.h"

std::optional<int> wholeNumber(const QString &text, int low, int high)
{
    bool ok = false;
    // Blanks are trimmed first, so " 8 " gives 8; empty, non-numeric or overflowing text leaves ok
    // false and gives nullopt.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

QString readJobs(const QString &text, int &jobs)
{
    constexpr int maxJobs = 1024;
    const std::optional<int> count = wholeNumber(text, 1, maxJobs);
    if (!count)
        return "--jobs needs a whole number from 1 to " + QString::number(maxJobs);
    jobs = *count;
    return {};
}
