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

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace velmora {

// The template with "%1", "%2", ... replaced by the parts in order.
inline std::string fillTemplate(const char* textTemplate, std::initializer_list<std::string> parts) {
    std::string text = textTemplate;
    char marker[] = "%1";
    for (const std::string& part : parts) {
        const std::size_t at = text.find(marker);
        if (at != std::string::npos) text.replace(at, 2, part);
        ++marker[1];
    }
    return text;
}

}  // namespace velmora
