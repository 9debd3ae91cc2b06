#pragma once

#include <QApplication>

class MessageSink;

// The application whose event delivery catches what a handler lets escape (an allocation that
// failed, say): the error is reported on standard error and in a message, the action it broke
// ends, and the program goes on, so the settings are still saved when the window closes.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

    void setMessages(MessageSink *messages) { messages_ = messages; }
    bool notify(QObject *receiver, QEvent *event) override;

    // "An unexpected error stopped the last action: std::bad_alloc", said on standard error and
    // shown when a message sink is set.
    void reportEscaped(const char *what);

private:
    MessageSink *messages_ = nullptr;
};
