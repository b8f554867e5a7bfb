// The rows of the tonight window's list as an item model, so that the
// fifteen thousand visible passes of a whole catalogue show at once.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <optional>
#include <vector>

#include "orbit/ElementAge.h"
#include "passes/PassFinder.h"

namespace velmora {

// One visible pass of one satellite.
struct TonightRow {
    QString name;    // without the blanks that pad the name line
    QString number;  // the catalogue number as written in the file
    int listRow = 0;  // the satellite's row in lstSatellite
    double visibleFromJd = 0;  // UT
    double visibleToJd = 0;    // UT
    PassPoint highest;         // the highest point of the visible part
    std::optional<double> magnitude{};  // the estimated brightness; nothing: unknown
    ElementAge age;                     // of the satellite's elements, at the time searched from
};

class TonightListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kName, kNumber, kVisibleFrom, kVisibleTo, kElevation, kDirection, kMagnitude, kColumns };

    explicit TonightListModel(QObject* parent = nullptr);

    // Rows in the order the list is sorted by (at first, the order they
    // become visible).
    void setRows(std::vector<TonightRow> rows);
    // A click on a column's caption: by brightness, brightest first and the
    // unknown last (the other way round: the unknown first, then the
    // faintest); by any other column in its own order; ties by the time the
    // passes become visible.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    const TonightRow& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void sortRows();

    std::vector<TonightRow> rows_;
    int sortColumn_ = kVisibleFrom;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace velmora
