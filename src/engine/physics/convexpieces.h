// Cuts an outline into the pieces that a body can be made of.
#pragma once

#include <span>
#include <vector>

#include "engine/base/geometry.h"

namespace frostfin {

/// Each is strictly convex, has at most `mostCorners` and is no sliver. There are none for an outline without area.
std::vector<std::vector<Point>> convexPieces(std::span<const Point> outline, std::size_t mostCorners);

}  // namespace frostfin
