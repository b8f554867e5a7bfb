/*
 * Turns the ages of element sets into translated text for the windows. ageDaysText supplies the
 * whole-day wording that the start message and the heading share, while the tooltip formats its
 * own finer figure. The functions keep no state, and whether a set is stale is read from
 * ElementAge or left to the caller.
 */
#include "ui/ElementAgeText.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "passes/PassSchedule.h"
#include "ui/Palette.h"

namespace velmora {

namespace {

constexpr int kRed = 12;

// Reads the name as UTF-8 and drops the blanks around it, which would otherwise stand before the
// colon in the message.
QString trimmed(const std::string& name) { return QString::fromStdString(name).trimmed(); }

}  // namespace

QColor staleAgeColor() { return Palette::color(kRed); }

// Cuts off the fraction and takes the direction from the sign: 119.9 gives 119 日前, -20.7 gives 20
// 日後, and -0.5 gets the wording for less than a day. The cap at 1e9 keeps the cast to int in
// range.
QString ageDaysText(const ElementAge& age) {
    const double whole = std::floor(std::abs(age.days));
    if (whole < 1) return QCoreApplication::translate("ElementAgeText", "1 日以内");
    // Whole days, counted for the translation's plural forms.
    const int days = static_cast<int>(std::min(whole, 1e9));
    return age.days < 0 ? QCoreApplication::translate("ElementAgeText", "%n 日後", nullptr, days)
                        : QCoreApplication::translate("ElementAgeText", "%n 日前", nullptr, days);
}

QString staleElementsMessage(const std::vector<NamedAge>& staleSets) {
    if (staleSets.empty()) return {};
    QString text = QCoreApplication::translate("ElementAgeText", "次の衛星の軌道要素は古くなっています。\n\n");
    for (const NamedAge& set : staleSets) {
        // arg() with two strings fills both places in one pass, so a name that happens to contain
        // %2 is not substituted again.
        text += QCoreApplication::translate("ElementAgeText", "%1: %2の軌道要素\n").arg(trimmed(set.name), ageDaysText(set.age));
    }
    text += QCoreApplication::translate("ElementAgeText", "\n軌道要素は観測した日時(元期)から離れるほど実際の衛星とずれるため、"
        "表示する位置や通過の時刻は大きく外れていることがあります。"
        "低い軌道の衛星は数日で数十 km ずれます。\n\n"
        "新しい軌道要素は、インターネットにつながっているときに起動すると出る"
        "ダウンロードの画面で yes を押すか、elemsync を実行すると取り込めます。");
    return text;
}

QString oldestAgeHtml(const ElementAge& oldest) {
    const QString text = QCoreApplication::translate("ElementAgeText", "軌道要素: 最古 %1").arg(ageDaysText(oldest));
    if (!oldest.stale) return text;
    return QCoreApplication::translate("ElementAgeText", "<span style=\"color:%1\">%2 (古い)</span>").arg(staleAgeColor().name(), text);
}

// Chained arg() calls each fill the lowest number left, so their order must follow %1, %2, %3. The
// sign only picks the word: -20.7 gives 20.7 日後.
QString elementAgeToolTip(double epochJd, const ElementAge& age) {
    QString text = QCoreApplication::translate("ElementAgeText", "元期 %1 (JST)\n%2 日%3")
                       .arg(QString::fromStdString(jstText(epochJd)))
                       .arg(std::abs(age.days), 0, 'f', 1)
                       .arg(age.days < 0 ? QCoreApplication::translate("ElementAgeText", "後") : QCoreApplication::translate("ElementAgeText", "前"));
    if (age.stale) text += QCoreApplication::translate("ElementAgeText", " (古い軌道要素)");
    return text;
}

}  // namespace velmora
