#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalog/CatalogMessages.h"
#include "catalog/SatelliteSearch.h"

namespace velmora {
namespace {

namespace msg = catalog_text;

std::vector<ElementSet> entriesNamed(const std::vector<std::string>& names) {
    std::vector<ElementSet> entries;
    for (const std::string& name : names) entries.push_back(ElementSet{name, "25544"});
    return entries;
}

TEST(SatelliteSearch, StepsWrapsAndReports) {
    // Rows:                    0              1             2              3            4
    const auto entries = entriesNamed({"ISS (ZARYA)", "HIMAWARI-8", "SWISSCUBE", "HIMAWARI-9", "ひまわり"});
    const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
    struct Case {
        const char* name;
        std::string text;
        int currentRow;
        std::optional<int> expectedRow;
        std::string expectedMessage;
        MessageKind expectedKind;
    };
    const Case cases[] = {
        {"lower case finds upper case", "iss", -1, 0, "", MessageKind::Information},
        {"next match after the current row", "iss", 0, 2, "", MessageKind::Information},
        {"wraps around after the last match", "ISS", 2, 0, "", MessageKind::Information},
        {"mixed case", "hImAwArI", 1, 3, "", MessageKind::Information},
        {"one match found again when current", "himawari-9", 3, 3, "", MessageKind::Information},
        {"current row out of date starts at the top", "iss", 40, 0, "", MessageKind::Information},
        {"non-ASCII text", "まわ", -1, 4, "", MessageKind::Information},
        {"catalogue number is not searched", "25544", -1, std::nullopt, msg::kNoMatchingSatellite,
         MessageKind::Information},
        {"20 characters are searched", twenty, -1, std::nullopt, msg::kNoMatchingSatellite,
         MessageKind::Information},
        {"21 characters are refused", twenty + "U", -1, std::nullopt, msg::kSearchTextInvalid, MessageKind::Error},
        {"empty text is refused", "", -1, std::nullopt, msg::kSearchTextInvalid, MessageKind::Error},
        // 16 characters, 46 bytes: the limit counts characters.
        {"the prompt text itself", msg::kSearchPrompt, -1, std::nullopt, msg::kNoMatchingSatellite,
         MessageKind::Information},
    };
    for (const auto& c : cases) {
        SearchOutcome outcome = searchSatellite(c.text, c.currentRow, entries);
        EXPECT_EQ(outcome.row, c.expectedRow) << c.name;
        EXPECT_EQ(outcome.message, c.expectedMessage) << c.name;
        if (!c.expectedMessage.empty()) {
            EXPECT_EQ(outcome.kind, c.expectedKind) << c.name;
        }
    }
}

TEST(SatelliteSearch, EmptyCatalogueFindsNothing) {
    SearchOutcome outcome = searchSatellite("iss", -1, {});
    EXPECT_FALSE(outcome.row.has_value());
    EXPECT_EQ(outcome.message, msg::kNoMatchingSatellite);
}

TEST(SatelliteSearch, ListedEntriesAreCatalogueEntriesOneToCount) {
    ElementCatalog state;
    state.Catalog[1].name = "FIRST";
    state.Catalog[2].name = "SECOND";
    state.Catalog[3].name = "NOT LOADED";
    state.CatalogCount = 2;
    const auto listed = listedEntries(state);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].name, "FIRST");
    EXPECT_FALSE(searchSatellite("LOADED", -1, listed).row.has_value());
}

}  // namespace
}  // namespace velmora
