/*
 * Copies a UTF-8 text line by line through a TextWriter, stopping at the first line that changes
 * when converted to CP932 and back.
 */
#include "HelpText.h"

#include <fstream>

#include "platform/FileError.h"
#include "platform/TextFile.h"

namespace datagen {

std::string writeHelpText(const std::string& utf8Path, const std::string& outPath) {
    std::ifstream in(utf8Path, std::ios::binary);
    if (!in) return "cannot read " + utf8Path;
    try {
        velmora::TextWriter out(outPath);
        std::string line;
        int lineNumber = 0;
        while (std::getline(in, line)) {
            ++lineNumber;
            // The input is opened in binary, so a CR LF source would otherwise leave its CR in the
            // line.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (velmora::cp932ToUtf8(velmora::utf8ToCp932(line)) != line) {
                return utf8Path + ":" + std::to_string(lineNumber) + ": not representable in CP932";
            }
            out.writeLine(line);
        }
        out.close();
    } catch (const velmora::FileError& e) {
        return "cannot write " + outPath + " (" + e.what() + ")";
    }
    return {};
}

}  // namespace datagen
