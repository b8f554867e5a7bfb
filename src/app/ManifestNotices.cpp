#include "app/ManifestNotices.h"

#include "platform/FileError.h"
#include "ui/MessageText.h"

namespace velmora {

std::string manifestNoticeText(const ManifestNotice& notice) {
    switch (notice.kind) {
        case ManifestNoticeKind::InvalidMode: return "処理区分が不正です。";
        case ManifestNoticeKind::BadLocalDate: return "ﾌｧｲﾙ更新日付が不正です。";
        case ManifestNoticeKind::ManifestError: return errorOccurredMessage(notice.errorNumber);
        case ManifestNoticeKind::SiteUnreachable: return "ﾀﾞｳﾝﾛｰﾄﾞｻｲﾄへのｱｸｾｽができません。\r\nﾀﾞｳﾝﾛｰﾄﾞを中止します。";
        case ManifestNoticeKind::ManifestNotWritten:
            return "更新情報ﾌｧｲﾙ(dim.csv)を保存できません。\r\nﾀﾞｳﾝﾛｰﾄﾞを中止します。";
        case ManifestNoticeKind::NewVersion: return "新しいﾊﾞｰｼﾞｮﾝ(" + notice.version + ")があります。";
        case ManifestNoticeKind::NoPublishedDate: return "軌道要素の更新日付が検索できません。";
        case ManifestNoticeKind::BadPublishedDate: return "軌道要素の更新日付が不正です。";
    }
    return {};
}

void verchk(int16_t mode, std::string_view name, int16_t& result, MessageService& messages,
            const std::filesystem::path& folder, ManifestToolEnd toolEnd) {
    const ManifestCheck check = checkManifest(mode, name, folder, toolEnd);
    for (const ManifestNotice& notice : check.notices) {
        const QString text = messageText(manifestNoticeText(notice));
        if (notice.kind == ManifestNoticeKind::ManifestError) {
            messages.error(text);
        } else {
            messages.information(text);
        }
    }
    result = check.result;
}

}  // namespace velmora
