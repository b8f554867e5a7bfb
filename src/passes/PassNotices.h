// When to tell the user that a tracked satellite is about to be seen.
//
// The caller owns the clock and the pass search: it asks recomputeDue() on
// every update, searches searchDays() ahead from now when the answer is yes
// and hands the visible parts over with setPasses(); due() then says which
// notices to send now. One object serves the whole session, so what was
// announced stays announced across restarts of the run and changes of the
// update interval or the lead time.
#pragma once

#include <string>
#include <vector>

#include "passes/VisibleParts.h"

namespace velmora {

class PassNotices {
public:
    static constexpr int kDefaultLeadMinutes = 5;
    static constexpr int kMinLeadMinutes = 1;
    static constexpr int kMaxLeadMinutes = 60;
    // Passes are searched again at most this often (s), so an update costs
    // what it did without notices.
    static constexpr double kRecomputeSec = 60;

    explicit PassNotices(int leadMinutes = kDefaultLeadMinutes);

    // Minutes before a visible part begins that its notice goes out; kept
    // within kMinLeadMinutes..kMaxLeadMinutes.
    void setLeadMinutes(int minutes);
    int leadMinutes() const { return leadMinutes_; }

    // A run starts or notices are switched on: the passes in hand may belong
    // to other satellites or another landmark, so the next update searches
    // again. What was announced is kept.
    void restart();

    // Whether the passes must be searched again at nowJd (UT): after a
    // restart, kRecomputeSec after the last search, or when the clock went
    // back before it. Never in simulation, which announces nothing.
    bool recomputeDue(double nowJd, bool simulation) const;

    // Days the search must reach ahead, so that no visible part within the
    // lead time is missed until the next search: the lead time, the time to
    // the next search and the longest update interval, with room to spare.
    double searchDays() const;

    // The visible parts of every tracked satellite, searched from searchedJd.
    void setPasses(double searchedJd, std::vector<VisiblePart> parts);

    // The notices to send at nowJd: every visible part that begins within the
    // lead time or has begun and not yet ended, once. Each is marked announced
    // before it is returned. Nothing in simulation.
    std::vector<VisiblePart> due(double nowJd, bool simulation);

private:
    // A part already announced. A later search may place the same part a
    // little differently (new elements, or a start cut to the search's start
    // while it is under way), so a part counts as announced when it overlaps
    // one of these for the same satellite. They are kept for the session,
    // not dropped once they have ended: the wall clock may be set back before
    // a part it had passed. A session announces a few passes a day.
    struct Announced {
        std::string satellite;
        double fromJd = 0;
        double toJd = 0;
    };

    bool announced(const VisiblePart& part) const;

    int leadMinutes_;
    bool searched_ = false;
    double searchedJd_ = 0;
    std::vector<VisiblePart> parts_;
    std::vector<Announced> announced_;
};

}  // namespace velmora
