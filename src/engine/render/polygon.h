// Plane geometry of outlines: lists of points whose last is joined to the first.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/geometry.h"

namespace frostfin::polygon {

constexpr double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
constexpr double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
/// Top-left, bottom-left, bottom-right, top-right.
constexpr std::array<Point, 4> cornersOf(const Rect& rect) {
    return {{{rect.left, rect.top}, {rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}}};
}

Rect boundsOf(std::span<const Point> points);
/// Positive when the outline runs clockwise on screen.
double signedArea(std::span<const Point> outline);
bool contains(std::span<const Point> outline, Point point);
double distanceToSegment(Point point, Point from, Point to);
/// Three indices a triangle. An outline that crosses itself gets a rough cover.
std::vector<std::uint16_t> triangulate(std::span<const Point> outline);
/// Drops the points that lie within `tolerance` of the outline that remains.
std::vector<Point> simplified(std::span<const Point> outline, double tolerance);

}  // namespace frostfin::polygon
