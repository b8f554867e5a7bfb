// Words the pass list and the pass notices share.
#pragma once

#include <QString>

namespace velmora {

// "南西 236°" (16 points) or "南西 236°" (8 points): the name of the nearest
// compass point and the whole degrees of an azimuth from north through east.
// `points` is 8 or 16.
QString compassText(double azimuth, int points);

// "hh:mm:ss" in JST of a Julian date (UT).
QString jstTimeText(double jd);

// "MM/DD hh:mm:ss" in JST of a Julian date (UT).
QString jstDateTimeText(double jd);

// "-2.7", "0.0", "4.5": an estimated magnitude to 0.1.
QString magnitudeText(double magnitude);

// "Landmark 経度:139.6917 緯度:35.6895 の 2026/08/21 18:00 から ": where and
// from when a list of passes was searched, the span to follow.
QString searchHeadingText(double landmarkLon, double landmarkLat, double fromJd);

}  // namespace velmora
