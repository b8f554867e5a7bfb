/*
 * Drives the list model through the item-model calls that a Qt view makes, and checks row texts,
 * ticks and refused edits. Each test fills the model with resetFromState from a small catalogue
 * built by stateWith, and then reads it back through data, flags and tickedRows. Catalogue entries
 * count from 1 while rows and ticked rows count from 0, so row 0 shows Catalog[1].
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "catalog/SatelliteListModel.h"

namespace velmora {
namespace {

// Fills entries from index 1 upwards, because row k shows entry k + 1, and sets the count to
// match. An empty list gives a count of 0.
ElementCatalog stateWith(const std::vector<std::pair<std::string, std::string>>& sets) {
    ElementCatalog state;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        state.Catalog[k + 1].name = sets[k].first;
        state.Catalog[k + 1].catalogNumber = sets[k].second;
    }
    state.CatalogCount = static_cast<int16_t>(sets.size());
    return state;
}

class SatelliteListModelTest : public ::testing::Test {
protected:
    // Declared before the tester, which is constructed with its address, so the model also
    // outlives the tester.
    SatelliteListModel model;
    // Checks the model's consistency on every change it signals.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(SatelliteListModelTest, RowKShowsEntryKPlusOneUnticked) {
    model.resetFromState(stateWith({{"ISS (ZARYA)", "25544"}, {"HIMAWARI-8", "40267"}, {"HST", "20580"}}));
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0)).toString(), "ISS (ZARYA) 25544");
    EXPECT_EQ(model.data(model.index(2)).toString(), "HST 20580");
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(model.data(model.index(row), Qt::CheckStateRole).toInt(), Qt::Unchecked);
        EXPECT_TRUE(model.flags(model.index(row)) & Qt::ItemIsUserCheckable);
    }
    EXPECT_TRUE(model.tickedRows().empty());
}

TEST_F(SatelliteListModelTest, TicksFromTheViewAreReportedInListOrder) {
    model.resetFromState(stateWith({{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}}));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Views pass the state as an int, some code as the enum itself.
    EXPECT_TRUE(model.setData(model.index(3), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(model.setData(model.index(1), QVariant::fromValue(Qt::Checked), Qt::CheckStateRole));
    EXPECT_TRUE(model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(model.setData(model.index(0), Qt::Unchecked, Qt::CheckStateRole));
    // All four accepted changes signal once, the untick of row 0 included.
    EXPECT_EQ(changed.count(), 4);
    // Row 3 was ticked before row 1, yet the result ascends; row 0 drops out because it was
    // unticked again.
    EXPECT_EQ(model.tickedRows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(model.data(model.index(3), Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(SatelliteListModelTest, RefusesOtherEdits) {
    model.resetFromState(stateWith({{"A", "1"}}));
    EXPECT_FALSE(model.setData(model.index(0), "renamed", Qt::EditRole));
    EXPECT_FALSE(model.setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
    // Only row 0 exists, so asking for row 5 must give an invalid value.
    EXPECT_FALSE(model.data(model.index(5)).isValid());
    EXPECT_EQ(model.data(model.index(0)).toString(), "A 1");
    EXPECT_TRUE(model.tickedRows().empty());
}

TEST_F(SatelliteListModelTest, ResetReplacesRowsAndClearsTicks) {
    model.resetFromState(stateWith({{"A", "1"}, {"B", "2"}}));
    model.setData(model.index(1), Qt::Checked, Qt::CheckStateRole);

    // Row 1 was ticked and no longer exists after this reset, so a tick that survived would name a
    // missing row.
    model.resetFromState(stateWith({{"C", "3"}}));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0)).toString(), "C 3");
    EXPECT_TRUE(model.tickedRows().empty());

    model.resetFromState(ElementCatalog{});
    EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
}  // namespace velmora
