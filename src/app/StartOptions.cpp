#include "app/StartOptions.h"

#include <algorithm>
#include <charconv>

#include "passes/PassNotices.h"

namespace velmora {

namespace {

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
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
            options.notifyMinutes = PassNotices::kDefaultLeadMinutes;
            if (i + 1 < args.size()) {
                if (const std::optional<int> minutes = wholeNumber(args[i + 1])) {
                    options.notifyMinutes =
                        std::clamp(*minutes, PassNotices::kMinLeadMinutes, PassNotices::kMaxLeadMinutes);
                    ++i;
                }
            }
        }
    }
    return options;
}

const char* startUsageText() {
    return R"(velmora: shows where artificial satellites are

usage: velmora [--classic | --accurate] [--notify [MINUTES]] [--reset-settings]
               [--help]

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
