#include "ui/platform/guardedapplication.h"

#include "core/messagesink.h"

#include <cstdio>
#include <exception>
#include <string>

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportEscaped(error.what());
    } catch (...) {
        reportEscaped("an unknown error");
    }
    return false;
}

void GuardedApplication::reportEscaped(const char *what)
{
    const std::string text = std::string("An unexpected error stopped the last action: ") + what;
    std::fprintf(stderr, "Orvenix: %s\n", text.c_str());
    if (messages_ != nullptr)
        messages_->showMessage(text);
}
