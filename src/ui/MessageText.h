// The texts that layers without Qt build (messages, readouts, tooltips) in
// the windows' language: a marked fixed text is translated as it stands, a
// text built from a marked template is recognised by the template, and the
// translated template gets the same parts back. A text of neither kind (a
// satellite's name, a file path) stays as it is.
#pragma once

#include <QString>

#include <string>

namespace velmora {

QString messageText(const std::string& text);

}  // namespace velmora
