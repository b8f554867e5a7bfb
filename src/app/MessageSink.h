// Where the Qt-free parts of the shell send their message boxes.
#pragma once

#include <string>

namespace velmora {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A modal box with the error icon; returns when the user has confirmed it.
    virtual void error(const std::string& text, const std::string& title) = 0;
    // A modal box with the information icon.
    virtual void information(const std::string& text, const std::string& title) = 0;
};

}  // namespace velmora
