/*
 * Visits the chosen shape, hangs its fixtures around the body's origin and hands back the point of
 * the object that this origin stands for. Sizes, positions and material values are clamped on the
 * way to Box2D. Fixtures are created without density and given it afterwards, so the mass has to
 * be computed once at the end.
 */
#include "engine/physics/fixtures.h"

#include <box2d/box2d.h>

#include "engine/physics/convexpieces.h"
#include "engine/physics/units.h"
#include "engine/render/polygon.h"

namespace frostfin {
namespace {

constexpr double kLeastDensity = 0.01, kMostDensity = 1000;
constexpr double kMostFriction = 100, kMostBounce = 2;
constexpr double kLeastHalfSize = 0.5, kMostHalfSize = 20000;

Point withinReach(Point point) {
    return {units::sane(point.x, -kMostHalfSize, kMostHalfSize), units::sane(point.y, -kMostHalfSize, kMostHalfSize)};
}

// A negative size counts as positive, and 0 or a number that is not finite as 0.5 units. 150 units
// give 5 metres.
float halfSizeInMetres(double halfSize) {
    return units::sane(std::abs(halfSize), kLeastHalfSize, kMostHalfSize) / units::kPerMetre;
}

// Weighs the mean corner of each piece by its area: areas 100 and 300 with means at x = 0 and 40
// balance at x = 30. There must be at least one piece, or the total is 0.
Point balancePoint(const std::vector<std::vector<Point>>& pieces) {
    Point moment;
    double total = 0;
    for (const auto& piece : pieces) {
        const double area = polygon::signedArea(piece);
        for (const Point corner : piece) moment = moment + corner * area / piece.size();
        total += area;
    }
    return moment / total;
}

struct FixtureMaker {
    Point operator()(OwnBounds) { return (*this)(BoxShape{object.localBounds().value_or(Rect{})}); }

    Point operator()(const CircleShape& circle) {
        b2CircleShape shape;
        shape.m_radius = halfSizeInMetres(circle.radius);
        add(shape);
        return {};
    }

    Point operator()(const BoxShape& box) {
        b2PolygonShape shape;
        shape.SetAsBox(halfSizeInMetres(box.rect.width() / 2), halfSizeInMetres(box.rect.height() / 2), {0, 0},
                       toRadians(units::sane(box.rotation)));
        add(shape);
        return withinReach(box.rect.centre());
    }

    // Takes a copy, since the points are clamped in place.
    Point operator()(OutlineShape outline) {
        for (Point& point : outline.points) point = withinReach(point);
        const auto pieces = convexPieces(outline.points, b2_maxPolygonVertices);
        // Points on one line leave no piece. From (0, 0) to (100, 0) they become a box 100 units
        // long and 1 high.
        if (pieces.empty()) return (*this)(BoxShape{polygon::boundsOf(outline.points)});

        const Point centre = balancePoint(pieces);
        for (const auto& piece : pieces) {
            std::vector<b2Vec2> corners;
            // Moved so that the balance point becomes the origin; the returned centre makes up for
            // it.
            for (const Point corner : piece) corners.push_back(units::toMetres(corner - centre));
            b2PolygonShape shape;
            shape.Set(corners.data(), corners.size());
            add(shape);
        }
        return centre;
    }

    void add(const b2Shape& shape) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = units::sane(options.friction, 0, kMostFriction);
        fixture.restitution = units::sane(options.bounce, 0, kMostBounce);
        fixture.isSensor = options.isSensor;
        // Set afterwards, so that Box2D weighs the whole body and never a few pieces far from its centre.
        body.CreateFixture(&fixture)->SetDensity(units::sane(options.density, kLeastDensity, kMostDensity));
    }

    b2Body& body;
    const DisplayObject& object;
    const BodyOptions& options;
};

}  // namespace

Point addFixtures(b2Body& body, const DisplayObject& object, const BodyOptions& options) {
    const Point centre = std::visit(FixtureMaker{body, object, options}, options.shape);
    // SetDensity leaves the body's mass as it was until this call.
    body.ResetMassData();
    return centre;
}

}  // namespace frostfin
