/*
 * Turns the passes found by a search into entries with the time, direction and highest elevation
 * of their visible spans. comingVisibleParts runs the search and hands the result, with a position
 * function built from the same elements, to visibleParts. That function holds its own propagator
 * and landmark copy, so it can outlive its arguments.
 */
#include "passes/VisibleParts.h"

#include <algorithm>
#include <memory>

#include "passes/EarthFixedSatellite.h"

namespace velmora {

LookAt sgp4LookAt(const Sgp4Elements& elements, const LandmarkHorizon& landmark) {
    std::shared_ptr<const Sgp4> sgp4;
    // Elements that yield no propagator leave the pointer null, so every look gives nothing and
    // visibleParts returns an empty list.
    if (Sgp4Init init = Sgp4::create(elements); init.propagator) {
        sgp4 = std::make_shared<const Sgp4>(*init.propagator);
    }
    return [sgp4, landmark](double jd) -> std::optional<LookAngles> {
        if (!sgp4) return std::nullopt;
        const std::optional<Vec3> at = earthFixedSatellite(*sgp4, jd);
        if (!at) return std::nullopt;
        return landmark.look(*at);
    };
}

std::vector<VisiblePart> visibleParts(const SatellitePasses& passes, const LookAt& look) {
    std::vector<VisiblePart> parts;
    for (const Pass& pass : passes.result.passes) {
        if (!pass.visible) continue;
        const std::optional<LookAngles> start = look(pass.visible->fromJd);
        if (!start) continue;
        VisiblePart part{passes.name,      pass.visible->fromJd, pass.visible->toJd, start->azimuth,
                         start->elevation, pass.magnitude,      {}};
        if (pass.culmination.jd >= part.fromJd && pass.culmination.jd <= part.toJd) {
            part.highestElevation = pass.culmination.elevation;
        } else if (const std::optional<LookAngles> end = look(part.toJd)) {
            // A part starting at 30 degrees and ending at 12 keeps 30; an end that cannot be
            // placed also leaves the start's elevation.
            part.highestElevation = std::max(part.highestElevation, end->elevation);
        }
        parts.push_back(part);
    }
    return parts;
}

std::vector<VisiblePart> comingVisibleParts(const std::string& name, const Sgp4Elements& elements,
                                            const PassRequest& request, std::optional<double> standardMagnitude) {
    return visibleParts(searchPasses(name, elements, request, standardMagnitude),
                        sgp4LookAt(elements, LandmarkHorizon(request.landmarkLat, request.landmarkLon)));
}

}  // namespace velmora
