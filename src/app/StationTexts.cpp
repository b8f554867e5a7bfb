#include "app/StationTexts.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Hamlib's error codes (the RPRT number without its sign), as its rig.h
// names them.
QString hamlibErrorText(int code) {
    static const char* const kTexts[] = {
        "",                              // 0: no error
        "引数が正しくありません",        // EINVAL
        "設定が正しくありません",        // ECONF
        "メモリが足りません",            // ENOMEM
        "この機能はありません",          // ENIMPL
        "機器が時間内に応答しません",    // ETIMEOUT
        "入出力エラー",                  // EIO
        "Hamlib の内部エラー",           // EINTERNAL
        "通信手順のエラー",              // EPROTO
        "機器が命令を拒否しました",      // ERJCTED
        "引数が切り詰められました",      // ETRUNC
        "この機器では使えません",        // ENAVAIL
        "VFO を選べません",              // ENTARGET
        "バスのエラー",                  // BUSERROR
        "バスが使用中です",              // BUSBUSY
        "ハンドルかポインタが不正です",  // EARG
        "VFO が正しくありません",        // EVFO
        "範囲外の値です",                // EDOM
        "廃止された機能です",            // EDEPRECATED
        "認証の失敗",                    // ESECURITY
        "機器の電源が入っていません",    // EPOWER
    };
    const int n = std::abs(code);
    if (n > 0 && n < static_cast<int>(std::size(kTexts))) return QString::fromUtf8(kTexts[n]);
    return QStringLiteral("不明なエラー");
}

}  // namespace

QString linkStateText(const LinkStatus& status) {
    switch (status.state) {
        case LinkState::Off:
            return QStringLiteral("停止中");
        case LinkState::Connecting:
            return QStringLiteral("接続中…");
        case LinkState::Ready:
            return QStringLiteral("接続済み");
        case LinkState::Refused:
            return QStringLiteral("接続できません");
        case LinkState::Silent:
            return QStringLiteral("応答がありません");
        case LinkState::Garbled:
            return QStringLiteral("応答を読めません");
        case LinkState::Rejected:
            return QStringLiteral("RPRT %1: %2").arg(status.code).arg(hamlibErrorText(status.code));
    }
    return {};
}

QString linkStatusText(const QString& device, const LinkStatus& status) {
    QString text = device + QStringLiteral(": ") + linkStateText(status);
    if (!status.lastCommand.empty()) {
        text += QStringLiteral("\n  送信 %1 → 応答 %2")
                    .arg(QString::fromStdString(status.lastCommand),
                         status.lastReply.empty() ? QStringLiteral("(なし)") : QString::fromStdString(status.lastReply));
    }
    return text;
}

QString positionText(const StationReadout& readout) {
    if (readout.paused) return QStringLiteral("シミュレーション中は動かしません");
    if (!readout.look) return {};
    return QStringLiteral("方位 %1°  仰角 %2°  距離変化率 %3 km/s")
        .arg(readout.look->azimuth, 0, 'f', 1)
        .arg(readout.look->elevation, 0, 'f', 1)
        .arg(readout.look->rangeRateKmPerSec, 0, 'f', 3);
}

QString frequencyText(const StationReadout& readout) {
    QString text;
    if (readout.downlinkHz) text += QStringLiteral("受信 %1 MHz").arg(*readout.downlinkHz / 1e6, 0, 'f', 6);
    if (readout.uplinkHz) {
        if (!text.isEmpty()) text += QStringLiteral("  ");
        text += QStringLiteral("送信 %1 MHz").arg(*readout.uplinkHz / 1e6, 0, 'f', 6);
    }
    return text;
}

QString nextRiseText(const StationReadout& readout) {
    if (readout.paused || !readout.look) return {};
    if (!readout.nextRiseJd) return QStringLiteral("2日以内に出はありません");
    const long long seconds = std::max(0LL, std::llround((*readout.nextRiseJd - readout.jd) * 86400));
    const QString passing = readout.look->elevation > 0 ? QStringLiteral("通過中  ") : QString();
    return passing + QStringLiteral("次の出まで %1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace velmora
