#include "app/StartOptions.h"

namespace velmora {

StartOptions readStartOptions(const std::vector<std::string>& args) {
    StartOptions options;
    for (const std::string& a : args) {
        if (a == "--help") {
            options.help = true;
        } else if (a == "--classic") {
            options.model = OrbitModel::Classic;
        } else if (a == "--accurate") {
            // The default since the accurate model became the first one
            // shown; scripts written before still pass it.
            options.model = OrbitModel::Sgp4;
        }
    }
    return options;
}

const char* startUsageText() {
    return R"(velmora: shows where artificial satellites are

usage: velmora [--classic | --accurate] [--help]

  --accurate  start with the accurate model (the default): SGP4/SDP4, the
              IAU 1982 sidereal time and the apparent Sun
  --classic   start with the simple model of the worked examples: Kepler
              orbits and an Earth turning at a fixed rate from March 2014,
              which runs ahead of the real one (3.6 deg in 2026: positions
              about 400 km west, sunrise and sunset about 15 minutes early)
  --help      this text

The orbit window's context menu (right click) switches between 精密計算
(SGP4) and 簡易モデル (計算例) at any time; the change shows at the next
update. velmora-calc --model sgp4|classic computes with either.
)";
}

}  // namespace velmora
