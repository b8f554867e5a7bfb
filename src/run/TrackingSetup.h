// The state half of starting a tracking run: the track slots, the Earth slot,
// the Earth's orbit, the start time and the run's counters. The window part
// (landmark fields, ticks, timers, showing windows) stays with the UI; the
// command-line calculator uses these functions as they are.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TranslationMark.h"
#include "run/ProgramState.h"

namespace velmora {

inline constexpr const char* kBadLongitude = QT_TRANSLATE_NOOP("Messages", "経度が不正です。");
inline constexpr const char* kBadLatitude = QT_TRANSLATE_NOOP("Messages", "緯度が不正です。");

// Reads a landmark typed as text, longitude first: a text that is not a
// number, or a value outside -180..180 (longitude) or -90..90 (latitude),
// gives the message the user is shown (kBadLongitude or kBadLatitude), and
// the latitude is not looked at after a bad longitude. `longitude` and
// `latitude` keep every value that was a number, in range or not.
std::optional<std::string> readLandmarkText(std::string_view longitudeText, std::string_view latitudeText,
                                            double& longitude, double& latitude);

// readLandmarkText into LandmarkLon and LandmarkLat: the landmark fields at
// tracking start.
std::optional<std::string> readLandmark(ProgramState& state, std::string_view longitudeText,
                                        std::string_view latitudeText);

// Copies Catalog entries (numbers 1..CatalogCount, in the order given) into
// slots 1, 2, ... up to five, and sets TrackedCount. The catalogue number is
// not copied. Entry numbers outside 1..CatalogCount are skipped.
void fillTrackSlots(ProgramState& state, const std::vector<int>& entries);

// Slot 0 as the Earth: "EARTH", zero elements and one sidereal turn per
// sidereal day (SolarDaySec / SiderealDaySec revolutions per solar day). Its
// epochJD is set by startClock.
void setEarthSlot(ProgramState& state);

// The Earth's orbit: mean elements of epoch 2010-07-27 0h UT (JD 2455400.5)
// with the longitude of perihelion 102.972 deg, and the mean anomaly at
// EquinoxJD derived from them.
void setEarthOrbit(ProgramState& state);

// FirstDrawDone = 0; NowDate/NowTime from `startTime` (JST); slot 0's epochJD
// and SimJD = that moment as a Julian date; SimStep = 1.
void startClock(ProgramState& state, std::chrono::system_clock::time_point startTime);

// The run's settings that the state keeps.
struct RunSettings {
    bool simulation = false;
    bool sunshineTicked = false;
    int16_t intervalIndex = -1;  // interval option set now, -1 when none
    int16_t simStep = 1;         // simulated minutes per tick the run begins with, 1..30
};

// The whole state part of a tracking start, in its fixed order: slots, Earth
// slot, Earth's orbit, clock, SimStep = the settings' step,
// SavedIntervalIndex (simulation only), SunShading and TiltChanged = 0. Returns TrackedCount; 0 when no entry can
// be tracked, and then the state is left unchanged.
int startTrackingState(ProgramState& state, const std::vector<int>& entries,
                       const RunSettings& settings,
                       std::chrono::system_clock::time_point startTime);

}  // namespace velmora
