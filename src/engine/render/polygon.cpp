/*
 * Measures, tests, thins out and triangulates closed outlines, reaching the edge from the last
 * point back to the first by taking indices modulo the size. Triangulation cuts off one corner at
 * a time and uses the signed area to work for either winding. Simplification splits the outline
 * again and again at the point farthest from a chord. No state is kept between calls.
 */
#include "engine/render/polygon.h"

#include <numeric>

namespace frostfin::polygon {
namespace {

using Indices = std::vector<std::uint16_t>;

/// Whether the corner a, b, c bulges outwards and holds none of the remaining points.
bool isEar(Point a, Point b, Point c, std::span<const Point> outline, const Indices& remaining, double winding) {
    // Multiplying by the winding makes an outward bulge positive whichever way the outline runs.
    const auto turn = [winding](Point from, Point to, Point p) { return cross(to - from, p - from) * winding; };
    if (turn(a, b, c) < 0) return false;
    // A straight or folded corner encloses nothing, so it is cut at once.
    if (turn(a, b, c) == 0) return true;
    return std::ranges::none_of(remaining, [&](std::uint16_t index) {
        const Point p = outline[index];
        // Compared by position, so neither the ear's own corners nor points that coincide with
        // them block it.
        return turn(c, a, p) >= 0 && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && p != a && p != b && p != c;
    });
}

/// Appends the points that matter from `first` up to, but not including, `last`.
void simplifyRun(std::span<const Point> outline, std::size_t first, std::size_t last, double tolerance,
                 std::vector<Point>& kept) {
    std::size_t farthest = first;
    double greatest = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        // The modulo turns a `last` equal to the size into the first point, which closes the
        // outline.
        const double away = distanceToSegment(outline[i], outline[first], outline[last % outline.size()]);
        if (away > greatest) greatest = away, farthest = i;
    }
    // Only the start is added, as the end begins the next run and would otherwise appear twice.
    if (farthest == first) return kept.push_back(outline[first]);
    simplifyRun(outline, first, farthest, tolerance, kept);
    simplifyRun(outline, farthest, last, tolerance, kept);
}

}  // namespace

Rect boundsOf(std::span<const Point> points) {
    if (points.empty()) return {};
    Rect bounds = Rect::at(points.front(), {});
    for (const Point point : points) bounds = bounds.united(Rect::at(point, {}));
    return bounds;
}

double signedArea(std::span<const Point> outline) {
    double twice = 0;
    // Corners (0,0), (2,0), (2,2), (0,2) add 0 + 4 + 4 + 0, which gives an area of 4.
    for (std::size_t i = 0; i < outline.size(); ++i) twice += cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

bool contains(std::span<const Point> outline, Point point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        if (cross(b - a, point - a) == 0 && dot(a - point, b - point) <= 0) return true;  // on the edge
        // Counts the edges to the right of the point. Level edges fail the first test, so the
        // division is never by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    // Coinciding ends would divide by zero; the first run of a simplification has them, as it
    // starts and ends at point 0.
    const double share = from == to ? 0 : std::clamp(dot(point - from, along) / dot(along, along), 0.0, 1.0);
    return distance(point, from + along * share);
}

Indices triangulate(std::span<const Point> outline) {
    const double winding = signedArea(outline) < 0 ? -1 : 1;
    // Indices have 16 bits, so points after the first 65535 are left out.
    Indices remaining(std::min<std::size_t>(outline.size(), UINT16_MAX)), triangles;
    std::iota(remaining.begin(), remaining.end(), 0);

    for (std::size_t at = 0, misses = 0; remaining.size() >= 3; at = (at + 1) % remaining.size()) {
        const std::size_t count = remaining.size();
        const auto a = remaining[(at + count - 1) % count], b = remaining[at], c = remaining[(at + 1) % count];
        // Only an outline that crosses itself runs out of ears; any corner then has to do.
        if (!isEar(outline[a], outline[b], outline[c], outline, remaining, winding) && ++misses < count) continue;
        triangles.insert(triangles.end(), {a, b, c});
        remaining.erase(remaining.begin() + at);
        misses = 0;
    }
    return triangles;
}

std::vector<Point> simplified(std::span<const Point> outline, double tolerance) {
    std::vector<Point> kept;
    if (!outline.empty()) simplifyRun(outline, 0, outline.size(), tolerance, kept);
    // Fewer than three points enclose no area, so the outline is then returned as it came.
    return kept.size() >= 3 ? kept : std::vector(outline.begin(), outline.end());
}

}  // namespace frostfin::polygon
