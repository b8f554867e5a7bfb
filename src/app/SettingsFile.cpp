#include "app/SettingsFile.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/AtomicReplace.h"
#include "platform/FileError.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// A settings file is a few hundred bytes; anything much larger is not one.
constexpr std::streamsize kLargestFile = 1 << 20;

// QSettings reads and writes INI text only as a file of its own, and keeps
// what it read in a cache by file name. Each use therefore gets a scratch
// file of a fresh name in a folder of its own, removed afterwards.
class ScratchIni {
public:
    bool ok() const { return folder_.isValid(); }
    QString path() const { return folder_.filePath(QStringLiteral("velmora.conf")); }

private:
    QTemporaryDir folder_;
};

}  // namespace

fs::path settingsFilePath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return fs::path(config.toStdString()) / "velmora" / "velmora.conf";
}

SettingsRead readSettingsFile(const fs::path& path) {
    SettingsRead read;
    std::error_code ec;
    if (!fs::exists(path, ec)) return read;
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(kLargestFile) + 1, '\0');
    in.read(bytes.data(), kLargestFile + 1);
    if (in.bad() || !in.is_open() || in.gcount() > kLargestFile) {
        read.damaged = true;
        return read;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));

    ScratchIni scratch;
    if (!scratch.ok()) {
        read.damaged = true;
        return read;
    }
    std::ofstream(scratch.path().toStdString(), std::ios::binary) << bytes;
    const QSettings ini(scratch.path(), QSettings::IniFormat);
    for (const QString& key : ini.allKeys()) read.values.insert(key, ini.value(key));
    // INI text has no NUL byte: the file is binary or was broken on disk.
    read.damaged = ini.status() != QSettings::NoError || bytes.find('\0') != std::string::npos;
    return read;
}

void writeSettingsFile(const fs::path& path, const QVariantMap& values) {
    ScratchIni scratch;
    if (!scratch.ok()) throw FileError(errnum::PathFileAccess);
    {
        QSettings ini(scratch.path(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it) ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError) throw FileError(errnum::PathFileAccess);
    }
    std::ifstream in(scratch.path().toStdString(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) throw FileError(FileStep::CreateTemporary, ec.value(), path.string());
    replaceFile(path, bytes);
}

bool removeSettingsFile(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !fs::exists(path, ec) && !ec;
}

}  // namespace velmora
