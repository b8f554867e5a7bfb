// The words of the notice before a visible pass.
#pragma once

#include <QString>

#include "passes/VisibleParts.h"

namespace velmora {

struct PassNoticeText {
    QString summary;  // "ISS (ZARYA) がまもなく見えます"
    QString body;     // "04:14:10 北西 316° から 04:20:30 まで 最大仰角 10.9°"
};

// Times are JST to the second; the direction is where the visible part
// begins. A pass whose brightness is estimated ends with it: " 明るさ -2.7 等".
// A part of a satellite with stale elements says so on a second line of the
// body.
PassNoticeText passNoticeText(const VisiblePart& part);

}  // namespace velmora
