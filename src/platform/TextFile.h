// Text files in the program's folder: read and written in the Japanese code
// page (CP932). Texts inside the program are UTF-8.
//
// Reading accepts lines ending in CR LF, LF or CR; writing ends every line in
// CR LF. Every failure throws FileError with the program's error number.
//
// By concern: CodePage.cpp, TextReader.cpp, TextWriter.cpp,
// ReplacingTextFile.cpp (through AtomicReplace) and FileEntries.cpp.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AtomicReplace.h"
#include "platform/FileError.h"

namespace velmora {

// CP932 bytes to UTF-8; a byte sequence that is not CP932 becomes U+FFFD.
std::string cp932ToUtf8(const std::string& bytes);
// UTF-8 to CP932 bytes; a character CP932 lacks becomes '?'.
std::string utf8ToCp932(const std::string& text);

// Reads comma- and line-delimited fields:
// - leading blanks are skipped;
// - a field that starts with a double quote ends at the next double quote
//   (commas and blanks inside are kept), and the rest up to the next comma or
//   line end is skipped;
// - any other field ends at a comma or a line end;
// - a blank line reads as one empty field.
class TextReader {
public:
    // Opens `path` for reading; throws FileError (53 missing, 70 denied, ...).
    explicit TextReader(const std::string& path);
    // Reads a file already in memory (bytes in CP932).
    static TextReader fromBytes(const std::string& bytes);

    bool atEnd() const { return pos_ >= text_.size(); }
    // True when only line breaks and blanks are left.
    bool onlyBlankLinesLeft() const;
    // The next field; throws FileError(62) when the file is at its end.
    std::string readField();

private:
    TextReader() = default;
    void skipLineEnd();
    std::string text_;  // UTF-8
    std::size_t pos_ = 0;
};

// Writes a text file in CP932 with CR LF line ends. The file is created or
// emptied on construction; close() (or the destructor) finishes it.
class TextWriter {
public:
    explicit TextWriter(const std::string& path);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void writeLine(const std::string& line);
    // Fields separated by commas, each text inside double quotes, nothing
    // escaped.
    void writeQuotedFields(const std::vector<std::string>& fields);
    // Writes everything out; throws FileError on failure.
    void close();

private:
    friend class ReplacingTextFile;
    explicit TextWriter(AtomicReplace& replacement) : replacement_(&replacement) {}
    void put(const std::string& utf8Line);
    std::FILE* file_ = nullptr;
    AtomicReplace* replacement_ = nullptr;  // instead of file_: the lines go to a replacement
};

// A text file written as a whole or not at all (AtomicReplace): lines go into
// a new temporary file in the folder of `path`, and commit() puts it in the
// place of `path` (replacing a file of that name). Until then, and when
// anything fails or commit() is never reached, `path` stays as it was and the
// temporary file is removed. Failures throw FileError.
class ReplacingTextFile {
public:
    explicit ReplacingTextFile(const std::string& path) : replacement_(path), writer_(replacement_) {}
    ReplacingTextFile(const ReplacingTextFile&) = delete;
    ReplacingTextFile& operator=(const ReplacingTextFile&) = delete;

    TextWriter& writer() { return writer_; }
    void commit() { replacement_.commit(); }

private:
    AtomicReplace replacement_;
    TextWriter writer_;
};

// Writes the file `path` as a whole or not at all (ReplacingTextFile):
// `writeLines` writes the lines, then the file takes the place of `path`.
void replaceTextFile(const std::string& path, const std::function<void(TextWriter&)>& writeLines);

// Deletes a file; returns false (and changes nothing) when that fails.
bool deleteFile(const std::string& path);

// The file's last-modified time in Japan Standard Time as
// "yyyy/mm/dd hh:mm:ss", or nothing when the file cannot be examined.
std::optional<std::string> lastModifiedText(const std::string& path);

}  // namespace velmora
