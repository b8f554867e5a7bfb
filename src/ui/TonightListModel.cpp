/*
 * Presents a list of TonightRow values as a read-only table, one row each, for a Qt view.
 * setRows() replaces the whole list, and data() formats the cell texts from the stored values each
 * time the view asks, so no text is kept.
 */
#include "ui/TonightListModel.h"

#include "ui/PassTexts.h"

namespace velmora {

TonightListModel::TonightListModel(QObject* parent) : QAbstractTableModel(parent) {}

void TonightListModel::setRows(std::vector<TonightRow> rows) {
    // The swap has to happen between these two calls, so that views drop their indexes into the
    // old rows.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int TonightListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TonightListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant TonightListModel::data(const QModelIndex& index, int role) const {
    // An index kept from a longer list could point past the end of the rows.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TonightRow& r = row(index.row());
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment horizontal = index.column() == kName ? Qt::AlignLeft
                                         : index.column() == kElevation ? Qt::AlignRight
                                                                        : Qt::AlignCenter;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case kName: return r.name;
        case kNumber: return r.number;
        case kVisibleFrom: return jstDateTimeText(r.visibleFromJd);
        case kVisibleTo: return jstTimeText(r.visibleToJd);
        // One decimal, so 45.26 reads 45.3°.
        case kElevation: return QStringLiteral("%1°").arg(r.highest.elevation, 0, 'f', 1);
        case kDirection: return compassText(r.highest.azimuth, 16);
        default: return {};
    }
}

QVariant TonightListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case kName: return QStringLiteral("衛星");
        case kNumber: return QStringLiteral("番号");
        case kVisibleFrom: return QStringLiteral("見え始め (JST)");
        case kVisibleTo: return QStringLiteral("見え終わり");
        case kElevation: return QStringLiteral("最大仰角");
        case kDirection: return QStringLiteral("方位");
        default: return {};
    }
}

}  // namespace velmora
