// The update check: reads the manifest dim.csv that the download tool left in
// the program's folder, notes a different published version, and compares the
// published element date with the local element file. Reading gives a typed
// result: the notices in the order the user sees them and the check's result
// number; ManifestNotices shows them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The label of the program's own version record in the manifest.
inline constexpr std::string_view kVersionRecordName = "人工衛星の軌道(velmora)";

// Results of verchk.
namespace verchkResult {
inline constexpr int16_t NothingNewer = 0;
inline constexpr int16_t NewerElements = 1;
inline constexpr int16_t InvalidMode = 6;
inline constexpr int16_t BadLocalDate = 7;
inline constexpr int16_t ManifestMissing = 8;
inline constexpr int16_t ManifestError = 9;
}  // namespace verchkResult

enum class ManifestNoticeKind {
    InvalidMode,        // the mode is none of 0, 1, 2
    BadLocalDate,       // the local file has no usable last-modified date
    ManifestError,      // the manifest could not be opened (errorNumber says why)
    SiteUnreachable,    // no manifest: the download tool could not reach the site
    ManifestNotWritten, // no manifest: the download tool could not write it (a full disk)
    NewVersion,         // the manifest publishes another version (version)
    NoPublishedDate,    // no element record in the manifest
    BadPublishedDate,   // the element record's date is not a date
};

struct ManifestNotice {
    ManifestNoticeKind kind;
    std::string version = {};  // NewVersion
    int errorNumber = 0;  // ManifestError
    bool operator==(const ManifestNotice&) const = default;
};

struct ManifestCheck {
    int16_t result = verchkResult::NothingNewer;
    std::vector<ManifestNotice> notices;
};

// Why the download tool left no manifest, when it did not.
enum class ManifestToolEnd {
    Ended,       // it ended; a missing manifest means the site was not reached
    NotWritten,  // it had the data but could not write the manifest
};

// mode 0: version notice only; 1: comet.csv against the small-body record;
// 2: TLE_comp.txt against the satellite-element record. `name` is the label
// of the version record. The manifest is deleted once it has been read.
ManifestCheck checkManifest(int16_t mode, std::string_view name, const std::filesystem::path& folder,
                            ManifestToolEnd toolEnd = ManifestToolEnd::Ended);

}  // namespace velmora
