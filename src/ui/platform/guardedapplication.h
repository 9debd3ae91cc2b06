#pragma once

#include <QApplication>

#include <functional>

class MessageSink;

// The application whose event delivery catches what a handler lets escape (an allocation that
// failed, say): the error is reported on standard error and in a message, the action it broke
// ends, and the program goes on, so the settings are still saved when the window closes.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

    void setMessages(MessageSink *messages) { messages_ = messages; }
    bool notify(QObject *receiver, QEvent *event) override;

    // Runs deliver and answers its result; an exception it lets escape answers false after
    // "An unexpected error stopped the last action: " and its text went to standard error and,
    // when there is one, to the message sink.
    static bool deliverGuarded(const std::function<bool()> &deliver, MessageSink *messages);

private:
    MessageSink *messages_ = nullptr;
};
