/*
 * Backs a read-only table of tonight's passes, one row per entry and one column per property, with
 * texts formatted on request. The rows are kept physically in display order, so a view's row
 * number indexes the stored vector directly. Both new data and a newly chosen sort column go
 * through the same sorting step, wrapped in the notifications that attached views need. Sorting
 * compares the stored values, while the display role turns them into text.
 */
#include "ui/TonightListModel.h"

#include <QCoreApplication>
#include <algorithm>

#include "ui/PassTexts.h"

namespace velmora {

TonightListModel::TonightListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The sort runs inside the reset, so views never see the new rows unsorted, and the column and
// direction chosen earlier carry over to the new data.
void TonightListModel::setRows(std::vector<TonightRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    sortRows();
    endResetModel();
}

void TonightListModel::sort(int column, Qt::SortOrder order) {
    // A column outside the table, such as -1, leaves the current order and the remembered choice
    // untouched.
    if (column < 0 || column >= kColumns) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    sortColumn_ = column;
    sortOrder_ = order;
    sortRows();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TonightListModel::sortRows() {
    // Compares one column of two rows: <0, 0 or >0, ascending.
    auto compare = [this](const TonightRow& a, const TonightRow& b) -> int {
        // Yields a sign rather than a difference, since 40.2 - 39.9 converted to int would be 0
        // and make the two look equal.
        auto order = [](auto x, auto y) { return x < y ? -1 : y < x ? 1 : 0; };
        switch (sortColumn_) {
            case kName: return a.name.compare(b.name);
            // Compared as text without the padding, so "10" comes before "9".
            case kNumber: return a.number.trimmed().compare(b.number.trimmed());
            case kVisibleFrom: return order(a.visibleFromJd, b.visibleFromJd);
            case kVisibleTo: return order(a.visibleToJd, b.visibleToJd);
            case kElevation: return order(a.highest.elevation, b.highest.elevation);
            case kDirection: return order(a.highest.azimuth, b.highest.azimuth);
            case kMagnitude:
                // The unknown count as fainter than any known.
                if (a.magnitude.has_value() != b.magnitude.has_value()) return a.magnitude ? -1 : 1;
                return a.magnitude ? order(*a.magnitude, *b.magnitude) : 0;
            default: return 0;
        }
    };
    std::stable_sort(rows_.begin(), rows_.end(), [&](const TonightRow& a, const TonightRow& b) {
        const int c = compare(a, b);
        if (c != 0) return sortOrder_ == Qt::AscendingOrder ? c < 0 : c > 0;
        // Ties go by earlier start even in descending order; rows equal in that too keep their
        // previous relative order, because the sort is stable.
        return a.visibleFromJd < b.visibleFromJd;
    });
}

int TonightListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows, so a valid parent reports none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TonightListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant TonightListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TonightRow& r = row(index.row());
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment horizontal = index.column() == kName ? Qt::AlignLeft
                                         : index.column() == kElevation || index.column() == kMagnitude
                                             ? Qt::AlignRight
                                             : Qt::AlignCenter;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case kName: return r.name;
        case kNumber: return r.number;
        case kVisibleFrom: return jstDateTimeText(r.visibleFromJd);
        case kVisibleTo: return jstTimeText(r.visibleToJd);
        case kElevation: return QStringLiteral("%1°").arg(r.highest.elevation, 0, 'f', 1);
        case kDirection: return compassText(r.highest.azimuth, 16);
        // An unknown magnitude shows as "?"; ascending, values of 2.1, unknown and -1.0 are listed
        // as -1.0, 2.1, ?, and descending puts the "?" first.
        case kMagnitude: return r.magnitude ? magnitudeText(*r.magnitude) : QStringLiteral("?");
        default: return {};
    }
}

// The cases must match the columns handled in data() and sortRows(); a column missing here gets an
// empty heading.
QVariant TonightListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case kName: return QCoreApplication::translate("TonightListModel", "衛星");
        case kNumber: return QCoreApplication::translate("TonightListModel", "番号");
        case kVisibleFrom: return QCoreApplication::translate("TonightListModel", "見え始め (JST)");
        case kVisibleTo: return QCoreApplication::translate("TonightListModel", "見え終わり");
        case kElevation: return QCoreApplication::translate("TonightListModel", "最大仰角");
        case kDirection: return QCoreApplication::translate("TonightListModel", "方位");
        case kMagnitude: return QCoreApplication::translate("TonightListModel", "明るさ");
        default: return {};
    }
}

}  // namespace velmora
