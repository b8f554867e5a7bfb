// Writing CP932 text files with CR LF line ends.
#include <cerrno>
#include <cstdio>

#include "platform/TextFile.h"

namespace velmora {

TextWriter::TextWriter(const std::string& path) {
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) throw FileError(errorNumberFromErrno(errno));
}

TextWriter::~TextWriter() {
    // A destructor should not throw, so the result of fclose is dropped; call close() to learn
    // whether the last buffered bytes were written.
    if (file_ != nullptr) std::fclose(file_);
}

void TextWriter::put(const std::string& utf8Line) {
    std::string bytes = utf8ToCp932(utf8Line);
    bytes += "\r\n";
    if (replacement_ != nullptr) {
        replacement_->write(bytes);
        return;
    }
    // Without a replacement, a null file_ means close() has already run.
    if (file_ == nullptr) throw FileError(errnum::PathFileAccess);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        throw FileError(errorNumberFromErrno(errno));
    }
}

void TextWriter::writeLine(const std::string& line) { put(line); }

void TextWriter::writeQuotedFields(const std::vector<std::string>& fields) {
    std::string line;
    // An empty list leaves the line empty, so just CR LF is written.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += '"';
        line += fields[i];
        line += '"';
    }
    put(line);
}

void TextWriter::close() {
    // Also the way out for a writer on a replacement, which has no file_ and is finished by
    // commit().
    if (file_ == nullptr) return;
    int rc = std::fclose(file_);
    file_ = nullptr;
    if (rc != 0) throw FileError(errorNumberFromErrno(errno));
}

}  // namespace velmora
