/*
 * Turns the command line into a StartOptions in one pass from left to right, and holds the help
 * text. The loop index moves past a value once that value has been accepted, so a rejected one is
 * looked at again as an argument in its own right. Problems do not stop the pass: the first one is
 * kept in the result and reading goes on. Rules that tie one station option to another wait until
 * the pass is over. Unknown arguments fall through without a problem.
 */
#include "app/StartOptions.h"

#include <algorithm>
#include <charconv>

#include "passes/PassNotices.h"

namespace velmora {

namespace {

// The entire text must be the number: "12" gives 12, while "12min" leaves characters over and
// gives nothing, as do an empty text, a leading space or plus sign, and a number too large for
// int. A minus sign is accepted.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The value after a station option, read by `read`; the problem when it is
// missing or does not read.
template <typename Value, typename Read>
bool takeStationValue(const std::vector<std::string>& args, std::size_t& i, Read read, std::optional<Value>& out,
                      const char* expected, std::string& problem) {
    const std::string& option = args[i];
    // The bounds test comes first, so an option that ends the command line has no next argument
    // read. The assignment inside the condition also empties `out` when the value does not read,
    // which drops a value an earlier use of the same option had set.
    if (i + 1 >= args.size() || !(out = read(args[i + 1]))) {
        if (problem.empty()) problem = option + " needs " + expected;
        return false;
    }
    ++i;
    return true;
}

// A radio needs the frequency it listens on, and frequencies need a radio.
std::string stationProblem(const StationOptions& s) {
    // A rotator needs neither rule, so --rotctld alone passes. With --rigctld and --uplink but no
    // --downlink, this first message is the one given.
    if (s.rigctld && !s.downlinkHz) return "--rigctld needs --downlink MHZ";
    if ((s.downlinkHz || s.uplinkHz) && !s.rigctld) return "--downlink and --uplink need --rigctld HOST:PORT";
    return {};
}

}  // namespace

StartOptions readStartOptions(const std::vector<std::string>& args) {
    StartOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help") {
            options.help = true;
        } else if (a == "--classic") {
            options.model = OrbitModel::Classic;
        } else if (a == "--accurate") {
            // The default since the accurate model became the first one
            // shown; scripts written before still pass it.
            options.model = OrbitModel::Sgp4;
        } else if (a == "--reset-settings") {
            options.resetSettings = true;
        } else if (a == "--notify") {
            // The default goes in first and stands unless a number follows. "--notify 90" becomes
            // the upper limit of 60, and in "--notify --classic" the second argument is left for
            // the next turn of the loop.
            options.notifyMinutes = PassNotices::kDefaultLeadMinutes;
            if (i + 1 < args.size()) {
                if (const std::optional<int> minutes = wholeNumber(args[i + 1])) {
                    options.notifyMinutes =
                        std::clamp(*minutes, PassNotices::kMinLeadMinutes, PassNotices::kMaxLeadMinutes);
                    ++i;
                }
            }
        } else if (a == "--lang") {
            // A missing value matches neither language, so it is reported like a wrong one.
            const std::string value = i + 1 < args.size() ? args[i + 1] : std::string();
            if (value == "ja" || value == "en") {
                options.language = value == "ja" ? UiLanguage::Japanese : UiLanguage::English;
                ++i;
            } else if (options.problem.empty()) {
                options.problem = "--lang needs ja or en";
            }
        } else if (a == "--rotctld" || a == "--rigctld" || a == "--downlink" || a == "--uplink") {
            // The first station option creates the record and later ones add to it, in whatever
            // order they come. It exists even when the value is then refused; `problem` tells the
            // two cases apart.
            StationOptions& station = options.station ? *options.station : options.station.emplace();
            if (a == "--rotctld") {
                takeStationValue(args, i, readHostPort, station.rotctld, "HOST:PORT", options.problem);
            } else if (a == "--rigctld") {
                takeStationValue(args, i, readHostPort, station.rigctld, "HOST:PORT", options.problem);
            } else {
                takeStationValue(args, i, readMegahertz, a == "--downlink" ? station.downlinkHz : station.uplinkHz,
                                 "a frequency in MHz", options.problem);
            }
        }
    }
    // Checked after the loop so that "--downlink 145.8 --rigctld HOST:PORT" is as good as the
    // other order. An earlier problem takes precedence, since a refused value would otherwise show
    // up here as a missing option.
    if (options.station && options.problem.empty()) options.problem = stationProblem(*options.station);
    return options;
}

// The text is a raw string, so line breaks and indentation print just as they stand here. The
// limits 1..60 and the default 5 are written out by hand and must be kept in step with the
// PassNotices constants used in readStartOptions.
const char* startUsageText() {
    return R"(velmora: shows where artificial satellites are

usage: velmora [--classic | --accurate] [--notify [MINUTES]] [--reset-settings]
               [--rotctld HOST:PORT] [--rigctld HOST:PORT --downlink MHZ [--uplink MHZ]]
               [--lang ja|en] [--help]

  --accurate  start with the accurate model (the default): SGP4/SDP4, the
              IAU 1982 sidereal time and the apparent Sun
  --classic   start with the simple model of the worked examples: Kepler
              orbits and an Earth turning at a fixed rate from March 2014,
              which runs ahead of the real one (3.6 deg in 2026: positions
              about 400 km west, sunrise and sunset about 15 minutes early)
  --notify [MINUTES]
              while tracking runs in real time, a desktop notice MINUTES
              (1..60, default 5) before each tracked satellite's visible
              pass begins; the pass list's box 見える通過を通知する does
              the same
  --reset-settings
              start as on a first start, every setting at its default, and
              remove the settings file
  --rotctld HOST:PORT
              point the antenna with Hamlib's rotator daemon rotctld at
              HOST:PORT (usually 127.0.0.1:4533)
  --rigctld HOST:PORT
              tune the radio with Hamlib's radio daemon rigctld at HOST:PORT
              (usually 127.0.0.1:4532) to the downlink, corrected for the
              Doppler shift, and with --uplink to the uplink as the split
              (transmit) frequency
  --downlink MHZ, --uplink MHZ
              the satellite's frequencies
              With these the first ticked satellite is followed once a second
              as soon as tracking starts in real time; the satellite list's
              context menu アンテナ・無線機… does the same with more choices.
              Nothing is sent anywhere but the addresses given.
  --lang ja|en
              the language of the windows: Japanese or English; without it
              the desktop's language decides (English when the first of its
              languages that velmora has is English, otherwise Japanese)
  --help      this text

The landmark, the ticked satellites, the element source, the run mode, the
interval and the simulation step, the view boxes and the tilt, the model,
the notices, the tonight window's limits and the windows' places are kept
from one start to the next in $XDG_CONFIG_HOME/velmora/velmora.conf (by
default ~/.config/velmora/velmora.conf), written when tracking starts and
when the program quits. A --classic or --accurate start leaves the model
in that file as it was. The control panel's context menu (right click)
item 設定を初期状態に戻す does what --reset-settings does, from the next
start on.

The orbit window's context menu (right click) switches between 精密計算
(SGP4) and 簡易モデル (計算例) at any time; the change shows at the next
update. velmora-calc --model sgp4|classic computes with either.
)";
}

}  // namespace velmora
