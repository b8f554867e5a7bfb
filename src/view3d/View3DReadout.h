// The pointer readouts of the 3D view (pic3D), the zoom view (pic3DZoom) and
// the view from a satellite (picSatView): a satellite's state on its marker,
// a fixed marker's name (which wins), or the picture's standing hint (none on
// picSatView). Only shown markers are hit, edges included.
#pragma once

#include <QString>

#include "platform/TranslationMark.h"
#include "run/ProgramState.h"
#include "view3d/OrbitPlot.h"

namespace velmora {

inline constexpr const char* kPic3DHint = QT_TRANSLATE_NOOP("Messages", "衛星と地球の中心を結ぶ線は動径");
inline constexpr const char* kZoomHint = QT_TRANSLATE_NOOP("Messages", "地表上の●は衛星の射影点、点線領域は視認・電波受信範囲");

QString pic3DToolTip(const ProgramState& state, const View3DMarkers& sha3D, double x, double y);
QString zoomToolTip(const ProgramState& state, const View3DMarkers& sha3Z, double x, double y);
QString satViewToolTip(const ProgramState& state, const View3DMarkers& shaSV, double x, double y);

}  // namespace velmora
