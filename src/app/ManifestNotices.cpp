/*
 * Turns the typed notices of the update check into message boxes. The whole check runs before the
 * first box opens, so the manifest is already dealt with while the user reads. The caller's result
 * is written after the last box.
 */
#include "app/ManifestNotices.h"

#include <QCoreApplication>

#include "platform/FileError.h"
#include "ui/MessageText.h"

namespace velmora {

// The marked literals come back untranslated, since QT_TRANSLATE_NOOP only marks them for the
// translation tools; verchk passes them on to messageText. The empty text at the end is for a kind
// outside the enumeration.
std::string manifestNoticeText(const ManifestNotice& notice) {
    switch (notice.kind) {
        case ManifestNoticeKind::InvalidMode: return QT_TRANSLATE_NOOP("Messages", "処理区分が不正です。");
        case ManifestNoticeKind::BadLocalDate: return QT_TRANSLATE_NOOP("Messages", "ﾌｧｲﾙ更新日付が不正です。");
        case ManifestNoticeKind::ManifestError: return errorOccurredMessage(notice.errorNumber);
        case ManifestNoticeKind::SiteUnreachable: return QT_TRANSLATE_NOOP("Messages", "ﾀﾞｳﾝﾛｰﾄﾞｻｲﾄへのｱｸｾｽができません。\r\nﾀﾞｳﾝﾛｰﾄﾞを中止します。");
        case ManifestNoticeKind::ManifestNotWritten:
            return QT_TRANSLATE_NOOP("Messages", "更新情報ﾌｧｲﾙ(dim.csv)を保存できません。\r\nﾀﾞｳﾝﾛｰﾄﾞを中止します。");
        case ManifestNoticeKind::NewVersion: return fillTemplate(kNewVersionTemplate, {notice.version});
        case ManifestNoticeKind::NoPublishedDate: return QT_TRANSLATE_NOOP("Messages", "軌道要素の更新日付が検索できません。");
        case ManifestNoticeKind::BadPublishedDate: return QT_TRANSLATE_NOOP("Messages", "軌道要素の更新日付が不正です。");
    }
    return {};
}

void verchk(int16_t mode, std::string_view name, int16_t& result, MessageService& messages,
            const std::filesystem::path& folder, ManifestToolEnd toolEnd) {
    const ManifestCheck check = checkManifest(mode, name, folder, toolEnd);
    for (const ManifestNotice& notice : check.notices) {
        // The version is the only part of a notice that is not a fixed text.
        const QString text = notice.kind == ManifestNoticeKind::NewVersion
                                  ? QCoreApplication::translate("Messages", kNewVersionTemplate)
                                        .arg(QString::fromStdString(notice.version))
                                  : messageText(manifestNoticeText(notice));
        // Only a manifest error gets the error icon; even an invalid mode is shown as information.
        if (notice.kind == ManifestNoticeKind::ManifestError) {
            messages.error(text);
        } else {
            messages.information(text);
        }
    }
    result = check.result;
}

}  // namespace velmora
