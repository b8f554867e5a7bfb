/*
 * Turns the command-line words into one CalcOptions value, or into a single message saying why
 * they were refused, and holds the help text. parseArguments works in two stages: a loop takes the
 * words from left to right and checks each value by itself, then a chain of tests decides whether
 * the options given fit together. Local flags carry from the first stage to the second what was
 * actually typed, so the order of options on the command line does not affect the second stage.
 * The chain settles the mode in the order list, tonight, passes, plain run, and its later tests
 * rely on the earlier ones having returned.
 */
#include "CalcOptions.h"

#include <chrono>

#include "platform/Numbers.h"
#include "run/TrackingSetup.h"

namespace velmora::calc {

namespace {

// A whole number within lo..hi, written with digits only.
std::optional<int> wholeNumber(const std::string& text, int lo, int hi) {
    // The length limit keeps std::stoi from throwing: nine digits reach at most 999999999, which
    // fits a 32-bit int, and an empty text has nothing to convert. Leading zeros count toward the
    // nine, so "007" reads as 7 but "0000000007" is refused.
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text) {
        // Signs, blanks and decimal points are refused too, so "+5", " 5" and "5.0" give no value.
        // The result cannot be negative, whatever lo is.
        if (c < '0' || c > '9') return std::nullopt;
    }
    int value = std::stoi(text);
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

// Like wholeNumber but for fractions and signs, with both bounds allowed: the tilt takes -90 and
// 90 themselves. The text has to pass isNumericText before readNumber converts it.
std::optional<double> numberWithin(const std::string& text, double lo, double hi) {
    if (!isNumericText(text)) return std::nullopt;
    double value = readNumber(text);
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

}  // namespace

// Fields need not be padded: "2026/3/1 9:05:00" gives {2026, 3, 1, 9, 5, 0}. The result is the six
// numbers in the order year, month, day, hour, minute, second, with no conversion between time
// zones.
std::optional<LocalTime> parseLocalTime(const std::string& text) {
    // Fields are separated by exactly the characters of the shown form.
    const char separators[] = {'/', '/', ' ', ':', ':'};
    LocalTime t{};
    std::size_t pos = 0;
    for (int f = 0; f < 6; ++f) {
        // The sixth field has no separator and runs to the end of the text, so anything trailing,
        // even a blank, lands in it and fails the digit test. Two separators in a row give an
        // empty field, which wholeNumber refuses.
        std::size_t end = f < 5 ? text.find(separators[f], pos) : text.size();
        if (end == std::string::npos) return std::nullopt;
        // One loose bound serves all six fields here; 9999 is the limit for the year, and the
        // closer limits of the others come after the loop.
        std::optional<int> v = wholeNumber(text.substr(pos, end - pos), 0, 9999);
        if (!v) return std::nullopt;
        t[f] = *v;
        // Steps over the separator. When the separator was the last character, pos equals
        // text.size(), which find and substr both accept, so a text that is cut short ends in a
        // refusal and not in an exception. After the sixth field pos is not used again.
        pos = end + 1;
    }
    using namespace std::chrono;
    // Building the date checks nothing; ok() does, and it knows the month lengths and leap years:
    // 2026/2/29 is refused, 2028/2/29 is accepted.
    year_month_day date{year{t[0]}, month{static_cast<unsigned>(t[1])},
                        day{static_cast<unsigned>(t[2])}};
    // The year needs its own test because chrono counts year 0 as valid. The clock fields need no
    // lower bound, since wholeNumber gives nothing below 0. 24:00:00 and a leap second written as
    // :60 are both refused.
    if (t[0] < 1 || !date.ok() || t[3] > 23 || t[4] > 59 || t[5] > 59) return std::nullopt;
    return t;
}

// Expects the words after the program name, since args[0] is already read as an option. Success is
// the options with an empty message, failure is no options with a message, and the first problem
// found is the one reported.
ParseResult parseArguments(const std::vector<std::string>& args) {
    CalcOptions o;
    // These flags record that an option was typed, which its value cannot show: "--days 3" equals
    // the default the help text gives, yet still has to be refused without --passes. Options held
    // as std::optional, such as steps and viewpoint, need no flag because being set says the same.
    bool haveAt = false, haveStepMin = false, haveJson = false, haveCsv = false;
    bool haveStart = false, haveTilt = false, haveModel = false, haveDays = false, haveMinElevation = false;
    bool haveHours = false;
    auto fail = [](std::string what) { return ParseResult{std::nullopt, std::move(what)}; };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns at once, so later words and the combination tests are skipped and --help works
        // without --tle. Words before it have already been checked: "--tilt 200 --help" still
        // fails on the tilt.
        if (a == "--help" || a == "-h") {
            o.help = true;
            return {o, {}};
        }
        if (a == "--list") {
            o.list = true;
            continue;
        }
        if (a == "--ages") {
            o.ages = true;
            continue;
        }
        // Noted but not yet turned into a format, because its effect depends on the mode: a plain
        // run gives JSON anyway, while --passes and --tonight give a table unless this flag is
        // set.
        if (a == "--json") {
            haveJson = true;
            continue;
        }
        if (a == "--csv") {
            haveCsv = true;
            continue;
        }
        if (a == "--passes") {
            o.passes = true;
            continue;
        }
        if (a == "--tonight") {
            o.tonight = true;
            continue;
        }
        if (a == "--views") {
            o.views = true;
            continue;
        }
        if (a == "--unknown-mag") {
            o.unknownMagnitudes = true;
            continue;
        }
        // Whatever gets this far is treated as an option with a value, so a new option without one
        // has to be handled above this line or it would swallow the word after it. A last word
        // "--sat" reports a missing value, a last word "foo" an unknown argument.
        if (i + 1 >= args.size()) return fail(a.rfind("--", 0) == 0 ? a + " needs a value" : "unknown argument " + a);
        // The word is taken as it stands, even when it starts with a dash; that is what lets
        // "--tilt -30" and "--landmark -70,40" through. The extra ++i keeps the loop from reading
        // the value again as an option.
        const std::string& v = args[++i];
        if (a == "--tle") {
            o.tleFile = v;
        } else if (a == "--sat") {
            // An empty text is part of any name, so it could not single out a satellite.
            if (v.empty()) return fail("--sat needs a catalogue number or part of a name");
            // Keys add up, whereas a repeated single-value option such as --tilt keeps its last
            // value. Their order matters: the first key becomes slot 1, the second slot 2. How
            // many there are is tested after the loop.
            o.satelliteKeys.push_back(v);
        } else if (a == "--at" || a == "--start") {
            std::optional<LocalTime> t = parseLocalTime(v);
            if (!t) return fail(a + " \"" + v + "\" is not a date and time \"YYYY/MM/DD hh:mm:ss\"");
            if (a == "--at") {
                o.at = *t;
                haveAt = true;
            } else {
                o.start = *t;
                haveStart = true;
            }
        } else if (a == "--landmark") {
            // Splits at the first comma; further commas stay in the latitude text and are left to
            // readLandmarkText to judge.
            std::size_t comma = v.find(',');
            if (comma == std::string::npos) return fail("--landmark needs LON,LAT");
            // Checked as the landmark fields are at tracking start, with the
            // same messages.
            double lon = 0, lat = 0;
            const std::string lonText = v.substr(0, comma), latText = v.substr(comma + 1);
            if (std::optional<std::string> problem = readLandmarkText(lonText, latText, lon, lat)) {
                // The message text itself tells which half failed: anything other than
                // kBadLongitude is labelled as a latitude problem. A further kind of message from
                // readLandmarkText would need its own case here.
                return fail(*problem + (*problem == kBadLongitude ? " (--landmark longitude -180..180)"
                                                                  : " (--landmark latitude -90..90)"));
            }
            o.landmarkLon = lon;
            o.landmarkLat = lat;
        } else if (a == "--tilt") {
            std::optional<double> tilt = numberWithin(v, -90, 90);
            if (!tilt) return fail("--tilt must be a number of degrees in -90..90");
            o.tilt = *tilt;
            haveTilt = true;
        } else if (a == "--steps") {
            // The optional is stored directly, and an empty one means the value was refused. Since
            // the lower bound is 1, a later "o.steps" test asks whether --steps was given and
            // cannot be misled by a zero.
            o.steps = wholeNumber(v, 1, kMaxSteps);
            if (!o.steps) return fail("--steps must be a whole number in 1.." + std::to_string(kMaxSteps));
        } else if (a == "--step-min") {
            std::optional<int> m = wholeNumber(v, 1, kMaxStepMinutes);
            if (!m) return fail("--step-min must be whole minutes in 1.." + std::to_string(kMaxStepMinutes));
            o.stepMinutes = *m;
            haveStepMin = true;
        } else if (a == "--viewpoint") {
            o.viewpoint = wholeNumber(v, 1, kMaxSatellites);
            // This tests against the largest possible slot only. Whether the slot is really in use
            // has to wait until the loop is over, as more --sat options may follow.
            if (!o.viewpoint) return fail("--viewpoint must be a tracked slot, 1.." + std::to_string(kMaxSatellites));
        } else if (a == "--out") {
            o.outFile = v;
        } else if (a == "--model") {
            if (v == "classic") {
                o.model = OrbitModel::Classic;
            } else if (v == "sgp4") {
                o.model = OrbitModel::Sgp4;
            } else {
                return fail("--model must be classic or sgp4");
            }
            haveModel = true;
        } else if (a == "--days") {
            std::optional<int> days = wholeNumber(v, 1, kMaxPassDays);
            if (!days) return fail("--days must be a whole number of days in 1.." + std::to_string(kMaxPassDays));
            o.days = *days;
            haveDays = true;
        } else if (a == "--min-elev") {
            // Both ends count, so 0 and 89 are accepted and 89.5 is not.
            std::optional<double> elevation = numberWithin(v, 0, 89);
            if (!elevation) return fail("--min-elev must be a number of degrees in 0..89");
            o.minElevation = *elevation;
            haveMinElevation = true;
        } else if (a == "--hours") {
            std::optional<int> hours = wholeNumber(v, 1, kMaxTonightHours);
            if (!hours) return fail("--hours must be a whole number of hours in 1.." + std::to_string(kMaxTonightHours));
            o.hours = *hours;
            haveHours = true;
        } else if (a == "--max-mag") {
            o.maxMagnitude = numberWithin(v, kBrightestLimit, kFaintestLimit);
            // The limits are spelled out in this message and in the help text, so a change to
            // kBrightestLimit or kFaintestLimit has to be made there as well.
            if (!o.maxMagnitude) return fail("--max-mag must be a magnitude in -5..15");
        } else if (a == "--stdmag") {
            if (v.empty()) return fail("--stdmag needs a file");
            o.stdmagFile = v;
        } else {
            return fail("unknown argument " + a);
        }
    }

    // From here on the tests concern combinations. Their order decides which message appears when
    // several things are wrong, and the mode blocks below count on the pairings settled here.
    if (o.tleFile.empty()) return fail("--tle FILE is required");
    if (haveJson && haveCsv) return fail("choose --json or --csv, not both");
    if (haveCsv) o.format = OutputFormat::Csv;
    // Because --out now implies --csv, the later blocks refuse --out by testing haveCsv alone. In
    // the same way --viewpoint implies --views below, and is covered by the tests of o.views.
    if (o.outFile && !haveCsv) return fail("--out goes with --csv");
    if (o.views && haveCsv) return fail("--views goes with --json, not --csv");
    if (o.viewpoint && !o.views) return fail("--viewpoint goes with --views");
    if ((o.maxMagnitude || o.unknownMagnitudes) && !o.tonight) return fail("--max-mag and --unknown-mag go with --tonight");
    if (o.unknownMagnitudes && !o.maxMagnitude) return fail("--unknown-mag goes with --max-mag");
    if (o.stdmagFile && !o.tonight && !o.passes) return fail("--stdmag goes with --passes or --tonight");
    if (o.ages && !o.list) return fail("--ages goes with --list");
    // Listing needs neither a satellite nor a time, so it has to return before the tests that
    // demand --sat and --at.
    if (o.list) {
        if (haveAt && !o.ages) return fail("--at goes with --list only with --ages");
        if (!o.satelliteKeys.empty() || o.passes) return fail("--list takes no --sat or --passes");
        if (o.tonight) return fail("--list takes no --tonight");
        // agesAt is set only when a time was typed; left empty, it stands for the present moment,
        // which o.at could not express.
        if (haveAt) o.agesAt = o.at;
        return {o, {}};
    }
    if (o.tonight) {
        if (o.passes) return fail("choose --passes or --tonight, not both");
        if (!o.satelliteKeys.empty()) return fail("--tonight searches every set in the file and takes no --sat");
        // Refuses what has no meaning in a search over the whole file, so that an option is not
        // silently ignored. A new option for plain runs belongs in this list, in the matching one
        // for --passes and in both messages.
        if (haveDays || haveCsv || haveStart || haveTilt || o.steps || haveStepMin || haveModel || o.views) {
            return fail("--tonight takes no --days, --csv, --out, --start, --tilt, --steps, --step-min, --model or "
                        "--views (passes are always computed with SGP4)");
        }
        if (!haveAt) return fail("--at \"YYYY/MM/DD hh:mm:ss\" is required");
        // The higher default applies only when nothing was typed: "--tonight --min-elev 0" keeps
        // 0, which a test of the value itself would confuse with the ordinary default.
        if (!haveMinElevation) o.minElevation = kTonightMinElevation;
        o.format = haveJson ? OutputFormat::Json : OutputFormat::Table;
        return {o, {}};
    }
    // A --tonight run has already returned, so --hours is misplaced in whatever reaches this line.
    // For the same reason the next test can name --passes alone, although --min-elev is also valid
    // with --tonight.
    if (haveHours) return fail("--hours goes with --tonight");
    if ((haveDays || haveMinElevation) && !o.passes) return fail("--days and --min-elev go with --passes");
    // Unlike the list and tonight blocks this one does not return: a pass search still needs
    // --sat, at most five of them, and --at, which the tests below check for it and for plain runs
    // together.
    if (o.passes) {
        if (haveCsv || haveStart || haveTilt || o.steps || haveStepMin || haveModel || o.views) {
            return fail("--passes takes no --csv, --out, --start, --tilt, --steps, --step-min, --model or --views "
                        "(passes are always computed with SGP4)");
        }
        o.format = haveJson ? OutputFormat::Json : OutputFormat::Table;
    }
    if (o.satelliteKeys.empty()) return fail("--sat KEY is required (or --list)");
    if (o.satelliteKeys.size() > static_cast<std::size_t>(kMaxSatellites)) {
        return fail("at most five satellites (--sat) can be tracked");
    }
    if (!haveAt) return fail("--at \"YYYY/MM/DD hh:mm:ss\" is required");
    // Slots count from 1, so the number of keys is itself a valid slot: with two --sat options,
    // --viewpoint 2 passes and 3 is refused.
    if (o.viewpoint && *o.viewpoint > static_cast<int>(o.satelliteKeys.size())) {
        return fail("--viewpoint " + std::to_string(*o.viewpoint) + " is not a tracked slot (one per --sat)");
    }
    if (haveStepMin && !o.steps) return fail("--step-min goes with --steps");
    return {o, {}};
}

// The raw literal is shown exactly as typed, line breaks and indentation included, and ends at the
// first closing parenthesis directly followed by a double quote, so that pair cannot occur in the
// text. Ranges and defaults are written out by hand while parseArguments uses constants for many
// of them; change both together. The pointer refers to static storage, so it stays valid and is
// not to be freed.
const char* usageText() {
    return R"(velmora-calc: where tracked satellites stand, computed as VELMORA computes them

usage:
  velmora-calc --tle FILE --list [--ages [--at "YYYY/MM/DD hh:mm:ss"]]
  velmora-calc --tle FILE --sat KEY [--sat KEY ...] --at "YYYY/MM/DD hh:mm:ss"
               [--start "YYYY/MM/DD hh:mm:ss"] [--landmark LON,LAT] [--tilt DEG]
               [--steps N --step-min M] [--model sgp4|classic]
               [--json [--views [--viewpoint K]] | --csv [--out FILE]]
  velmora-calc --tle FILE --sat KEY [--sat KEY ...] --at "YYYY/MM/DD hh:mm:ss"
               --passes [--days N] [--min-elev DEG] [--landmark LON,LAT] [--json]
  velmora-calc --tle FILE --tonight --at "YYYY/MM/DD hh:mm:ss" [--hours H]
               [--landmark LON,LAT] [--min-elev DEG] [--max-mag M [--unknown-mag]]
               [--json]
  (--passes and --tonight also take [--stdmag FILE])

  --tle FILE        element file (two-line element sets with name lines, CP932)
  --list            print the satellite list, one "name number" per line, then
                    the number of sets as 衛星(N件)
  --ages            with --list: after each set's name and number, two blanks,
                    its epoch (JST) "YYYY/MM/DD hh:mm:ss", two blanks and its
                    element age in days to a tenth (negative for an epoch
                    after the time) at --at, or now without --at. Elements
                    are stale past 14 days for a period under 225 minutes,
                    past 60 days for a longer one, and with an epoch more
                    than 14 days after the time; positions and pass times
                    from stale elements can be far off
  --sat KEY         a catalogue number as written in the file, or else part of a
                    name (ASCII letters in either case; first match in file
                    order); up to five, tracked as slots 1..5 in the order given
  --at TIME         the update's time, local Japan Standard Time (UTC+9)
  --start TIME      tracking start: the Earth slot's epoch and the display
                    frame (default: --at)
  --landmark LON,LAT  landmark in degrees east and north (default 137.0,35.0)
  --tilt DEG        tilt of the 3D view, -90..90 (default 30)
  --steps N         N simulated updates (1..100000), the first at --at + M
  --step-min M      minutes per simulated update, 1..1440 (default 1)
  --model MODEL     sgp4 (default): the accurate model, SGP4/SDP4 with IAU
                    1982 sidereal time and the apparent Sun (element table
                    rows then show osculating elements); classic: the
                    program's simple model of the worked examples (velmora
                    --classic), Kepler orbits and a uniform Earth turn that
                    runs 3.6 deg ahead by 2026
  --json            one JSON object per update (default): time, Earth and Sun,
                    every slot's fields and the landmark's view of each satellite
  --views           add to each JSON object "views", what the pictures show,
                    computed as the windows compute it (picture pixels before
                    any rounding; null where a marker is hidden):
                      "pic3D", "pic3DZoom": {"0": [x, y] | null, ...} the
                        marker centres of the fixed points 0 (equator and
                        prime meridian), 6 (landmark), 7 (vernal equinox),
                        8 (subsolar point) and of the tracked slots 1..5
                      "zoomDots": {"1": [x, y] | null, ...} the centre of
                        each slot's dot on the zoom globe
                      "range3D": {"1": [[x, y], ...], ...} every dot of each
                        slot's range shell on the zoom view, in order
                      "SunDirection": [X, Y, Z] km, the 3D view frame
                      "sky": {"1": [x, y] | null, ...} the centre of each
                        tracked satellite's marker on the sky chart above the
                        landmark (null below the horizon)
                      "satView" (with --viewpoint): the view from slot K,
                        {"viewpoint": K, "SatViewScale": s, "markers":
                        {"0": [x, y] | null, ...}, "lblSatLL": "...",
                        "lblSatAV": "..."}, markers numbered as in pic3D
  --viewpoint K     with --views: the view from tracked slot K (1..5)
  --csv             the orbit element table file as the save button writes it
                    (CP932, CR LF), one table per update
  --out FILE        write the CSV to FILE instead of standard output, beside
                    it first: FILE is replaced only once the whole CSV is
                    written (on a failure, such as a full disk, it stays as it
                    was and the message names it and the reason)
  --passes          the passes over the landmark from --at on, computed with
                    SGP4, the real sidereal time and the apparent Sun: rise,
                    culmination and set (JST, azimuth from north through east,
                    to the second), and whether the pass is visible (the
                    satellite in sunlight while the Sun is 6 deg or more below
                    the horizon); one line per pass in time order, or with
                    --json one array of objects {"sat", "rise", "riseAz",
                    "culmination", "culminationAz", "maxElevation", "set",
                    "setAz", "visible", "magnitude", "elementAgeDays"}, the
                    last the age of the satellite's elements at --at in days to
                    a tenth (see --ages). A pass already under way rises at
                    --at; a satellite that never sets is one line "always
                    above" ({"sat", "alwaysAbove": true, "azimuth",
                    "elevation"} at --at). The landmark is on the WGS-84
                    ellipsoid, its latitude geodetic. The column 明るさ and
                    "magnitude" give a visible pass's estimated brightness
                    (below); "?" (null) when the satellite's standard
                    magnitude is unknown, blank (null) when not visible.
  --days N          days to search, 1..30 (default 3)
  --tonight         what can be seen: the passes of every set in the file (no
                    --sat) rising from --at on for --hours that are visible at
                    some moment: the satellite above --min-elev and in
                    sunlight while the Sun is 6 deg or more below the
                    landmark's horizon. One line per pass in order of the
                    visible part's start: name, catalogue number, the visible
                    part's start, end and highest elevation, then rise,
                    culmination, highest elevation and set with --min-elev as
                    the horizon (JST); or with --json one array of objects
                    {"sat", "number", "rise", "culmination", "set",
                    "maxElevation", "visibleStart", "visibleEnd",
                    "visibleMaxElevation", "magnitude", "elementAgeDays"},
                    "number" as written in the file, the brightness and
                    "elementAgeDays" as --passes gives them. The number of sets
                    skipped because SGP4 cannot use their elements or place
                    them at --at (more than 50 years from the epoch, come down)
                    goes to the error output with the reason, and with
                    --max-mag the passes it left out; status 4 when every set
                    was skipped.
  --hours H         hours to search with --tonight, 1..48 (default 12)
  --max-mag M       with --tonight: only passes with a known brightness of
                    magnitude M or brighter, -5..15
  --unknown-mag     with --max-mag: also the passes of satellites with no
                    standard magnitude whose best case, the brightest standard
                    magnitude of the list, reaches M (shown as "?")
  --stdmag FILE     the standard magnitudes (fixed columns: catalogue number in
                    1-5, magnitude at 1,000 km and full phase in 34-38; a later
                    line for a number wins); default stdmag.txt in the
                    program's folder, where a missing file only leaves every
                    magnitude unknown
  brightness        of a visible pass (明るさ, "magnitude"): the smallest
                    magnitude m of its visible part, to 0.1:
                      m = M + 5 log10(range / 1000 km) - 2.5 log10(F(phase))
                          + 0.2 (X - 1)
                    M the standard magnitude, the phase angle at the satellite
                    between the Sun and the landmark (0 = full),
                    F(p) = (sin p + (pi - p) cos p) / pi (a diffusely
                    reflecting sphere) and X the air mass at the satellite's
                    elevation h (Kasten & Young 1989):
                    X = 1 / (sin h + 0.50572 (h + 6.07995)^-1.6364), h in deg
  --min-elev DEG    the elevation a pass starts and ends at, 0..89 (default 0;
                    10 with --tonight)
  --help            this text

exit status: 0 done, 1 output not written, 2 bad arguments,
             3 element file rejected (or the --stdmag file unreadable),
             4 a satellite below the surface or with impossible elements
             (or elements SGP4 cannot propagate; with --tonight, every set
             skipped)
)";
}

}  // namespace velmora::calc
