// The update check's reading of the manifest dim.csv on arbitrary bytes. The
// first byte picks the check's mode (0 version only, 1 small bodies, 2
// satellite elements, others invalid); the rest is the manifest. The local
// files whose dates the check compares are in the scratch folder.
#include <cstddef>
#include <cstdint>

#include "FuzzFiles.h"
#include "app/ManifestNotices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace velmora;
    static const bool localFiles = [] {
        fuzz::writeScratchFile("TLE_comp.txt", "local elements\r\n");
        fuzz::writeScratchFile("comet.csv", "local small bodies\r\n");
        return true;
    }();
    (void)localFiles;
    if (size == 0) return 0;
    const auto mode = static_cast<int16_t>(data[0] % 4);
    fuzz::writeScratchFile("dim.csv", fuzz::bytesOf(data + 1, size - 1));
    RecordingMessageService messages;
    int16_t result = -1;
    verchk(mode, kVersionRecordName, result, messages, fuzz::scratchFolder());
    if (result != verchkResult::NothingNewer && result != verchkResult::NewerElements &&
        result != verchkResult::InvalidMode && result != verchkResult::ManifestError) {
        fuzz::fail("an unexpected result of the update check");
    }
    return 0;
}
