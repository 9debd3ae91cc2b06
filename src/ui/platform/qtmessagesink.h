#pragma once

#include "core/messagesink.h"

class QWidget;

// Shows each message as a modal box titled "Orvenix" with one OK button, owned by the given
// window.
class QtMessageSink : public MessageSink {
public:
    explicit QtMessageSink(QWidget *owner = nullptr) : owner_(owner) {}

    void setOwner(QWidget *owner) { owner_ = owner; }
    void showMessage(const std::string &text) override;

private:
    QWidget *owner_;
};
