/*
 * Every event delivery goes through deliverGuarded. An exception that escapes a handler becomes a
 * report on standard error and, when a sink is set, a message. The delivery then answers false, as
 * for an event left unhandled.
 */
#include "ui/platform/guardedapplication.h"

#include "core/messagesink.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

bool reportEscaped(const char *what, MessageSink *messages)
{
    const std::string text = std::string("An unexpected error stopped the last action: ") + what;
    std::fprintf(stderr, "Orvenix: %s\n", text.c_str());
    if (messages != nullptr)
        messages->showMessage(text);
    return false;
}

} // namespace

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    return deliverGuarded([&] { return QApplication::notify(receiver, event); }, messages_);
}

bool GuardedApplication::deliverGuarded(const std::function<bool()> &deliver, MessageSink *messages)
{
    try {
        return deliver();
    } catch (const std::exception &error) {
        return reportEscaped(error.what(), messages);
    } catch (...) {
        return reportEscaped("an unknown error", messages);
    }
}
