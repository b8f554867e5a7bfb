/*
 * Checks the satellite name search by running searchSatellite over short lists of entries and
 * comparing the row found, or the reason for finding none. The search begins after the current row
 * and wraps round to it, so repeating it steps through the matches. The last test feeds the search
 * from listedEntries, which turns the 1-based catalogue into a 0-based list.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalog/SatelliteSearch.h"
#include "run/CatalogTexts.h"

namespace velmora {
namespace {

namespace msg = catalog_text;

// Gives each entry the same catalogue number, so the case that searches for 25544 would hit row 0
// if numbers were searched.
std::vector<ElementSet> entriesNamed(const std::vector<std::string>& names) {
    std::vector<ElementSet> entries;
    for (const std::string& name : names) entries.push_back(ElementSet{name, "25544"});
    return entries;
}

TEST(SatelliteSearch, StepsWrapsAndReports) {
    // Rows:                    0              1             2              3            4
    const auto entries = entriesNamed({"ISS (ZARYA)", "HIMAWARI-8", "SWISSCUBE", "HIMAWARI-9", "ひまわり"});
    // Exactly at the length limit; adding "U" below makes the first refused length.
    const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
    struct Case {
        const char* name;
        std::string text;
        int currentRow;
        std::optional<int> expectedRow;  // or, when nothing is found, why
        std::optional<SearchProblem> expectedProblem;
    };
    // With "iss" and current row 0, the search tries row 1, then finds the letters inside
    // SWISSCUBE in row 2. From row 2 it passes rows 3 and 4 and wraps to row 0. A current row of
    // -1 starts at the top.
    const Case cases[] = {
        {"lower case finds upper case", "iss", -1, 0, std::nullopt},
        {"next match after the current row", "iss", 0, 2, std::nullopt},
        {"wraps around after the last match", "ISS", 2, 0, std::nullopt},
        {"mixed case", "hImAwArI", 1, 3, std::nullopt},
        {"one match found again when current", "himawari-9", 3, 3, std::nullopt},
        {"current row out of date starts at the top", "iss", 40, 0, std::nullopt},
        {"non-ASCII text", "まわ", -1, 4, std::nullopt},
        {"catalogue number is not searched", "25544", -1, std::nullopt, SearchProblem::NoMatch},
        {"20 characters are searched", twenty, -1, std::nullopt, SearchProblem::NoMatch},
        {"21 characters are refused", twenty + "U", -1, std::nullopt, SearchProblem::TextInvalid},
        {"empty text is refused", "", -1, std::nullopt, SearchProblem::TextInvalid},
        // 16 characters, 46 bytes: the limit counts characters.
        {"the prompt text itself", msg::kSearchPrompt, -1, std::nullopt, SearchProblem::NoMatch},
    };
    for (const auto& c : cases) {
        SearchOutcome outcome = searchSatellite(c.text, c.currentRow, entries);
        // Stops the test on a mismatch, so the branches below read only the side that the case
        // expects.
        ASSERT_EQ(outcome.ok(), c.expectedRow.has_value()) << c.name;
        if (outcome) {
            EXPECT_EQ(outcome.value(), c.expectedRow) << c.name;
        } else {
            EXPECT_EQ(outcome.failure(), c.expectedProblem) << c.name;
        }
    }
}

// A refused text gets an error box, a search that found nothing an
// information box (the panel chooses the box by the problem).
TEST(SatelliteSearch, MessagesOfTheProblems) {
    EXPECT_EQ(searchMessage(SearchProblem::TextInvalid), "検索文字列が不正です。");
    EXPECT_EQ(searchMessage(SearchProblem::NoMatch), "該当衛星は見つかりません。");
}

// A valid text with nothing to search is reported as no match, not as invalid text.
TEST(SatelliteSearch, EmptyCatalogueFindsNothing) {
    SearchOutcome outcome = searchSatellite("iss", -1, {});
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.failure(), SearchProblem::NoMatch);
}

TEST(SatelliteSearch, ListedEntriesAreCatalogueEntriesOneToCount) {
    ElementCatalog state;
    state.Catalog[1].name = "FIRST";
    state.Catalog[2].name = "SECOND";
    // Filled in but beyond CatalogCount, so it must not be listed; the search for "LOADED" below
    // would find it otherwise.
    state.Catalog[3].name = "NOT LOADED";
    state.CatalogCount = 2;
    const auto listed = listedEntries(state);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].name, "FIRST");
    EXPECT_FALSE(searchSatellite("LOADED", -1, listed).ok());
}

}  // namespace
}  // namespace velmora
