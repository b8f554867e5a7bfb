// When notices of coming visible passes go out: the lead time, once per
// pass whatever the later searches, restarts and settings, never in
// simulation, and a search at most once a minute.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "catalog/TleRecord.h"
#include "orbit/AccurateModel.h"
#include "passes/PassNotices.h"
#include "timecal/JulianDate.h"

namespace velmora {
namespace {

// Drives PassNotices on a clock made of plain Julian dates: the time is an argument of each call,
// so no test has to wait. Most tests build visible parts by hand in minutes after kJd, pass them
// to setPasses and compare what due returns as short names. The last one goes through runSession
// instead, which searches with real elements whenever recomputeDue asks. A PassNotices object
// remembers what it has announced, so the checks made on one object depend on their order.
constexpr double kJd = 2461274.0;  // 2026/08/21 21:00:00 JST
constexpr double kMinute = 1.0 / 1440;

// Julian dates count days, so minute 5 is kJd + 5/1440; negative and fractional minutes work too.
double at(double minute) { return kJd + minute * kMinute; }

VisiblePart part(const std::string& satellite, double fromMinute, double toMinute) {
    return {satellite, at(fromMinute), at(toMinute), 300, 20, {}, {}};
}

// "ISS@10": the satellite and the minute its visible part begins.
std::vector<std::string> names(const std::vector<VisiblePart>& parts) {
    std::vector<std::string> out;
    for (const VisiblePart& p : parts) {
        // Rounded because a double near 2461274 resolves only about 40 microseconds, so the
        // difference seldom comes out as a whole minute. A start at 10.4 would also read "@10".
        out.push_back(p.satellite + "@" + std::to_string(std::lround((p.fromJd - kJd) / kMinute)));
    }
    return out;
}

using Names = std::vector<std::string>;

TEST(PassNotices, EachVisiblePartOnceWhenItIsLeadMinutesAway) {
    PassNotices notices(5);
    // With a lead of 5, the parts fall due at minutes 5, 7 and 95. The checks just before, at 4.9,
    // 6.9 and 94.9, must stay empty.
    notices.setPasses(at(0), {part("ISS", 10, 16), part("ALOS-2", 12, 13), part("ISS", 100, 105)});
    struct Check { double minute; Names expected; };
    const Check checks[] = {
        {0, {}},
        {4.9, {}},
        {5, {"ISS@10"}},
        {5.5, {}},
        {6.9, {}},
        {7, {"ALOS-2@12"}},
        {11, {}},  // both under way, already announced
        {20, {}},
        {94.9, {}},
        {95.5, {"ISS@100"}},  // the same satellite's next pass
        {102, {}},
    };
    // The rows share one object and run in time order; each call uses up the notices it returns,
    // which is why 5.5 expects nothing after 5.
    for (const Check& c : checks) EXPECT_EQ(names(notices.due(at(c.minute), false)), c.expected) << c.minute;
}

TEST(PassNotices, FirstCheckAnnouncesAtOnceWhatIsCloserThanTheLeadTime) {
    struct Row { const char* name; double firstCheck; Names expected; };
    const Row rows[] = {
        {"more than the lead time away", 4, {}},
        {"less than the lead time away", 7, {"ISS@10"}},
        {"under way", 12, {"ISS@10"}},
        {"ended", 16, {}},
    };
    for (const Row& r : rows) {
        PassNotices notices(5);
        // The part ends at minute 16, so the last row checks the end itself: a part is over at
        // that moment and gets no late notice.
        notices.setPasses(at(r.firstCheck), {part("ISS", 10, 16)});
        EXPECT_EQ(names(notices.due(at(r.firstCheck), false)), r.expected) << r.name;
    }
}

TEST(PassNotices, NoRepeatAfterRestartsNewSearchesOrAnotherLeadTime) {
    PassNotices notices(5);
    notices.setPasses(at(0), {part("ISS", 10, 16)});
    ASSERT_EQ(names(notices.due(at(5), false)), Names{"ISS@10"});

    struct Step { const char* name; double minute; std::vector<VisiblePart> searched; int lead; };
    const Step steps[] = {
        {"restart, same search", 6, {part("ISS", 10, 16)}, 5},
        {"restart, newer elements move the part", 7, {part("ISS", 10.4, 16.3)}, 5},
        {"restart under way: the part starts at the search", 12, {part("ISS", 12, 16)}, 5},
        {"longer lead time", 13, {part("ISS", 13, 16)}, 30},
    };
    for (const Step& s : steps) {
        // The announced part has to be recognised although its start moves from 10 to 10.4, 12 and
        // then 13 as later searches begin inside it. Comparing start times for equality would
        // announce it again.
        notices.restart();
        notices.setLeadMinutes(s.lead);
        EXPECT_TRUE(notices.recomputeDue(at(s.minute), false)) << s.name;
        notices.setPasses(at(s.minute), s.searched);
        EXPECT_TRUE(notices.due(at(s.minute), false).empty()) << s.name;
    }
    // The same satellite's next pass still gets its notice, with the new lead time.
    notices.setPasses(at(70), {part("ISS", 100, 105)});
    // Minute 70 is 30 before the start at 100, so this also shows that the lead set in the last
    // step is in force; with 5 the notice would wait until 95.
    EXPECT_EQ(names(notices.due(at(70), false)), Names{"ISS@100"});
}

TEST(PassNotices, SimulationAnnouncesAndSearchesNothing) {
    PassNotices notices(5);
    // A new object asks for a search at once in real mode, so the false here comes from the
    // simulation flag alone.
    EXPECT_FALSE(notices.recomputeDue(at(0), true));
    notices.setPasses(at(0), {part("ISS", 10, 16)});
    for (double minute : {5.0, 8.0, 12.0}) EXPECT_TRUE(notices.due(at(minute), true).empty()) << minute;
    // A simulated run uses up nothing of the real one.
    EXPECT_EQ(names(notices.due(at(12), false)), Names{"ISS@10"});
}

TEST(PassNotices, SearchesAgainAfterAMinuteARestartOrAClockGoneBack) {
    struct Row { const char* name; bool restarted; double now; bool expected; };
    const Row rows[] = {
        {"30 s after the search", false, 0.5, false},
        {"59 s after the search", false, 59.0 / 60, false},
        {"a minute after the search", false, 1, true},
        {"clock set back", false, -0.5, true},
        {"restarted at once", true, 0, true},
    };
    for (const Row& r : rows) {
        PassNotices notices(5);
        EXPECT_TRUE(notices.recomputeDue(at(0), false)) << r.name;
        // A search that found nothing still counts: the next one is held off for a minute all the
        // same.
        notices.setPasses(at(0), {});
        if (r.restarted) notices.restart();
        EXPECT_EQ(notices.recomputeDue(at(r.now), false), r.expected) << r.name;
    }
}

// The wall clock set forward past the end of the visible part and then back
// before it: each search finds the part again, and it stays announced.
TEST(PassNotices, OnceWhateverTheClockDoes) {
    struct Row { const char* name; double forward; double back; };
    const Row rows[] = {
        {"forward past the end, back before the lead time", 30, 2},
        {"forward past the end, back within the lead time", 30, 7},
        {"forward past the end, back while it is seen", 30, 12},
        {"forward a day, back within the lead time", 1440, 7},
    };
    for (const Row& r : rows) {
        PassNotices notices(5);
        notices.setPasses(at(0), {part("ISS", 10, 16)});
        ASSERT_EQ(names(notices.due(at(5), false)), Names{"ISS@10"}) << r.name;
        ASSERT_TRUE(notices.recomputeDue(at(r.forward), false)) << r.name;
        // The search past the end returns no parts, so the memory of the notice has to outlive the
        // list it came from, even a day later.
        notices.setPasses(at(r.forward), {});
        EXPECT_TRUE(notices.due(at(r.forward), false).empty()) << r.name;
        ASSERT_TRUE(notices.recomputeDue(at(r.back), false)) << r.name << ": the clock went back";
        // A search cannot report a start earlier than its own, hence the max: back at minute 12
        // the part runs 12 to 16, back at 2 it runs 10 to 16.
        notices.setPasses(at(r.back), {part("ISS", std::max(10.0, r.back), 16)});
        // Half-minute steps pass through the lead time at 5, the start at 10 and the end at 16,
        // wherever a repeat could slip out.
        for (double minute = r.back; minute <= 20; minute += 0.5) {
            EXPECT_TRUE(notices.due(at(minute), false).empty()) << r.name << " at minute " << minute;
        }
    }
}

TEST(PassNotices, LeadTimeStaysWithinOneToSixtyMinutes) {
    struct Row { int asked, kept; };
    const Row rows[] = {{-3, 1}, {0, 1}, {1, 1}, {5, 5}, {60, 60}, {61, 60}};
    for (const Row& r : rows) {
        PassNotices notices;
        EXPECT_EQ(notices.leadMinutes(), 5);
        notices.setLeadMinutes(r.asked);
        EXPECT_EQ(notices.leadMinutes(), r.kept) << r.asked;
        // The constructor must limit the value just as the setter does.
        EXPECT_EQ(PassNotices(r.asked).leadMinutes(), r.kept) << r.asked;
    }
}

// ISS over Tokyo, elements of data/TLE.txt (August 2026). Its pass of
// 2026/08/22 rising at 04:12:21 JST is visible from 04:14:08.
//                          1         2         3         4         5         6
//                 123456789012345678901234567890123456789012345678901234567890123456789
const char* const kIssLine1 = "1 25544U 98067A   26233.53315667  .00008864  00000+0  16558-3 0  9995";
// The epoch, day 233.533 of 2026, is about 21:48 JST on 21 August, under seven hours before the
// pass. Other elements would shift the visible start that the session test expects.
const char* const kIssLine2 = "2 25544  51.6331 336.6713 0007673  69.9303 290.2511 15.49551867581884";

// A real-mode session as the program runs it: an update every `stepSec`,
// searching when the notices ask; the notices and the moments of the
// searches come back.
struct Session {
    std::vector<std::pair<double, VisiblePart>> notices;  // update time, notice
    std::vector<double> searches;
};

Session runSession(int leadMinutes, double startJd, double endJd, double stepSec) {
    ElementSet set;
    readTleLine1(kIssLine1, set);
    readTleLine2(kIssLine2, set);
    PassNotices notices(leadMinutes);
    Session session;
    for (double now = startJd; now <= endJd; now += stepSec / 86400) {
        // Search before asking for notices, so that due already sees the new parts in the same
        // update. The first update always searches.
        if (notices.recomputeDue(now, false)) {
            notices.setPasses(now, comingVisibleParts("ISS (ZARYA)", sgp4ElementsOf(set),
                                                      {35.6895, 139.6917, now, notices.searchDays(), 0}));
            session.searches.push_back(now);
        }
        for (const VisiblePart& p : notices.due(now, false)) session.notices.emplace_back(now, p);
    }
    return session;
}

double jdOfJst(int hour, int minute, int second) {
    return GD2JD2(2026, 8, 22, static_cast<int16_t>(hour), static_cast<int16_t>(minute), static_cast<int16_t>(second),
                  1);
}

TEST(PassNotices, RealSessionAnnouncesTheIssPassOnceOnTime) {
    const double visibleFrom = jdOfJst(4, 14, 8);
    struct Row { const char* name; int lead; int startMinute; double stepSec; double noticeFromSec, noticeToSec; };
    // The notice's moment in seconds relative to the visible start.
    const Row rows[] = {
        {"5 min lead, 30 s updates", 5, 0, 30, -300, -270},
        {"15 min lead, 5 s updates", 15, 0, 5, -900, -895},
        {"started 3 min before it is seen", 10, 16, 10, -180, -180},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The start is 19 minutes before the visible start, plus startMinute. With 16 the session
        // begins at 04:11:08, already inside the 10-minute lead, so the notice must come on the
        // first update, at -180 s.
        const Session s = runSession(r.lead, jdOfJst(3, 55, 8) + r.startMinute / 1440.0, jdOfJst(4, 30, 0), r.stepSec);
        ASSERT_EQ(s.notices.size(), 1u);
        const double when = (s.notices[0].first - visibleFrom) * 86400;
        // A notice can be late by up to one update step, which sets the width of each row's
        // window; the extra second allows for a visible start given in whole seconds.
        EXPECT_GE(when, r.noticeFromSec - 1);
        EXPECT_LE(when, r.noticeToSec + 1);
        EXPECT_NEAR((s.notices[0].second.fromJd - visibleFrom) * 86400, 0, 2);
        for (std::size_t i = 1; i < s.searches.size(); ++i) {
            // The millisecond of slack absorbs the rounding of Julian dates added up step by step.
            EXPECT_GE((s.searches[i] - s.searches[i - 1]) * 86400, 60 - 1e-3) << i;
        }
    }
}

}  // namespace
}  // namespace velmora
