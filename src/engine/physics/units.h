// The way of numbers into and out of Box2D, which aborts on what it cannot compute with.
#pragma once

#include <box2d/b2_math.h>

#include "engine/base/geometry.h"

namespace frostfin::units {

inline constexpr double kPerMetre = 30;
inline constexpr double kLargest = 1e6;

inline double sane(double value, double least = -kLargest, double most = kLargest) {
    return std::clamp(std::isfinite(value) ? value : 0, least, most);
}
inline b2Vec2 toVector(Point point) {
    return {static_cast<float>(sane(point.x)), static_cast<float>(sane(point.y))};
}
inline b2Vec2 toMetres(Point point) {
    return toVector(point / kPerMetre);
}
inline Point fromMetres(b2Vec2 vector) {
    return Point{vector.x, vector.y} * kPerMetre;
}

}  // namespace frostfin::units
