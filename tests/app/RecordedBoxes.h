// The recorded message boxes in a form that compares and prints readably.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ui/PlatformServices.h"

namespace velmora::testing {

struct Box {
    std::string kind;  // "error", "information" or "question" (the icon)
    std::string text;
    std::string title;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << box.kind << " [" << box.title << "] " << box.text;
}

inline std::vector<Box> boxesOf(const RecordingMessageService& messages) {
    std::vector<Box> boxes;
    for (const auto& m : messages.messages()) {
        const char* kind = m.kind == RecordingMessageService::Kind::Error         ? "error"
                           : m.kind == RecordingMessageService::Kind::Information ? "information"
                                                                                  : "question";
        boxes.push_back({kind, m.text.toStdString(), m.title.toStdString()});
    }
    return boxes;
}

}  // namespace velmora::testing
