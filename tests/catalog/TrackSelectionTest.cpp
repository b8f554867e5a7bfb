/*
 * Checks that the ticked list rows, counted from 0, become at most five catalogue entries, counted
 * from 1, in ascending order without duplicates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "catalog/TrackSelection.h"

namespace velmora {
namespace {

TEST(TrackSelection, FirstFiveTickedInListOrder) {
    struct Case {
        const char* name;
        std::vector<int> tickedRows;
        int catalogCount;
        std::vector<int> expectedEntries;  // 1-based catalogue entries
    };
    // Seven ticked rows keep 0, 3, 4, 8 and 9, which become entries 1, 4, 5, 9 and 10. With 20
    // entries the last valid row is 19, so row 20 is dropped.
    const Case cases[] = {
        {"seven ticked: the first five", {0, 3, 4, 8, 9, 10, 12}, 20, {1, 4, 5, 9, 10}},
        {"order of ticking does not matter", {12, 10, 9, 8, 4, 3, 0}, 20, {1, 4, 5, 9, 10}},
        {"fewer than five", {7, 2}, 20, {3, 8}},
        {"nothing ticked", {}, 20, {}},
        {"rows outside the list are ignored", {-1, 2, 20, 25}, 20, {3}},
        {"a row given twice counts once", {2, 2, 5}, 20, {3, 6}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(selectTrackedEntries(c.tickedRows, c.catalogCount), c.expectedEntries) << c.name;
    }
}

}  // namespace
}  // namespace velmora
