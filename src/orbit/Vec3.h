// Position vectors of the orbit code.
//
// Axes everywhere: y is the polar axis (north positive), z the reference
// direction in the equatorial plane and x ninety degrees east of z; the set is
// right-handed. Which reference direction z means depends on the frame (see
// Turns.h); lengths are km unless a function says otherwise.
#pragma once

#include <cmath>

namespace velmora {

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double k, const Vec3& v) { return {k * v.x, k * v.y, k * v.z}; }

inline double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double length(const Vec3& v) { return std::sqrt(dot(v, v)); }

// The vector divided by its length; the zero vector stays zero.
inline Vec3 unitOrZero(const Vec3& v) {
    double len = length(v);
    if (len == 0) return {};
    return {v.x / len, v.y / len, v.z / len};
}

inline bool isFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace velmora
