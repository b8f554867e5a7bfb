// From mean elements to a position: one track slot per call.
//
// Model: a two-body Kepler orbit whose mean motion changes linearly with time
// (meanMotionDot used as given, not doubled) and whose node and perigee drift
// at the secular first-order J2 rates. No other perturbation.
#pragma once

#include <optional>
#include <string>

#include "orbit/OrbitState.h"
#include "orbit/Sgp4.h"
#include "orbit/Vec3.h"

namespace velmora {

// Where a body on the given orbit stands now.
struct OrbitPosition {
    Vec3 earthFixed;  // km
    Vec3 display;     // km: posX, posY, posZ
    Vec3 view3d;      // km: view3dX, view3dY, view3dZ
    double radius = 0;
    GeoPoint geo;     // of the Earth-fixed position
};

// Position for eccentricity e, axes a and b (km), eccentric anomaly E,
// inclination i, node and argument of perigee now (deg), carried through the
// Earth-fixed, display and 3D view frames of the current cycle (reads
// EarthRotationAngle, TrackSlot[0].meanAnomalyNow and TiltAngle).
OrbitPosition OrbitSet(const OrbitState& state, double e, double a, double b, double E,
                       double i, double raanNow, double argPerigeeNow);

// An Earth-fixed position (km) carried into the display and 3D view frames of
// the current cycle, with its radius, latitude and longitude.
OrbitPosition positionFromEarthFixed(const OrbitState& state, const Vec3& earthFixed);

// Writes a position into the slot's view3d, pos, radius, altitude, latitude
// and longitude fields.
void storePosition(const OrbitPosition& p, TrackedBody& slot);

// A slot whose result cannot stand: below the Earth's surface, or elements
// that give no orbit (eccentricity outside 0..<1, a mean motion that has
// reached 0 or below, any state value not finite).
// The accurate model also fails a slot whose elements SGP4 refuses.
enum class SlotFailureKind {
    Impact,       // below the surface, no orbit, or (SGP4) decayed
    Sgp4Refused,  // SGP4 gives no position: sgp4Error says why
};

struct SlotFailure {
    int slot = 0;
    SlotFailureKind kind = SlotFailureKind::Impact;
    Sgp4Error sgp4Error = Sgp4Error::None;
    std::string satellite;  // the slot's name
};

// True when every derived field of the slot is a finite number.
bool derivedStateIsFinite(const TrackedBody& s);

// Writes every derived field of TrackSlot[k] for NowJD, with the model the
// state selects (satellites only: slot 0 always turns with the simple model).
// Slot 0 is the Earth: its mean anomaly is the Earth's turn since tracking
// start and it is never reported. For k >= 1 all fields are written first,
// then a failure returned.
std::optional<SlotFailure> propagateSlot(OrbitState& state, int k);

}  // namespace velmora
