/*
 * Compares the dates and version published in dim.csv with the local element file and this
 * program, and collects notices with a result number. The local file's date is settled first,
 * since without it there is nothing to compare and the manifest is left unopened. A manifest that
 * was read is deleted before the comparison. A missing one goes through the same comparison with
 * empty texts, which adds its notices but keeps the result already set.
 */
#include "app/ManifestCheck.h"

#include <optional>

#include "app/Constants.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"
#include "timecal/DateTimeText.h"

namespace velmora {

namespace {

constexpr std::string_view kSatelliteElementsLabel = "人工衛星の軌道要素(TLE)";
constexpr std::string_view kSmallBodyLabel = "太陽系の準惑星・小惑星・彗星の軌道要素";

struct Manifest {
    std::string publishedDate;
    std::string publishedVersion;
};

// Reads label/value pairs; where several records match, the last one counts.
// A label left without its value at the end of the file is ignored.
Manifest readManifest(TextReader& reader, int16_t mode, std::string_view name) {
    // Both texts stay empty when no record matches, which the comparison takes as "not published".
    Manifest manifest;
    while (!reader.atEnd()) {
        std::string label = reader.readField();
        if (reader.atEnd()) break;
        std::string value = reader.readField();
        // Mode 1 needs the exact label, while mode 2 accepts a longer label that contains the
        // text. The version record is looked for in every mode.
        if ((mode == 1 && label == kSmallBodyLabel) ||
            (mode == 2 && label.find(kSatelliteElementsLabel) != std::string::npos)) {
            manifest.publishedDate = value;
        }
        if (label == name) manifest.publishedVersion = value;
    }
    return manifest;
}

// Packs year, month and day, held at indexes 1 to 3, into a number that sorts by date: 2024, 3, 5
// gives 20240305.
int32_t dateNumber(const std::vector<int16_t>& fields) {
    return int32_t{fields[1]} * 10000 + int32_t{fields[2]} * 100 + int32_t{fields[3]};
}

// The version notice and the date comparison, shared by a read manifest and
// a missing one (whose texts are both empty).
void compareWithManifest(int16_t mode, const Manifest& manifest, std::vector<int16_t>& localDate,
                         ManifestCheck& check) {
    // The revision is left out, so the own version reads "3.8". The texts are compared for
    // equality only: "3.9" and "3.7" both raise the notice.
    const std::string ownVersion = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);
    if (!manifest.publishedVersion.empty() && manifest.publishedVersion != ownVersion) {
        check.notices.push_back({.kind = ManifestNoticeKind::NewVersion, .version = manifest.publishedVersion});
    }
    // Mode 0 ends here, so it never gets a notice about the published date.
    if (mode != 1 && mode != 2) return;
    std::vector<int16_t> publishedDate(4, 0);
    bool usable = false;
    if (manifest.publishedDate.empty()) {
        check.notices.push_back({.kind = ManifestNoticeKind::NoPublishedDate});
    } else {
        int16_t status = 1;
        DT_split(3, manifest.publishedDate, publishedDate, status);
        usable = status == 0;
        if (!usable) check.notices.push_back({.kind = ManifestNoticeKind::BadPublishedDate});
    }
    // Without a usable published date both dates become 0, and 0 < 0 is false, so the result stays
    // as the caller set it.
    if (!usable) {
        for (int i = 1; i <= 3; ++i) {
            publishedDate[static_cast<std::size_t>(i)] = 0;
            localDate[static_cast<std::size_t>(i)] = 0;
        }
    }
    // Only whole days count: local 20240305 against published 20240306 means newer elements, but a
    // later time on the same day does not.
    if (dateNumber(localDate) < dateNumber(publishedDate)) check.result = verchkResult::NewerElements;
}

}  // namespace

ManifestCheck checkManifest(int16_t mode, std::string_view name, const std::filesystem::path& folder,
                            ManifestToolEnd toolEnd) {
    ManifestCheck check;
    // Index 0 is unused; 1 to 6 take the date and time fields. In mode 0 they stay 0 and are not
    // compared.
    std::vector<int16_t> localDate(7, 0);
    if (mode != 0) {
        std::filesystem::path localFile;
        if (mode == 1) {
            localFile = folder / "comet.csv";
        } else if (mode == 2) {
            localFile = folder / "TLE_comp.txt";
        } else {
            check.notices.push_back({.kind = ManifestNoticeKind::InvalidMode});
            check.result = verchkResult::InvalidMode;
            return check;
        }
        // A missing local file has no date to compare: the same as an unreadable one.
        std::optional<std::string> modified = lastModifiedText(localFile.string());
        // Starts as a failure, so a file without a modification date, where DT_split is skipped,
        // ends in the same branch as an unreadable date.
        int16_t status = 1;
        if (modified) DT_split(6, *modified, localDate, status);
        if (status != 0) {
            check.notices.push_back({.kind = ManifestNoticeKind::BadLocalDate});
            check.result = verchkResult::BadLocalDate;
            return check;
        }
    }

    const std::filesystem::path manifestPath = folder / "dim.csv";
    Manifest manifest;
    try {
        TextReader reader(manifestPath.string());
        manifest = readManifest(reader, mode, name);
    } catch (const FileError& e) {
        // These two errors count as "no manifest"; any other number stops the check with its own
        // notice.
        if (e.number() != errnum::FileNotFound && e.number() != errnum::PermissionDenied) {
            check.notices.push_back({.kind = ManifestNoticeKind::ManifestError, .errorNumber = e.number()});
            check.result = verchkResult::ManifestError;
            return check;
        }
        const bool notWritten = toolEnd == ManifestToolEnd::NotWritten;
        check.notices.push_back(
            {.kind = notWritten ? ManifestNoticeKind::ManifestNotWritten : ManifestNoticeKind::SiteUnreachable});
        check.result = verchkResult::ManifestMissing;
        // In modes 1 and 2 the empty manifest adds NoPublishedDate after the notice above, and the
        // result stays ManifestMissing.
        compareWithManifest(mode, Manifest{}, localDate, check);
        return check;
    }
    // The reader's lifetime ended with the try block, so it no longer exists when the file is
    // deleted.
    deleteFile(manifestPath.string());
    compareWithManifest(mode, manifest, localDate, check);
    return check;
}

}  // namespace velmora
