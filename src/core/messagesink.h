#pragma once

#include <string>

// Shows one modal message with the program's name as title and an OK button, and returns when
// the user has confirmed it. Texts are single-byte (Latin-1); a line feed is a line break.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const std::string &text) = 0;
};
