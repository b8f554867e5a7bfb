// CP932 <-> UTF-8 with iconv.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/TextFile.h"

namespace velmora {

namespace {

bool isAscii(const std::string& s) {
    for (unsigned char c : s) {
        if (c >= 0x80) return false;
    }
    return true;
}

// Converts with iconv, replacing what cannot be converted and going on.
std::string convert(const std::string& in, const char* from, const char* to,
                    const std::string& replacement, std::size_t skipOnError) {
    // iconv_open takes the target encoding first. If it knows no such conversion, the input comes
    // back unconverted.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return in;
    std::string out;
    // A two-byte CP932 character mostly takes three bytes in UTF-8, hence 3/2; the string still
    // grows if that falls short.
    out.reserve(in.size() * 3 / 2 + 16);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char buffer[4096];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // Appended before the error check, because iconv may have converted good characters before
        // it stopped. On E2BIG the loop simply goes on with an emptied buffer.
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL: one bad character; replace it and go on.
            out += replacement;
            std::size_t skip = std::min(skipOnError, inLeft);
            if (errno == EILSEQ && skipOnError > 1 && inLeft > 0) {
                // Skip one whole UTF-8 character when converting from UTF-8.
                unsigned char lead = static_cast<unsigned char>(*inPtr);
                // The lead byte gives the character's length: F0 skips four bytes, so an emoji
                // becomes one replacement, not four.
                skip = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                skip = std::min(skip, inLeft);
            }
            if (skip == 0) break;
            inPtr += skip;
            inLeft -= skip;
            // Puts the converter back in its initial state before the next character.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string cp932ToUtf8(const std::string& bytes) {
    if (isAscii(bytes)) return bytes;
    // Skipping a single byte lets the one after a bad byte be tried as a character of its own.
    return convert(bytes, "CP932", "UTF-8", "\xEF\xBF\xBD", 1);
}

std::string utf8ToCp932(const std::string& text) {
    if (isAscii(text)) return text;
    return convert(text, "UTF-8", "CP932", "?", 4);
}

}  // namespace velmora
