// Character counts and column slices of UTF-8 text. Element files count
// columns in characters, and a CP932 name read into UTF-8 takes more bytes
// than characters.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmora {

// Number of characters (code points) in UTF-8 text.
std::size_t characterCount(std::string_view text);

// Characters first..last (1-based, inclusive) of UTF-8 text; the part beyond
// the end of the text is left out.
std::string_view characterColumns(std::string_view text, std::size_t first, std::size_t last);

}  // namespace velmora
