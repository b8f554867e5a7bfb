// The station window's words: the state of a daemon link and the numbers of
// the satellite being followed.
#pragma once

#include <QString>

#include "station/StationSteering.h"

namespace velmora {

// "接続できません", "応答がありません", "RPRT -n: …" and the calmer states.
QString linkStateText(const LinkStatus& status);
// The device, its state, and the last command with its reply.
QString linkStatusText(const QString& device, const LinkStatus& status);
// Azimuth, elevation and range rate; the tuned frequencies; the time to the
// next rise from the readout's moment.
QString positionText(const StationReadout& readout);
QString frequencyText(const StationReadout& readout);
QString nextRiseText(const StationReadout& readout);

}  // namespace velmora
