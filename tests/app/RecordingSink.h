// A message sink that records the boxes instead of showing them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/MessageSink.h"

namespace velmora::testing {

struct Box {
    std::string kind;  // "error" or "information" (the icon)
    std::string text;
    std::string title;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << box.kind << " [" << box.title << "] " << box.text;
}

class RecordingSink : public MessageSink {
public:
    void error(const std::string& text, const std::string& title) override { boxes.push_back({"error", text, title}); }
    void information(const std::string& text, const std::string& title) override {
        boxes.push_back({"information", text, title});
    }
    std::vector<Box> boxes;
};

}  // namespace velmora::testing
