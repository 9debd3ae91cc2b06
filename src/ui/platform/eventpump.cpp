/*
 * Thin wrappers: one pass of Qt's event queue, and a thread sleep.
 */
#include "ui/platform/eventpump.h"

#include <QCoreApplication>
#include <QThread>

void processEvents()
{
    QCoreApplication::processEvents();
}

void pauseMilliseconds(int milliseconds)
{
    // Zero or negative times do not sleep.
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}
