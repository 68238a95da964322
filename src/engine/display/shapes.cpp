/*
 * Builds filled outlines and growing thick lines, and answers for their bounds, hits and drawing.
 * The factories for outlines centre the points on the local origin and put the real place into the
 * object's position. An outline passes through setOutline, which tidies and measures it and drops
 * the cached triangles; the next draw with a visible fill finds them anew.
 */
#include "engine/display/shapes.h"

#include "engine/render/painter.h"
#include "engine/render/polygon.h"

namespace frostfin {
namespace {

/// Enough straight pieces that the curve is true to a tenth of a unit, and that a small one bears enlarging.
void appendQuarterCircle(std::vector<Point>& outline, Point centre, double radius, double fromDegrees) {
    // A radius of 100 gives 20 pieces, hence 21 points with both ends. A zero radius gives two
    // equal points, which setOutline merges.
    const int pieces = radius > 0 ? static_cast<int>(std::clamp(2 * std::sqrt(radius), 6.0, 64.0)) : 1;
    for (int i = 0; i <= pieces; ++i) outline.push_back(centre + polar(radius, fromDegrees + 90.0 * i / pieces));
}

Ref<Shape> newShape(const Ref<Group>& parent, std::vector<Point> outline, Point position, Color fill) {
    const auto shape = make<Shape>(parent, std::move(outline));
    shape->setPosition(position);
    shape->fill = fill;
    return shape;
}

}  // namespace

Shape::Shape(std::vector<Point> outline) {
    setOutline(std::move(outline));
}

void Shape::setOutline(std::vector<Point> outline) {
    // An edge of no length has no direction to feather or stroke along.
    const auto coincide = [](Point a, Point b) { return distance(a, b) < 1e-6; };
    outline.erase(std::unique(outline.begin(), outline.end(), coincide), outline.end());
    // std::unique compares neighbours only, so the pair of last and first needs its own check.
    if (outline.size() > 1 && coincide(outline.front(), outline.back())) outline.pop_back();

    pOutline = std::move(outline);
    pBounds = polygon::boundsOf(pOutline);
    pTriangles.clear();
}

std::optional<Rect> Shape::localBounds() const {
    return pBounds;
}

bool Shape::containsLocal(Point point) const {
    return pBounds.contains(point) && polygon::contains(pOutline, point);
}

void Shape::draw(Painter& painter) const {
    // Grown by the stroke width, so that a stroke is not lost when the bare outline lies just out
    // of sight.
    if (!painter.sees(pBounds.inset(-strokeWidth, -strokeWidth))) return;
    if (fill.a > 0) {
        if (pTriangles.empty()) pTriangles = polygon::triangulate(pOutline);
        painter.fill(pOutline, pTriangles, fill);
    }
    painter.stroke(pOutline, Path::closed, strokeWidth, stroke);
}

Line::Line(Point from, Point to) : pOrigin(from) {
    setPosition(from);
    append(to);
}

void Line::append(Point point) {
    // pOrigin keeps the first point even if the line is moved later: from (10, 10), appending (15,
    // 10) stores (5, 0).
    const Point local = point - pOrigin;
    if (local == pPoints.back()) return;
    pPoints.push_back(local);
    pBounds = pBounds.united(Rect::at(local, {}));
}

std::optional<Rect> Line::localBounds() const {
    return pBounds.inset(-strokeWidth / 2, -strokeWidth / 2);
}

bool Line::containsLocal(Point point) const {
    // The first segment runs from the first point to itself, so a line of one point can still be
    // hit. The exchange then passes each end on as the next start.
    Point from = pPoints.front();
    return std::ranges::any_of(pPoints, [&](Point to) {
        return polygon::distanceToSegment(point, std::exchange(from, to), to) <= strokeWidth / 2;
    });
}

void Line::draw(Painter& painter) const {
    if (painter.sees(*localBounds())) painter.stroke(pStroke, pPoints, strokeWidth, stroke);
}

Ref<Shape> newRect(const Ref<Group>& parent, const Rect& rect, Color fill) {
    const auto corners = polygon::cornersOf(Rect::around({}, rect.size()));
    return newShape(parent, {corners.begin(), corners.end()}, rect.centre(), fill);
}

Ref<Shape> newHitArea(const Ref<Group>& parent, const Rect& rect) {
    const auto area = newRect(parent, rect);
    area->isVisible = false;
    area->isHitTestable = true;
    return area;
}

Ref<Shape> newRoundedRect(const Ref<Group>& parent, const Rect& rect, double radius, Color fill) {
    // A 100 by 40 box asked for radius 30 gets 20; more would turn the inset box of arc centres
    // inside out.
    radius = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    const Rect centres = Rect::around({}, rect.size()).inset(radius, radius);
    std::vector<Point> outline;
    // Each arc starts at the angle where the one before ended, so the points form one loop. Where
    // two arcs meet in one point, setOutline drops the double.
    appendQuarterCircle(outline, {centres.right, centres.bottom}, radius, 0);
    appendQuarterCircle(outline, {centres.left, centres.bottom}, radius, 90);
    appendQuarterCircle(outline, {centres.left, centres.top}, radius, 180);
    appendQuarterCircle(outline, {centres.right, centres.top}, radius, 270);
    return newShape(parent, std::move(outline), rect.centre(), fill);
}

Ref<Shape> newCircle(const Ref<Group>& parent, Point centre, double radius, Color fill) {
    const auto circle = newRoundedRect(parent, Rect::around({}, {2 * radius, 2 * radius}), radius, fill);
    circle->setPosition(centre);
    return circle;
}

Ref<Shape> newPolygon(const Ref<Group>& parent, std::vector<Point> vertices, Color fill) {
    const Point centre = polygon::boundsOf(vertices).centre();
    // Vertices (0, 0), (10, 0), (10, 20) have the centre (5, 10) and become (-5, -10), (5, -10),
    // (5, 10).
    for (Point& vertex : vertices) vertex = vertex - centre;
    return newShape(parent, std::move(vertices), centre, fill);
}

Ref<Line> newLine(const Ref<Group>& parent, Point from, Point to) {
    return make<Line>(parent, from, to);
}

}  // namespace frostfin
