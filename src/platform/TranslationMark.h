// Texts of the layers without Qt that the windows show translated. A fixed
// text is marked as a source text of the translations; a text with a number
// or a name in it is built from a marked template whose "%1", "%2", ... stand
// for them, so that the windows can translate the template and put them back
// (ui/MessageText.h). The
// windows translate all of them under the context "Messages"; lupdate finds
// them by the marker, whose definition matches Qt's own.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace velmora {

// The template with each "%n" (n = 1..9) replaced by the n-th part.
inline std::string fillTemplate(std::string_view textTemplate, std::initializer_list<std::string> parts) {
    std::string text;
    for (std::size_t i = 0; i < textTemplate.size(); ++i) {
        const char next = i + 1 < textTemplate.size() ? textTemplate[i + 1] : '\0';
        if (textTemplate[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < parts.size()) {
            text += parts.begin()[next - '1'];
            ++i;
        } else {
            text += textTemplate[i];
        }
    }
    return text;
}

}  // namespace velmora
