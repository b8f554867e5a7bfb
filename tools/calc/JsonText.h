// The pieces of the calculator's JSON: numbers, strings and objects.
#pragma once

#include <string>

namespace velmora::calc {

// A number in full precision (the shortest text that reads back exactly);
// JSON has no NaN or infinity, so they become null.
std::string number(double v);

// A JSON string of UTF-8 text.
std::string quoted(const std::string& text);

// An object built field by field.
class ObjectWriter {
public:
    void field(const char* name, const std::string& rawValue) {
        text_ += first_ ? "{" : ",";
        first_ = false;
        text_ += quoted(name) + ":" + rawValue;
    }
    std::string close() { return text_ + (first_ ? "{}" : "}"); }

private:
    std::string text_;
    bool first_ = true;
};

}  // namespace velmora::calc
