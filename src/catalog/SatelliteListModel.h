// The satellite list as an item model: one checkable row per catalogue entry
// (row k-1 is entry k), so a list view stays fast with 30000 satellites.
// Disabling the list while tracking runs is the view's business.
#pragma once

#include <QAbstractListModel>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

#include "catalog/Catalog.h"

namespace velmora {

class SatelliteListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit SatelliteListModel(QObject* parent = nullptr);

    // Rebuilds the rows from Catalog entries 1..CatalogCount, all unticked;
    // an empty catalogue gives an empty list.
    void resetFromState(const ElementCatalog& state);

    // The ticked rows in list order.
    std::vector<int> tickedRows() const;

    // One size for every row (the view lays out rows of one size quickly, but
    // takes that size from the first row alone); an invalid size lets the
    // view measure the row itself.
    void setItemSizeHint(const QSize& size);

    // The tooltip of a row, asked for when it is about to show; the owner
    // words it. None by default.
    std::function<QVariant(int row)> toolTip;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool isRow(const QModelIndex& index) const;

    std::vector<QString> texts_;
    std::vector<char> ticked_;  // one flag per row
    QSize itemSizeHint_;
};

}  // namespace velmora
