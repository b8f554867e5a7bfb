// The update check as the user meets it: the manifest is read first
// (checkManifest), then each notice is shown as its box, one after the other.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/ManifestCheck.h"
#include "platform/TranslationMark.h"
#include "ui/PlatformServices.h"

namespace velmora {

// The box text of a notice.
std::string manifestNoticeText(const ManifestNotice& notice);
inline constexpr const char* kNewVersionTemplate = QT_TRANSLATE_NOOP("Messages", "新しいﾊﾞｰｼﾞｮﾝ(%1)があります。");

// Reads the manifest (see checkManifest), shows its notices through
// `messages`, each confirmed before the next, and sets `result`.
void verchk(int16_t mode, std::string_view name, int16_t& result, MessageService& messages,
            const std::filesystem::path& folder, ManifestToolEnd toolEnd = ManifestToolEnd::Ended);

}  // namespace velmora
