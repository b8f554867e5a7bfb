// velmora.conf, the user's remembered choices: where it lives, and reading,
// writing and removing it. QSettings turns the values into INI text and back;
// the file itself is read and replaced by the program's own file routines, so
// that a program killed while writing leaves the old file or the new one
// whole, never a part.
#pragma once

#include <QVariantMap>

#include <filesystem>

namespace velmora {

// $XDG_CONFIG_HOME/velmora/velmora.conf, by default ~/.config/velmora/velmora.conf.
std::filesystem::path settingsFilePath();

struct SettingsRead {
    // "group/key" -> the value as written; an array's entries are
    // "group/1/key", "group/2/key", ... and "group/size".
    QVariantMap values;
    // The file is there but could not be read whole: unreadable, far larger
    // than any settings file, or not INI text. What could be read is in
    // `values` all the same.
    bool damaged = false;
};

// A missing file reads as no values and is not damaged.
SettingsRead readSettingsFile(const std::filesystem::path& path);

// Replaces the file by `values` in INI form (UTF-8), creating its folder.
// Throws FileError; the old file then stays as it was.
void writeSettingsFile(const std::filesystem::path& path, const QVariantMap& values);

// True when the file is gone afterwards (or never was).
bool removeSettingsFile(const std::filesystem::path& path);

}  // namespace velmora
