// Reading CP932 text files field by field.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "platform/TextFile.h"

namespace velmora {

TextReader::TextReader(const std::string& path) {
    struct stat info {};
    // stat runs first, so a missing path or a folder is reported before anything is opened.
    if (::stat(path.c_str(), &info) != 0) throw FileError(errorNumberFromErrno(errno));
    if (S_ISDIR(info.st_mode)) throw FileError(errnum::PathFileAccess);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) throw FileError(errorNumberFromErrno(errno));
    std::string bytes;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    // Thrown only after fclose, so the stream is not left open; a partly read file is never
    // converted.
    if (failed) throw FileError(errnum::PathFileAccess);
    text_ = cp932ToUtf8(bytes);
}

TextReader TextReader::fromBytes(const std::string& bytes) {
    TextReader reader;
    reader.text_ = cp932ToUtf8(bytes);
    return reader;
}

bool TextReader::onlyBlankLinesLeft() const {
    // At the end of the text the search also finds nothing, so this is true there. pos_ does not
    // move, and a caller can stop before trailing blank lines come back as empty fields.
    return text_.find_first_not_of(" \t\r\n", pos_) == std::string::npos;
}

void TextReader::skipLineEnd() {
    // The two tests are independent, so CR LF is taken as one break and a lone CR or LF works too.
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

std::string TextReader::readField() {
    // Checked before blanks are skipped, so a text with only blanks left still yields one empty
    // field.
    if (atEnd()) throw FileError(errnum::InputPastEnd);
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    std::string field;
    if (pos_ < text_.size() && text_[pos_] == '"') {
        std::size_t close = text_.find('"', pos_ + 1);
        std::size_t end = close == std::string::npos ? text_.size() : close;
        field = text_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = close == std::string::npos ? text_.size() : close + 1;
        // Whatever follows the closing quote up to the delimiter is not part of it.
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
    } else {
        std::size_t end = text_.find_first_of(",\r\n", pos_);
        if (end == std::string::npos) end = text_.size();
        field = text_.substr(pos_, end - pos_);
        pos_ = end;
    }
    // One delimiter is taken per field, so a,,b gives an empty field in the middle.
    if (pos_ < text_.size()) {
        if (text_[pos_] == ',') {
            ++pos_;
        } else {
            skipLineEnd();
        }
    }
    return field;
}

}  // namespace velmora
