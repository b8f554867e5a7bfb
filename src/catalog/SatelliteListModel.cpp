#include "catalog/SatelliteListModel.h"

#include "catalog/CatalogListText.h"

namespace velmora {

SatelliteListModel::SatelliteListModel(QObject* parent) : QAbstractListModel(parent) {}

void SatelliteListModel::resetFromState(const ElementCatalog& state) {
    beginResetModel();
    const auto count = static_cast<std::size_t>(state.CatalogCount);
    texts_.clear();
    texts_.reserve(count);
    for (std::size_t k = 1; k <= count; ++k) {
        texts_.push_back(QString::fromStdString(listItemText(state.Catalog[k])));
    }
    // Overwrites every flag, so a tick cannot carry over to a different satellite that now has the
    // same row.
    ticked_.assign(count, 0);
    endResetModel();
}

std::vector<int> SatelliteListModel::tickedRows() const {
    std::vector<int> rows;
    for (std::size_t r = 0; r < ticked_.size(); ++r) {
        if (ticked_[r]) rows.push_back(static_cast<int>(r));
    }
    return rows;
}

void SatelliteListModel::setItemSizeHint(const QSize& size) {
    itemSizeHint_ = size;
    // An empty list has no first or last index to announce; rows added later get the stored size
    // from data.
    if (!texts_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {Qt::SizeHintRole});
}

bool SatelliteListModel::isRow(const QModelIndex& index) const {
    return index.isValid() && !index.parent().isValid() && index.column() == 0 && index.row() >= 0 &&
           static_cast<std::size_t>(index.row()) < texts_.size();
}

int SatelliteListModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent must report 0, or the list would look like a tree.
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

QVariant SatelliteListModel::data(const QModelIndex& index, int role) const {
    if (!isRow(index)) return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
        case Qt::DisplayRole: return texts_[row];
        case Qt::CheckStateRole: return ticked_[row] ? Qt::Checked : Qt::Unchecked;
        case Qt::SizeHintRole: return itemSizeHint_.isValid() ? QVariant(itemSizeHint_) : QVariant();
        case Qt::ToolTipRole: return toolTip ? toolTip(index.row()) : QVariant();
        default: return {};
    }
}

bool SatelliteListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !isRow(index)) return false;
    // Only a full check counts as a tick: a partial check, or a value that is no number, unticks
    // the row.
    const char tick = value.toInt() == Qt::Checked ? 1 : 0;
    char& current = ticked_[static_cast<std::size_t>(index.row())];
    if (current != tick) {
        current = tick;
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

Qt::ItemFlags SatelliteListModel::flags(const QModelIndex& index) const {
    if (!isRow(index)) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

}  // namespace velmora
