/*
 * Puts the station window's live values into words: one group of functions describes a daemon link
 * and its last exchange, the other the satellite's position, tuned frequencies and next rise. The
 * functions keep no state and work from the status or readout passed in. A value that is absent
 * gives an empty text or a sentence saying so. Translation happens at each call, so the words
 * follow the translator installed at that moment.
 */
#include "app/StationTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Hamlib's error codes (the RPRT number without its sign), as its rig.h
// names them.
QString hamlibErrorText(int code) {
    // The position in the table is the error code, so entries must not be reordered or left out.
    // QT_TRANSLATE_NOOP merely marks the texts for the translation tools; the lookup below does
    // the translating and must use the same context name.
    static const char* const kTexts[] = {
        "",                              // 0: no error
        QT_TRANSLATE_NOOP("StationTexts", "引数が正しくありません"),        // EINVAL
        QT_TRANSLATE_NOOP("StationTexts", "設定が正しくありません"),        // ECONF
        QT_TRANSLATE_NOOP("StationTexts", "メモリが足りません"),            // ENOMEM
        QT_TRANSLATE_NOOP("StationTexts", "この機能はありません"),          // ENIMPL
        QT_TRANSLATE_NOOP("StationTexts", "機器が時間内に応答しません"),    // ETIMEOUT
        QT_TRANSLATE_NOOP("StationTexts", "入出力エラー"),                  // EIO
        QT_TRANSLATE_NOOP("StationTexts", "Hamlib の内部エラー"),           // EINTERNAL
        QT_TRANSLATE_NOOP("StationTexts", "通信手順のエラー"),              // EPROTO
        QT_TRANSLATE_NOOP("StationTexts", "機器が命令を拒否しました"),      // ERJCTED
        QT_TRANSLATE_NOOP("StationTexts", "引数が切り詰められました"),      // ETRUNC
        QT_TRANSLATE_NOOP("StationTexts", "この機器では使えません"),        // ENAVAIL
        QT_TRANSLATE_NOOP("StationTexts", "VFO を選べません"),              // ENTARGET
        QT_TRANSLATE_NOOP("StationTexts", "バスのエラー"),                  // BUSERROR
        QT_TRANSLATE_NOOP("StationTexts", "バスが使用中です"),              // BUSBUSY
        QT_TRANSLATE_NOOP("StationTexts", "ハンドルかポインタが不正です"),  // EARG
        QT_TRANSLATE_NOOP("StationTexts", "VFO が正しくありません"),        // EVFO
        QT_TRANSLATE_NOOP("StationTexts", "範囲外の値です"),                // EDOM
        QT_TRANSLATE_NOOP("StationTexts", "廃止された機能です"),            // EDEPRECATED
        QT_TRANSLATE_NOOP("StationTexts", "認証の失敗"),                    // ESECURITY
        QT_TRANSLATE_NOOP("StationTexts", "機器の電源が入っていません"),    // EPOWER
    };
    // The sign is dropped, so -5 and 5 both give the timeout text. Code 0 and codes from 21 up,
    // beyond the table, give the unknown error.
    const int n = std::abs(code);
    if (n > 0 && n < static_cast<int>(std::size(kTexts))) return QCoreApplication::translate("StationTexts", kTexts[n]);
    return QCoreApplication::translate("StationTexts", "不明なエラー");
}

}  // namespace

QString linkStateText(const LinkStatus& status) {
    switch (status.state) {
        case LinkState::Off:
            return QCoreApplication::translate("StationTexts", "停止中");
        case LinkState::Connecting:
            return QCoreApplication::translate("StationTexts", "接続中…");
        case LinkState::Ready:
            return QCoreApplication::translate("StationTexts", "接続済み");
        case LinkState::Refused:
            return QCoreApplication::translate("StationTexts", "接続できません");
        case LinkState::Silent:
            return QCoreApplication::translate("StationTexts", "応答がありません");
        case LinkState::Garbled:
            return QCoreApplication::translate("StationTexts", "応答を読めません");
        case LinkState::Rejected:
            // The code is shown with the sign it came with, while the lookup ignores it: -6 reads
            // "RPRT -6: 入出力エラー".
            return QStringLiteral("RPRT %1: %2").arg(status.code).arg(hamlibErrorText(status.code));
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets the
    // compiler warn when a new state is not handled.
    return {};
}

QString linkStatusText(const QString& device, const LinkStatus& status) {
    QString text = device + QStringLiteral(": ") + linkStateText(status);
    // Before the first command there is nothing to show, and the state stands alone. Passing both
    // strings to one arg call fills the markers together, so a percent sign with a digit in the
    // command is not taken for a marker.
    if (!status.lastCommand.empty()) {
        text += QCoreApplication::translate("StationTexts", "\n  送信 %1 → 応答 %2")
                    .arg(QString::fromStdString(status.lastCommand),
                         status.lastReply.empty() ? QCoreApplication::translate("StationTexts", "(なし)") : QString::fromStdString(status.lastReply));
    }
    return text;
}

QString positionText(const StationReadout& readout) {
    // The pause is tested before the position, so its message appears even when the readout still
    // holds a position.
    if (readout.paused) return QCoreApplication::translate("StationTexts", "シミュレーション中は動かしません");
    if (!readout.look) return {};
    return QCoreApplication::translate("StationTexts", "方位 %1°  仰角 %2°  距離変化率 %3 km/s")
        .arg(readout.look->azimuth, 0, 'f', 1)
        .arg(readout.look->elevation, 0, 'f', 1)
        .arg(readout.look->rangeRateKmPerSec, 0, 'f', 3);
}

QString frequencyText(const StationReadout& readout) {
    QString text;
    if (readout.downlinkHz) text += QCoreApplication::translate("StationTexts", "受信 %1 MHz").arg(*readout.downlinkHz / 1e6, 0, 'f', 6);
    if (readout.uplinkHz) {
        // The gap is added only after a downlink, so an uplink alone does not start with blanks.
        if (!text.isEmpty()) text += QStringLiteral("  ");
        text += QCoreApplication::translate("StationTexts", "送信 %1 MHz").arg(*readout.uplinkHz / 1e6, 0, 'f', 6);
    }
    return text;
}

QString nextRiseText(const StationReadout& readout) {
    // Empty while paused or without a position, where positionText has already given what there is
    // to say.
    if (readout.paused || !readout.look) return {};
    if (!readout.nextRiseJd) return QCoreApplication::translate("StationTexts", "2日以内に出はありません");
    // Julian dates count days, hence 86400. Rounding to whole seconds before the split keeps
    // minutes and seconds below 60. A difference of 0.0625 days is 5400 seconds and shows as
    // 1:30:00; a rise already past shows as 0:00:00.
    const long long seconds = std::max(0LL, std::llround((*readout.nextRiseJd - readout.jd) * 86400));
    const QString passing = readout.look->elevation > 0 ? QCoreApplication::translate("StationTexts", "通過中  ") : QString();
    return passing + QCoreApplication::translate("StationTexts", "次の出まで %1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace velmora
