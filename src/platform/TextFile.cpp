/*
 * Carries text between CP932 files and UTF-8 strings. A TextReader loads and converts the whole
 * file at construction, after which its calls only move pos_ through memory. A TextWriter converts
 * one line at a time and sends the bytes to its own FILE or to an AtomicReplace; replaceTextFile
 * uses the second way and commits only after the callback has returned. Opening, reading and
 * writing report trouble by throwing FileError, while deleteFile and lastModifiedText tell it by
 * their return value.
 */
#include "platform/TextFile.h"

#include <iconv.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>

#include "platform/JstClock.h"

namespace velmora {

int errorNumberFromErrno(int err) {
    switch (err) {
        case ENOENT: return errnum::FileNotFound;
        case EACCES:
        case EPERM:
        case EROFS: return errnum::PermissionDenied;
        case ENOTDIR: return errnum::PathNotFound;
        // A used-up quota (EDQUOT) counts as a full disk, so both give 61.
        case ENOSPC:
        case EDQUOT: return errnum::DiskFull;
        default: return errnum::PathFileAccess;
    }
}

std::string errorOccurredMessage(int number) {
    return "ｴﾗｰが発生しました。(ｺｰﾄﾞ " + std::to_string(number) + ")";
}

namespace {

bool isAscii(const std::string& s) {
    // Taken as unsigned, because a signed 8-bit char would never reach 0x80.
    for (unsigned char c : s) {
        if (c >= 0x80) return false;
    }
    return true;
}

// Converts with iconv, replacing what cannot be converted and going on.
std::string convert(const std::string& in, const char* from, const char* to,
                    const std::string& replacement, std::size_t skipOnError) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return in;
    std::string out;
    // Two-byte characters mostly become three bytes in UTF-8; this is an estimate, and the string
    // grows when it falls short.
    out.reserve(in.size() * 3 / 2 + 16);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char buffer[4096];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // Kept even when the call stopped early, since inPtr has already moved past the input
        // these bytes came from. A full buffer (E2BIG) just leads to the next round.
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // EILSEQ or EINVAL: one bad character; replace it and go on.
            out += replacement;
            std::size_t skip = std::min(skipOnError, inLeft);
            if (errno == EILSEQ && skipOnError > 1 && inLeft > 0) {
                // Skip one whole UTF-8 character when converting from UTF-8.
                unsigned char lead = static_cast<unsigned char>(*inPtr);
                // The lead byte tells the length: 0xE2 skips three bytes, so one character that
                // CP932 lacks becomes one '?' and not three.
                skip = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                skip = std::min(skip, inLeft);
            }
            // Without progress the same error would come back forever.
            if (skip == 0) break;
            inPtr += skip;
            inLeft -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string cp932ToUtf8(const std::string& bytes) {
    if (isAscii(bytes)) return bytes;
    // Skipping a single byte lets the one after a bad byte be tried as the start of a character.
    return convert(bytes, "CP932", "UTF-8", "\xEF\xBF\xBD", 1);
}

std::string utf8ToCp932(const std::string& text) {
    if (isAscii(text)) return text;
    return convert(text, "UTF-8", "CP932", "?", 4);
}

TextReader::TextReader(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) throw FileError(errorNumberFromErrno(errno));
    // On POSIX systems fopen can open a directory for reading, so a directory is turned away here.
    if (S_ISDIR(info.st_mode)) throw FileError(errnum::PathFileAccess);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) throw FileError(errorNumberFromErrno(errno));
    std::string bytes;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    // fread returns 0 at the end and on an error alike; ferror tells them apart and must be asked
    // before fclose.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) throw FileError(errnum::PathFileAccess);
    text_ = cp932ToUtf8(bytes);
}

TextReader TextReader::fromBytes(const std::string& bytes) {
    TextReader reader;
    reader.text_ = cp932ToUtf8(bytes);
    return reader;
}

bool TextReader::onlyBlankLinesLeft() const {
    return text_.find_first_not_of(" \t\r\n", pos_) == std::string::npos;
}

void TextReader::skipLineEnd() {
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

// Takes one field and the single delimiter after it: "a,b" x,7 followed by CR LF gives a,b and
// then 7, with the x dropped.
std::string TextReader::readField() {
    if (atEnd()) throw FileError(errnum::InputPastEnd);
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    std::string field;
    if (pos_ < text_.size() && text_[pos_] == '"') {
        std::size_t close = text_.find('"', pos_ + 1);
        // An unclosed quote takes everything to the end of the text, line breaks included.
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
    if (pos_ < text_.size()) {
        if (text_[pos_] == ',') {
            ++pos_;
        } else {
            skipLineEnd();
        }
    }
    return field;
}

TextWriter::TextWriter(const std::string& path) {
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) throw FileError(errorNumberFromErrno(errno));
}

TextWriter::~TextWriter() {
    if (file_ != nullptr) std::fclose(file_);
}

void TextWriter::put(const std::string& utf8Line) {
    std::string bytes = utf8ToCp932(utf8Line);
    bytes += "\r\n";
    if (replacement_ != nullptr) {
        replacement_->write(bytes);
        return;
    }
    if (file_ == nullptr) throw FileError(errnum::PathFileAccess);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        throw FileError(errorNumberFromErrno(errno));
    }
}

void TextWriter::writeLine(const std::string& line) { put(line); }

void TextWriter::writeQuotedFields(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += '"';
        line += fields[i];
        line += '"';
    }
    put(line);
}

void TextWriter::close() {
    if (file_ == nullptr) return;
    int rc = std::fclose(file_);
    // fclose gives up the stream even when it fails, so the pointer is cleared before the throw;
    // otherwise the destructor would close it again.
    file_ = nullptr;
    if (rc != 0) throw FileError(errorNumberFromErrno(errno));
}

void replaceTextFile(const std::string& path, const std::function<void(TextWriter&)>& writeLines) {
    ReplacingTextFile file(path);
    writeLines(file.writer());
    // An exception from writeLines skips this, and path keeps its old content.
    file.commit();
}

bool deleteFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

std::optional<std::string> lastModifiedText(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    const CalendarFields t = jstFields(std::chrono::system_clock::from_time_t(info.st_mtime));
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return std::string(buffer);
}

}  // namespace velmora
