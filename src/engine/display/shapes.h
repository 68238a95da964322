// Vector shapes with a fill and a stroke, and thick lines that grow point by point.
#pragma once

#include <cstdint>

#include "engine/display/displayobject.h"
#include "engine/render/mesh.h"

namespace frostfin {

/// A closed outline, concave or not, centred on its local origin. Hits follow the outline.
class Shape : public DisplayObject {
public:
    explicit Shape(std::vector<Point> outline);

    Color fill = kWhite;
    Color stroke = kWhite;
    double strokeWidth = 0;

    const std::vector<Point>& outline() const { return pOutline; }
    void setOutline(std::vector<Point> outline);

    std::optional<Rect> localBounds() const override;
    void draw(Painter& painter) const override;

private:
    bool containsLocal(Point point) const override;

    std::vector<Point> pOutline;
    Rect pBounds;
    mutable std::vector<std::uint16_t> pTriangles;  // found when first drawn
};

/// Its position is its first point, and it ignores its anchor.
class Line : public DisplayObject {
public:
    Line(Point from, Point to);

    Color stroke = kWhite;
    double strokeWidth = 1;

    /// In the coordinates in which the line was made.
    void append(Point point);

    std::optional<Rect> localBounds() const override;
    void draw(Painter& painter) const override;

private:
    bool containsLocal(Point point) const override;
    bool usesAnchor() const override { return false; }

    Point pOrigin;
    std::vector<Point> pPoints{Point{}};
    Rect pBounds;
    mutable std::vector<GrowingStroke> pStroke;  // what was drawn last, which new points extend
};

Ref<Shape> newRect(const Ref<Group>& parent, const Rect& rect, Color fill = kWhite);
/// An invisible rectangle that is hit all the same.
Ref<Shape> newHitArea(const Ref<Group>& parent, const Rect& rect);
Ref<Shape> newRoundedRect(const Ref<Group>& parent, const Rect& rect, double radius, Color fill = kWhite);
Ref<Shape> newCircle(const Ref<Group>& parent, Point centre, double radius, Color fill = kWhite);
/// Appears where its vertices say: its position is the centre of their bounds.
Ref<Shape> newPolygon(const Ref<Group>& parent, std::vector<Point> vertices, Color fill = kWhite);
Ref<Line> newLine(const Ref<Group>& parent, Point from, Point to);

}  // namespace frostfin
